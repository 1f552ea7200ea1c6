/*
 * Checks the numeric and bookkeeping rules behind stats, moods, NPC goals, preconditions, repeated
 * actions, wants and inventory. Random rules are run hundreds of times from a fixed starting
 * value, and the results or their extremes are compared with the exact range allowed. Tests that
 * read the log install a sink that writes to a local vector, then swap in an empty one before that
 * vector goes away. Calls that name no character refer to the player made by PlayerAged.
 */
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/character/services/emotion_service.h"
#include "scripts/character/services/inventory_data_service.h"
#include "scripts/character/wants/ai_npc_service.h"
#include "scripts/character/wants/fears_wants_service.h"
#include "scripts/character/wants/wants_and_fears_data.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Stats = CharacterStatsDataService;
using Conditions = CharacterPreconditionService;
using enum PreconditionRequiredType;

TEST(StatRules, ALossLowersTheStat)
{
    const auto person = PersonAged(20);
    const auto& stats = *person->CharacterStatsData();
    Stats().UpdateStatsData(person, {50, 50, 50, 50});
    // Changes are added and the result is held between 0 and 100: happiness 50 - 20 = 30, health
    // 50 - 80 = -30 becomes 0, intellect 50 + 70 = 120 becomes 100. Looks is left out and stays at
    // 50. Designated fields have to follow the order in which the struct declares them.
    Stats().UpdateStatsData(person, {.happiness = -20, .health = -80, .intellect = 70});
    EXPECT_EQ(std::tuple(stats.Happiness(), stats.Health(), stats.Intellect(), stats.Looks()),
              std::tuple(30, 0, 100, 50));
}

// At 65 a yearly change runs from -2 to +3. At 66 just -2 and -1 remain, so health can neither
// rise nor stand still.
TEST(StatRules, HealthOnlyFallsAfterSixtyFive)
{
    for (auto [age, expected] : {std::pair{65, std::set<double>{48, 49, 50, 51, 52, 53}}, {66, {48, 49}}}) {
        const auto person = PersonAged(age);
        std::set<double> seen;
        for (int i = 0; i < 200; ++i) {
            // Health is put back to 50 before each draw, so the set collects single steps and not
            // a drift over many years.
            person->CharacterStatsData()->SetHealth(50);
            Stats().RandomizeCharacterStatsLittleChange(person);
            seen.insert(person->CharacterStatsData()->Health());
        }
        // Comparing whole sets works both ways: a value outside the range fails, and so does an
        // allowed value that never turns up in 200 draws.
        EXPECT_EQ(seen, expected);
    }
}

TEST(StatRules, DistanceWearsARelationDown)
{
    PlayerAged(30);
    // The largest single loss is 3 in the first case, from 50 to 47, and 10 for the cousin in
    // Canada, from 50 to 40.
    for (auto [country, expectedLowest] : {std::pair{"", 47}, {"Canada", 40}}) {
        const auto cousin = PersonAged(30);
        cousin->CharacterCountryData()->SetCountry(country);
        auto& relation = *cousin->CharacterRelationshipsData();
        // Starts above the value being tested, so the first reading replaces it. Just the lower
        // end is checked; how far a relation may rise is left open.
        double lowest = 100;
        for (int i = 0; i < 200; ++i) {
            relation.SetRelationshipWithMainCharacterStat(50);
            Stats().RandomizeCharacterRelationshipWithMainCharacterStatLittleChange(cousin);
            lowest = std::min(lowest, relation.RelationshipWithMainCharacterStat());
        }
        EXPECT_EQ(lowest, expectedLowest);
    }
}

TEST(StatRules, PunchesFollowAthleticismAndAge)
{
    // Writing 90.0 in the first row makes the athleticism column a double for all rows, so 9.99
    // keeps its fraction and stays below 10. Age also counts: at 61 an athleticism of 95 gives 16
    // to 28, less than the 20 to 30 that 90 gives at 30.
    for (auto [age, athleticism, weakest, strongest] : {std::tuple{30, 90.0, 20, 30},
                                                        {30, 70, 15, 19},
                                                        {30, 9.99, 1, 2},
                                                        {8, 5, 1, 2},
                                                        {8, 40, 2, 6},
                                                        {61, 95, 16, 28}}) {
        const auto fighter = PersonAged(age);
        fighter->CharacterStatsData()->SetAthleticism(athleticism);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(Stats().CheckHowHardShouldHitInFight(fighter));
        // A std::set is sorted, so its first and last elements are the weakest and strongest punch
        // seen. Both ends must turn up within 500 tries.
        EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), std::pair(weakest, strongest)) << age << " " << athleticism;
    }
}

