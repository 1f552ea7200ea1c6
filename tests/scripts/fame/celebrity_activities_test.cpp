#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/fame/celebrity/celebrity_activity.h"
#include "scripts/fame/celebrity/celebrity_encounters.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using test::Shows;
using testing::HasSubstr;

void Wait(float seconds = 1)
{
    for (float passed = 0; passed < seconds; passed += 0.125f)
        engine::World::Step(0.125f);
}

bool Press(std::string_view name)
{
    const bool tapped = test::Tap(name) || test::TapText(name);
    Wait();
    return tapped;
}

void Dismiss()
{
    for (int popup = 0; popup < 5 && (test::Tap("Ok") || test::Tap("Close")); ++popup)
        Wait();
}

// How an accepted activity moves the bank: what the story line says it paid in, less what it says it took.
struct Activity {
    InteractionType type;
    const char* option;
    const char* summary;
    std::vector<const char*> paidIn;
    std::vector<const char*> takenOut;
    // An award show is written down as it is offered, whatever the answer.
    bool isToldAtOffer = false;
};

const Activity Offers[] = {
    {Fame_Commercial, "Luxury Car", "commercial with", {"Income: "}, {}},
    {Fame_WriteBook, "Children's Book", "book was published by", {"Income: "}, {"Expenses: "}},
    {Fame_TalkShow, "Late Night Talk Show", "and its host", {}, {}},
    {Fame_AwardShows, "Film Awards", "hosted by", {}, {}, true},
    {Fame_BrandCollab, "Food & Snack Brand", "collaborated on", {"Income: "}, {}},
    {Fame_CharityEvents, "Run for a Cause", "charity event hosted by", {}, {"Donation: "}},
    {Fame_Merch, "Stickers & Pins", "merch with", {"Sales: "}, {"Expenses: "}},
    {Fame_PhotoShoot, "Cosplay", "photo shoot with", {"Income: "}, {}},
    {Fame_RealityShow, "Dance Competition", "participated in", {"Income: "}, {}},
    {Fame_RedCarpetEvents, "Fashion Gala", "red carpet event hosted by", {}, {}},
};

// What a minor is refused, at a position the list leaves out.
const std::pair<InteractionType, int> AdultsOnly[] = {
    {Fame_Commercial, 13},
    // Selling drink is for adults, however mild the advert's words.
    {Fame_Commercial, 1},
    {Fame_BrandCollab, 9},
    {Fame_PhotoShoot, 3},
    // Past the end, and before the start, stand for the last row, which is for adults.
    {Fame_PhotoShoot, 40},
    {Fame_PhotoShoot, -1},
    {Fame_RealityShow, 0},
};

class CelebrityActivities : public testing::Test {
protected:
    void Begin(int age, int64_t money, float popularity = 100)
    {
        test::Restart();
        life = GivenLife(age);
        life->CharacterFinancesData()->SetBankBalance(money);
        life->SetCharacterFameData(New<CharacterFame>());
        Fame().SetIsFamous(true);
        Fame().SetPopularity(popularity);
        linesBefore = Lines().size();
    }

    // Opens the activity and picks the option; true when the offer came.
    bool Choose(InteractionType type, std::string_view option)
    {
        InteractionsService::Instance().ExecuteInteractionActivity_FameMenu(type);
        Wait();
        return Press(option) && Press("Continue");
    }

    CharacterFame& Fame() const { return *life->CharacterFameData(); }
    int64_t Balance() const { return life->CharacterFinancesData()->BankBalance(); }
    std::vector<Ref<StorylineLogsData>>& Lines() const { return life->CharacterStorylineLogsData().back()->Logs(); }
    std::vector<std::string> NewLines() const
    {
        std::vector<std::string> lines;
        for (size_t line = linesBefore; line < Lines().size(); ++line)
            lines.push_back(Lines()[line]->Text());
        return lines;
    }
    int Done(InteractionType type) const
    {
        return static_cast<int>(std::ranges::count(life->CharacterActionsDoneData()->ActionsDone(), type,
                                                   &CharacterActionDone::ActionType));
    }

    // The amount after a label in a line, such as "Income: $1,234".
    static int64_t AmountAfter(const std::string& line, std::string_view label)
    {
        const size_t at = line.find(label);
        EXPECT_NE(at, std::string::npos) << label << " in " << line;
        std::string digits;
        for (size_t i = at + label.size(); i < line.size() && line[i] != '.'; ++i)
            if (std::isdigit(static_cast<unsigned char>(line[i])))
                digits += line[i];
        return digits.empty() ? 0 : std::stoll(digits);
    }

