#pragma once

#include "engine/core/text_table.h"

#include <span>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// What is said about homes. None holds a placeholder, and any title goes with any text.
struct AssetInteractionTextsData {
    // Kept in reserve, unread: gifts of houses and cars and letting a home, as titles and spoken lines.
    static const std::span<const std::string_view> RecieveHouseAsGiftTitles;
    static const std::span<const std::string_view> RecieveHouseAsGiftTexts;
    static const std::span<const std::string_view> GiveHouseAsGiftTitles;
    static const std::span<const std::string_view> GiveHouseAsGiftTexts;
    static const std::span<const std::string_view> RentOutHouseToOthersTitles;
    static const std::span<const std::string_view> RentOutHouseToOthersTexts;
    static const std::span<const std::string_view> RentingHouseFromOthersTitles;
    static const std::span<const std::string_view> RentingHouseFromOthersTexts;
    static const std::span<const std::string_view> GiveCarAsGiftTitles;
    static const std::span<const std::string_view> GiveCarAsGiftTexts;
    static const std::span<const std::string_view> RecieveCarAsGiftTitles;
    static const std::span<const std::string_view> RecieveCarAsGiftTexts;
    // The parents ask their grown-up child to look for a place.
    static const engine::TextTable ParentsKickOutHouseSoonWarningTitles;
    static const engine::TextTable ParentsKickOutHouseSoonWarningTexts;
    // The parents have waited long enough.
    static const engine::TextTable ParentsKickOutHouseNowTitles;
    static const engine::TextTable ParentsKickOutHouseNowTexts;
    // Kept in reserve, unread: warnings and evictions by banks and landlords, and homelessness, as titles and
    // first-person reactions.
    static const std::span<const std::string_view> BankWarningAboutMortgateTitles;
    static const std::span<const std::string_view> BankWarningAboutMortgateTexts;
    static const std::span<const std::string_view> BankKickOutNotPaidMortgateTitles;
    static const std::span<const std::string_view> BankKickOutNotPaidMortgateTexts;
    static const std::span<const std::string_view> LandlordWarningForNotPayingRentTitles;
    static const std::span<const std::string_view> LandlordWarningForNotPayingRentTexts;
    static const std::span<const std::string_view> LandlordKickOutForNotPayingRentTitles;
    static const std::span<const std::string_view> LandlordKickOutForNotPayingRentTexts;
    static const std::span<const std::string_view> CharacterIsHomelessTitles;
    static const std::span<const std::string_view> CharacterIsHomelessTexts;
};

} // namespace TOVRENNA_FILES::Scripts
