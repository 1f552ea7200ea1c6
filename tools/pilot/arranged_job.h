#pragma once

#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_steps.h"

// Work and degrees without the applications and the years, for pilot scripts and tests alike.
namespace TOVRENNA_FILES::Scripts {

// The post of that title at "Acme"; empty when the table has none.
inline Ref<JobPosition> PostAtAcme(std::string_view title, const JobTable& table = JobsData::FullTimeJobsData())
{
    for (const auto& career : table)
        for (const auto& rung : career->Promotions())
            if (rung->Title() == title)
                return rung->OfferedBy("Acme", career->IconImg());
    return {};
}

inline void ArrangeJob(std::string_view title)
{
    const auto player = OccupationSteps::Player();
    if (const auto post = PostAtAcme(title)) {
        OccupationDataService().AddJobToOccupationData(player, post, WorkType::FullTimeJob);
        return;
    }
    const auto post = PostAtAcme(title, PartTimeJobsData::PartTimeJobs());
    post->SetPartTimeHours(20);
    OccupationDataService().AddJobToOccupationData(player, post, WorkType::PartTimeJob);
}

inline void ArrangeDegree(std::string name)
{
    const auto diploma = New<HistoryEducationData>();
    diploma->SetDegreeName(std::move(name));
    OccupationSteps::Player()->CharacterOccupationData()->AddToEducationsHistory(diploma);
}

} // namespace TOVRENNA_FILES::Scripts
