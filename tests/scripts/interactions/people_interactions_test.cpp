/*
 * Starts a life, puts people around the player, runs the row of an action directly and then checks
 * stats, relations, money, story lines, popups and events. World time moves through Wait, so a
 * test acts, steps past the scene or popup and only then reads the screen. Several tests pin the
 * order of random draws: they seed the source, draw the expected sequence themselves, seed it
 * again and let the action draw. The player, the popup queues, the random source and the log sink
 * are shared state, which is why many loops restart the life for each case and why log sinks are
 * replaced before their vectors go out of scope.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/people/cash.h"
#include "scripts/interactions/people/friendship.h"
#include "scripts/interactions/people/intimacy.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/kin.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_job.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Kind = RelationshipType;
using Person = Ref<TovrennaCharacter>;
using test::Shows;

// Asks for the player anew at every call, so the helpers follow the life that is current after a
// restart instead of holding on to an earlier one.
Ref<MainCharacter> Player()
{
    return InteractionSteps::Player();
}

void Wait(float seconds = 0.75f)
{
    for (float passed = 0; passed < seconds; passed += 0.25f)
        engine::World::Step(0.25f);
}

// Taps whatever shows this text and gives the answer time to take effect. A missing text is
// reported by name but does not stop the test, so later checks may fail as a consequence.
void Press(std::string_view text)
{
    EXPECT_TRUE(test::TapText(text)) << text;
    Wait();
}

// Waits twice as long as Press, because callers look straight afterwards for the popup that
// follows the closed one.
void CloseResult()
{
    EXPECT_TRUE(test::Tap("Ok"));
    Wait(1.5f);
}

// A single woman who adores the player.
Person Mia(int age, Kind kind)
{
    // Each call adds one more person called Mia to the player's relationships, so two calls in one
    // life give two friends who share a name and differ only as objects.
    const Person mia = RelationshipService().GetCharacterFromAgeAndRelationship(
        age, GenderType::Female, kind, CountryCodeType::US, Player()->CharacterCountryData()->City());
    // Name, marital status and closeness are set after the service has made the person, so the
    // sentences and amounts the tests compare do not depend on what it chose.
    mia->CharacterPersonalData()->SetFirstName("Mia");
    mia->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Single);
    mia->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    Player()->CharacterRelationshipsData()->AddToRelationshipsList(mia);
    return mia;
}

// Runs the row itself, past the dispatcher's gates.
void Do(InteractionType type, const Person& person)
{
    // Closeness goes back to 100 before every run, so repeated insults do not add up. A test that
    // needs another value must set it after Do, or run the row itself as the refused chat does.
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    // The found row is used without a check, so the type must have a row in the Person menu. Only
    // the type and the person are filled in; the rest of the request keeps its defaults.
    InteractionRows::Find(InteractionMenu::Person, type)->run({.type = type, .character = person});
    Wait();
}

// A boss who neither fights nor threatens, and so answers insults by firing the player.
void MakeMild(const Person& boss)
{
    using enum CharacterStatsDataType;
    for (const auto stat : {Courage, Craziness, Athleticism, Ambition, Integrity})
        boss->CharacterStatsData()->Set(stat, 0);
    boss->CharacterStatsData()->SetKindness(100);
}

// Insults the boss until the notice of the firing shows, closing the answers on the way; thirty tries at most.
void InsultUntilFired(const Person& boss)
{
    // The notice is looked for before each try, so no further insult follows once it shows.
    // Running out of tries ends the loop silently, which is why callers assert the notice
    // themselves.
    for (int tries = 0; tries < 30 && !Shows("Insulting your boss"); ++tries) {
        Do(NPC_Insult, boss);
        // Together with the wait inside Do this makes 4.25 seconds, enough for the insult's scene
        // to end and its result to offer "Ok".
        Wait(3.5f);
        CloseResult();
        // Some insults bring this second popup after the result. It has to be closed too, or the
        // next round would start with it still on the screen.
        if (Shows("Enough Is Enough"))
            CloseResult();
    }
}

int TimesDone(InteractionType type)
{
    // Counts over the whole life of the current player, not since the last action; tests that run
    // several cases in one life have to allow for that. The cast turns the signed count of the
    // algorithm into an int.
    return static_cast<int>(std::ranges::count(Player()->CharacterActionsDoneData()->ActionsDone(), type,
                                               &CharacterActionDone::ActionType));
}

TEST(PeopleInteractions, RomanceDoesNothingAcrossTheAgeRule)
{
    const auto player = GivenLife(20);
    const Person mia = Mia(17, Kind::Girlfriend);
    // Sets both ages, tries the given actions and expects no trace of them. Changing the ages of
    // the same two people allows the rule to be tried from either side within one life.
    const auto expectNothing = [&](std::initializer_list<InteractionType> types, int age, int herAge) {
        player->CharacterPersonalData()->SetAge(age);
        mia->CharacterPersonalData()->SetAge(herAge);
        // The screen has texts of its own, so the check compares the number of texts before and
        // after instead of expecting none. A popup opened by any of the actions would raise it.
        const size_t texts = engine::Inspector::Texts().size();
        for (const InteractionType type : types)
            Do(type, mia);
        // These two calls enter the class directly, without a row, so the age rule has to hold
        // inside the class as well and not just in the rows.
        New<InteractionHaveSex>(false)->ExecuteInteractionWith(mia);
        InteractionHaveSex().ExecuteInteraction_HaveSex(mia, false);
        Wait();
        EXPECT_EQ(engine::Inspector::Texts().size(), texts) << age << " and " << herAge;
        EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
        EXPECT_EQ(TimesDone(NPC_Kiss) + TimesDone(NPC_HaveSex), 0);
    };
    // The pairs cover an older player, an older partner and two minors of different ages. Only the
    // first element names its type; the braces after it take the type deduced from it.
    for (const auto& [age, herAge] : {std::pair{18, 17}, {17, 18}, {16, 13}})
        expectNothing({NPC_Kiss, NPC_StartDating, NPC_HaveSex, NPC_BirthControl, NPC_Propose, NPC_GetMarried}, age,
                      herAge);
    // With both at seventeen the kiss and the start of dating are left out of the list, as the age
    // difference no longer bars them: the next test records a kiss between two people of fifteen.
    expectNothing({NPC_HaveSex, NPC_BirthControl, NPC_Propose, NPC_GetMarried, NPC_AskToMoveIn}, 17, 17);
}

TEST(PeopleInteractions, OnlyAKissOfAdultsHasASceneAndARating)
{
    for (const int age : {15, 25}) {
        test::Restart();
        GivenLife(age);
        Do(NPC_Kiss, Mia(age, Kind::Girlfriend));
        // Looked for right after Do, while a scene would still be playing. The rating is checked
        // four seconds later, when the scene has given way to the result.
        EXPECT_EQ(bool(engine::World::Find<CutscenePopupView>()), age == 25);
        Wait(4);
        EXPECT_EQ(Shows("Pleasure"), age == 25);
        // The action is recorded at both ages; only the scene and the rating depend on adulthood.
        EXPECT_EQ(TimesDone(NPC_Kiss), 1);
    }
}

TEST(PeopleInteractions, AStrangerGoesByTheBareName)
{
    GivenLife(30);
    const Person mia = Mia(30, Kind::Stranger);
    const auto ready = BaseInteractionWithCharacter::ProcessReadyTextWithRelationshipTypeAndName;
    // A friend would be worded as "my friend, Mia", but a stranger has just the name. In the
    // second text the whole "$_your_my relationship" gives way to "Mia", while "$_You_I" stays in
    // place untouched.
    EXPECT_EQ(ready(Kind::Stranger, mia, "I kissed my relationship."), "I kissed Mia.");
    EXPECT_EQ(ready(Kind::Stranger, mia, "$_You_I gave $_your_my relationship"), "$_You_I gave Mia");
}

TEST(PeopleInteractions, AnInsultEndsOnlyAFriendship)
{
    // Both kinds go through the same steps, and only the friend may end the relation. The age of
    // 55 is used for both so that the kind is the one thing that differs.
    for (const Kind kind : {Kind::Friend, Kind::Mother}) {
        test::Restart();
        GivenLife(30);
        const Person mia = Mia(55, kind);
        using enum CharacterStatsDataType;
        // With courage at zero Mia does not answer by a challenge, as a brave person does in a
        // later test, and the loop can reach the popup it waits for.
        for (const auto stat : {Courage, Craziness, Athleticism, Ambition})
            mia->CharacterStatsData()->Set(stat, 0);
        mia->CharacterStatsData()->SetKindness(100);
        for (int tries = 0; tries < 20 && !Shows("Enough Is Enough"); ++tries) {
            Do(NPC_Insult, mia);
            Wait(3.5f);
            CloseResult();
        }
        ASSERT_TRUE(Shows("Enough Is Enough"));
        // Drops whatever still waits behind the popup already on the screen, so that what shows
        // after closing it comes from the closing itself and not from an older entry in the queue.
        QueuesDispatcher::ClearMainPopupQueue();
        CloseResult();
        EXPECT_EQ(Shows("you are bad person."), kind == Kind::Friend);
    }
}

TEST(PeopleInteractions, MeannessDrawsTheRelationLossFirstAndTheOutcomeAfterTheAmounts)
{
    for (const InteractionType type : {NPC_BeAggressive, NPC_Insult}) {
        SCOPED_TRACE(engine::NameOf(type));
        test::Restart();
        GivenLife(30);
        const Person mia = Mia(30, Kind::Friend);
        Do(type, mia);
        // The scene is drawn for while it plays; the result comes at its end.
        Wait(1.5f);
        // The seeding has to fall between the draws of the scene and those of the result: 2.25
        // seconds have passed since the insult began, and the result comes within the next two.
        // The expected loss is drawn first, then the same seed is set again for the action. If the
        // draw gives 12, closeness must end at 88; any draw placed ahead of it in the action would
        // shift the sequence.
        SharedRandom() = engine::Random(5);
        const int loss = InteractionSteps::Draw(10, 14);
        SharedRandom() = engine::Random(5);
        Wait(2.0f);
        EXPECT_EQ(mia->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 100 - loss);
    }
}

// "Health -1 to -2" draws 1 to 2 and lowers by it, so a seed gives the amount a raising range of 1 to 2 would.
TEST(PeopleInteractions, ALoweringRangeDrawsItsAmountAndTakesItOff)
{
    // The ranges are written with the end nearer to zero first, and negating both ends gives the
    // raising range, such as 0 to 1 for the pair 0 and -1.
    for (const auto& [from, to] : {std::pair{-1, -2}, {0, -1}, {-10, -14}, {-70, -94}})
        for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(testing::Message() << from << " to " << to << ", seed " << seed);
            SharedRandom() = engine::Random(seed);
            const int lowered = InteractionSteps::Draw(from, to);
            // Both draws must start from the same state of the source. For a seed where 10 to 14
            // yields 13, the range -10 to -14 has to yield -13.
            SharedRandom() = engine::Random(seed);
            EXPECT_EQ(lowered, -InteractionSteps::Draw(-from, -to));
        }
}

TEST(PeopleInteractions, ABreakUpDrawsThePartnersUnhappinessLast)
{
    for (const uint64_t seed : {3, 9, 21, 40, 77}) {
        SCOPED_TRACE(seed);
        test::Restart();
        GivenLife(30);
        const Person mia = Mia(30, Kind::Girlfriend);
        // Starting in the middle leaves room for the whole loss of 10 to 14, so the result lies
        // between 36 and 40.
        mia->CharacterStatsData()->SetHappiness(50);
        Do(NPC_BreakUp, mia);
        SharedRandom() = engine::Random(seed);
        // These six amounts are drawn ahead of the partner's, and their values are thrown away;
        // drawing them moves the source on to the seventh. Adding, removing or swapping a draw in
        // the break-up means changing this list too.
        for (const auto& [least, most] : {std::pair{-70, -94}, {1, 2}, {1, 2}, {-1, -2}, {0, -1}, {-10, -14}})
            InteractionSteps::Draw(least, most);
        const int unhappiness = -InteractionSteps::Draw(-10, -14);
        // The question is already open and the answer does the drawing, so the seed is set again
        // just before "Yes". A seventh draw of -12 becomes an unhappiness of 12 and leaves 38.
        SharedRandom() = engine::Random(seed);
        Press("Yes");
        EXPECT_EQ(mia->CharacterStatsData()->Happiness(), 50 - unhappiness);
    }
}

TEST(PeopleInteractions, ABraveInsultedPersonChallengesThePlayerOnceTheThreatIsRead)
{
    GivenLife(30);
    const Person mia = Mia(30, Kind::Friend);
    // Full courage is what makes an insulted friend answer with a threat; the number of insults it
    // takes is left to chance, hence the loop.
    mia->CharacterStatsData()->SetCourage(100);
    for (int tries = 0; tries < 20 && !Shows("You will pay for it"); ++tries) {
        Do(NPC_Insult, mia);
        Wait(3.5f);
        CloseResult();
    }
    ASSERT_TRUE(Shows("Your friend, Mia, challenged you for a fight!"));
    // The challenge opens only when the popup with the threat is closed, so the two texts have to
    // be looked for on either side of this step.
    CloseResult();
    EXPECT_TRUE(Shows("You are being challenged to fight with your friend, Mia"));
    EXPECT_TRUE(test::Tap("Answer2"));
}

// Whoever ran away from a fight refuses, without a draw, until the player's next birthday.
TEST(PeopleInteractions, AFriendWhoRanAwayRefusesAFightForTheRestOfTheYear)
{
    GivenLife(30);
    const Person mia = Mia(30, Kind::Friend);
    // Starts a fight, confirms it and expects the given reply. It leaves the reply open, so each
    // caller closes it before starting the next fight.
    const auto fight = [&](std::string_view answer) {
        Do(NPC_Fight, mia);
        Press("Yes");
        EXPECT_TRUE(Shows(answer)) << answer;
    };
    const double happiness = Player()->CharacterStatsData()->Happiness();
    // This is the value Do gives the friend before each run, so a refusal that cost closeness
    // would leave less.
    const double closeness = 100;
    mia->CharacterStatsData()->SetCourage(0);
    fight("Mia didn't want to fight with you, and just ran away.");
    CloseResult();
    // Courage is raised to its full value between the two fights, so the second refusal can only
    // stem from the earlier flight and not from a lack of courage.
    mia->CharacterStatsData()->SetCourage(100);
    fight("Are you even listening?!");
    CloseResult();
    // The flight and the later refusal are both recorded with the same outcome, which makes two
    // entries.
    EXPECT_EQ(std::ranges::count(Player()->CharacterActionsDoneData()->ActionsDone(),
                                 InteractionOutcomeType::FightDenied, &CharacterActionDone::ActionOutcome),
              2);
    EXPECT_EQ(Player()->CharacterStatsData()->Happiness(), happiness);
    EXPECT_EQ(mia->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), closeness);

    // Moving the age from 30 to 31 stands for the birthday. Nothing else changes, and the same
    // friend now accepts the fight.
    Player()->CharacterPersonalData()->SetAge(31);
    fight("You are being challenged to fight with your friend, Mia");
}

// A new friendship is told, logged, the screens refreshed and closed, and only then written into the story.
TEST(PeopleInteractions, ABefriendingRefreshesTheScreensBeforeTheStoryTakesItsLine)
{
    GivenLife(30);
    const Person mia = Mia(30, Kind::Coworker);
    std::vector<std::string> heard;
    // The subscriptions are tied to this object. It is declared after the vector and therefore
    // destroyed before it, so no callback outlives the vector it writes into.
    const engine::Lifetime hearing;
    // Makes a handler that notes one word. The word is captured by value because the parameter is
    // gone once the outer lambda returns, while the vector is captured by reference so that every
    // handler adds to the same list.
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    // This event passes an argument, so it needs a handler of its own instead of one made by hear.
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("views"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
    Do(NPC_BecomeFriends, mia);
    Press("Yes");
    EXPECT_TRUE(Shows("You are now friends with Mia."));
    // Listening began before the action was started, so comparing the whole list also shows that
    // opening the question raised none of these events and that none came twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"update", "views", "story", "close"}));
    EXPECT_EQ(mia->RelationType(), Kind::Friend);
}

// An answered call moves the person first: the relation's gain is the first draw of the result.
TEST(PeopleInteractions, AnAnsweredCallDrawsThePersonsGainBeforeThePlayers)
{
    for (const uint64_t seed : {3, 5, 8, 13}) {
        SCOPED_TRACE(seed);
        test::Restart();
        GivenLife(30);
        Player()->CharacterInventoryData()->AddToInventoryItemsData(
            New<InventoryItemData>("Smartphone", "Item", "Icons/Items/item_smartphone", "", 0));
        const Person mia = Mia(30, Kind::Friend);
        Do(NPC_Call, mia);
        Wait(1.5f);
        // Set after Do, which would have put it back to 100, and before the result arrives.
        // Starting from 50 leaves room for the gain to show.
        mia->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(50);
        SharedRandom() = engine::Random(seed);
        const int gain = InteractionSteps::Draw(5, 9);
        // The scene is still playing here, so the next draws belong to the result. A first draw of
        // 7 must bring closeness from 50 to 57.
        SharedRandom() = engine::Random(seed);
        Wait(2.0f);
        EXPECT_EQ(mia->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 50 + gain);
    }
}

// A kiss words both answers and draws every amount before its outcome, the partner's health gain third of them.
TEST(PeopleInteractions, AKissDrawsItsWordsAndAmountsBeforeItsOutcome)
{
    for (const uint64_t seed : {3, 5, 8, 13}) {
        SCOPED_TRACE(seed);
        test::Restart();
        GivenLife(30);
        Player()->CharacterStatsData()->SetAthleticism(100);
        const Person mia = Mia(30, Kind::Girlfriend);
        mia->CharacterStatsData()->SetHealth(50);
        // The refusal draw, the four words, the relation's and the happiness' amounts.
        engine::Random twin(seed);
        // One refusal draw, four words and two amounts make seven steps to skip, and the eighth is
        // the health gain. The count holds only while each of these takes one step of the source,
        // so a new draw in the kiss has to be counted here.
        for (int draw = 0; draw < 7; ++draw)
            twin.Next();
        const int vigour = twin.Next(1, 5);
        SharedRandom() = engine::Random(seed);
        // The row is run without Do because the kiss settles its amounts within this call. Health
        // can be read at once: a draw of 3 gives 53.
        InteractionRows::Find(InteractionMenu::Person, NPC_Kiss)->run({.type = NPC_Kiss, .character = mia});
        EXPECT_EQ(mia->CharacterStatsData()->Health(), 50 + vigour);
    }
}

// The kiss plays first and is settled while it plays: its scene is open before the story takes the line.
TEST(PeopleInteractions, AKissIsSettledWhileItsScenePlays)
{
    GivenLife(30);
    const Person mia = Mia(30, Kind::Girlfriend);
    std::vector<bool> isSceneOpen;
    const engine::Lifetime hearing;
    // Notes at the moment of each story line whether the scene is open. Comparing with a list of
    // one true value also shows that exactly one line was written.
    MainStoryDataService::OnLineAdded.Subscribe(
        hearing, [&](const auto&) { isSceneOpen.push_back(bool(engine::World::Find<CutscenePopupView>())); });
    InteractionRows::Find(InteractionMenu::Person, NPC_Kiss)->run({.type = NPC_Kiss, .character = mia});
    EXPECT_EQ(isSceneOpen, std::vector<bool>{true});
}

// An encounter that a popup or the mini-game starts makes sure of the dispatcher's object first.
TEST(PeopleInteractions, AnEncounterStartedOutsideTheDispatcherHasItsObject)
{
    GivenLife(30);
    const Person mia = Mia(30, Kind::Girlfriend);
    // Removes every service object the life came with, so that the one found after the action must
    // have been made by the action.
    for (InteractionsService* service : engine::World::FindAll<InteractionsService>())
        service->Owner().Destroy();
    // The world is stepped before it is searched again, so that the destroyed objects are gone;
    // the assertion after it confirms the starting point.
    Wait();
    ASSERT_TRUE(engine::World::FindAll<InteractionsService>().empty());
    New<InteractionHaveSex>(false)->ExecuteInteractionWith(mia);
    const auto services = engine::World::FindAll<InteractionsService>();
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services.front()->Owner().Name(), "InteractionServiceObj");
}

// No list offers a travel visit; the dispatcher starts it as a gym session, paid and written by the session's name.
TEST(PeopleInteractions, ATravelVisitIsAGymSession)
{
    GivenLife(30)->CharacterFinancesData()->SetBankBalance(1000);
    InteractionRows::Find(InteractionMenu::Person, NPC_TravelVisit)
        ->run({.type = NPC_TravelVisit, .character = Mia(30, Kind::Friend)});
    Wait();
    EXPECT_TRUE(Shows("Time to hit the gym! Choose your gym session."));
    // Tapping the line chooses the session and "Workout" confirms it. The price of 125 is taken
    // from the balance of 1000, which leaves 875.
    ASSERT_TRUE(test::TapText("High End Gym - $125"));
    Press("Workout");
    Wait(4);
    EXPECT_EQ(Player()->CharacterFinancesData()->BankBalance(), 875);
    // Reads the newest line of the newest log. Only its beginning is compared, since more text
    // follows the name of the session.
    EXPECT_THAT(Player()->CharacterStorylineLogsData().back()->Logs().back()->Text(),
                testing::StartsWith("I went to high end gym. "));
}

// A present offers a fresh handful of gifts, and the first line buys the first gift of that handful, at its price.
TEST(PeopleInteractions, APresentIsChosenFromAFreshHandfulOfGifts)
{
    GivenLife(30)->CharacterFinancesData()->SetBankBalance(10'000);
    const Person mia = Mia(30, Kind::Friend);
    std::set<std::vector<std::string>> handfuls;
    for (int opening = 0; opening < 3; ++opening) {
        // Each opening gets a seed of its own, 40, 41 and 42, so the handfuls can differ from one
        // another and still be the same at every run of the test.
        engine::SeedAllRandomSources(40 + opening);
        Do(NPC_Present, mia);
        std::vector<std::pair<std::string, int>> offered;
        // The offer is read back from the screen by comparing each shown text with the name and
        // price of every gift. The texts form the outer loop, so the list keeps the order of the
        // screen, and its front is the first line offered.
        for (const engine::ShownText& shown : engine::Inspector::Texts())
            for (const Option& gift : OptionsOf(NPC_Present))
                if (shown.text == gift.name + " - " + engine::FormatMoney("$", gift.price))
                    offered.emplace_back(gift.name, gift.price);
        ASSERT_GE(offered.size(), 5u);
        ASSERT_LE(offered.size(), 10u);
        std::vector<std::string> names;
        for (const auto& [name, price] : offered)
            names.push_back(name);
        // Equal handfuls collapse into one entry of the set, so a size above one at the end means
        // that at least two of the three openings differed.
        handfuls.insert(names);

        const auto balance = Player()->CharacterFinancesData()->BankBalance();
        // No gift is chosen beforehand, so the button buys the preselected first line; the balance
        // and the story are compared with the front of the list.
        Press("Give Present");
        Wait(4);
        EXPECT_EQ(Player()->CharacterFinancesData()->BankBalance(), balance - offered.front().second);
        EXPECT_THAT(Player()->CharacterStorylineLogsData().back()->Logs().back()->Text(),
                    testing::HasSubstr(offered.front().first));
        CloseResult();
        // Moves the player to 31, 32 and 33 in turn, so that each opening falls in another year of
        // life.
        Player()->CharacterPersonalData()->SetAge(31 + opening);
    }
    EXPECT_GT(handfuls.size(), 1u);
}

// A refused chat is told and written, then the action closes, the screens close and the main screen refreshes.
TEST(PeopleInteractions, ARefusedChatClosesBeforeTheScreensRefresh)
{
    GivenLife(30);
    const Person mia = Mia(30, Kind::Friend);
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("views"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
    // The refusal needs low closeness, and Do would raise it to 100, so the row is run directly
    // below. The fixed seed makes the refusal come out the same way every time.
    mia->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(0);
    SharedRandom() = engine::Random(1);
    InteractionRows::Find(InteractionMenu::Person, NPC_Chat)->run({.type = NPC_Chat, .character = mia});
    Wait();
    // Here the action closes ahead of the screens and the refresh comes last, unlike a new
    // friendship, which refreshes first and closes last.
    EXPECT_EQ(heard, (std::vector<std::string>{"story", "close", "views", "update"}));
}

TEST(PeopleInteractions, ABossWhoNeitherFightsNorThreatensFiresThePlayer)
{
    GivenLife(30);
    ArrangeJob("Baker");
    const Person boss = Mia(50, Kind::Boss);
    MakeMild(boss);
    InsultUntilFired(boss);
    // The helper gives up quietly after thirty tries, so this assertion separates a firing that
    // never came from one with wrong effects.
    ASSERT_TRUE(Shows("Insulting your boss"));
    EXPECT_FALSE(Player()->CharacterOccupationData()->IsFullTimeJobActive());
    // The popup has not been answered yet, so the job is lost and the story written by the time
    // the notice appears.
    EXPECT_THAT(Player()->CharacterStorylineLogsData().back()->Logs().back()->Text(),
                testing::StartsWith("I was fired from my job as Baker"));
}

// The notice of the firing is queued with the five stat changes of every popup of ours, the fifth unread.
TEST(PeopleInteractions, TheFiringIsQueuedWithFiveStatChanges)
{
    GivenLife(30);
    ArrangeJob("Baker");
    const Person boss = Mia(50, Kind::Boss);
    MakeMild(boss);
    Ref<MainPopup> notice;
    // Ends as soon as the notice is found in the queue, without waiting for it to reach the
    // screen.
    for (int tries = 0; tries < 30 && !notice; ++tries) {
        Do(NPC_Insult, boss);
        Wait(3.5f);
        // The queue is searched before the result is closed: until then the notice is still
        // waiting there, and closing the result would let it leave the queue and open.
        for (const Ref<BasePopup>& queued : QueuesDispatcher::GetMainPopupQueue())
            if (queued->MainTitle() == "You're Fired")
                notice = queued.As<MainPopup>();
        CloseResult();
        if (Shows("Enough Is Enough"))
            CloseResult();
    }
    ASSERT_TRUE(notice);
    // Comparing whole vectors checks the length along with the values, so leaving out the trailing
    // zeros would fail.
    EXPECT_EQ(notice->Answer(0).stats, (std::vector<int>{-15, 0, 0, 0, 0}));
}

// A boss at a part-time job fires the player from that job, which the notice names, and leaves the rest.
TEST(PeopleInteractions, APartTimeBossFiresThePlayerFromTheirOwnJob)
{
    GivenLife(20);
    const Person boss = Mia(50, Kind::Boss);
    MakeMild(boss);
    CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    // Both jobs are active, but only the first is given the boss as a manager below. That link
    // decides which job is lost; the second is there to prove that it stays.
    for (const char* title : {"Barista", "Dog Walker"}) {
        const auto job = New<PartTimeJobData>();
        job->SetIsActive(true);
        job->SetOccupationPartTimeTitle(title);
        job->SetOccupationPartTimePlaceName(std::string(title) + " & Co.");
        occupation.AddToPartTimeJobs(job);
    }
    occupation.PartTimeJobs().front()->ManagementCharacters().push_back(boss);
    occupation.SetIsPartTimeJobActive(true);
    occupation.SetOccupationTitle("Barista");

    InsultUntilFired(boss);
    ASSERT_TRUE(Shows("You have been fired from your position as Barista at Barista & Co."));
    EXPECT_TRUE(test::Tap("Answer0"));
    Wait(1.5f);
    // One job must be left, and it must be the one the boss has no part in.
    ASSERT_EQ(occupation.PartTimeJobs().size(), 1u);
    EXPECT_EQ(occupation.PartTimeJobs().front()->OccupationPartTimeTitle(), "Dog Walker");
}

TEST(PeopleInteractions, ARefusedProposalIsShownAtOnce)
{
    GivenLife(30)->CharacterStatsData()->SetLooks(0);
    Player()->CharacterStatsData()->SetAthleticism(0);
    const Person mia = Mia(30, Kind::Girlfriend);
    mia->CharacterStatsData()->SetLoyalty(0);
    // The two counts differ on purpose: the expected log line "3 2" then shows that the partner's
    // years are written before the player's.
    mia->CharacterLoveData()->SetYearsTogether(3);
    Player()->CharacterLoveData()->SetYearsTogether(2);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Do(NPC_Propose, mia);
    // The sink holds a reference to the local vector, so it is replaced before the vector goes out
    // of scope. As this happens before "Yes", the line with the years has to come from opening the
    // proposal.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("3 2"));
    Press("Yes");
    EXPECT_TRUE(Shows("Not Engaged"));
    EXPECT_EQ(mia->RelationType(), Kind::Girlfriend);
}

// A date that is said yes to makes the player happier, kinder, braver and perhaps luckier and more ambitious, on top
// of the joy of starting to date; willpower and craziness are left alone.
TEST(PeopleInteractions, AnAcceptedDateLiftsThePlayer)
{
    using enum CharacterStatsDataType;
    CharacterStatsData& stats = *GivenLife(30)->CharacterStatsData();
    stats.SetLooks(100);
    stats.SetAthleticism(100);
    // Every watched stat starts at 50, so the ranges below read directly as changes: 62 to 68 for
    // happiness is a gain of 12 to 18.
    for (const auto stat : {Kindness, Courage, Karma, Ambition, Willpower, Craziness, Happiness})
        stats.Set(stat, 50);
    const Person mia = Mia(30, Kind::Stranger);
    // The player's looks of 100 are well above the 60 she asks for, so looks give no reason to
    // refuse.
    mia->CharacterLoveData()->SetRequiredPartnerLooksValue(60);

    Do(NPC_StartDating, mia);
    Press("Yes");
    EXPECT_EQ(mia->RelationType(), Kind::Girlfriend);
    // Inclusive bounds for each stat. Equal bounds, as for willpower and craziness, mean that the
    // stat must not move at all.
    const struct {
        CharacterStatsDataType stat;
        double least, most;
    } expected[] = {{Happiness, 62, 68}, {Kindness, 51, 52},  {Courage, 51, 52},  {Karma, 50, 51},
                    {Ambition, 50, 51},  {Willpower, 50, 50}, {Craziness, 50, 50}};
    for (const auto& [stat, least, most] : expected) {
        EXPECT_GE(stats.Get(stat), least) << engine::NameOf(stat);
        EXPECT_LE(stats.Get(stat), most) << engine::NameOf(stat);
    }
}

TEST(PeopleInteractions, FriendQuestionsEndWithTheLastFriend)
{
    CharacterPreconditionService preconditions;
    constexpr auto hasFriend = PreconditionRequiredType::Cond_haveFriend;
    // The precondition is set by hand, as the friends are put into the list directly by the
    // helper.
    preconditions.AddPreconditionOfCharacter(GivenLife(3), hasFriend, false);
    const Person first = Mia(3, Kind::Friend), last = Mia(3, Kind::Friend);
    InteractionUnfriend::Unfriend(first);
    EXPECT_TRUE(Kin::IsOutsider(first));
    // One friend is left, so the condition has to survive the first unfriending; only the second
    // may remove it.
    EXPECT_TRUE(preconditions.CheckIfHasPrecondition(Player(), hasFriend));
    InteractionUnfriend::Unfriend(last);
    EXPECT_FALSE(preconditions.CheckIfHasPrecondition(Player(), hasFriend));
}

TEST(PeopleInteractions, AnUnfriendingIsLoggedAsItWasAnswered)
{
    GivenLife(20);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Whether a friend pleads is left to chance, and twelve rounds with a new friend each time
    // give both endings room to occur. The check afterwards needs each of them at least once.
    for (int friendship = 0; friendship < 12; ++friendship) {
        Do(NPC_Unfriend, Mia(20, Kind::Friend));
        Press("Yes");
        // Answers according to the popup that came up: a pleading friend is kept, otherwise the
        // result is just closed.
        Press(test::Shows("Please Stay") ? "Do nothing" : "Ok");
    }
    engine::SetLogSink([](std::string_view) {});
    // A log line consists of the answer's label, a colon and the story text. Other lines and their
    // order are ignored.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Yes: I'm not friends anymore with Mia.",
                                              "Do nothing: I wanted to unfriend Mia, but Mia asked me to not "
                                              "ruin our friendship."}));
}

TEST(PeopleInteractions, NobodyGivesMoreThanTheyHaveOrThan15000)
{
    GivenLife(30)->CharacterFinancesData()->SetBankBalance(0);
    const Person mia = Mia(55, Kind::Mother);
    mia->CharacterStatsData()->SetGenerosity(100);
    mia->CharacterFinancesData()->SetBankBalance(20'000);
    // The cases build on each other. 15001 is over the limit and moves nothing; 15000 is given and
    // leaves the mother 5000; 5001 is then under the limit but more than she has, so the balances
    // stay as they were.
    for (const auto& [asked, balance] : {std::pair{"15001", 0}, {"15000", 15'000}, {"5001", 15'000}}) {
        Do(NPC_AskForCash, mia);
        // The second tap happens only if the amount could be typed, so an empty request is never
        // confirmed.
        ASSERT_TRUE(test::Type("Input", asked) && test::Tap("Confirm"));
        Wait(4);
        CloseResult();
        EXPECT_EQ(Player()->CharacterFinancesData()->BankBalance(), balance);
        // The two balances always add up to 20000, which shows that the money is moved from one to
        // the other.
        EXPECT_EQ(mia->CharacterFinancesData()->BankBalance(), 20'000 - balance);
    }
}

// The person is named once in the whole sentence of a gift, the amount included, so a currency written in letters
// follows the name as any word does: after the comma that closes it.
TEST(PeopleInteractions, AGiftNamesThePersonBeforeTheAmount)
{
    GivenLife(30)->CharacterCountryData()->SetCurrency("kr");
    Player()->CharacterFinancesData()->SetBankBalance(5'000);
    const Person mia = Mia(55, Kind::Mother);
    // The amount is handed to the class directly, so neither a row nor the input popup takes part
    // in the wording under test.
    New<InteractionGiveCash>(1'500)->ExecuteInteractionWith(mia);
    EXPECT_THAT(Player()->CharacterStorylineLogsData().back()->Logs().back()->Text(),
                testing::StartsWith("I gave my mother, Mia, kr1,500. "));
}

TEST(PeopleInteractions, AskingForCashWordsBothAnswersBeforeTheAmounts)
{
    using Lines = GeneralTextsData::Data::ActInteraction_AskForMoney;
    for (const uint64_t seed : {2, 8, 31, 54, 90}) {
        SCOPED_TRACE(seed);
        test::Restart();
        GivenLife(30);
        const Person mia = Mia(55, Kind::Mother);
        mia->CharacterStatsData()->SetGenerosity(100);
        mia->CharacterStatsData()->SetHappiness(50);
        mia->CharacterFinancesData()->SetBankBalance(20'000);
        Do(NPC_AskForCash, mia);
        ASSERT_TRUE(test::Type("Input", "100"));
        // Seeded when the amount is typed but not confirmed, because confirming starts the draws.
        // The lines below repeat the action's steps in their order, and the source is seeded again
        // before the tap.
        SharedRandom() = engine::Random(seed);
        InteractionSteps::DoneTooOften(NPC_AskForCash);
        InteractionSteps::Draw(0, 99);
        InteractionSteps::Draw(0, 99);
        // The words for success and for failure are both drawn although only one pair is shown.
        // Leaving out the unused pair here would shift the amounts that follow.
        for (const engine::TextTable* table : {&Lines::AskForMoney_SuccessTitles, &Lines::AskForMoney_SuccessTexts,
                                               &Lines::AskForMoney_FailTitles, &Lines::AskForMoney_FailTexts})
            LinesOfLife::Draw(*table);
        InteractionSteps::Draw(5, 9);
        // The amount before it, of 5 to 9, has to be drawn to reach this one. A joy of 3 means
        // happiness goes from 50 to 53.
        const int joy = InteractionSteps::Draw(1, 4);
        SharedRandom() = engine::Random(seed);
        ASSERT_TRUE(test::Tap("Confirm"));
        Wait();
        EXPECT_EQ(mia->CharacterStatsData()->Happiness(), 50 + joy);
    }
}

TEST(PeopleInteractions, ABabyIsTriedForOnlyWithoutProtectionAndUpTo44)
{
    GivenLife(30);
    // The actions are counted over one life, so the expected numbers are running totals: the
    // single case that leads to a try has to stay last. The ages 44 and 45 lie on either side of
    // the limit.
    const struct {
        int age;
        bool isSafe, isOnBirthControl;
        int tries;
    } cases[] = {{44, true, false, 0}, {44, false, true, 0}, {45, false, false, 0}, {44, false, false, 1}};
    for (const auto& [age, isSafe, isOnBirthControl, tries] : cases) {
        const Person mia = Mia(age, Kind::Wife);
        mia->CharacterPersonalData()->SetIsOnBirthControl(isOnBirthControl);
        InteractionHaveSex().ExecuteInteraction_HaveSex(mia, isSafe);
        EXPECT_EQ(TimesDone(NPC_MakeBaby), tries);
        EXPECT_EQ(mia->RelationType(), Kind::Wife);
    }
}

// What the partner said follows "said that" without a comma, in the popup and in the story.
TEST(PeopleInteractions, WhatALoverSaidAfterwardsReadsAsOneSentence)
{
    GivenLife(30);
    InteractionHaveSex().ExecuteInteraction_HaveSex(Mia(30, Kind::Wife), true);
    const std::string story = Player()->CharacterStorylineLogsData().back()->Logs().back()->Text();
    // The pattern has to match the whole line. Requiring a letter right after "that " rules out a
    // comma there, and the end requires a full stop.
    EXPECT_THAT(story, testing::MatchesRegex("I .* Mia and she said that [a-zA-Z].*\\."));
}

TEST(PeopleInteractions, EachConceptionIsLogged)
{
    GivenLife(30)->CharacterStatsData()->SetFertility(100);
    int conceptions = 0;
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Even with both fertilities at 100 the outcome is counted instead of assumed. Each attempt
    // has a new partner, so an earlier conception does not affect the next one.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const Person mia = Mia(30, Kind::Wife);
        mia->CharacterStatsData()->SetFertility(100);
        InteractionHaveSex().ExecuteInteraction_HaveSex(mia, false);
        // Looks at the newest recorded action and adds one when its outcome is a success.
        conceptions += Player()->CharacterActionsDoneData()->ActionsDone().back()->ActionOutcome() ==
                       InteractionOutcomeType::Success;
    }
    engine::SetLogSink([](std::string_view) {});
    // Without this check the comparison below would also pass with no conception and no log line.
    EXPECT_GT(conceptions, 0);
    EXPECT_EQ(std::ranges::count(lines, "conceived baby"), conceptions);
}

TEST(PeopleInteractions, GatheringsOnlySayTheirNames)
{
    GivenLife(30);
    // Listening starts after the life is set up, so the exact comparison covers only what the two
    // rows log. Both run with an empty request, without a person.
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const InteractionType type : {LoveAndFriends_GetTogether, LoveAndFriends_ThrowParty})
        InteractionRows::Find(InteractionMenu::LoveAndFriends, type)->run({});
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(lines, (std::vector<std::string>{"InteractionGetTogether", "InteractionThrowParty"}));
    EXPECT_TRUE(QueuesDispatcher::GetSupportPopupQueue().empty());
}

// An ex who agrees to forget the player goes back to being a colleague only when a coworker bears both of the
// ex's names; a coworker whose names only join up to the same full name is somebody else.
TEST(PeopleInteractions, AnExWhoForgetsThePlayerIsAColleagueOnlyByBothNames)
{
    struct Case {
        const char* coworkerFirst;
        const char* coworkerLast;
        Kind becomes;
    };
    // In both cases the names join to "Ann Marie Lee", the ex's own full name. Only the first
    // splits it in the same place, as "Ann" and "Marie Lee", and so counts as the same person.
    for (const auto& [coworkerFirst, coworkerLast, becomes] :
         {Case{"Ann", "Marie Lee", Kind::Coworker}, Case{"Ann Marie", "Lee", Kind::Other}}) {
        SCOPED_TRACE(coworkerFirst);
        test::Restart();
        GivenLife(30);
        SharedRandom() = engine::Random(5);
        const Person ex = Mia(30, Kind::ExGirlfriend);
        ex->CharacterPersonalData()->SetFirstName("Ann");
        ex->CharacterPersonalData()->SetLastName("Marie Lee");
        // Together with the fixed seed this keeps the ex from pleading, which would lead to
        // another popup; the assertion after the answer confirms it.
        ex->CharacterStatsData()->Set(CharacterStatsDataType::Craziness, 0);
        const Person coworker = RelationshipService().GetCharacterFromAgeAndRelationship(
            30, GenderType::Female, Kind::Coworker, CountryCodeType::US, Player()->CharacterCountryData()->City());
        coworker->CharacterPersonalData()->SetFirstName(coworkerFirst);
        coworker->CharacterPersonalData()->SetLastName(coworkerLast);
        // The names are compared with the people in this list, so the coworker has to be placed
        // here and not just created.
        Player()->CharacterOccupationData()->SetClassmateOrCoworkerCharacters({coworker});

        Do(NPC_ForgetAboutMe, ex);
        Press("Yes");
        ASSERT_FALSE(Shows("Please Stay"));
        EXPECT_EQ(ex->RelationType(), becomes);
    }
}

TEST(PeopleInteractions, LettingAPetGoUpsetsOnlyThoseAtHome)
{
    const auto player = GivenLife(30);
    const Person wife = Mia(30, Kind::Wife), daughter = Mia(10, Kind::Daughter);
    const int home = player->CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
    // The wife shares the player's house number and the daughter has the next one, which makes the
    // home the only difference that matters for the loss of closeness.
    wife->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(home);
    daughter->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(home + 1);
    for (const Person& person : {wife, daughter})
        person->CharacterStatsData()->SetLoyalty(100);
    const auto pet = New<PetCharacter>();
    pet->SetName("Rex");
    player->SetCharacterPetData(New<PetData>());
    player->CharacterPetData()->AddToPetCharacters(pet);

    // The way back through the screens is forgotten once the farewell is told, before the screens hear of it.
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel("View_Main"));
    // Both handlers write into one list, so its order is the order of events: the first entry is
    // the story line of the farewell, when the way back still exists, and by the second it must be
    // gone.
    std::vector<bool> wayBackAtLine;
    const engine::Lifetime reading;
    MainStoryDataService::OnLineAdded.Subscribe(
        reading, [&](const auto&) { wayBackAtLine.push_back(GameManager::HasUIViewsToShowFromReturnBtn()); });
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(
        reading, [&] { wayBackAtLine.push_back(GameManager::HasUIViewsToShowFromReturnBtn()); });

    // This row takes a pet and belongs to another menu, so Do cannot run it. Closeness therefore
    // still has the 100 it was given when each person was made.
    InteractionRows::Find(InteractionMenu::Pet, Pet_LetGo)->run({.pet = pet});
    Wait();
    Press("Yes");
    Wait(4);
    CloseResult();
    // Guards the two index accesses below, which would read past the end if fewer events had been
    // heard.
    ASSERT_GE(wayBackAtLine.size(), 2u);
    EXPECT_TRUE(wayBackAtLine[0]);
    EXPECT_FALSE(wayBackAtLine[1]);
    EXPECT_TRUE(Shows("Your wife Mia is not happy that you let your pet Rex run away."));
    EXPECT_TRUE(player->CharacterPetData()->PetCharacters().empty());
    // The wife at home loses 40 of her 100, while the daughter in the other house loses nothing.
    EXPECT_EQ(wife->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 60);
    EXPECT_EQ(daughter->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 100);
}

// What each ending tells the screens, and when: the screens are refreshed and closed before a story line only where the
// action says so, and an answer that changes nothing on them leaves them be.
TEST(PeopleInteractions, AnswersRaiseTheirEventsInTheirOrder)
{
    using Events = std::vector<std::string>;
    struct Case {
        const char* name;
        // Plays the action up to its last answer and tells whether it went the way the case is about.
        std::function<bool()> play;
        // A function and not a list, because the expected events depend on which screen objects
        // exist once the action has been played.
        std::function<Events()> expected;
    };
    // The refresh is expected only while a main screen exists to be refreshed; otherwise the word
    // is taken out of the list.
    const auto onMainScreen = [](Events events) {
        if (!MainScreenView::Instance())
            std::erase(events, "update");
        return events;
    };
    const Case cases[] = {
        {"an ex who pleaded is forgotten all the same",
         [] {
             const Person ex = Mia(30, Kind::ExGirlfriend);
             ex->CharacterStatsData()->Set(CharacterStatsDataType::Craziness, 100);
             Do(NPC_ForgetAboutMe, ex);
             Press("Yes");
             Press("Forget Me");
             return Kin::IsOutsider(ex);
         },
         [] {
             Events events{"update", "views", "story", "close"};
             // With a game manager present one more refresh comes first, so the full order is
             // update, update, views, story, close.
             if (GameManager::Instance())
                 events.insert(events.begin(), "update");
             return events;
         }},
        {"a friend who pleaded stays a friend",
         [] {
             const Person friendOf = Mia(30, Kind::Friend);
             Do(NPC_Unfriend, friendOf);
             Press("Yes");
             // Whether the friend pleads depends on the seed. Returning false sends the loop below
             // on to the next one.
             if (!Shows("Please Stay"))
                 return false;
             Press("Do nothing");
             return true;
         },
         [] {
             return Events{"views", "story", "close"};
         }},
        {"a coworker's night together is called off",
         [] {
             const Person coworker = Mia(30, Kind::Coworker);
             Do(NPC_HaveSex, coworker);
             Press("Cancel");
             return true;
         },
         [] { return Events{}; }},
        {"a partner does not want to adopt yet",
         [&] {
             Player()->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
             Player()->CharacterFinancesData()->SetNetWorth(200'000);
             Do(AdoptChild, Mia(30, Kind::Wife));
             Press("Yes");
             if (!Shows("Not right now"))
                 return false;
             Press("Ok");
             return true;
         },
         [&] {
             return onMainScreen({"story", "update", "views", "close"});
         }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        bool hasPlayed = false;
        // Tries seeds 1 to 40 and stops at the first that leads to the wanted ending. Each try
        // restarts the life, because a try that went another way leaves popups and changed
        // relations behind.
        for (uint64_t seed = 1; seed <= 40 && !hasPlayed; ++seed) {
            test::Restart();
            GivenLife(30);
            SharedRandom() = engine::Random(seed);
            // Declared inside the loop, so events heard during an abandoned try do not count
            // towards the one that is judged.
            Events heard;
            const engine::Lifetime hearing;
            const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
            MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
            TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
            TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("views"));
            TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
            hasPlayed = one.play();
            if (hasPlayed) {
                EXPECT_EQ(heard, one.expected());
            }
        }
        // A case whose ending never came up has compared nothing, so it has to fail here instead
        // of passing unnoticed.
        EXPECT_TRUE(hasPlayed) << "no seed of forty went that way";
    }
}

// Whatever the partner answers, the "Ok" of the answer lets the main screen show what waits in the popup queue.
TEST(PeopleInteractions, APartnersRefusalToAdoptStillShowsThePopupThatWaits)
{
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        GivenLife(30);
        Player()->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
        Player()->CharacterFinancesData()->SetNetWorth(200'000);
        const Person mia = Mia(30, Kind::Wife);
        // Seeded after the partner is made, so that creating her takes nothing from the sequence
        // that decides her answer.
        ProbabilityAndRandomizerService::RandomizerRandom() = engine::Random(seed);
        Do(AdoptChild, mia);
        Press("Yes");
        if (!Shows("Not right now"))
            continue;
        // Queued while the refusal is still on the screen, so the popup has to wait, and only the
        // "Ok" below can give it its turn.
        QueuesDispatcher::EnqueueSupportPopupQueue(
            SupportPopup::Create(PopupType::SimplePopup, "emoji:📬", "Waiting", "This popup waited its turn."));
        Press("Ok");
        Wait(1.5f);
        EXPECT_TRUE(Shows("This popup waited its turn."));
        // One refusal is enough. The failure after the loop is reached only when all forty seeds
        // had the partner answer otherwise.
        return;
    }
    FAIL() << "no seed of forty had the partner refuse";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
