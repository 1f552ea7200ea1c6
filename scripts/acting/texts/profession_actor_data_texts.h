#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The words of the acting trade.
struct ProfessionActorDataTexts {
    // What the people on a set do.
    static const engine::TextTable MovieProductionTeamRoleTitles;
    static const engine::TextTable TVShowProductionTeamRoleTitles;
};

} // namespace TOVRENNA_FILES::Scripts
