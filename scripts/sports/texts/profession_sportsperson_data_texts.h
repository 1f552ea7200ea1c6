#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The playing positions of each team sport as the player reads them: entry k is the position of value k, its name
// split into words. Tennis and golf have none. The tables are static constants, which the language builds as the
// program loads rather than at the first read of one of them; nothing reads them before the first frame, so the moment
// cannot show.
class ProfessionSportspersonDataTexts {
public:
    static const engine::TextTable SoccerPositions;
    static const engine::TextTable FootballPositions;
    static const engine::TextTable BasketballPositions;
    static const engine::TextTable BaseballPositions;
    static const engine::TextTable HockeyPositions;
    static const engine::TextTable VolleyballPositions;
};

} // namespace TOVRENNA_FILES::Scripts
