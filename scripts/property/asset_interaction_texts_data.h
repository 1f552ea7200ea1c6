#pragma once

#include "engine/core/text_rows.h"
#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// What is said about homes. None holds a placeholder, and any title goes with any text.
struct AssetInteractionTextsData {
    // Kept in reserve, unread: gifts of houses and cars and letting a home, as titles and spoken lines.
    static const engine::TextRows RecieveHouseAsGiftTitles;
    static const engine::TextRows RecieveHouseAsGiftTexts;
    static const engine::TextRows GiveHouseAsGiftTitles;
    static const engine::TextRows GiveHouseAsGiftTexts;
    static const engine::TextRows RentOutHouseToOthersTitles;
    static const engine::TextRows RentOutHouseToOthersTexts;
    static const engine::TextRows RentingHouseFromOthersTitles;
    static const engine::TextRows RentingHouseFromOthersTexts;
    static const engine::TextRows GiveCarAsGiftTitles;
    static const engine::TextRows GiveCarAsGiftTexts;
    static const engine::TextRows RecieveCarAsGiftTitles;
    static const engine::TextRows RecieveCarAsGiftTexts;
    // The parents ask their grown-up child to look for a place.
    static const engine::TextTable ParentsKickOutHouseSoonWarningTitles;
    static const engine::TextTable ParentsKickOutHouseSoonWarningTexts;
    // The parents have waited long enough.
    static const engine::TextTable ParentsKickOutHouseNowTitles;
    static const engine::TextTable ParentsKickOutHouseNowTexts;
    // Kept in reserve, unread: warnings and evictions by banks and landlords, and homelessness, as titles and
    // first-person reactions.
    static const engine::TextRows BankWarningAboutMortgateTitles;
    static const engine::TextRows BankWarningAboutMortgateTexts;
    static const engine::TextRows BankKickOutNotPaidMortgateTitles;
    static const engine::TextRows BankKickOutNotPaidMortgateTexts;
    static const engine::TextRows LandlordWarningForNotPayingRentTitles;
    static const engine::TextRows LandlordWarningForNotPayingRentTexts;
    static const engine::TextRows LandlordKickOutForNotPayingRentTitles;
    static const engine::TextRows LandlordKickOutForNotPayingRentTexts;
    static const engine::TextRows CharacterIsHomelessTitles;
    static const engine::TextRows CharacterIsHomelessTexts;
};

} // namespace TOVRENNA_FILES::Scripts
