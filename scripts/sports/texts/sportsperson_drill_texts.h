#pragma once

#include "scripts/sports/records/sport_types.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// What a drill's result says: a heading, and a sentence about practising the very skill, in the story's placeholders.
class SportspersonDrillTexts {
public:
    static const std::vector<std::string>& Titles();

    // Ten sentences for the skill at that place of the sport's skills; the sport's first skill for a place beyond
    // them, and one empty sentence for a sport without skills.
    static const std::vector<std::string>& LinesOf(SportspersonSportType sport, int skill);
};

} // namespace TOVRENNA_FILES::Scripts
