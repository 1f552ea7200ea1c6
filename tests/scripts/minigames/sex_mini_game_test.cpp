/*
 * Plays the tapping game through its real view and checks what it leaves behind: the two bars, the
 * recorded action, the relationship stat, the popup queue and the canvas sort-order counter. The
 * fixture makes a partner of the other gender, opens the game through its controller and taps
 * until taps are refused. The outcome arrives only after a delay, so simulated time is stepped
 * between the last tap and the checks. Where chance matters, one test replays the shared random
 * source and another plays several nights.
 */
#include "scripts/character/records/character_action_done.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/minigames/intimacy/sex_mini_game.h"
#include "scripts/popups/model/popups.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Side = SexMiniGameView::CharacterType;

class IntimacyGame : public PopupTest {
protected:
    // Reads the current player's gender and adds the partner to that player's list, so a test that
    // replaces the player must do so before calling this.
    Ref<TovrennaCharacter> Partner(int age = 30)
    {
        const auto partner = Named(PersonAged(age, player->IsMale() ? GenderType::Female : GenderType::Male));
        partner->CharacterRelationshipsData()->SetRelationType(RelationshipType::Girlfriend);
        // This 50 is the baseline the full game is later measured against: the outcome must leave
        // the stat above it.
        partner->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(50);
        player->CharacterRelationshipsData()->AddToRelationshipsList(partner);
        return partner;
    }

    // The handle is empty when the controller refuses to open the game, so a caller that may be
    // refused tests it before use.
    Handle<SexMiniGameView> Open(const Ref<TovrennaCharacter>& partner, bool isSafe)
    {
        const Handle<SexMiniGameView> game = SexMiniGameController(isSafe, partner).SetupControllerAndSpawnView();
        test::StepSeconds(0.3f);
        return game;
    }

    // Taps until the game stops taking taps, and gives the values at the tap that ended it.
    static std::pair<int, int> PlayToTheEnd(const Handle<SexMiniGameView>& game)
    {
        std::pair<int, int> last;
        // The view is checked before the tap, and a refused tap ends the loop without touching the
        // last values. The limit of 60 is ample: even at 0.03 a tap, a bar is full after 34.
        for (int tap = 0; tap < 60 && game && !game->Owner().IsDoomed() && test::Tap("Tap"); ++tap) {
            // Both bars are read before the next frame is stepped, while the view that took the
            // tap is still at hand.
            last = {game->PleasureValue(Side::Main), game->PleasureValue(Side::Other)};
            test::StepFrames();
        }
        return last;
    }

    static bool HadSexWith(const TovrennaCharacter& partner)
    {
        const auto& done = *CharacterService::GET_MainCharacterData()->CharacterActionsDoneData();
        // The lookup uses the player's present age, so it has to be made in the same year of life
        // as the game.
        return done.CheckSpecificActionDone(InteractionType::NPC_HaveSex, InteractionOutcomeType::Success,
                                            partner.IdentityString(), CharacterService::GET_MainCharacterData()->Age());
    }
};

// The man's bar ends the game: the player's own, or a woman's partner's. Only the end brings the outcome.
TEST_F(IntimacyGame, TheGameEndsOnTheDecidingBarAndThenHasItsOutcome)
{
    for (const GenderType gender : {GenderType::Male, GenderType::Female}) {
        // The new player must be in place before Partner runs, which picks the partner's gender
        // from it.
        player = PlayerAged(30, gender);
        CharacterService().SaveMainCharacterDataToFileFirstTime();
        const auto partner = Partner();
        const int counter = Globals().INDEX_SORT_ORDER_CANVAS_VIEW;
        const Handle<SexMiniGameView> game = Open(partner, true);
        ASSERT_TRUE(game);
        EXPECT_TRUE(test::Shows("Keep tapping to fill both hearts."));
        EXPECT_TRUE(test::Shows("Tom Hale") && test::Shows("Ada Moss"));

        const auto [mine, theirs] = PlayToTheEnd(game);
        // Only the deciding bar is sure to be full; the other may stand anywhere, so it is not
        // checked.
        EXPECT_EQ(gender == GenderType::Male ? mine : theirs, 100);
        EXPECT_FALSE(game->IsSexInAction());
        EXPECT_FALSE(test::Tap("Tap"));
        // The bar is full but nothing is recorded yet. The 3.2 s step below carries the game past
        // its closing, and the same question is then answered with yes.
        EXPECT_FALSE(HadSexWith(*partner));

        test::StepSeconds(3.2f);
        EXPECT_FALSE(game);
        EXPECT_TRUE(HadSexWith(*partner));
        EXPECT_GT(partner->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 50);
        // The sentence is drawn from a list, so finding any one of its entries on the screen is
        // enough.
        EXPECT_TRUE(std::ranges::any_of(GeneralTextsData::Data::PredicateAfterSexTexts, [](const std::string& line) {
            return test::Shows("You " + line + " Ada and");
        }));
        // The game has given back its place to the result that opened as it closed.
        EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, counter + 1);
        // Dismissing the result clears the way for the second gender's round, which reads the
        // sort-order counter afresh.
        EXPECT_TRUE(test::Tap("Ok"));
        test::StepFrames(2);
    }
}

