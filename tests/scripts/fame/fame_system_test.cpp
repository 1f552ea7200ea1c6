/*
 * Follows fame from the popup that makes a star to the yearly loss that ends it, and checks the
 * numbers behind a celebrity's offers and activities. The popup tests queue a notice, answer it
 * through the real controller and then read the player's fame data, since the status changes with
 * the answer and not with the queueing. The crowd tests count the gestures that spawned characters
 * report. The economics tests call the generators many times, because their results are drawn at
 * random: they check bounds on each draw, and over the whole series that both signs or both ends
 * of a band turn up.
 */
#include "engine/core/lifetime.h"
#include "engine/core/numbers.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/scripts/popups/popup_test.h"
#include "tests/support/life.h"
#include "tests/support/people.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::HasSubstr;

// Plays the popup at the head of the queue as a player would: its happened action runs, then its
// first button is pressed. Something must be waiting in the queue. The popup is returned so that a
// test can still read its texts after it has left the queue.
Ref<MainPopup> ShowAndAnswerHead()
{
    const MainPopupController controller;
    controller.ExecuteHappenedAction();
    controller.ProcessMainButtonClicked(0, "");
    return controller.Model.MainPopupData;
}

// Gives the player a known name, which the popup texts repeat, and a happiness of 20, low enough
// for the rise to 70 to be seen.
class NewStar : public PopupTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, as the lines after it already use the player.
        PopupTest::SetUp();
        player->CharacterPersonalData()->SetFirstName("Ada");
        player->CharacterPersonalData()->SetLastName("Moss");
        player->CharacterStatsData()->SetHappiness(20);
    }
};

TEST_F(NewStar, MakesTheStarOnlyWhenShownAndSaysSo)
{
    FamePopupDataService().EnqueuePopupData_BecameCelebrity(FameType::Warlord, 17);
    ASSERT_EQ(Queue().size(), 1u);
    ASSERT_TRUE(player->CharacterFameData());
    // Queueing already creates the fame data, but the player is not famous until the popup has
    // been answered.
    EXPECT_FALSE(player->CharacterFameData()->IsFamous());
    const auto popup = Queue().front().As<MainPopup>();
    EXPECT_EQ(popup->MainTitle(), "New Star");
    EXPECT_EQ(popup->MainText(), "You are now being recognized as a famous celebrity Warlord, Ada Moss!");
    ASSERT_EQ(popup->ProgressBars().size(), 1u);
    EXPECT_EQ(popup->ProgressBars()[0].title, "Popularity");
    EXPECT_EQ(popup->ProgressBars()[0].value, 17);

    bool announced = false;
    // The callback writes to announced by reference. The subscription is tied to this object,
    // which is declared later and so ends before the variable does.
    const engine::Lifetime listening;
    FameSystem::FameChanged.Subscribe(listening, [&](bool famous) { announced = famous; });
    ShowAndAnswerHead();
    const auto& fame = *player->CharacterFameData();
    EXPECT_TRUE(fame.IsFamous());
    // The popularity given when the popup was queued, 17, reaches the fame data only through the
    // answer.
    EXPECT_EQ(fame.Popularity(), 17);
    EXPECT_EQ(fame.CelebrityType(), FameType::Warlord);
    EXPECT_TRUE(announced);
    EXPECT_EQ(player->CharacterStatsData()->Happiness(), 70);
}

TEST_F(NewStar, FallenStarNamesTheKindThatWasAndEndsTheStatus)
{
    player->SetCharacterFameData(New<CharacterFame>());
    player->CharacterFameData()->SetCelebrityType(FameType::Influencer);
    player->CharacterFameData()->SetIsFamous(true);
    FamePopupDataService().EnqueuePopupData_LostCelebrityStatus();
    const auto popup = ShowAndAnswerHead();
    EXPECT_EQ(popup->MainTitle(), "Fallen Star");
    EXPECT_EQ(popup->MainText(), "You are no more recognized as a famous celebrity Influencer, Ada Moss!");
    EXPECT_FALSE(player->CharacterFameData()->IsFamous());
    // Losing the status clears only the famous flag; the kind of celebrity stays on record.
    EXPECT_EQ(player->CharacterFameData()->CelebrityType(), FameType::Influencer);
    EXPECT_EQ(player->CharacterStatsData()->Happiness(), 70);
}

