#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// What is said about homes. None holds a placeholder, and any title goes with any text.
struct AssetInteractionTextsData {
    // The parents ask their grown-up child to look for a place.
    static const engine::TextTable ParentsKickOutHouseSoonWarningTitles;
    static const engine::TextTable ParentsKickOutHouseSoonWarningTexts;
    // The parents have waited long enough.
    static const engine::TextTable ParentsKickOutHouseNowTitles;
    static const engine::TextTable ParentsKickOutHouseNowTexts;
};

} // namespace TOVRENNA_FILES::Scripts
