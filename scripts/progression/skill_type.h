/*
 * Names each skill once; the enumerators' own spelling serves as book option, parsed choice, row
 * heading and popup title.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(SkillType, Programming, Writing, Cooking, Fitness, Acting, SoccerSkills, FootballSkills, BasketballSkills,
           BaseballSkills, HockeySkills, Vocal, DJing, Guitar, Drums, Piano, Cello, Saxophone, Pickpocket, Robbery,
           None);

} // namespace TOVRENNA_FILES::Scripts