TEST(StatRules, IconsAndMoodsFollowTheValue)
{
    Stats stats;
    EmotionService emotions;
    // The stat is found inside a longer label, and 39.9 is not rounded up to 40 before its icon is
    // picked.
    EXPECT_EQ(stats.StatIconPath(39.9, "Her Health"), "Icons/StatsIcons/health2");
    // When a label names two stats, happiness wins over health here, even though health comes
    // first in the text.
    EXPECT_EQ(stats.StatIconPath(90, "Health and Happiness"), "Icons/StatsIcons/happiness1");
    // Relationship borrows the happiness icons, whose numbers run from best to worst: 90 gives
    // icon 1 and 0 gives icon 6.
    EXPECT_EQ(stats.StatIconPath(0, "Relationship"), "Icons/StatsIcons/happiness6");
    // Karma still gets its icon at 120, a value for which Health has none to offer.
    EXPECT_EQ(stats.StatIconPath(120, "Karma"), "Icons/Stats/icon_stat_karma");
    EXPECT_EQ(stats.StatIconPath(120, "Health"), "");

    EXPECT_STREQ(emotions.OfOccupation(80).value().word, "Doing Great!");
    EXPECT_STREQ(emotions.OfAsset(79).value().word, "Ok");
    EXPECT_STREQ(emotions.OfRelationship(94.9).value().word, "Good");
    // Values beyond the scale, above 100 or below 0, give an empty optional, so a caller has to
    // test the result before reading its word.
    EXPECT_FALSE(emotions.OfRelationship(100.5));
    EXPECT_FALSE(emotions.OfAsset(-1));
}