    Ref<MainCharacter> life;
    size_t linesBefore = 0;
};

TEST_F(CelebrityActivities, AnAcceptedOfferPaysWhatItShowsAndIsToldOnce)
{
    for (const Activity& activity : Offers) {
        SCOPED_TRACE(engine::NameOf(activity.type));
        Begin(30, 10'000'000, 100);
        ASSERT_TRUE(Choose(activity.type, activity.option));
        EXPECT_TRUE(Shows(activity.option));
        EXPECT_FALSE(Shows("$_")) << "every placeholder is filled";
        EXPECT_EQ(NewLines().size(), activity.isToldAtOffer ? 1u : 0u) << "only an award show is written before";
        ASSERT_TRUE(Press("Accept"));
        EXPECT_TRUE(Shows("Popularity"));
        EXPECT_TRUE(Shows("Reaction"));

        const auto lines = NewLines();
        ASSERT_EQ(lines.size(), 1u) << "the line is written once, before the answer or after it";
        EXPECT_THAT(lines[0], HasSubstr(activity.summary));
        EXPECT_THAT(lines[0], HasSubstr(engine::ToLower(activity.option)));
        EXPECT_THAT(lines[0], testing::Not(HasSubstr("$_")));
        int64_t moved = 0;
        for (const char* label : activity.paidIn)
            moved += AmountAfter(lines[0], label);
        for (const char* label : activity.takenOut)
            moved -= AmountAfter(lines[0], label);
        EXPECT_EQ(Balance(), 10'000'000 + moved);
        EXPECT_EQ(Done(activity.type), 1);
        EXPECT_NE(Fame().Popularity(), 100.f + 1) << "popularity stays within 100";
    }
}

TEST_F(CelebrityActivities, ADeniedOfferChangesNothingAndDoesNotCount)
{
    for (const Activity& activity : Offers) {
        SCOPED_TRACE(engine::NameOf(activity.type));
        Begin(30, 1'000'000, 100);
        ASSERT_TRUE(Choose(activity.type, activity.option));
        ASSERT_TRUE(Press("Deny"));
        EXPECT_EQ(NewLines().size(), activity.isToldAtOffer ? 1u : 0u) << "the award show's line stands";
        EXPECT_EQ(Balance(), 1'000'000);
        EXPECT_EQ(Fame().Popularity(), 100);
        EXPECT_EQ(Done(activity.type), 0);
    }
}

// At popularity 0 about one attempt in three is turned down: told and written, but never counted.
TEST_F(CelebrityActivities, AWeakCelebrityIsSometimesTurnedDown)
{
    Begin(30, 0, 0);
    int declined = 0;
    for (int attempt = 0; attempt < 30; ++attempt) {
        linesBefore = Lines().size();
        ASSERT_TRUE(Choose(Fame_Commercial, "Hotel"));
        if (Shows("Deny")) {
            Press("Deny");
            continue;
        }
        ++declined;
        EXPECT_EQ(NewLines().size(), 1u);
        EXPECT_THAT(NewLines().at(0), testing::Not(HasSubstr("commercial with")));
        Dismiss();
    }
    EXPECT_GT(declined, 2);
    EXPECT_LT(declined, 20);
    EXPECT_EQ(Done(Fame_Commercial), 0);
    EXPECT_EQ(Balance(), 0);
}

// The offer and the encounter popups give each answer the game's five stat changes, all of them zero: the answer
// itself changes no stat, and "Deny" or "Cancel" leaves everything as it was.
TEST_F(CelebrityActivities, EveryAnswerOfAnOfferOrAnEncounterCarriesFiveZeros)
{
    const auto offered = [](const Ref<BaseInteractionWithCharacter>& activity, bool isEncounter) {
        // A notice ahead of it keeps the offer in the queue, where its answers can be read.
        auto& queue = QueuesDispatcher::GetMainPopupQueue();
        queue.clear();
        QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::InfoPopup, "", "Ahead", "Ahead"));
        if (isEncounter)
            activity->ExecuteInteractionWith(nullptr);
        else
            dynamic_cast<IActionContinuable*>(activity.Get())->ContinueWith({.index = 0});
        const auto popup = queue.empty() ? Ref<MainPopup>() : queue.back().As<MainPopup>();
        queue.clear();
        return popup;
    };
    const std::vector<int> zeros(5, 0);
    for (const Activity& activity : Offers) {
        SCOPED_TRACE(engine::NameOf(activity.type));
        Begin(30, 10'000'000, 100);
        const auto popup = offered(NewCelebrityActivity(activity.type), false);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Answer(0).label, "Accept");
        EXPECT_EQ(popup->Answer(0).stats, zeros);
        EXPECT_EQ(popup->Answer(1).label, "Deny");
        EXPECT_EQ(popup->Answer(1).stats, zeros);
    }
    for (const InteractionType type : {Fame_Celebs, Fame_DramaAndScandals}) {
        SCOPED_TRACE(engine::NameOf(type));
        Begin(30, 0, 100);
        const auto popup = offered(type == Fame_Celebs ? Ref<BaseInteractionWithCharacter>(New<InteractionFameCelebs>())
                                                       : New<InteractionFameDramaAndScandals>(),
                                   true);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Answer(0).label, "Ok");
        EXPECT_EQ(popup->Answer(0).stats, zeros);
        EXPECT_EQ(popup->Answer(1).label, "Cancel");
        EXPECT_EQ(popup->Answer(1).stats, zeros);
    }
}

