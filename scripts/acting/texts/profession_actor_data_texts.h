#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The words of the acting trade. The tables are static constants, which the language builds as the program loads
// rather than at the first read of one of them; nothing reads them before the first frame, so the moment cannot show.
struct ProfessionActorDataTexts {
    // The companies behind a film or a series. "$_CITY" opens the first ten, and stands for the player's city.
    static const engine::TextTable MovieProducerCompanyNames;
    static const engine::TextTable TVProducerCompanyNames;

    // A day as an extra: the part played, in title case, then a title and a report of how it went, which hold voice
    // placeholders.
    static const engine::TextTable GeneralExtraRoles;
    static const engine::TextTable GeneralExtraRoleWorkOutcomesTitles;
    static const engine::TextTable GeneralExtraRoleWorkOutcomesTexts;

    // What the people on a set do.
    static const engine::TextTable TVShowProductionTeamRoleTitles;
    static const engine::TextTable MovieProductionTeamRoleTitles;
};

} // namespace TOVRENNA_FILES::Scripts