TEST_F(IntimacyGame, ClosingEarlyChangesNothing)
{
    const auto partner = Partner();
    for (const int taps : {0, 60}) {
        const int counter = Globals().INDEX_SORT_ORDER_CANVAS_VIEW;
        const Handle<SexMiniGameView> game = Open(partner, false);
        // The action is off before the first tap and on after it, hence the comparison with tap >
        // 0. With 0 taps the game is closed untouched; with 60 the loop leaves once a full bar has
        // turned the action off, so Close falls in the wait before the outcome.
        for (int tap = 0; tap < taps && game->IsSexInAction() == (tap > 0) && test::Tap("Tap"); ++tap)
            test::StepFrames();
        // Close comes 1.5 s into that wait. The 3 s after it reach 4.5 s, beyond the 3.2 s by
        // which a finished game has its outcome, so one that still came late would be seen.
        test::StepSeconds(1.5f);
        EXPECT_TRUE(test::Tap("Close"));
        test::StepSeconds(3);
        EXPECT_FALSE(game);
        EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, counter);
        EXPECT_FALSE(HadSexWith(*partner));
        EXPECT_TRUE(IsScreenClear());
        EXPECT_TRUE(Queue().empty());
    }
}

TEST_F(IntimacyGame, OnlyTwoAdultsPlay)
{
    // The partner is 18 in both rounds, so the player's age alone decides whether the game opens.
    for (const int age : {17, 18}) {
        player->CharacterPersonalData()->SetAge(age);
        const auto partner = Partner(18);
        const Handle<SexMiniGameView> game = Open(partner, true);
        EXPECT_EQ(static_cast<bool>(game), age == 18) << age;
        if (game) {
            EXPECT_TRUE(test::Tap("Close"));
            test::StepFrames(2);
            continue;
        }
        // Spawned past the controller, as a test or a script might, the game closes itself at once.
        const Handle<SexMiniGameView> forced = UIViewService::SpawnUIView<SexMiniGameView>(
            SexMiniGameModel::ViewPrefabPath, true, SexMiniGameController(true, partner));
        test::StepFrames(2);
        EXPECT_FALSE(forced);
        EXPECT_TRUE(IsScreenClear());
    }
}

// Without protection a baby may come of it; with protection it never does.
TEST_F(IntimacyGame, APregnancyCanFollowOnlyWithoutProtection)
{
    player->CharacterStatsData()->SetFertility(100);
    int pregnancies = 0;
    // Even nights are played with protection and odd ones without, four of each. The unprotected
    // four need to bring only one pregnancy between them.
    for (int night = 0; night < 8; ++night) {
        const bool isSafe = night % 2 == 0;
        const auto partner = Partner();
        partner->CharacterStatsData()->SetFertility(100);
        PlayToTheEnd(Open(partner, isSafe));
        test::StepSeconds(3.2f);
        const bool isPregnant = partner->CharacterPersonalData()->IsPregnant() || test::Shows("pregnant");
        EXPECT_FALSE(isSafe && isPregnant);
        pregnancies += isPregnant;
        // Popups are answered until neither button is left, and the queue is emptied, so that a
        // text about one night is not counted for the next.
        while (test::Tap("Ok") || test::Tap("Answer0"))
            test::StepFrames(2);
        Queue().clear();
    }
    EXPECT_GT(pregnancies, 0);
}

// Each tap fills the two bars by the shared source's next two draws, whatever the hearts do on the blanket between.
TEST_F(IntimacyGame, TheBarsFillByTheSharedSourceAlone)
{
    const Handle<SexMiniGameView> game = Open(Partner(), true);
    ASSERT_TRUE(game);
    // The same state is assigned twice, once for the taps and once for the replay, so both start
    // from the same draw.
    const engine::Random seeded(42);
    SharedRandom() = seeded;
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(test::Tap("Tap"));
        test::StepSeconds(1);
    }
    SharedRandom() = seeded;
    float mine = 0, theirs = 0;
    // Three taps bring a bar to between 9 and 45, so neither can fill and end the game early. The
    // main side draws first in each round; swapping the two draws would swap the expected bars.
    for (int tap = 0; tap < 3; ++tap) {
        mine += TovrennaUtilities::NextFloat(0.03f, 0.15f);
        theirs += TovrennaUtilities::NextFloat(0.03f, 0.15f);
    }
    // The sum is cut, not rounded: 0.237 shows as 23.
    EXPECT_EQ(game->PleasureValue(Side::Main), static_cast<int>(mine * 100));
    EXPECT_EQ(game->PleasureValue(Side::Other), static_cast<int>(theirs * 100));
    EXPECT_TRUE(test::Tap("Close"));
    test::StepFrames(2);
}

// Nothing in the game asks for the baby's chance by itself; asked, it shows the popup at the head of the queue.
TEST_F(IntimacyGame, TheBabysChanceShowsThePopupWaitingInTheQueue)
{
    const Handle<SexMiniGameView> game = Open(Partner(), false);
    ASSERT_TRUE(game);
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, "", "A Little Surprise", "Someone new may be on the way."));
    game->ChanceBabyBorn();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("A Little Surprise"));
}

TEST(IntimacyIcons, EachBandHasItsFace)
{
    // The pairs 9 and 10, 29 and 30, 89 and 90, and 99 and 100 stand on either side of a change of
    // icon; 100 has an icon of its own.
    const std::pair<int, std::string_view> Values[] = {
        {0, "Icons/StatsIcons/happiness3"},        {9, "Icons/StatsIcons/happiness3"},
        {10, "Icons/StatsIcons/happiness2"},       {29, "Icons/StatsIcons/happiness2"},
        {30, "Icons/StatsIcons/happiness1"},       {50, "Icons/QuestionIcons/019-tongue-4"},
        {70, "Icons/QuestionIcons/104-in-love-8"}, {89, "Icons/QuestionIcons/104-in-love-8"},
        {90, "Icons/QuestionIcons/083-sweat"},     {99, "Icons/QuestionIcons/083-sweat"},
        {100, "Icons/QuestionIcons/032-bored"}};
    for (const auto& [value, icon] : Values)
        EXPECT_EQ(SexMiniGameView::PleasureIconOf(value), icon) << value;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