// What is paid on "Accept" cannot be paid without the money: told so, and nothing else happens.
TEST_F(CelebrityActivities, WithoutTheMoneyToMakeItNothingHappens)
{
    const std::pair<InteractionType, const char*> cases[] = {
        {Fame_WriteBook, "Cookbook"}, {Fame_Merch, "Hoodies"}, {Fame_CharityEvents, "Charity Auction"}};
    for (const auto& [type, option] : cases) {
        SCOPED_TRACE(option);
        Begin(30, 0, 100);
        ASSERT_TRUE(Choose(type, option));
        ASSERT_TRUE(Press("Accept"));
        EXPECT_TRUE(Shows("don't have enough money"));
        EXPECT_TRUE(NewLines().empty());
        EXPECT_EQ(Done(type), 0);
        EXPECT_EQ(Fame().Popularity(), 100);
        EXPECT_EQ(Balance(), 0);
    }
}

// A minor's list leaves out the options for adults, and the rows after them keep their own; one forced at a minor
// is refused before anything is drawn, paid or written.
TEST_F(CelebrityActivities, AMinorIsRefusedWhatIsForAdults)
{
    for (const auto& [type, index] : AdultsOnly) {
        SCOPED_TRACE(engine::NameOf(type));
        Begin(15, 1'000'000, 0);
        const CelebrityActivity* activity = CelebrityActivityOf(type);
        ASSERT_TRUE(activity);
        const auto interaction = New<CelebrityOfferActivity>(*activity);
        interaction->ContinueWith({.index = index});
        Wait();
        EXPECT_TRUE(Shows("Adults Only"));
        EXPECT_TRUE(NewLines().empty());
        EXPECT_EQ(Done(type), 0);
        EXPECT_EQ(Balance(), 1'000'000);
        EXPECT_FALSE(Shows("Deny"));
    }

    Begin(15, 0, 100);
    InteractionsService::Instance().ExecuteInteractionActivity_FameMenu(Fame_Commercial);
    Wait();
    EXPECT_FALSE(Shows("Adult Product"));
    EXPECT_FALSE(Shows("Dating App"));
    EXPECT_FALSE(Shows("Alcohol"));
    ASSERT_TRUE(Press("Charity Campaign") && Press("Continue"));
    EXPECT_TRUE(Shows("Charity Campaign"));
}

