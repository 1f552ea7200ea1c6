#pragma once

#include "scripts/occupation/records/tovrenna_job.h"

namespace TOVRENNA_FILES::Scripts {

using JobTable = std::vector<Ref<TovrennaJob>>;

// What a post asks for when it needs no degree, and no earlier post.
inline constexpr const char* NoDegree = "None";
inline constexpr const char* NoExperience = "none";

// The full-time careers. Everyone shares the rungs: offer a copy, made with JobPosition::OfferedBy. The table is
// reached through a function rather than a static array so that, like all run-wide state, it is made on first use and
// can be made anew when a test restarts the game.
struct JobsData {
    static const JobTable& FullTimeJobsData();
};

// Jobs of a single rung. The part-time ones pay by the hour. Reached through functions, as the careers are, so that
// they are made on first use and made anew when a test restarts the game.
struct PartTimeJobsData {
    static const JobTable& PartTimeJobs();
    static const JobTable& OutlawJobsData();
};

// Those of the jobs that someone of that age may be offered.
JobTable JobsOpenAt(int age, JobTable jobs);

// The lookups that several readers of the tables share; the tables themselves hold no operations.

// The title a post bears now: a post renamed since a life was saved is known by its new name.
std::string_view CurrentPostTitle(std::string_view title);

// The first career that bears the title or has a rung that does; empty when there is none.
Ref<TovrennaJob> FindCareer(std::string_view title);

// Whether the title is a post of a career or a part-time job for adults only, which a minor's story never names.
bool IsForAdultsOnly(std::string_view title);

} // namespace TOVRENNA_FILES::Scripts
