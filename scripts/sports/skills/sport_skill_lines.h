#pragma once

#include "scripts/sports/records/sport_types.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The skill levels of one sport as lines of the drill and skills lists, "Ball Handling - 55%", each level in the
// colour of its band, between two rules. A life without a career gets one, saved at once; the sport's own record
// is made when missing. Tennis, volleyball and golf have no skill lines.
std::vector<std::string> SetupSkillLinesForSportspersonDrillAndImproveInteraction(SportspersonSportType sport);

// Green from 40 to 100, brown from 20, red from 0; black off the scale.
std::string GetColorOfString(double value);

inline constexpr const char* SkillLinesRule = "_________________________________";

} // namespace TOVRENNA_FILES::Scripts
