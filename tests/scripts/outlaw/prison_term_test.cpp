/*
 * Follows the outlaw side of a life from points to prison: the notoriety scale and the panel that
 * draws it, the charges an arrest leaves, and the term those charges add up to. Apart from the
 * test of the bare scale, the tests make a player with PlayerAged and change the records reached
 * through it, which the services and the panel then read. The panel tests must set the points
 * before the panel is added and run frames before they look at it. The prison tests go in with
 * PutCharacterInPrison and come out either by repeated checks, which count the years, or by a
 * direct release.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/outlaw/notoriety_level_manager.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {

// Reads the level stored in the record, so that a test can tell it from one worked out afresh by
// LevelOf. It stands outside the unnamed namespace because a type declared in there would be a
// different type from one that another file names.
struct CharacterNotorietyProbe {
    static NotorietyLevelType Level(const CharacterNotoriety& notoriety) { return notoriety.level; }
};

namespace {

TEST(Notoriety, LevelsBeginAtTheirPointsAndPointsStayOnTheScale)
{
    using enum NotorietyLevelType;
    // A level owns the points it begins at: 149 is still Noob and 150 is Rookie, 999 is MafiaBoss
    // and 1000 is Kingpin.
    for (auto [points, level] : {std::pair{0, Noob},
                                 {149, Noob},
                                 {150, Rookie},
                                 {265, Crook},
                                 {614, Culprit},
                                 {999, MafiaBoss},
                                 {1000, Kingpin}})
        EXPECT_EQ(CharacterNotoriety::LevelOf(points), level) << points;

    CharacterNotoriety notoriety;
    // From 0, adding 1030 stops at the top of the scale, 1000. Taking 2000 away from that would
    // give -1000 and stops at 0.
    notoriety.AddExpToNotorietyLevel(1030, false);
    EXPECT_EQ(notoriety.Exp(), 1000);
    notoriety.AddExpToNotorietyLevel(-2000, false);
    EXPECT_EQ(notoriety.Exp(), 0);
}

TEST(Notoriety, ThePanelShowsThePointsAndUpdatesTheLevel)
{
    const auto notoriety = PlayerAged(30)->CharacterCrimeData()->CharacterNotoriety();
    notoriety->AddExpToNotorietyLevel(400, false);
    engine::Canvas& canvas = engine::Canvas::Spawn(NotorietyLevelManager::PanelPath);
    const engine::Widget panel = canvas.Root();
    std::vector<std::string> lines;
    // The sink goes in before the panel is added, to catch what it writes from the start. It
    // refers to the local vector, so it is taken out again before the test goes on.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    canvas.Owner().Add<NotorietyLevelManager>(panel);
    test::StepSeconds(0.1f);
    engine::SetLogSink(nullptr);
    test::Shot("notoriety");

    EXPECT_TRUE(test::Shows("400 XP"));
    EXPECT_TRUE(test::Shows("Accomplice"));
    // The bar holds the share of the full scale: 400 of 1000 points is 0.4.
    EXPECT_FLOAT_EQ(static_cast<float>(panel.Find("Progress").Value()), 0.4f);
    // The panel's two lines come first; what else the frame writes follows them.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 2),
              (std::vector<std::string>{"== characterNotorietyData.exp: 400", "== result: 0.4"}));
    EXPECT_EQ(CharacterNotorietyProbe::Level(*notoriety), NotorietyLevelType::Accomplice);
}

// The badge carries the level's title along the bar to the level's place, and every placeholder up to the level's own
// is hidden.
TEST(Notoriety, ThePanelCarriesTheTitleToTheLevelAndHidesThePlaceholdersUpToIt)
{
    const auto notoriety = PlayerAged(30)->CharacterCrimeData()->CharacterNotoriety();
    std::vector<float> titleAt;
    for (const auto& [points, level] : std::vector<std::pair<int, int>>{{0, 0}, {400, 3}, {1000, 8}}) {
        SCOPED_TRACE(points);
        // The call adds to the points, so the round passes the difference to its target. One
        // player serves all rounds: 0, then 400 more, then 600 more to reach 1000.
        notoriety->AddExpToNotorietyLevel(points - notoriety->Exp(), false);
        engine::Canvas& canvas = engine::Canvas::Spawn(NotorietyLevelManager::PanelPath);
        const engine::Widget panel = canvas.Root();
        test::StepSeconds(0.1f);
        canvas.Owner().Add<NotorietyLevelManager>(panel);
        test::StepSeconds(0.1f);
        for (int placeholder = 0; placeholder < 9; ++placeholder) {
            const std::string name = "LevelPlaceholder" + std::to_string(placeholder);
            ASSERT_TRUE(panel.Has(name)) << name;
            // At level 3 the placeholders 0 to 3 are hidden and 4 to 8 stay visible; at level 8
            // all nine are hidden.
            EXPECT_EQ(panel.Find(name).IsVisible(), placeholder > level) << name;
        }
        titleAt.push_back(panel.Find("LevelTitle").Rect().x);
        EXPECT_TRUE(panel.Has("IconAndTitleHolder"));
        canvas.Owner().Destroy();
        test::StepSeconds(0.1f);
    }
    ASSERT_EQ(titleAt.size(), 3u);
    // The positions are compared with each other, not with fixed coordinates, so a new layout
    // passes as long as a higher level stands further right.
    EXPECT_LT(titleAt[0], titleAt[1]);
    EXPECT_LT(titleAt[1], titleAt[2]);
}

// The panel is a component of the outlaw menu's list view, and shows the points once its object has started.
TEST(Notoriety, ThePanelIsAComponentOfTheOutlawMenu)
{
    PlayerAged(30)->CharacterCrimeData()->CharacterNotoriety()->AddExpToNotorietyLevel(400, false);
    ActionsListController(ActionsViewType::OutlawMenu).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    const auto* panel = engine::World::Find<NotorietyLevelManager>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->Owner().Get<ActionsListView>(), nullptr);
    EXPECT_TRUE(test::Shows("400 XP"));
}

TEST(CourtCharges, AnArrestChargesAllItsCrimesAndNoEarlierOnes)
{
    const auto player = PlayerAged(30);
    // This earlier arrest must leave no trace: the second call replaces the charge of Murder
    // instead of adding to it. The two calls use separate service objects, so the charges are
    // carried by the player's record.
    CrimeService().SetCrimeTypeAndPrisonTimeForCourtChargesAfterPoliceCapture(player, {CrimeType::Murder});
    CrimeService().SetCrimeTypeAndPrisonTimeForCourtChargesAfterPoliceCapture(
        player, {CrimeType::Theft, CrimeType::None, CrimeType::Robbery});
    const auto& charges = player->CharacterCrimeData()->ChargesForCourtCrimes();
    // Three types go in and two charges come out, since None is skipped and Robbery moves up to
    // the second place.
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_EQ(charges[0]->CrimeType(), CrimeType::Theft);
    EXPECT_EQ(charges[1]->CrimeType(), CrimeType::Robbery);
    EXPECT_GE(charges[1]->YearsArrest(), 5);
}

TEST(PrisonTerm, LastsTheSumOfItsChargesAndEndsWithAPopup)
{
    PrisonLogicService prison;
    const auto player = PlayerAged(30);
    auto& record = *player->CharacterCrimeData();
    record.SetChargesForCourtCrimes({New<Crime>(CrimeType::Theft, 2, false), New<Crime>(CrimeType::Fraud, 3, false)});
    // The list passed in is the record's own, and the record's list is empty once the call
    // returns.
    prison.PutCharacterInPrison(player, record.ChargesForCourtCrimes(), false);
    EXPECT_TRUE(record.ChargesForCourtCrimes().empty());
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Convict");

    for (int tap = 1; tap <= 6; ++tap) {
        // A check while inside serves one year. The charges add up to 2 + 3 = 5, so the first five
        // checks leave the player in prison and the sixth releases.
        prison.CheckIfCharacterNeedsToBeReleasedFromPrisonAndRelease(player);
        EXPECT_EQ(prison.CheckIfCharacterIsInPrison(player), tap <= 5) << tap;
    }
    EXPECT_EQ(record.HistoryCrimes().size(), 2u);
    EXPECT_TRUE(record.CurrentCrimes().empty());
    EXPECT_GE(record.CharacterNotoriety()->Exp(), 20);
    EXPECT_EQ(QueuesDispatcher::DequeueMainPopupQueue()->MainTitle(), "You're Released!");
}

// The wardrobe lists what its owner has: the everyday clothes of the one released are theirs, not empty slots.
TEST(PrisonTerm, TheOneReleasedOwnsTheClothesTheyWalkOutIn)
{
    PrisonLogicService prison;
    using enum ClothesOutfitType;
    const auto player = PlayerAged(30);
    // A term of 0 years needs a single check to end.
    prison.PutCharacterInPrison(player, {New<Crime>(CrimeType::Theft, 0, false)}, false);
    prison.CheckIfCharacterNeedsToBeReleasedFromPrisonAndRelease(player);
    ASSERT_FALSE(prison.CheckIfCharacterIsInPrison(player));

    const Look worn = Looks::Of(player);
    // A slot holds -1 when nothing is worn there. Without this line the loop below could pass with
    // three empty slots.
    ASSERT_NE(worn.*SlotOf(Shirt), -1);
    ASSERT_TRUE(player->CharacterInventoryData());
    const auto& items = player->CharacterInventoryData()->InventoryItemsData();
    for (const ClothesOutfitType type : {Shirt, Pants, Shoes}) {
        SCOPED_TRACE(engine::NameOf(type));
        const int piece = worn.*SlotOf(type);
        // A worn piece stands in the inventory exactly once, and an empty slot must not have added
        // an item numbered -1.
        EXPECT_EQ(std::ranges::count(items, piece, &InventoryItemData::InternalItemIndex), piece == -1 ? 0 : 1);
    }
}

TEST(PrisonTerm, AJobKeptOnRecordPaysNothingInsideAndAgainAfterward)
{
    FinancesDataService finances;
    PrisonLogicService prison;
    const auto player = PlayerAged(30);
    auto& occupation = *player->CharacterOccupationData();
    occupation.SetIsFullTimeJobActive(true);
    occupation.SetIncomeFromOccupation(40'000);
    prison.PutCharacterInPrison(player, {New<Crime>(CrimeType::Theft, 1, false)}, false);
    finances.ProcessYearlyFinances(player);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 0);
    // The job is still active on record, so the balance of 0 comes from being inside and not from
    // a lost job.
    EXPECT_TRUE(occupation.IsFullTimeJobActive());

    prison.ReleaseCharacterFromPrison(player, false);
    // The job is set up again after the release, so the last check does not depend on what the
    // release does to it.
    occupation.SetIsFullTimeJobActive(true);
    occupation.SetIncomeFromOccupation(40'000);
    finances.ProcessYearlyFinances(player);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 40'000);
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
