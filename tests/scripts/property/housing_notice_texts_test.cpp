/*
 * Checks the notice texts for houses and cars as plain data, with no service and no character
 * involved. AllArrays copies the static arrays into strings in a fixed order, and the test walks
 * them against a table of counts in that same order, collecting every text in one set and tallying
 * the marks. Adding, removing or rewording a text can therefore move the totals as well as the
 * count of its own array.
 */
#include "scripts/property/asset_interaction_texts_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Texts = AssetInteractionTextsData;

// Asks of the list just size() and an index whose result can build a std::string, so one helper
// serves arrays of different lengths.
template <class List>
std::vector<std::string> Entries(const List& list)
{
    std::vector<std::string> entries;
    for (size_t i = 0; i < list.size(); ++i)
        entries.emplace_back(list[i]);
    return entries;
}

// Every array in its declaration order, as the holder keeps them.
std::vector<std::vector<std::string>> AllArrays()
{
    // Titles come before texts for each notice, so array 13 is the titles of the parents' warning
    // and array 14 its texts. The counts in the test are matched by position.
    return {Entries(Texts::RecieveHouseAsGiftTitles),
            Entries(Texts::RecieveHouseAsGiftTexts),
            Entries(Texts::GiveHouseAsGiftTitles),
            Entries(Texts::GiveHouseAsGiftTexts),
            Entries(Texts::RentOutHouseToOthersTitles),
            Entries(Texts::RentOutHouseToOthersTexts),
            Entries(Texts::RentingHouseFromOthersTitles),
            Entries(Texts::RentingHouseFromOthersTexts),
            Entries(Texts::GiveCarAsGiftTitles),
            Entries(Texts::GiveCarAsGiftTexts),
            Entries(Texts::RecieveCarAsGiftTitles),
            Entries(Texts::RecieveCarAsGiftTexts),
            Entries(Texts::ParentsKickOutHouseSoonWarningTitles),
            Entries(Texts::ParentsKickOutHouseSoonWarningTexts),
            Entries(Texts::ParentsKickOutHouseNowTitles),
            Entries(Texts::ParentsKickOutHouseNowTexts),
            Entries(Texts::BankWarningAboutMortgateTitles),
            Entries(Texts::BankWarningAboutMortgateTexts),
            Entries(Texts::BankKickOutNotPaidMortgateTitles),
            Entries(Texts::BankKickOutNotPaidMortgateTexts),
            Entries(Texts::LandlordWarningForNotPayingRentTitles),
            Entries(Texts::LandlordWarningForNotPayingRentTexts),
            Entries(Texts::LandlordKickOutForNotPayingRentTitles),
            Entries(Texts::LandlordKickOutForNotPayingRentTexts),
            Entries(Texts::CharacterIsHomelessTitles),
            Entries(Texts::CharacterIsHomelessTexts)};
}

// The counts of each array, no text twice anywhere, no placeholder, and the marks the texts are written with: the
// typographic apostrophe, save in two entries that use the plain one throughout, and one closing ellipsis character.
TEST(HousingNoticeTexts, EachArrayHasItsCountAndTheTextsTheirMarks)
{
    const std::vector<size_t> counts = {5, 10, 5,  10, 5,  10, 5,  10, 5,  10, 5,  10, 7,
                                        9, 6,  10, 6,  10, 6,  10, 6,  10, 6,  10, 7,  10};
    const auto arrays = AllArrays();
    // Stops the test on a mismatch, since counts[a] below could otherwise be read past its end.
    ASSERT_EQ(arrays.size(), counts.size());
    std::set<std::string> seen;
    int typographic = 0, plain = 0, ellipses = 0;
    for (size_t a = 0; a < arrays.size(); ++a) {
        EXPECT_EQ(arrays[a].size(), counts[a]) << "array " << a + 1;
        for (const std::string& text : arrays[a]) {
            EXPECT_TRUE(seen.insert(text).second) << text;
            EXPECT_EQ(text.find("$_"), std::string::npos) << text;
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            const bool hasTypographic = text.find("\u2019") != std::string::npos;
            const bool hasPlain = text.find('\'') != std::string::npos;
            EXPECT_FALSE(hasTypographic && hasPlain) << text;
            // The three tallies count texts, not marks: a text with three apostrophes adds 1.
            typographic += hasTypographic;
            plain += hasPlain;
            ellipses += text.find("\u2026") != std::string::npos;
        }
    }
    // The sum of the counts: 6 × 15 + 16 + 5 × 16 + 17 = 203. A text that appears twice would
    // leave the set smaller.
    EXPECT_EQ(seen.size(), 203u);
    EXPECT_EQ(typographic, 71);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(ellipses, 1);
    EXPECT_TRUE(Texts::ParentsKickOutHouseSoonWarningTexts.front().ends_with("\u2026"));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