// A company and an account that qualify in the same year make one star, of the first producer's kind.
TEST_F(NewStar, AtMostOneAYearWhicheverProducerIsFirst)
{
    FamePopupDataService famePopups;
    famePopups.BeginYear();
    // The result tells whether a popup was queued, so a producer can see if its star was taken.
    EXPECT_TRUE(famePopups.EnqueueNewStarOncePerYear(FameType::CEO, 12));
    ShowAndAnswerHead();
    EXPECT_FALSE(famePopups.EnqueueNewStarOncePerYear(FameType::Influencer, 7));
    // The second producer is refused although the first popup has been answered and the queue is
    // free again. The refused call leaves no popup behind, and kind and popularity stay those of
    // the CEO.
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(player->CharacterFameData()->CelebrityType(), FameType::CEO);
    EXPECT_EQ(player->CharacterFameData()->Popularity(), 12);

    // Shown or not, a waiting one keeps the next out, and a star stays one in the years after.
    player->CharacterFameData()->SetIsFamous(false);
    // With the flag cleared, a new year allows a new star again.
    famePopups.BeginYear();
    EXPECT_TRUE(famePopups.EnqueueNewStarOncePerYear(FameType::Actor, 10));
    famePopups.BeginYear();
    // The year is new and the player is not famous, so the Actor popup that still waits is what
    // keeps the Musician out.
    EXPECT_FALSE(famePopups.EnqueueNewStarOncePerYear(FameType::Musician, 10));
    EXPECT_EQ(Queue().size(), 1u);
    ShowAndAnswerHead();
    famePopups.BeginYear();
    // The Actor popup has been answered by now, so being a star already is enough to make none
    // due.
    EXPECT_FALSE(famePopups.IsNewStarDue());
}

class FameYear : public PopupTest {};

TEST_F(FameYear, ACelebrityLosesUpToTwoPointsAYearAndFallsAtZero)
{
    player->SetCharacterFameData(New<CharacterFame>());
    auto& fame = *player->CharacterFameData();
    fame.SetIsFamous(true);
    fame.SetPopularity(50);
    std::set<float> seen;
    // The yearly loss is a draw, so the run is long enough for every possible value to turn up.
    for (int year = 0; year < 40; ++year) {
        const float before = fame.Popularity();
        FameSystem().ProcessYearlyAlgorithms_Fame();
        seen.insert(before - fame.Popularity());
    }
    // Comparing the whole set checks two things at once: 0, 1 and 2 each occur, and no other loss
    // does.
    EXPECT_EQ(seen, (std::set<float>{0, 1, 2}));
    EXPECT_FALSE(test::Shows("Fallen Star"));

    fame.SetPopularity(0.5f);
    // A year may take nothing, so it can need several tries. The first real loss, 1 or 2, is more
    // than the 0.5 left, and popularity stops at 0 instead of going below.
    for (int year = 0; year < 40 && fame.Popularity() > 0; ++year)
        FameSystem().ProcessYearlyAlgorithms_Fame();
    EXPECT_EQ(fame.Popularity(), 0);
    test::StepFrames(2);
    // Reaching 0 only brings up the popup. The player stays famous until its button is pressed.
    EXPECT_TRUE(test::Shows("Fallen Star"));
    EXPECT_TRUE(Press("Answer0"));
    EXPECT_FALSE(fame.IsFamous());
}

