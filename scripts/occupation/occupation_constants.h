/*
 * Holds the fixed working week, the titles that stand for states of occupation, and the icon names
 * for work, so that callers share one spelling of each.
 */
#pragma once

#include <string>

namespace TOVRENNA_FILES::Scripts {

inline constexpr int FullTimeHoursPerWeek = 40;

// Titles by which the rules know a state.
namespace OccupationTitles {
inline constexpr const char* Child = "Child";
inline constexpr const char* Jobless = "Jobless";
inline constexpr const char* Pensioner = "Pensioner";
inline constexpr const char* VicePresident = "Vice President";
inline constexpr const char* Ceo = "CEO";
inline constexpr const char* MultipleBusinessOwner = "Multiple Business Owner";
// Ends in a space, so a name can be appended directly.
inline constexpr const char* OwnerPrefix = "Owner @ ";
} // namespace OccupationTitles

namespace OccupationIcons {
inline constexpr const char* AnyJob = "iconJob";
inline constexpr const char* Education = "Icons/OccupationIcons/occupationIcon_education";
inline constexpr const char* Jobless = "Icons/JobIcons/iconJobless";
inline constexpr const char* Pensioner = "Icons/QuestionIcons/015-grandfather";
inline constexpr const char* Promotion = "Icons/QuestionIcons/010-thumb-up";
inline constexpr const char* Trouble = "Icons/QuestionIcons/171-exclamation-2";

// Gives an empty icon name the general job icon, "iconJob", and returns any other unchanged. The
// result is a new string, independent of the argument's lifetime.
inline std::string OrAnyJob(const std::string& icon)
{
    return icon.empty() ? AnyJob : icon;
}
} // namespace OccupationIcons

} // namespace TOVRENNA_FILES::Scripts
