/*
 * Holds the warlord's texts to their counts, lengths and wording, then checks how rows of data
 * become kinds and market offers. The text lists are read straight from WarlordContentData, while
 * the packaged tables come through LoadJsonService and PMCMarketSystem. ExpectClean is the common
 * measure for a list, and ExpectEachKey applies it to each list of a keyed table. The tests of
 * unknown kinds also capture the log, because the wording of a complaint is part of what they pin
 * down.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/resources.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/warlord/company/pmc_market_system.h"
#include "scripts/warlord/company/warlord_parsing.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "tests/support/engine_test.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Data = WarlordContentData;
using Texts = Data::Texts;

// Passes a list only if it has exactly count entries and each one is filled, free of blanks at its
// ends and of doubled blanks inside, and holds neither '{' nor "$_". These are EXPECTs, so one bad
// text doesn't hide the next; table serves only to label a failure.
void ExpectClean(const Texts& texts, size_t count, const char* table)
{
    EXPECT_EQ(texts.size(), count) << table;
    for (const auto& text : texts) {
        EXPECT_FALSE(text.empty()) << table;
        // A text equals its trimmed self only when there was nothing to trim, which covers both
        // ends in one comparison.
        EXPECT_EQ(text, std::string(engine::TrimView(text))) << table << ": " << text;
        EXPECT_EQ(text.find("  "), std::string::npos) << table << ": " << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << table << ": " << text;
        EXPECT_EQ(text.find("$_"), std::string::npos) << table << ": " << text;
    }
}

// Here keys is the number of keys and count the length each key's list must have, so 9 keys of 10
// texts make 90 in all. A failure names the table and not the key.
template <class Key>
void ExpectEachKey(const engine::OrderedMap<Key, Texts>& table, size_t keys, size_t count, const char* name)
{
    EXPECT_EQ(table.size(), keys) << name;
    for (const auto& [key, texts] : table)
        ExpectClean(texts, count, name);
}

TEST(WarlordContent, TheCompanyTablesHoldTheirCountsAndNoTextTwice)
{
    ExpectClean(Data::NamesOfPMC, 51, "NamesOfPMC");
    ExpectClean(Data::MottosOfPMC, 50, "MottosOfPMC");
    ExpectClean(Data::WarlordIconsData, 50, "WarlordIconsData");
    for (const auto* clients :
         {&Data::NamesOfClientGovernment, &Data::NamesOfClientCorporation, &Data::NamesOfClientRebelGroup,
          &Data::NamesOfClientPrivateIndividual, &Data::NamesOfClientNGO})
        ExpectClean(*clients, 10, "client names");
    ExpectClean(Data::RivalSnatchMissionOrContractTitles, 18, "snatch titles");
    ExpectClean(Data::RivalSnatchMissionOrContractMessages, 9, "snatch messages");
    ExpectClean(Data::PrivateMilitaryCompanySaleReasons, 20, "sale reasons");
    ExpectClean(Data::PMCYearlyUpdates, 20, "yearly updates");
    ExpectClean(Data::ContractLeaseStatusReports, 20, "status reports");
    ExpectEachKey(Data::PersonnelBackgroundStories, 9, 10, "backgrounds");
    ExpectEachKey(Data::EquipmentSaleMessages, 10, 10, "sale messages");
    ExpectEachKey(Data::PersonnelTrainingTexts, 9, 10, "training");
    ExpectEachKey(Data::MoraleBoostTexts, 9, 10, "morale");

    // One set serves all the loops below, so a text may not come back in another list any more
    // than in its own. insert gives false in second when the text was already there.
    std::set<std::string> seen;
    const auto once = [&](const Texts& texts) {
        for (const auto& text : texts)
            EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
    };
    for (const auto* table :
         {&Data::NamesOfPMC, &Data::MottosOfPMC, &Data::WarlordIconsData, &Data::NamesOfClientGovernment,
          &Data::NamesOfClientCorporation, &Data::NamesOfClientRebelGroup, &Data::NamesOfClientPrivateIndividual,
          &Data::NamesOfClientNGO, &Data::RivalSnatchMissionOrContractTitles,
          &Data::RivalSnatchMissionOrContractMessages, &Data::PrivateMilitaryCompanySaleReasons,
          &Data::PMCYearlyUpdates, &Data::ContractLeaseStatusReports})
        once(*table);
    // A braced list of pointers needs a single type, so these three maps, which are keyed alike,
    // share a loop, and the equipment messages have one to themselves.
    for (const auto* map : {&Data::PersonnelBackgroundStories, &Data::PersonnelTrainingTexts, &Data::MoraleBoostTexts})
        for (const auto& [role, texts] : *map)
            once(texts);
    for (const auto& [type, texts] : Data::EquipmentSaleMessages)
        once(texts);

    // The role at 2 and both ends of the icon list are pinned, so a table that has shifted by an
    // entry fails even when its count is right.
    EXPECT_EQ(Data::PersonnelTypes.at(2), "Heavy Gunner");
    EXPECT_EQ(Data::PersonnelTypes.size(), 9u);
    EXPECT_EQ(Data::WarlordIconsData.front(),
              "Icons/UniqueProfession/Warlord/PMCLogos/pmc_logo_Wings_05_Silver_tovrenna");
    EXPECT_EQ(Data::WarlordIconsData.back(),
              "Icons/UniqueProfession/Warlord/PMCLogos/pmc_logo_Chevron_04_Silver_tovrenna");
    // Dead is a value of the same enum as the roles but has no stories, so a lookup by role has to
    // allow for a missing key.
    EXPECT_FALSE(Data::PersonnelBackgroundStories.contains(PersonnelType::Dead));
}

// A government client is a defence body of one of ten nations, in a fixed order, named after its nation.
TEST(WarlordContent, AGovernmentClientOpensWithItsNationsName)
{
    // Each opening ends in a blank so that the whole word is matched: "US " would refuse a name
    // that began with "USA".
    const char* nations[] = {"US ",     "British ", "Russian ",  "Chinese ",    "Indian ",
                             "French ", "German ",  "Japanese ", "Australian ", "Canadian "};
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(Data::NamesOfClientGovernment.size(), std::size(nations));
    for (size_t index = 0; index < std::size(nations); ++index) {
        const std::string& name = Data::NamesOfClientGovernment.at(index);
        EXPECT_TRUE(name.starts_with(nations[index])) << name;
        // The longest opening, "Australian ", takes 11 characters, so a floor of 12 leaves at
        // least one for the body itself.
        EXPECT_GE(name.size(), 12u) << name;
        EXPECT_LE(name.size(), 43u) << name;
    }
}

TEST(WarlordContent, TheNameTablesHaveAKeyForEveryKindOffered)
{
    // Reconnaissance is compared whole because its list is this single entry, where the four kinds
    // below have 20 names and 20 descriptions each.
    EXPECT_EQ(Data::ActiveMissionNames.at(PMCActiveMissionType::Reconnaissance), Texts{"Reconnaissance Title"});
    for (const auto type : {PMCActiveMissionType::HostageRescue, PMCActiveMissionType::TankBattle,
                            PMCActiveMissionType::HelicopterEscape, PMCActiveMissionType::Assassination}) {
        ExpectClean(Data::ActiveMissionNames.at(type), 20, "active names");
        ExpectClean(Data::ActiveMissionDescriptions.at(type), 20, "active descriptions");
    }
    // The gaps matter as much as the entries: an attack by a rival has no name in this table, nor
    // has a rival's asset acquisition among the passive contracts below, so neither may be looked
    // up as if it were there.
    EXPECT_FALSE(Data::ActiveMissionNames.contains(PMCActiveMissionType::RivalBattleAttack));
    // 14 kinds of 20 names make 280 passive names, and 9 kinds of 20 make 180 for leases; a new
    // kind has to bring a full list and raise the number of keys here.
    ExpectEachKey(Data::PassiveContractNames, 14, 20, "passive names");
    ExpectEachKey(Data::LeaseContractNames, 9, 20, "lease names");
    EXPECT_FALSE(Data::PassiveContractNames.contains(PMCPassiveContractType::RivalAssetAcquisition));
    // One killing contract goes by a company's motto.
    const Texts& killings = Data::PassiveContractNames.at(PMCPassiveContractType::Assassination);
    // Counts the names that also stand in MottosOfPMC and wants exactly one. Adding these names to
    // the test that no text comes twice would therefore fail on that entry, since the mottos are
    // already in its set.
    EXPECT_EQ(std::ranges::count_if(killings,
                                    [](const std::string& name) {
                                        return std::ranges::find(Data::MottosOfPMC, name) != Data::MottosOfPMC.end();
                                    }),
              1);
}

TEST(WarlordContent, TheEventTablesHoldTheirCountsAndRivalTextsGoOnFromTheRivalsName)
{
    // Pairs each list with the length it must have. Titles and texts of one event can differ in
    // number, as with the rival reactions, which have 10 titles to 20 texts, so an index drawn for
    // one list can't be used for the other.
    const std::pair<const Texts*, size_t> tables[] = {{&Data::ClientResponseToFailedMissionOrContractMessages, 15},
                                                      {&Data::ClientResponseToSuccessfulMissionOrContractMessages, 15},
                                                      {&Data::PersonnelDeclinesToFollowOrdersTitles, 15},
                                                      {&Data::PersonnelDeclinesToFollowOrdersTexts, 15},
                                                      {&Data::PersonnelResignedForNoSalaryPaymentTitles, 15},
                                                      {&Data::PersonnelResignedForNoSalaryPaymentTexts, 15},
                                                      {&Data::PersonnelQuitBecauseNotLoyalTitles, 15},
                                                      {&Data::PersonnelQuitBecauseNotLoyalTexts, 15},
                                                      {&Data::RivalReactionToAcquiredAssetsTitles, 10},
                                                      {&Data::RivalReactionToAcquiredAssetsTexts, 20},
                                                      {&Data::RivalReactionToCapturedPersonnelTitles, 10},
                                                      {&Data::RivalReactionToCapturedPersonnelTexts, 20},
                                                      {&Data::RivalOffersToBuyBackAcquiredAssetTitles, 10},
                                                      {&Data::RivalOffersToBuyBackAcquiredAssetTexts, 10},
                                                      {&Data::RivalOffersToBuyBackCapturedPersonnelTitles, 10},
                                                      {&Data::RivalOffersToBuyBackCapturedPersonnelTexts, 10},
                                                      {&Data::CapturedHostageInteractionKillTitles, 10},
                                                      {&Data::CapturedHostageInteractionKillTexts, 15},
                                                      {&Data::CapturedHostageInteractionRansomSuccessTitles, 10},
                                                      {&Data::CapturedHostageInteractionRansomSuccessTexts, 15},
                                                      {&Data::CapturedHostageInteractionRansomFailTitles, 10},
                                                      {&Data::CapturedHostageInteractionRansomFailTexts, 10},
                                                      {&Data::CapturedHostageInteractionReleaseTitles, 10},
                                                      {&Data::CapturedHostageInteractionReleaseTexts, 15},
                                                      {&Data::CapturedHostageInteractionRecruitSuccessTitles, 10},
                                                      {&Data::CapturedHostageInteractionRecruitSuccessTexts, 10},
                                                      {&Data::CapturedHostageInteractionRecruitFailTitles, 10},
                                                      {&Data::CapturedHostageInteractionRecruitFailTexts, 10},
                                                      {&Data::InteractionUseNukeOnCountryResultTitles, 10},
                                                      {&Data::InteractionUseNukeOnCountryResultTexts, 15},
                                                      {&Data::InteractionUseNukeOnRivalPMCBaseResultTitles, 10},
                                                      {&Data::InteractionUseNukeOnRivalPMCBaseResultTexts, 15},
                                                      {&Data::InteractionUseNukeBlowUpInPlaceResultTitles, 10},
                                                      {&Data::InteractionUseNukeBlowUpInPlaceResultTexts, 10},
                                                      {&Data::InteractionUseNukeDoesntWorkResultTitles, 10},
                                                      {&Data::InteractionUseNukeDoesntWorkResultTexts, 10},
                                                      {&Data::NukeAftermathOfferToStopFromCountryTitles, 10},
                                                      {&Data::NukeAftermathOfferToStopFromCountryTexts, 10},
                                                      {&Data::NukeAftermathOfferToStopFromRivalTitles, 10},
                                                      {&Data::NukeAftermathOfferToStopFromRivalTexts, 10},
                                                      {&Data::HostageRescueSuccessTexts, 10},
                                                      {&Data::HostageRescueFailTexts, 10},
                                                      {&Data::AssassinationSuccessTexts, 10},
                                                      {&Data::AssassinationFailTexts, 10},
                                                      {&Data::HelicopterEscapeSuccessTexts, 10},
                                                      {&Data::HelicopterEscapeFailTexts, 10},
                                                      {&Data::TankBattleSuccessTexts, 10},
                                                      {&Data::TankBattleFailTexts, 10}};
    for (const auto& [texts, count] : tables)
        ExpectClean(*texts, count, "event texts");
    // These texts finish a sentence that the rival's name begins, so a capital would stand in the
    // middle of it. A digit or an opening quotation mark fails too, as neither is a lower-case
    // letter. The cast matters because a byte above 127 could otherwise reach islower as a
    // negative number, which is undefined.
    for (const auto* rival :
         {&Data::RivalReactionToAcquiredAssetsTexts, &Data::RivalReactionToCapturedPersonnelTexts,
          &Data::RivalOffersToBuyBackAcquiredAssetTexts, &Data::RivalOffersToBuyBackCapturedPersonnelTexts})
        for (const auto& text : *rival)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(text.front()))) << text;
}

// Counts the places where a word begins, so doubled or trailing blanks add nothing: "Hold  the
// line " gives 3. Only ' ' parts words, which means two words joined by an em dash without blanks
// count as one.
int Words(const std::string& text)
{
    int words = 0;
    bool inWord = false;
    for (const char c : text) {
        // inWord still speaks of the previous character here, so it must be updated after this
        // line; the other way round nothing would ever be counted.
        words += !inWord && c != ' ';
        inWord = c != ' ';
    }
    return words;
}

// Headings stay short; each kind of event text keeps to its length; the texts keep their typographic marks beside
// the few entries written with plain ones.
TEST(WarlordContent, TheEventTextsKeepTheirLengthsAndMarks)
{
    // A range of words with both ends allowed, and the lists held to it. The lists are pointers to
    // the tables themselves, so no text is copied.
    struct Kind {
        int fewest, most;
        std::vector<const Texts*> lists;
    };
    // Headings are kept apart from the texts because they are measured in characters as well as in
    // words.
    const Kind headings{
        2,
        7,
        {&Data::PersonnelDeclinesToFollowOrdersTitles, &Data::PersonnelResignedForNoSalaryPaymentTitles,
         &Data::PersonnelQuitBecauseNotLoyalTitles, &Data::RivalReactionToAcquiredAssetsTitles,
         &Data::RivalReactionToCapturedPersonnelTitles, &Data::RivalOffersToBuyBackAcquiredAssetTitles,
         &Data::RivalOffersToBuyBackCapturedPersonnelTitles, &Data::CapturedHostageInteractionKillTitles,
         &Data::CapturedHostageInteractionRansomSuccessTitles, &Data::CapturedHostageInteractionRansomFailTitles,
         &Data::CapturedHostageInteractionReleaseTitles, &Data::CapturedHostageInteractionRecruitSuccessTitles,
         &Data::CapturedHostageInteractionRecruitFailTitles, &Data::InteractionUseNukeOnCountryResultTitles,
         &Data::InteractionUseNukeOnRivalPMCBaseResultTitles, &Data::InteractionUseNukeBlowUpInPlaceResultTitles,
         &Data::InteractionUseNukeDoesntWorkResultTitles, &Data::NukeAftermathOfferToStopFromCountryTitles,
         &Data::NukeAftermathOfferToStopFromRivalTitles}};
    // One range for each group of lists that are written to the same length, from 5 to 14 words
    // for the outcome of a mission up to 13 to 26 for the nuclear events. A list added to the
    // event tables needs a place here too, and the total of entries below has to grow by its
    // length.
    const Kind texts[] = {
        {8,
         15,
         {&Data::ClientResponseToFailedMissionOrContractMessages,
          &Data::ClientResponseToSuccessfulMissionOrContractMessages}},
        {7,
         15,
         {&Data::PersonnelDeclinesToFollowOrdersTexts, &Data::PersonnelResignedForNoSalaryPaymentTexts,
          &Data::PersonnelQuitBecauseNotLoyalTexts}},
        {9, 20, {&Data::RivalReactionToAcquiredAssetsTexts, &Data::RivalReactionToCapturedPersonnelTexts}},
        {14, 22, {&Data::RivalOffersToBuyBackAcquiredAssetTexts, &Data::RivalOffersToBuyBackCapturedPersonnelTexts}},
        {10,
         20,
         {&Data::CapturedHostageInteractionKillTexts, &Data::CapturedHostageInteractionRansomSuccessTexts,
          &Data::CapturedHostageInteractionRansomFailTexts, &Data::CapturedHostageInteractionReleaseTexts,
          &Data::CapturedHostageInteractionRecruitSuccessTexts, &Data::CapturedHostageInteractionRecruitFailTexts}},
        {13,
         26,
         {&Data::InteractionUseNukeOnCountryResultTexts, &Data::InteractionUseNukeOnRivalPMCBaseResultTexts,
          &Data::InteractionUseNukeBlowUpInPlaceResultTexts, &Data::InteractionUseNukeDoesntWorkResultTexts,
          &Data::NukeAftermathOfferToStopFromCountryTexts, &Data::NukeAftermathOfferToStopFromRivalTexts}},
        {5,
         14,
         {&Data::HostageRescueSuccessTexts, &Data::HostageRescueFailTexts, &Data::AssassinationSuccessTexts,
          &Data::AssassinationFailTexts, &Data::HelicopterEscapeSuccessTexts, &Data::HelicopterEscapeFailTexts,
          &Data::TankBattleSuccessTexts, &Data::TankBattleFailTexts}},
    };

    // These run on through both uses of check, which captures them by reference. A mark is counted
    // once for each text that holds it, however often it occurs there: a text with two plain
    // apostrophes adds 1.
    int entries = 0, plainApostrophes = 0, threeFullStops = 0, emDashes = 0, ellipses = 0;
    const auto check = [&](const Kind& kind, bool isHeading) {
        for (const Texts* list : kind.lists)
            for (const std::string& text : *list) {
                ++entries;
                EXPECT_GE(Words(text), kind.fewest) << text;
                EXPECT_LE(Words(text), kind.most) << text;
                if (isHeading) {
                    // The length is taken in characters, not bytes, since a typographic apostrophe
                    // takes three bytes in UTF-8 and would bring a heading closer to the limit
                    // than it looks on screen.
                    EXPECT_GE(engine::Utf8Length(text), 7) << text;
                    EXPECT_LE(engine::Utf8Length(text), 34) << text;
                }
                const auto has = [&](std::string_view mark) { return text.find(mark) != std::string::npos; };
                plainApostrophes += has("'");
                threeFullStops += has("...");
                ellipses += has("\u2026");
                if (has("\u2014")) {
                    ++emDashes;
                    // An em dash is set tight against the words on both sides, so a blank before
                    // or after it fails.
                    EXPECT_FALSE(has(" \u2014") || has("\u2014 ")) << text;
                }
            }
    };
    check(headings, true);
    for (const Kind& kind : texts)
        check(kind, false);
    // The 19 lists of headings give 205 entries, three of 15 and sixteen of 10, and the texts give
    // the other 360. The total shows a list that was dropped from the groups above, which the
    // length checks alone would pass over.
    EXPECT_EQ(entries, 565);
    // Exact numbers, so that one more text with plain marks fails, and so does changing one of the
    // present ones to the typographic form without lowering the number. Dashes and ellipses need
    // only occur somewhere.
    EXPECT_EQ(plainApostrophes, 13);
    EXPECT_EQ(threeFullStops, 5);
    EXPECT_GT(emDashes, 0);
    EXPECT_GT(ellipses, 0);
}

// The offer to stop puts its own full stop after the remark it quotes, so a remark that ended in one would read "..".
TEST(WarlordContent, TheRemarksOfAnOfferToStopEndWithoutAFullStop)
{
    for (const Texts* remarks :
         {&Data::NukeAftermathOfferToStopFromCountryTexts, &Data::NukeAftermathOfferToStopFromRivalTexts})
        for (const std::string& remark : *remarks) {
            EXPECT_FALSE(remark.ends_with(".")) << remark;
            // Catches a full stop tucked inside a closing quotation mark, which the check before
            // it can't see because the last character is then the mark.
            EXPECT_FALSE(remark.ends_with(".\u2019")) << remark;
        }
}

// A role that names no known kind falls back to Dead, which is not among the armed roles. A
// misspelt role therefore counts as unarmed and fails the check that asks, with no exception
// thrown.
bool CarriesAWeapon(const std::string& role)
{
    return engine::IsOneOf(ParseIgnoringCase<PersonnelType>(role).value_or(PersonnelType::Dead),
                           {PersonnelType::Soldier, PersonnelType::Sniper, PersonnelType::HeavyGunner,
                            PersonnelType::Scout, PersonnelType::Infiltrator});
}

// A kind in a table is read whatever its case; a row whose kind names nothing known is left out, with a line that
// names the file, the row and the text, rather than offered as a kind it never said.
TEST(WarlordContent, KindsReadInAnyCaseAndARowOfAnUnknownKindIsLeftOutByName)
{
    std::vector<std::string> lines;
    // The sink keeps a reference to lines, so it has to be detached before lines goes out of
    // scope; a message logged later would otherwise be written to a vector that is gone.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(ParseWarlordEnum<EquipmentCategoryType>("air", "WarlordEquipment", 3), EquipmentCategoryType::Air);
    EXPECT_EQ(ParseWarlordEnum<FacilityType>("captivejail", "WarlordBaseFacilities", 0), FacilityType::CaptiveJail);
    // "Tank" is a kind of machinery but not a category of equipment, so nothing is returned; the
    // table and row number passed in come back in the logged line.
    EXPECT_FALSE(ParseWarlordEnum<EquipmentCategoryType>("Tank", "WarlordEquipment", 4));
    EXPECT_TRUE(HasTexts("WarlordEquipment", 5, {"Dune Hopper", "Fast and light."}));
    // A text made only of blanks counts as missing, so a row isn't accepted just because the
    // string has a length.
    EXPECT_FALSE(HasTexts("WarlordEquipment", 6, {"Dune Hopper", "  "}));
    engine::SetLogSink(nullptr);
    // Comparing the whole list also proves that the rows which were accepted, 3, 0 and 5, logged
    // nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "WarlordEquipment row 4: \"Tank\" names no kind known here; row left out",
                         "WarlordEquipment row 6: a text is missing; row left out",
                     }));
}

// A market row whose kind names nothing known stays on offer as the fallback kind, with a line naming the text.
TEST(WarlordContent, AMarketRowOfAnUnknownKindIsOfferedAsTheFallbackKind)
{
    // Three kinds as a table would spell them, the values they must turn into, and the exact lines
    // logged on the way.
    struct Case {
        std::string category, type, machinery;
        EquipmentCategoryType wantedCategory;
        EquipmentType wantedType;
        MachineryType wantedMachinery;
        std::vector<std::string> lines;
    };
    // Each field falls back by itself. "Tank" as a category becomes Machinery, while the type and
    // machinery beside it keep what they say. In the last row the category is good, but
    // "Hovercraft" becomes SUV and "Boat" becomes Vehicle, with two lines in that order. The first
    // row shows that case alone is no reason for a fallback or a message.
    const std::vector<Case> cases = {
        {"air",
         "helicoptertransport",
         "HELICOPTER",
         EquipmentCategoryType::Air,
         EquipmentType::HelicopterTransport,
         MachineryType::Helicopter,
         {}},
        {"Tank",
         "TankUSA",
         "Tank",
         EquipmentCategoryType::Machinery,
         EquipmentType::TankUSA,
         MachineryType::Tank,
         {"Invalid equipment category type: Tank"}},
        {"Machinery",
         "Hovercraft",
         "Boat",
         EquipmentCategoryType::Machinery,
         EquipmentType::SUV,
         MachineryType::Vehicle,
         {"Invalid equipment type: Hovercraft", "Invalid equipment machinery type: Boat"}},
    };
    for (const Case& each : cases) {
        // The texts and the price range are filled in properly, so only the three kinds can make a
        // difference to the row.
        JsonModel::WarlordEquipment source;
        source.Title = "Dune Hopper";
        source.Description = "Fast and light.";
        source.ImageName = "dune_hopper";
        source.PriceRange = {10, 20};
        source.CategoryType = each.category;
        source.Type = each.type;
        source.MachineryType = each.machinery;
        // A new list for each case, so that the lines compared are those of this row and none left
        // from the one before.
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        const auto row = PMCMarketSystem::ReadRow(source, 0);
        engine::SetLogSink(nullptr);
        // An unknown kind must not cost the row its place, and the checks below dereference it, so
        // the test stops here if there is none.
        ASSERT_TRUE(row) << each.category << " " << each.type << " " << each.machinery;
        EXPECT_EQ(row->category, each.wantedCategory) << each.category;
        EXPECT_EQ(row->type, each.wantedType) << each.type;
        EXPECT_EQ(row->machinery, each.wantedMachinery) << each.machinery;
        EXPECT_EQ(lines, each.lines);
    }

    JsonModel::WarlordFacility facility;
    facility.Description = "Where orders are given.";
    facility.Specifications = "Radio, maps.";
    facility.ImageName = "command";
    facility.PriceRange = {5, 6};
    // A facility has a single kind to fall back from: an unknown one becomes CommandCenter, with a
    // message worded for facilities.
    facility.FacilityType = "Moonbase";
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto row = PMCMarketSystem::ReadRow(facility, 0);
    engine::SetLogSink(nullptr);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, FacilityType::CommandCenter);
    EXPECT_EQ(lines, std::vector<std::string>{"Invalid facility type: Moonbase"});

    // A row without its texts is offered all the same, its texts empty; only a price range that is not two values,
    // lowest first, keeps a row off the market.
    JsonModel::WarlordEquipment bare;
    // The kinds and the price range are sound and the texts are never set. HasTexts above refuses
    // a row for a missing text; ReadRow lets it through.
    bare.Type = "SUV";
    bare.CategoryType = "Machinery";
    bare.MachineryType = "Vehicle";
    bare.PriceRange = {10, 20};
    const auto bareRow = PMCMarketSystem::ReadRow(bare, 1);
    ASSERT_TRUE(bareRow);
    EXPECT_EQ(bareRow->title, "");
    JsonModel::WarlordFacility plain;
    plain.FacilityType = "Armory";
    plain.PriceRange = {5, 6};
    EXPECT_TRUE(PMCMarketSystem::ReadRow(plain, 1));
    // The same row passed a moment ago with {5, 6}, so the single value is the only thing that can
    // turn it away.
    plain.PriceRange = {6};
    EXPECT_FALSE(PMCMarketSystem::ReadRow(plain, 1));
}

// Reads the packaged tables as the program gets them and checks that the kinds they name are known
// and that contracts have the parts their shape calls for. An ASSERT stands where later lines
// depend on the result, such as a parsed kind or a number of pauses; elsewhere an EXPECT lets the
// remaining rows be reported as well.
TEST(WarlordContent, ThePackagedTablesReadWholeAndFitTheFirstYear)
{
    LoadJsonService catalogues;
    const auto facilities = catalogues.LoadJSON_WarlordBaseFacilities();
    ASSERT_FALSE(facilities.empty());
    EXPECT_EQ(facilities.front().FacilityType, "CommandCenter");
    // Takes the upper end of the price range, the dearest case. With 80,000 added for a soldier
    // the sum must stay within 500,000, so a Command Center may cost 420,000 at most.
    EXPECT_LE(facilities.front().PriceRange.at(1) + 80'000, 500'000) << "a Command Center and a soldier fit a deposit";
    // Equal counts mean that no packaged row was dropped on its way to the market, for facilities
    // here and equipment on the next line.
    EXPECT_EQ(PMCMarketSystem::FacilityRows().size(), facilities.size());
    EXPECT_EQ(PMCMarketSystem::EquipmentRows().size(), catalogues.LoadJSON_WarlordEquipment().size());
    for (const auto& client : catalogues.LoadJSON_WarlordClients())
        EXPECT_TRUE(ParseIgnoringCase<FactionType>(client.ClientType)) << client.ClientType;

    for (const auto& mission : catalogues.LoadJSON_WarlordActiveMissions()) {
        const auto type = ParseIgnoringCase<PMCActiveMissionType>(mission.ContractType);
        ASSERT_TRUE(type) << mission.ContractType;
        // A mission may ask for no people or for no equipment, but one that asked for neither
        // would demand nothing of the company.
        EXPECT_FALSE(mission.RequiredPersonnel.empty() && mission.RequiredEquipments.empty()) << mission.Title;
        for (const auto& item : mission.RequiredEquipments) {
            // What a mission asks for has to suit its kind. The kind itself is read in any case,
            // but equipment is compared letter for letter, so "tankusa" would fail here.
            if (*type == PMCActiveMissionType::TankBattle) {
                EXPECT_TRUE(item == "TankUSA" || item == "TankRussian") << item;
            }
            if (*type == PMCActiveMissionType::HelicopterEscape) {
                // The word may stand anywhere in the name, which admits HelicopterTransport and
                // other helicopters without listing them.
                EXPECT_NE(item.find("Helicopter"), std::string::npos) << item;
            }
        }
        // Each role asked for must be an armed one. An empty list passes this loop, but the
        // earlier check then demands equipment.
        if (*type == PMCActiveMissionType::Assassination) {
            for (const auto& role : mission.RequiredPersonnel)
                EXPECT_TRUE(CarriesAWeapon(role)) << role;
        }
    }

    // Contracts from the two rival tables have the same parts as the passive ones, so they join
    // the list and are held to the same rules.
    auto passive = catalogues.LoadJSON_WarlordPassiveContracts();
    for (const auto& rival : catalogues.LoadJSON_WarlordRivalAssetAcquisitionInteraction())
        passive.push_back(rival);
    for (const auto& rival : catalogues.LoadJSON_WarlordRivalCaptureAndDetainInteraction())
        passive.push_back(rival);
    // Without a floor, tables that loaded empty would skip the loops below and pass.
    ASSERT_GE(passive.size(), 3u);
    for (const auto& contract : passive) {
        EXPECT_TRUE(ParseIgnoringCase<PMCPassiveContractType>(contract.ContractType)) << contract.ContractTitle;
        EXPECT_FALSE(contract.RequiredPersonnel.empty()) << contract.ContractTitle;
        EXPECT_GE(contract.DescriptionBriefings.size(), 1u);
        EXPECT_GE(contract.FinalOutcomeSuccesses.size(), 1u);
        EXPECT_GE(contract.FinalOutcomesFailures.size(), 1u);
        // The shape is fixed at three pauses of two choices, so each contract has 6 choices. With
        // at least two successes and one failure apiece, that makes no fewer than 12 outcomes for
        // success and 6 for failure.
        ASSERT_EQ(contract.DecisionPauses.size(), 3u) << contract.ContractTitle;
        for (const auto& pause : contract.DecisionPauses) {
            EXPECT_FALSE(pause->DescriptionHappenings().empty());
            ASSERT_EQ(pause->Choices().size(), 2u) << contract.ContractTitle;
            for (const auto& choice : pause->Choices()) {
                EXPECT_FALSE(choice->ChoiceTexts().empty());
                EXPECT_GE(choice->ChoiceOutcomeSuccesses().size(), 2u);
                EXPECT_GE(choice->ChoiceOutcomeFailures().size(), 1u);
            }
        }
    }
    // A briefing stands alone on the offer board and the contract's screen, so it reads as a sentence of its own.
    const auto readsAlone = [](const std::string& briefing) {
        // Emptiness is ruled out first because front and back need a character. "Hold the ridge."
        // passes; "hold the ridge." fails on its first letter and "Hold the ridge" on its last. A
        // briefing that ends in a quotation mark fails as well, even with a full stop inside it.
        return !briefing.empty() && std::isupper(static_cast<unsigned char>(briefing.front())) &&
               std::string_view(".!?").find(briefing.back()) != std::string_view::npos;
    };
    for (const auto& contract : passive)
        for (const std::string& briefing : contract.DescriptionBriefings)
            EXPECT_TRUE(readsAlone(briefing)) << briefing;
    // Leases have no pauses or choices to check; what they need is a known kind, a briefing and at
    // least one yearly update.
    for (const auto& lease : catalogues.LoadJSON_WarlordLeaseContracts()) {
        EXPECT_TRUE(ParseIgnoringCase<PMCLeaseContractType>(lease.ContractType)) << lease.ContractType;
        EXPECT_FALSE(lease.DescriptionBriefings.empty());
        EXPECT_FALSE(lease.YearlyProgressUpdates.empty());
        for (const std::string& briefing : lease.DescriptionBriefings)
            EXPECT_TRUE(readsAlone(briefing)) << briefing;
    }
}

// The picture of each logo as the icon tables give it, where the first line for a path wins and the tables are read
// in the order of their names: fifty logos, none drawn like another, so that each finish of a badge is told apart.
TEST(WarlordContent, EveryLogoIsDrawnAsItsOwn)
{
    // Maps the path of an icon to the rest of its line, which stands for the picture.
    std::map<std::string, std::string> pictures;
    for (const std::string& file : engine::Resources::FilesIn("icons"))
        if (file.ends_with(".tsv"))
            for (const std::string& line : engine::Split(engine::Resources::ReadText(file).value_or(""), "\n")) {
                const std::vector<std::string> cells = engine::Split(line, "\t");
                // Skips notes and lines with no tab. The part kept is everything after the path,
                // first tab included, so two pictures are alike only if all those cells match.
                // try_emplace leaves an earlier entry as it is, and that is how the first line for
                // a path wins.
                if (cells.size() > 1 && !line.starts_with('#'))
                    pictures.try_emplace(cells[0], line.substr(cells[0].size()));
            }
    // The same relation turned round, with the picture as the key, so that a second logo with an
    // equal picture finds its place taken.
    std::map<std::string, std::string> logoOfPicture;
    for (const std::string& logo : Data::WarlordIconsData) {
        // Stops at a logo the tables don't draw, before at would throw for the missing path.
        ASSERT_TRUE(pictures.contains(logo)) << logo;
        // When the insertion is refused, drawn points at the entry already there, so the message
        // can name both logos.
        const auto [drawn, isNew] = logoOfPicture.try_emplace(pictures.at(logo), logo);
        EXPECT_TRUE(isNew) << logo << " is drawn like " << drawn->second;
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