// A cheering crowd: each person makes one timed gesture, clapping twice as often as either of the other two.
TEST(FameCrowd, EachOfTheCrowdCheersOnceAndClapsTwiceAsOften)
{
    GivenLife(30);
    std::vector<Handle<NPCCharacter>> crowd;
    std::map<BodyGestureType, int> made;
    int untimed = 0;
    // With 200 people about 100 claps and 50 of each other gesture are expected, which leaves the
    // limits below wide room for chance.
    for (int person = 0; person < 200; ++person) {
        NPCCharacter& npc = NPCCharacter::Spawn(PersonAged(30), nullptr);
        npc.OnStateChangedToBodyGesture.Subscribe(npc, [&](BodyGestureType type, bool isTimed) {
            ++made[type];
            untimed += isTimed ? 0 : 1;
        });
        crowd.emplace_back(npc);
    }
    NPCCharacter& host = *crowd.front();
    // An empty handle stands for a member who is gone. It has to be passed over, so the gestures
    // still add up to 200.
    crowd.emplace_back();
    FameSystem().AnimateCrowdCharacters(host, crowd, {});
    EXPECT_EQ(untimed, 0);
    // This comes before the lookups below, as operator[] on a map adds a missing key and would
    // change the size.
    ASSERT_EQ(made.size(), 3u);
    const int hands = made[BodyGestureType::CheeringHandUp], jumps = made[BodyGestureType::CheeringJump2Hands];
    const int claps = made[BodyGestureType::Clapping];
    // The host is also the first of the crowd and cheers with it, so all 200 are counted.
    EXPECT_EQ(hands + jumps + claps, 200);
    EXPECT_GT(claps, 70);
    EXPECT_GT(hands, 25);
    EXPECT_GT(jumps, 25);
    EXPECT_GT(claps, hands + 20);
    EXPECT_GT(claps, jumps + 20);
}

TEST(FameEconomics, OffersKeepTheirFloorsAndScaleWithFameAndKind)
{
    for (int draw = 0; draw < 50; ++draw) {
        // At popularity 0 the offer is exactly the floor, with no spread around it.
        EXPECT_EQ(FameSystem().GenerateOfferValueCommercial(0, "Fast Food"), 5000);
        const int64_t car = FameSystem().GenerateOfferValueCommercial(100, "Luxury Car");
        // The offer varies by a tenth around 3,800,000, which gives 3,420,000 to 4,180,000. The
        // unlisted kind below does the same around 2,000,000.
        EXPECT_GE(car, 3'420'000);
        EXPECT_LE(car, 4'180'000);
        const int64_t unknown = FameSystem().GenerateOfferValueBrandCollab(100, "luxury watch collection");
        EXPECT_GE(unknown, 1'800'000);
        EXPECT_LE(unknown, 2'200'000);
        EXPECT_GE(FameSystem().GenerateOfferValuePhotoShoot(0, "Nude"), 2500);
        EXPECT_GE(FameSystem().GenerateOfferValueRealityShow(50, "Talent Show Judge"), 5000);
    }
}