// The moves that act at once take their price as they are chosen, count the action and write one line. A publicity
// move is logged as soon as its result shows, before the story tells of it; a meet-up after its line.
TEST_F(CelebrityActivities, AnImmediateMovePaysAtOnceAndIsLoggedInItsPlace)
{
    struct Move {
        InteractionType type;
        const char* option;
        int64_t price;
        const char* event;
        bool loggedBeforeStory;
    };
    const Move moves[] = {
        {Fame_GetClout, "Pay for Blog Coverage", 5'000, "Analytics event: celeb_get_clout", true},
        {Fame_FanMeetUps, "Book Signing", 8'000, "Analytics event: celeb_fan_meetup", false},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.option);
        Begin(30, 100'000, 50);
        std::vector<size_t> linesAtEvent;
        engine::SetLogSink([&](std::string_view line) {
            if (line == move.event)
                linesAtEvent.push_back(Lines().size() - linesBefore);
        });
        InteractionsService::Instance().ExecuteInteractionActivity_FameMenu(move.type);
        Wait();
        ASSERT_TRUE(Press(move.option) && Press("Do it"));
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(Balance(), 100'000 - move.price);
        EXPECT_EQ(Done(move.type), 1);
        EXPECT_EQ(NewLines().size(), 1u);
        EXPECT_TRUE(Shows("Popularity"));
        EXPECT_EQ(linesAtEvent, std::vector<size_t>{move.loggedBeforeStory ? 0u : 1u});
    }

    // A leak costs nothing, so even a debt does not stop it.
    Begin(30, -500, 50);
    InteractionsService::Instance().ExecuteInteractionActivity_FameMenu(Fame_GetClout);
    Wait();
    ASSERT_TRUE(Press("Leak Own Nudes") && Press("Do it"));
    EXPECT_EQ(Balance(), -500);
    EXPECT_EQ(NewLines().size(), 1u);
    EXPECT_FALSE(Shows("Reaction"));
}

// A position past the end of the clout menu takes the menu's last row, as every option list does: the fake
// donation's price and its move in popularity (10 to 14), with the text list at that position.
TEST_F(CelebrityActivities, APositionPastTheCloutMenuTakesItsLastRow)
{
    for (int draw = 0; draw < 8; ++draw) {
        Begin(30, 100'000, 50);
        const Ref<BaseInteractionWithCharacter> clout = NewCelebrityActivity(Fame_GetClout);
        auto* continuable = dynamic_cast<IActionContinuable*>(clout.Get());
        ASSERT_TRUE(continuable);
        continuable->ContinueWith({.index = 8, .name = "Fake Charity Donation", .price = 10'000});
        const float moved = std::abs(Fame().Popularity() - 50);
        EXPECT_GE(moved, 10);
        EXPECT_LE(moved, 14);
        EXPECT_EQ(Balance(), 90'000);
        EXPECT_EQ(NewLines().size(), 1u);
        Dismiss();
    }
}

// On a set the celebrity sits with a drink for the whole scene, and so does whoever shares it in an advert, a book's
// launch, a reality show or a talk show; in the other activities nobody else is given a gesture. An encounter with
// another celebrity starts on the phone.
TEST(CelebrityActivitiesOnStage, TheCelebritySitsWithADrinkAndSoDoesTheOneWhoSharesTheSet)
{
    GivenLife(30);
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    NPCCharacter& other = NPCCharacter::Spawn(PersonAged(30), nullptr);
    std::vector<std::pair<BodyGestureType, bool>> playerGestures, otherGestures;
    player.OnStateChangedToBodyGesture.Subscribe(
        player, [&](BodyGestureType type, bool isTimed) { playerGestures.emplace_back(type, isTimed); });
    other.OnStateChangedToBodyGesture.Subscribe(
        other, [&](BodyGestureType type, bool isTimed) { otherGestures.emplace_back(type, isTimed); });
    const std::vector seated{std::pair{BodyGestureType::SittingDrinking, false}};
    const std::vector onThePhone{std::pair{BodyGestureType::UsePhoneTyping, true}};
    const InteractionType sharedSets[] = {Fame_Commercial, Fame_WriteBook, Fame_RealityShow, Fame_TalkShow};
    const InteractionType encounters[] = {Fame_Celebs, Fame_DramaAndScandals};
    const std::vector<InteractionType> types = InteractionRows::TypesOf(InteractionMenu::Fame);
    EXPECT_EQ(types.size(), 14u);
    for (const InteractionType type : types) {
        SCOPED_TRACE(engine::NameOf(type));
        const Ref<BaseInteractionWithCharacter> activity = type == Fame_Celebs ? New<InteractionFameCelebs>()
                                                           : type == Fame_DramaAndScandals
                                                               ? New<InteractionFameDramaAndScandals>()
                                                               : NewCelebrityActivity(type);
        ASSERT_TRUE(activity);
        playerGestures.clear();
        otherGestures.clear();
        dynamic_cast<IActionStudioAnimatedMainCharacter&>(*activity).ProcessActionStudioAnimationMainPlayerCharacter(
            player);
        // Only the activities that share their set with another figure answer for it; the encounters and the others
        // pose the player alone.
        auto* npcSide = dynamic_cast<IActionStudioAnimatedNPC*>(activity.Get());
        EXPECT_EQ(npcSide != nullptr, engine::Has(sharedSets, type));
        if (npcSide)
            npcSide->ProcessActionStudioAnimationNPC(other);
        EXPECT_EQ(playerGestures, engine::Has(encounters, type) ? onThePhone : seated);
        EXPECT_EQ(otherGestures, engine::Has(sharedSets, type) ? seated : decltype(seated){});
    }
    EXPECT_FALSE(NewCelebrityActivity(Fame_Celebs));
    EXPECT_FALSE(NewCelebrityActivity(SocialMedia_Post));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