// The four passes build on one another, because the achieved goal and the new job stay on Ann
// between them. Changing their order changes what the later ones log.
TEST(NpcGoals, AGoalIsReachedOnlyAboveItAndTheRestSeekWorkOrMoney)
{
    using Goal = AINPCService::Goal;
    const auto player = PlayerAged(40);
    const auto ann = RelationAged(30, RelationshipType::Sister);
    ann->CharacterPersonalData()->SetFirstName("Ann");
    OccupationDataService().MakeCharacterOccupation_Jobless(ann, false);
    ann->SetCharacterFearsAndWantsData(New<FearsAndWantsData>());
    const auto want = New<WantsData>();
    want->SetType(WantsAndFearsData::Wants::WantType::Money);
    // The goal carries its label, the amount needed and a desire of 10, which the success log
    // prints again.
    want->WantGoalMonies().push_back(New<Goal>("Want $10,000", 10'000, 10));
    ann->CharacterFearsAndWantsData()->Wants().push_back(want);

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Clearing the lines first means each group of checks sees the log of one pass alone.
    const auto check = [&](int64_t balance, double discipline) {
        lines.clear();
        ann->CharacterFinancesData()->SetBankBalance(balance);
        ann->CharacterStatsData()->SetDiscipline(discipline);
        AINPCService().ProcessCharactersRelationshipsGoals(ann);
    };
    // A balance equal to the goal is not enough, so 10,000 against 10,000 fails. At discipline 50
    // Ann then asks for money and stays jobless.
    check(10'000, 50);
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith("Result: FAIL goal of money not ready to be achieved")));
    EXPECT_THAT(lines, testing::Contains("Plan: (Discipline 50%) goal Im going to ASK for money because I'm lazy."));
    EXPECT_THAT(lines, testing::Contains("do absolutely anything needed"));
    EXPECT_EQ(ann->CharacterOccupationData()->OccupationTitle(), "Jobless");

    // The balance is unchanged, so the goal still fails. Discipline alone, raised from 50 to 80,
    // sends her to look for a job.
    check(10'000, 80);
    EXPECT_TRUE(ann->CharacterOccupationData()->IsFullTimeJobActive());
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Ann's Result: I got new job as: ")));

    // One more than the goal is enough: 10,001 - 10,000 leaves 1, the figure shown in the log.
    check(10'001, 80);
    EXPECT_TRUE(want->WantGoalMonies().front()->HasAchieved());
    // The news goes into the player's storyline, not Ann's, as the newest line of its newest
    // entry.
    EXPECT_EQ(player->CharacterStorylineLogsData().back()->Logs().back()->Text(),
              "Ann successfully achieved his goal: $10,000.");
    EXPECT_THAT(lines,
                testing::Contains("(GOAL) \nName: Ann \nWant: Want $10,000 \nHave: 10001 \nNeed: 10001 - 10000 = 1 "
                                  "\nDesire: 10 \nResult: SUCCESS goal of money achieved!"));

    // The same input gives another result because of what was kept: the goal is marked as
    // achieved, so it is not celebrated twice, and the job from the second pass is still held.
    check(10'001, 80);
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith("Result: FINISH goal of money achieved before")));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Ann's Result: I'm already working as: ")));
    // The sink holds a reference to lines, so it is replaced before lines is destroyed. The checks
    // above use EXPECT, which carries on after a failure, so this line is still reached.
    engine::SetLogSink([](std::string_view) {});
}

// Holding a precondition is a yes or no matter, not a count: two adds satisfy a list that names it
// twice, and one removal is enough to lose it. A single missing entry fails the whole list.
TEST(Preconditions, ThePlayerMustHoldEveryOneRequired)
{
    Conditions conditions;
    const auto player = PlayerAged(30);
    conditions.AddPreconditionOfCharacter(player, Cond_haveJob, false);
    conditions.AddPreconditionOfCharacter(player, Cond_haveJob, false);
    EXPECT_TRUE(conditions.CheckMainCharacterPreconditionsRequired({Cond_haveJob, Cond_haveJob}));
    EXPECT_FALSE(conditions.CheckMainCharacterPreconditionsRequired({Cond_haveJob, Cond_havePartner}));
    conditions.RemovePreconditionOfCharacter(player, Cond_haveJob, false);
    EXPECT_FALSE(conditions.CheckIfHasPrecondition(player, Cond_haveJob));
}

TEST(Preconditions, TheHappeningsTestLogsOnlyWhatAsksForSomething)
{
    Conditions conditions;
    conditions.AddPreconditionOfCharacter(PlayerAged(30), Cond_haveJob, false);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(conditions.CheckMainCharacterPreconditionsRequired_Configured({}));
    EXPECT_TRUE(conditions.CheckMainCharacterPreconditionsRequired_Configured({Cond_haveJob}));
    EXPECT_FALSE(conditions.CheckMainCharacterPreconditionsRequired_Configured({Cond_havePartner}));
    engine::SetLogSink([](std::string_view) {});
    // Three calls leave two lines: the empty list passes without a word, while the other two log
    // their outcome.
    EXPECT_EQ(lines, (std::vector<std::string>{"pass preconditions SUCCESS", "pass preconditions FAIL"}));
}

TEST(Preconditions, AnHeirTakenOverLateStillBecomesAnAdult)
{
    Conditions conditions;
    // The step falls between 18 and 19. Age 45 shows that the rule means 19 or older, so a player
    // who never passed that birthday in play still gets the precondition.
    for (int age : {18, 19, 45}) {
        const auto player = PlayerAged(age);
        conditions.AssignPreconditionPerAge();
        EXPECT_EQ(conditions.CheckIfHasPrecondition(player, Cond_beAdult), age >= 19) << age;
    }
}

TEST(ActionsDone, OnlyThisYearsTriesWithThatTargetAndOutcomeCount)
{
    using enum InteractionOutcomeType;
    const auto player = PlayerAged(20);
    const auto action = InteractionType::CharacterAndInventory_Items;
    const auto record = [&](InteractionOutcomeType outcome, const char* target) {
        player->CharacterActionsDoneData()->SaveCharacterActionDone(action, InteractWithType::Car, outcome, target,
                                                                    false);
    };
    // Asked on anyone's log, the rule counts the player's own.
    const auto stranger = PersonAged(30);
    const auto isRefused = [&](const char* target) {
        return stranger->CharacterActionsDoneData()->CheckIfActionDoneFrequentlyAndShowPopup(action, Success, target,
                                                                                             2);
    };

    // Of these three records just one is a success with the van, which is below the limit of 2:
    // the failed try and the bus do not count towards it.
    record(Success, "van");
    record(Fail, "van");
    record(Success, "bus");
    EXPECT_FALSE(isRefused("van"));
    // The player's age marks the year of a record, so one birthday puts all three tries in the
    // past.
    player->CharacterPersonalData()->IncrementAge();
    EXPECT_FALSE(isRefused(""));
    // Back at 20 the earlier records count again, and the successes with van and bus together
    // reach the limit of 2.
    player->CharacterPersonalData()->SetAge(20);
    EXPECT_TRUE(isRefused(""));
}

// Only a saved life gives a want its key, so the wants are read as a file holds them.
TEST(Wants, CompletingOneCompletesAllOfThatKey)
{
    const auto person = PersonAged(30);
    auto& wants = person->CharacterFearsAndWantsData()->Wants();
    // Villa and VILLA differ in case alone and must count as one key. Mansion is there to show
    // that other wants stay untouched.
    for (const char* key : {"Villa", "VILLA", "Mansion"}) {
        // The doubled braces are fmt's way of writing plain ones, so the text becomes a JSON
        // object whose type entry names the class to build.
        engine::DataFolder::Write(
            "want",
            fmt::format(R"({{"$type":"TOVRENNA_FILES.Scripts.Character.Model.WantsData","WantOriginalName":"{}"}})",
                        key));
        wants.push_back(engine::SaveStore::Load<Ref<WantsData>>("want"));
        // Confirms that the key was really read from the data. Without it, a key lost on loading
        // would make the later checks meaningless.
        ASSERT_EQ(wants.back()->WantOriginalName(), key);
    }
    FearsWantsService().CompleteWantOfCharacter(wants[0], person);
    EXPECT_TRUE(wants[0]->IsComplete() && wants[1]->IsComplete());
    EXPECT_FALSE(wants[2]->IsComplete());
}

TEST(Wants, AFearIsCompletedByItsKeyAndAMoneyGoalIsDrawnFromTheTable)
{
    AINPCService npcs;
    const auto person = PersonAged(30);
    auto& fears = person->CharacterFearsAndWantsData()->Fears();
    for (const char* key : {"Spiders", "Heights"})
        fears.emplace_back(New<FearsData>())->SetFearOriginalName(key);
    FearsWantsService().CompleteFearOfCharacter(fears[0], person);
    EXPECT_TRUE(fears[0]->IsComplete());
    EXPECT_FALSE(fears[1]->IsComplete());

    const size_t before = person->CharacterFearsAndWantsData()->Wants().size();
    npcs.AssignGoalPerAge(person);
    const auto& wants = person->CharacterFearsAndWantsData()->Wants();
    // Measured against the size before the call, so wants the person already had do not matter.
    // ASSERT also protects the back() calls that follow.
    ASSERT_EQ(wants.size(), before + 1);
    EXPECT_EQ(wants.back()->Type(), WantsAndFearsData::Wants::WantType::Money);
    ASSERT_EQ(wants.back()->WantGoalMonies().size(), 1u);
    const auto& goal = *wants.back()->WantGoalMonies().front();
    // Looking up the drawn name in the table checks that name and amount belong together,
    // whichever goal chance picked.
    EXPECT_EQ(WantsAndFearsData::Wants::WantsOfMoney.at(goal.Name()), goal.ResultValue());
    // A want for money must not pass as an achieved car goal.
    EXPECT_FALSE(npcs.CheckIfAchievedGoalCar(person, wants.back()));

    // With no fears and wants data, the call has to return quietly and must not create any, unlike
    // the inventory, which is made on demand.
    person->SetCharacterFearsAndWantsData(nullptr);
    npcs.AssignGoalPerAge(person);
    EXPECT_FALSE(person->CharacterFearsAndWantsData());
}

// The mood of a tie, shown in a picture and its word.
TEST(Emotions, ATiesMoodIsPutIntoThePictureAndItsWord)
{
    CharacterStatsDataService stats;
    EmotionService emotions;
    engine::Canvas& page = engine::Canvas::Spawn("Kit/Samples/Parts");
    const engine::Widget picture = page.Find("Happiness");
    const engine::Widget word = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    // Hidden on purpose, so that becoming visible later can be put down to a mood having been set.
    picture.SetVisible(false);
    emotions.SetupEmotionWithCharacter(101, picture, word);
    EXPECT_FALSE(picture.IsVisible()) << "a value past the scale leaves the picture as it was";
    emotions.SetupEmotionWithCharacter(96, picture, word);
    EXPECT_EQ(picture.GetText("icon"), "Icons/QuestionIcons/103-in-love-9");
    EXPECT_TRUE(picture.IsVisible()) << "a mood that is set is shown";
    EXPECT_EQ(word.Text(), "In Love");
    // The word from the value 96 must survive, which shows that a value off the scale leaves the
    // old mood in place and does not blank it.
    emotions.SetupEmotionWithCharacter(101, picture, word);
    EXPECT_EQ(word.Text(), "In Love") << "a value past the scale shows nothing new";

    // A bar's icon follows the stat named in its label, unless the popup gives its own.
    stats.SetAndShowStatIcon(picture, 50, "Health", "");
    EXPECT_EQ(picture.GetText("icon"), stats.StatIconPath(50, "Health"));
    // An icon passed as the last argument takes the place of the one derived from the label and
    // value.
    stats.SetAndShowStatIcon(picture, 50, "Health", "emoji:🏆");
    EXPECT_EQ(picture.GetText("icon"), "emoji:🏆");
}

// Adding to a person whose inventory is null first creates one, so the item is stored and not
// lost.
TEST(Inventory, AMissingInventoryIsMadeForTheFirstItem)
{
    const auto person = PersonAged(30);
    person->SetCharacterInventoryData(nullptr);
    InventoryDataService().AddItemToInventory(person, New<InventoryItemData>("Hat", "Hats", "", "", 3), false);
    EXPECT_EQ(person->CharacterInventoryData()->InventoryItemsData().size(), 1u);
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