TEST(FameEconomics, MerchandiseSellsByTheRowOfItsKind)
{
    // Nobody buys from an unknown name: popularity 0 gives no pieces and no sales.
    const auto none = FameSystem().GenerateMerchOutcome(0, "Hoodies");
    EXPECT_EQ(none.quantity, 0);
    EXPECT_EQ(none.sales, 0);
    const auto shirts = FameSystem().GenerateMerchOutcome(100, "Socks");
    // At popularity 100 a million pieces, give or take a tenth, are sold. Each costs 5 and brings
    // in 20, so 1,000,000 pieces cost 5,000,000 and sell for 20,000,000.
    EXPECT_GE(shirts.quantity, 900'000);
    EXPECT_LE(shirts.quantity, 1'100'000);
    // The quantity is widened before it is multiplied, so the product is worked out in 64 bits.
    EXPECT_EQ(shirts.expenses, int64_t{shirts.quantity} * 5);
    EXPECT_EQ(shirts.sales, int64_t{shirts.quantity} * 20);
    const auto perfume = FameSystem().GenerateMerchOutcome(250, "Perfume/Cologne");
    EXPECT_EQ(perfume.sales, int64_t{perfume.quantity} * 80);
}

TEST(FameEconomics, ABookOfNobodyRarelySellsUnlessItShocks)
{
    int shocking = 0;
    for (int draw = 0; draw < 300; ++draw) {
        const auto cookbook = FameSystem().GenerateBookPublishingOutcome(0, "Cookbook");
        EXPECT_FALSE(cookbook.bestseller);
        EXPECT_GE(cookbook.expenses, 9000);
        EXPECT_LE(cookbook.expenses, 11000);
        EXPECT_GE(cookbook.revenue, 2000);
        // The flag counts as 0 or 1, so the sum is the number of bestsellers among 300 books.
        shocking += FameSystem().GenerateBookPublishingOutcome(0, "Scandal Memoir").bestseller;
        // Any case finds the multiplier, but only the exact name adds to the odds.
        EXPECT_FALSE(FameSystem().GenerateBookPublishingOutcome(0, "scandal memoir").bestseller);
    }
    // More than 10 and fewer than 60 of 300 means a chance that is clearly there but small, even
    // at popularity 0.
    EXPECT_GT(shocking, 10);
    EXPECT_LT(shocking, 60);
    const auto lower = FameSystem().GenerateBookPublishingOutcome(0, "scandal memoir");
    // The lowest revenue is 5000 * 2.8 * 0.9 = 12,600. One less is accepted, because turning the
    // fraction into a whole number can lose a unit.
    EXPECT_GE(lower.revenue, engine::ToInt64(5000 * 2.8 * 0.9) - 1);
}

TEST(FameEconomics, CloutMovesStayWithinTheirRange)
{
    bool up = false, down = false;
    for (int draw = 0; draw < 100; ++draw) {
        const auto leak = FameSystem().GenerateFameStatChangeFromCloutMove("Leak Own Nudes");
        // The change is a size without a sign; isPositive tells its direction, so a loss also
        // reads 20 to 24.
        EXPECT_GE(leak.change, 20);
        EXPECT_LE(leak.change, 24);
        (leak.isPositive ? up : down) = true;
        const auto unknown = FameSystem().GenerateFameStatChangeFromCloutMove("Wear Sunglasses Indoors");
        EXPECT_GE(unknown.change, 0);
        EXPECT_LE(unknown.change, 2);
    }
    // The same move can help or harm, and over 100 draws both have to happen.
    EXPECT_TRUE(up && down);
}

TEST(FameEconomics, ACommercialMovesPopularityByItsBand)
{
    bool down = false;
    for (int draw = 0; draw < 100; ++draw) {
        // At popularity 0 the change is 1, whatever the kind.
        EXPECT_EQ(FameSystem().GenerateFameChangeFromCommercial(0, "Crypto").change, 1);
        const auto car = FameSystem().GenerateFameChangeFromCommercial(100, "Luxury Car");
        EXPECT_TRUE(car.isPositive);
        EXPECT_GE(car.change, 4);
        EXPECT_LE(car.change, 8);
        // Keys match exactly; a missing one takes the safe default band.
        const auto hotel = FameSystem().GenerateFameChangeFromCommercial(100, "hotel");
        EXPECT_TRUE(hotel.isPositive);
        EXPECT_GE(hotel.change, 2);
        EXPECT_LE(hotel.change, 4);
        // One loss is enough, and once it has been seen the || no longer calls the generator.
        down = down || !FameSystem().GenerateFameChangeFromCommercial(100, "Adult Product").isPositive;
    }
    EXPECT_TRUE(down);
}

// Each activity's table: a kind of its own at full popularity stays within its band and keeps its sign rule.
TEST(FameEconomics, EveryActivityMovesPopularityByItsOwnBand)
{
    using Change = FameSystem::FameChange (FameSystem::*)(int, std::string_view) const;
    // Each row names the generator to call, the kind, both ends of its band at popularity 100, and
    // whether the change may also be a loss.
    const struct {
        Change change;
        const char* kind;
        int least, most;
        bool risky;
    } cases[] = {
        {&FameSystem::GenerateFameChangeFromBookRelease, "Scandal Memoir", 5, 8, true},
        {&FameSystem::GenerateFameChangeFromBookRelease, "Children's Book", 3, 6, false},
        {&FameSystem::GenerateFameChangeFromAwardShow, "Controversial Icon Awards", 5, 8, true},
        {&FameSystem::GenerateFameChangeFromAwardShow, "Film Awards", 4, 7, false},
        {&FameSystem::GenerateFameChangeFromBrandCollab, "Food & Snack Brand", 2, 5, true},
        {&FameSystem::GenerateFameChangeFromBrandCollab, "Eco-Friendly Brand Partner", 3, 6, false},
        {&FameSystem::GenerateFameChangeFromCharityEvent, "Social Media Donation Campaign", 2, 5, true},
        {&FameSystem::GenerateFameChangeFromCharityEvent, "Build-a-Home Project", 3, 6, false},
        {&FameSystem::GenerateFameChangeFromMerch, "Perfume/Cologne", 4, 7, true},
        {&FameSystem::GenerateFameChangeFromMerch, "Stickers & Pins", 1, 4, false},
        {&FameSystem::GenerateFameChangeFromPhotoShoot, "Nude", 4, 8, true},
        {&FameSystem::GenerateFameChangeFromPhotoShoot, "Cosplay", 2, 5, false},
        {&FameSystem::GenerateFameChangeFromRealityShow, "Docu-Drama Series", 3, 7, true},
        {&FameSystem::GenerateFameChangeFromRealityShow, "Talent Show Judge", 3, 6, false},
        {&FameSystem::GenerateFameChangeFromRedCarpetEvent, "Paparazzi Trap Event", 4, 8, true},
        {&FameSystem::GenerateFameChangeFromRedCarpetEvent, "Award Show Arrival", 4, 7, false},
        {&FameSystem::GenerateFameChangeFromTalkShow, "Emotional Tell-All Interview", 3, 7, true},
        {&FameSystem::GenerateFameChangeFromTalkShow, "Fan Q&A Special", 2, 5, false},
        // A kind of another activity takes the default band.
        {&FameSystem::GenerateFameChangeFromTalkShow, "Charity Auction", 2, 4, false},
    };
    for (const auto& [change, kind, least, most, risky] : cases) {
        SCOPED_TRACE(kind);
        std::set<int> seen;
        bool down = false;
        // The widest band here has five values, so 200 draws are ample to meet its lowest and
        // highest.
        for (int draw = 0; draw < 200; ++draw) {
            const auto moved = (FameSystem().*change)(100, kind);
            seen.insert(moved.change);
            down = down || !moved.isPositive;
            EXPECT_EQ((FameSystem().*change)(0, kind).change, 1);
        }
        // The set is sorted, so its first and last entries are the smallest and largest change
        // seen. They must equal the ends of the band, not just lie within it.
        EXPECT_EQ(*seen.begin(), least);
        EXPECT_EQ(*seen.rbegin(), most);
        // A risky kind has to lose at least once in the series, and the others must not lose at
        // all.
        EXPECT_EQ(down, risky);
    }
}

// One draw for each listed member of the crowd, in list order, even for one already gone: those after it cheer as
// they would have had it stayed.
TEST(FameCrowd, AGoneMemberKeepsItsDrawSoThoseAfterItCheerAsListed)
{
    GivenLife(30);
    // Repeats the rule for a draw from 0 to 3: 0 and 1 have a gesture each, while 2 and 3 both
    // clap, which makes clapping twice as likely.
    const auto gestureOf = [](int draw) {
        return draw == 0   ? BodyGestureType::CheeringHandUp
               : draw == 1 ? BodyGestureType::CheeringJump2Hands
                           : BodyGestureType::Clapping;
    };
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        std::vector<BodyGestureType> made;
        std::vector<Handle<NPCCharacter>> crowd;
        for (int person = 0; person < 2; ++person) {
            NPCCharacter& npc = NPCCharacter::Spawn(PersonAged(30), nullptr);
            npc.OnStateChangedToBodyGesture.Subscribe(npc, [&](BodyGestureType type, bool) { made.push_back(type); });
            crowd.emplace_back(npc);
        }
        // The empty handle goes between the two people, so the list reads person, gone, person.
        crowd.insert(crowd.begin() + 1, Handle<NPCCharacter>());
        // Seeding comes after the spawning, so no draw made while the people are created can shift
        // the sequence.
        SharedRandom() = engine::Random(seed);
        FameSystem().AnimateCrowdCharacters(*crowd.front(), crowd, {});
        // The same seed again replays the numbers the crowd was given.
        SharedRandom() = engine::Random(seed);
        const int first = SharedRandom().Next(4);
        // This draw belongs to the gone member and is thrown away. If the crowd skipped it
        // instead, the last person would cheer by the second number and not by the third.
        SharedRandom().Next(4);
        const int third = SharedRandom().Next(4);
        EXPECT_EQ(made, (std::vector{gestureOf(first), gestureOf(third)})) << seed;
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
