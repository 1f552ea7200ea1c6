#include "scripts/interactions/interactions_service.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/switch_life_data_service.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/dispatch/age_gate.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/records/custom_action_data.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Kind = RelationshipType;
using testing::Contains;
using testing::Not;

// What a request led to: the title of the notice that refused it, or "started".
class Dispatch : public testing::Test {
protected:
    void SetUp() override
    {
        life = GivenLife(30);
        InteractionsService::OnInteractionStarted.Subscribe(listening,
                                                            [this](InteractionType, Ref<TovrennaCharacter> other) {
                                                                ++started;
                                                                startedWith = other;
                                                            });
    }

    std::string Outcome(const Action& request)
    {
        const int before = started;
        request();
        test::StepFrames(20);
        std::string title = started > before ? "started" : "";
        for (const engine::ShownText& shown : engine::Inspector::Texts())
            if (title.empty() && shown.isTitle)
                title = shown.text;
        TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
        test::StepFrames();
        return title;
    }

    Ref<TovrennaCharacter> Neighbour(int age, Kind kind, GenderType gender = GenderType::Female)
    {
        const auto person = RelationAged(age, kind, gender);
        person->SetCharacterCountryData(New<CharacterCountryData>(*life->CharacterCountryData()));
        return person;
    }

    std::vector<InteractionType> Offered(int playerAge, const Ref<TovrennaCharacter>& person)
    {
        life->CharacterPersonalData()->SetAge(playerAge);
        std::vector<InteractionType> types;
        for (const auto& entry : DynamicDetailsActionsView::ActionsOf(person))
            types.push_back(entry.InteractionType());
        return types;
    }

    Ref<MainCharacter> life;
    engine::Lifetime listening;
    int started = 0;
    Ref<TovrennaCharacter> startedWith;
};

struct Nothing : BaseInteractionWithCharacter, public InteractionGestures {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override {}
    void CompleteAndResultInteraction() override {}
};

// The personal menu, which no screen asks for, is the legal menu's three entries.
TEST(Menus, ThePersonalMenuIsTheLegalOne)
{
    const auto entries = [](const MenuEntries& menu) {
        std::vector<std::tuple<std::string, InteractionType, std::string, int>> rows;
        for (const InteractionsStructureData& entry : menu)
            rows.emplace_back(entry.Title(), entry.InteractionType(), entry.IconImg(), entry.AgeRequired());
        return rows;
    };
    const auto personal = entries(InteractionsStructureDataService().GetInteractions_ActionsPersonalMenu());
    EXPECT_EQ(personal.size(), 3u);
    EXPECT_EQ(personal, entries(InteractionsStructureDataService().GetInteractions_LegalAndGovernmentMenu()));
}

// The outlaw menu offers the four street crimes and no others.
TEST(Menus, TheOutlawMenuOffersTheFourStreetCrimes)
{
    std::vector<InteractionType> types;
    for (const InteractionsStructureData& entry :
         InteractionsStructureDataService().GetInteractions_ActionsOutlawMenu())
        types.push_back(entry.InteractionType());
    EXPECT_EQ(types, (std::vector{Outlaw_Pickpocket, Outlaw_Scam, Outlaw_Murder, Outlaw_Hacking}));
}

// The Actions screen's "Main" section holds the home and the city's happenings, and no way of its own into the town.
TEST(Menus, TheMainSectionHoldsHomeAndEvents)
{
    std::vector<std::pair<std::string, int>> rows;
    for (const InteractionsStructureData& entry : InteractionsStructureDataService().GetInteractions_ActionsMainScene())
        rows.emplace_back(entry.Title(), entry.AgeRequired());
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{{"Home", 4}, {"Events", 15}}));
}

// Lists and popups meet the same age rules in the dispatcher; the age of an entry is its screen's to test, so the
// dispatcher itself refuses nothing else for age.
TEST_F(Dispatch, ListsAndPopupsMeetTheSameAgeRules)
{
    const struct {
        InteractionType type;
        int player, other;
        std::string outcome;
    } cases[] = {
        {NPC_HaveSex, 18, 18, "started"},
        {NPC_HaveSex, 18, 17, "Age 18 Required"},
        {NPC_HaveSex, 17, 30, "Age 18 Required"},
        {NPC_BirthControl, 17, 17, "Age 18 Required"},
        {NPC_Kiss, 14, 16, "started"},
        {NPC_Kiss, 13, 16, "Age 18 Required"},
        {NPC_Kiss, 11, 12, "started"},
        {NPC_StartDating, 18, 17, "Age 18 Required"},
        {NPC_Propose, 17, 17, "started"},
        {NPC_Chat, 30, 4, "started"},
        {NPC_Chat, 5, 5, "started"},
    };
    for (const auto& [type, player, other, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} with {}", engine::NameOf(type), player, other));
        life->CharacterPersonalData()->SetAge(player);
        const auto person = Neighbour(other, Kind::Friend);
        EXPECT_EQ(Outcome([&] { InteractionsService::Instance().StartInteraction(type, New<Nothing>(), person); }),
                  outcome);
        if (outcome == "started")
            EXPECT_EQ(startedWith, person);
        else
            EXPECT_EQ(
                Outcome([&] { InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(type, person); }),
                outcome);
    }
}

// The dispatcher tests no entry's age, which its callers test, but nothing gets round the age rules.
TEST_F(Dispatch, NoWayToAnActionSkipsTheAgeRules)
{
    life->CharacterPersonalData()->SetAge(15);
    EXPECT_EQ(Outcome([] { InteractionsService::Instance().ExecuteOwnActivity(LoveAndFriends_DatingApp); }),
              "Age 18 required");
    life->CharacterPersonalData()->SetAge(4);
    EXPECT_EQ(
        Outcome([] { InteractionsService::Instance().ExecuteInteractionActivity_Pet(Pet_Play, New<PetCharacter>()); }),
        "Not In The Same Location")
        << "no age notice of the dispatcher's own comes first";
}

TEST_F(Dispatch, PlaceFameAndMortgageRefuseBeforeAnythingStarts)
{
    const std::string elsewhere = "Not In The Same Location";
    const auto person = Neighbour(30, Kind::Friend);
    person->CharacterCountryData()->SetCity("Faraway");
    EXPECT_EQ(Outcome([&] { InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(NPC_Chat, person); }),
              elsewhere);
    const auto pet = New<PetCharacter>();
    pet->SetLocation("");
    EXPECT_EQ(Outcome([&] { InteractionsService::Instance().ExecuteInteractionActivity_Pet(Pet_Feed, pet); }),
              elsewhere);

    const auto house = New<HouseData>();
    house->SetLocation("Faraway, Peru");
    house->SetPropertyOwner(PropertyOwnerType::Mortgage);
    house->IncrementYearsAtProperty();
    house->IncrementYearsAtProperty();
    EXPECT_EQ(Outcome([&] {
                  InteractionsService::Instance().ExecuteInteractionActivity_House(HouseAsset_RepairProperty, house);
              }),
              elsewhere);
    EXPECT_EQ(Outcome([&] {
                  InteractionsService::Instance().ExecuteInteractionActivity_House(HouseAsset_RentOutProperty, house);
              }),
              "Too Early");

    EXPECT_EQ(Outcome([] { InteractionsService::Instance().ExecuteInteractionActivity_FameMenu(Fame_Merch); }),
              "Get Popular");
    life->CharacterCountryData()->SetCountry("Islamic Republic of Iran");
    EXPECT_EQ(Outcome([] {
                  InteractionsService::Instance().ExecuteInteractionActivity_ActionsMenu(ActionsMenu_SocialMedia);
              }),
              "Banned");
}

// The actions' Open City only says that it is still to come: the town's free walk is reached from home or by car.
TEST_F(Dispatch, OpenCityAnswersThatItIsStillToCome)
{
    InteractionsService::Instance().ExecuteInteractionActivity_ActionsMain(InteractiveScene_OpenCity);
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Work In Progress"));
    EXPECT_TRUE(test::Shows("Check this feature little later."));
    EXPECT_FALSE(engine::World::IsLoadingScene());
}

TEST_F(Dispatch, AnAppRunsDryWithinAYear)
{
    for (int use = 0; use < 5; ++use)
        InteractionSteps::RecordAction(LoveAndFriends_FindFriendsApp);
    InteractionsService::Instance().ExecuteInteractionActivity_LoveAndFriendsMenu(LoveAndFriends_FindFriendsApp);
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("No One Available"));
    EXPECT_FALSE(Globals().IS_COMING_FROM_ACTIONS_INTERACTION);
}

// A type that a menu's table does not list does nothing at all: no notice, no log of a fault, the service left as it
// was. That every listed entry has a row is the rows' own test.
TEST_F(Dispatch, AnEntryWithoutARowDoesNothing)
{
    const auto person = Neighbour(30, Kind::Wife);
    EXPECT_EQ(Outcome([] { InteractionsService::Instance().ExecuteInteractionActivity_LeisureMenu(Leisure_Casino); }),
              "");
    EXPECT_EQ(
        Outcome([&] { InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(NPC_MakeBaby, person); }), "");
    EXPECT_EQ(Outcome([] { InteractionsService::Instance().ExecuteInteractionActivity_Prison(Prison_BribeGuard); }),
              "");
    EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 0);
    EXPECT_EQ(started, 0);
}

// A career's action on the job's screen is announced once, by the dispatcher, whichever way its row makes the
// interaction.
TEST_F(Dispatch, AJobsActionIsAnnouncedOnce)
{
    for (const InteractionType type : {UniqueProfession_Actor_BuildCharacter, UniqueProfession_Actor_Rehearse,
                                       UniqueProfession_Actor_BuzzMove, UniqueProfession_Actor_NetworkingEvent,
                                       UniqueProfession_Sportsperson_Skills, UniqueProfession_Musician_Charts}) {
        const int before = started;
        InteractionsService::Instance().ExecuteInteractionActivity_FullTimeWork(type, WorkType::FullTimeJob);
        test::StepSeconds(0.5f);
        EXPECT_EQ(started - before, 1) << engine::NameOf(type);
        TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        test::StepFrames();
    }
}

// The switch of life has its service's host in the scene as soon as it asks, and cancelling leaves the life as it was.
TEST_F(Dispatch, SwitchingLifeMakesItsHostBeforeItAsks)
{
    const auto son = Neighbour(20, Kind::Son, GenderType::Male);
    life->CharacterRelationshipsData()->AddToRelationshipsList(son);
    ASSERT_FALSE(engine::World::FindByTag(SwitchLifeDataService::HostName));
    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(NPC_SwitchLife, son);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Switch Life"));
    EXPECT_TRUE(engine::World::FindByTag(SwitchLifeDataService::HostName));
    ASSERT_TRUE(test::TapText("Cancel"));
    test::StepFrames();
    EXPECT_EQ(CharacterService::GET_MainCharacterData(), life);
}

// The service is the one that woke last, on the host found by its tag; a host that an ended action has doomed counts as
// none, and a new one is made.
TEST_F(Dispatch, TheServiceIsTheOneThatWokeLast)
{
    InteractionsService& first = InteractionsService::Instance();
    EXPECT_EQ(&InteractionsService::Instance(), &first);
    EXPECT_EQ(first.Owner().Tag(), "InteractionServiceObj");
    InteractionsService& second = engine::Object::Create("Elsewhere").Add<InteractionsService>();
    EXPECT_EQ(&InteractionsService::Instance(), &second);

    TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    InteractionsService& third = InteractionsService::Instance();
    EXPECT_NE(&third, &second);
    EXPECT_FALSE(third.Owner().IsDoomed());
    EXPECT_EQ(third.Owner().Name(), "InteractionServiceObj");
}

// A scene opened from an action, such as the look editor, is loaded behind the cover, and the action is over then.
TEST_F(Dispatch, LoadingASceneThroughTheServiceEndsTheActionOnceTheSceneIsLoaded)
{
    bool isBuilt = false;
    engine::World::RegisterScene("View_Elsewhere", [&isBuilt] { isBuilt = true; });
    int closed = 0;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&closed] { ++closed; });
    InteractionsService::Instance().LoadSceneWithLoader("View_Elsewhere");
    test::StepSeconds(0.5f);
    EXPECT_EQ(closed, 0);
    test::StepSeconds(2);
    EXPECT_TRUE(isBuilt);
    EXPECT_EQ(closed, 1);
}

// The second behind the cover is one of game time.
TEST_F(Dispatch, TheLoadersSecondIsOneOfGameTime)
{
    bool isBuilt = false;
    engine::World::RegisterScene("View_Elsewhere", [&isBuilt] { isBuilt = true; });
    InteractionsService::Instance().LoadSceneWithLoader("View_Elsewhere");
    engine::Clock::SetTimeScale(0.25f);
    test::StepSeconds(2);
    EXPECT_FALSE(isBuilt);
    engine::Clock::SetTimeScale(1);
    test::StepSeconds(1);
    EXPECT_TRUE(isBuilt);
}

TEST_F(Dispatch, APersonsListFollowsRelationAgesAndPlace)
{
    EXPECT_EQ(Offered(30, Neighbour(30, Kind::Girlfriend)).size(), 15u);
    EXPECT_THAT(Offered(30, Neighbour(30, Kind::Boyfriend, GenderType::Male)), Not(Contains(NPC_BirthControl)));
    EXPECT_EQ(Offered(30, Neighbour(30, Kind::Fiancee)).back(), NPC_GetMarried);
    EXPECT_EQ(Offered(15, Neighbour(40, Kind::Mother)).size() + 1, Offered(16, Neighbour(40, Kind::Mother)).size());
    EXPECT_THAT(Offered(12, Neighbour(4, Kind::Friend)), Not(Contains(NPC_Fight)));
    EXPECT_THAT(Offered(30, Neighbour(20, Kind::Friend)), Contains(NPC_Fight));

    const auto sweetheart = Offered(16, Neighbour(16, Kind::Girlfriend));
    EXPECT_THAT(sweetheart, Contains(NPC_Kiss));
    EXPECT_THAT(sweetheart, Not(Contains(testing::AnyOf(NPC_HaveSex, NPC_BirthControl))));
    EXPECT_THAT(Offered(18, Neighbour(17, Kind::Classmate)),
                Not(Contains(testing::AnyOf(NPC_HaveSex, NPC_Kiss, NPC_StartDating))));

    const auto abroad = Neighbour(30, Kind::Sister);
    abroad->CharacterCountryData()->SetCity("Faraway");
    EXPECT_EQ(Offered(30, abroad).back(), NPC_Call);
    // Someone without a home town takes the player's, and keeps their own race.
    abroad->CharacterCountryData()->SetCity("");
    abroad->CharacterCountryData()->SetRace(RaceType::Oceanian);
    life->CharacterCountryData()->SetRace(RaceType::African);
    EXPECT_THAT(Offered(30, abroad), Not(Contains(NPC_Call)));
    EXPECT_EQ(abroad->CharacterCountryData()->City(), life->CharacterCountryData()->City());
    EXPECT_EQ(abroad->CharacterCountryData()->Race(), RaceType::Oceanian);
}

TEST_F(Dispatch, TheWordRelationshipBecomesThePerson)
{
    const auto ready = BaseInteractionWithCharacter::ProcessReadyTextWithRelationshipTypeAndName;
    const auto mary = Neighbour(50, Kind::Mother);
    mary->CharacterPersonalData()->SetFirstName("Mary");
    EXPECT_EQ(ready(Kind::Mother, mary, "You asked your relationship for money."),
              "You asked your mother, Mary, for money.");
    EXPECT_EQ(ready(Kind::Mother, mary, "relationship hugged you."), "Mother, Mary, hugged you.");
    // The word follows the relation given.
    EXPECT_EQ(ready(Kind::Teacher, mary, "I thanked my relationship."), "I thanked Mary.");
}

// Nothing but its own popups holds it, and it closes the dispatcher halfway.
struct Picnic : BaseInteractionWithCharacter, public InteractionGestures {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        Confirm("Picnic", "Go?", "", [self = Ref(this)] {
            Close();
            if (Pay(40))
                self->PlayCutscene({.title = "Picnic"});
        });
    }

    void CompleteAndResultInteraction() override
    {
        const StatChanges changes = ChangeStats(Player(), {{CharacterStatsDataType::Health, -3, -3}});
        Finish(
            {.title = "Sunny", .text = "$_You_I ate too much.", .bars = {changes.Bar(CharacterStatsDataType::Health)}});
    }
};

TEST_F(Dispatch, AnInteractionOutlivesItsDialogAndIsPaidOnce)
{
    for (const int balance : {39, 40}) {
        life->CharacterFinancesData()->SetBankBalance(balance);
        InteractionsService::Instance().StartInteraction(None, New<Picnic>());
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::Tap("Positive"));
        test::StepSeconds(4.5f);
        const bool couldPay = balance == 40;
        EXPECT_EQ(test::Shows("You ate too much."), couldPay);
        EXPECT_EQ(life->CharacterFinancesData()->BankBalance(), couldPay ? 0 : 39);
        EXPECT_EQ(life->CharacterStatsData()->Health(), couldPay ? 87 : 90);
        TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
        test::StepFrames();
    }
    EXPECT_TRUE(test::Shows("I ate too much."));
}

TEST_F(Dispatch, ReturnReopensTheMenusThatAResultClosed)
{
    InteractionsService::Instance().ExecuteInteractionActivity_ActionsMenu(ActionsMenu_SelfDevelopment);
    InteractionsService::Instance().ExecuteInteractionActivity_SelfDevelopmentMenu(ActionsMenu_SportClubs);
    test::StepSeconds(0.5f);
    InteractionSteps::CloseOpenViews();
    test::StepSeconds(0.5f);
    ASSERT_FALSE(test::Shows("Hockey Club"));
    ASSERT_TRUE(test::Tap("Return"));
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("Hockey Club"));
    ASSERT_TRUE(test::Tap("Close"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Meditate"));
}

TEST_F(Dispatch, ClearingAQuickButtonWithoutARecordOnlyClosesTheDialog)
{
    life->SetCustomActionData({});
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    CustomActionsListController({}).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Slot2"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Positive"));
    test::StepSeconds(0.5f);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_FALSE(test::Shows("Delete Action"));
    EXPECT_FALSE(life->CustomActionData());
    EXPECT_THAT(lines, testing::IsSupersetOf(
                           {"there IS NO CustomActionData", "Index clicked: 1", "Section Type clicked: Assigned"}));
}

// The record is made as soon as an action is picked, even when the dialog is then closed without a slot.
TEST_F(Dispatch, PickingAnActionForAQuickButtonMakesTheRecord)
{
    life->SetCustomActionData({});
    CustomActionsListController({AgeGate::EntriesOf(InteractionMenu::Leisure).front()}).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::TapText(AgeGate::EntriesOf(InteractionMenu::Leisure).front().Title()));
    test::StepSeconds(0.5f);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(test::Shows("Pick the action number"));
    ASSERT_TRUE(life->CustomActionData());
    EXPECT_FALSE(life->CustomActionData()->CustomActionOne());
    EXPECT_THAT(lines, testing::IsSupersetOf({"Index clicked: 0", "Section Type clicked: Unassigned"}));
}

// A cell names its action's type as the enumeration spells it, and the slots keep what they showed until the screen
// is opened again, whatever is assigned meanwhile.
TEST_F(Dispatch, TheQuickActionScreenNamesTypesAndKeepsItsSlotsAsDrawn)
{
    life->SetCustomActionData({});
    const InteractionsStructureData entry = AgeGate::EntriesOf(InteractionMenu::Leisure).front();
    CustomActionsListController({entry}).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows(engine::NameOf(entry.InteractionType())));
    EXPECT_TRUE(test::Shows("None"));
    // An empty slot's placeholder is an ordinary cell, drawn like any other.
    for (const std::string_view slot : {"Slot1", "Slot2"}) {
        const auto cell = engine::Inspector::FindByName(slot);
        ASSERT_TRUE(cell) << slot;
        EXPECT_FALSE(cell->widget.GetFlag("muted")) << slot;
    }
    ASSERT_TRUE(test::TapText(entry.Title()));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Negative"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(life->CustomActionData() && life->CustomActionData()->CustomActionOne());
    EXPECT_EQ(life->CustomActionData()->CustomActionOne()->Title(), entry.Title());
    EXPECT_TRUE(test::Shows("Action 1"));
}

// A tap past the offered actions puts an empty action on the button, with an identity of its own.
TEST_F(Dispatch, AQuickActionTapPastTheOfferedListAssignsAnEmptyAction)
{
    life->SetCustomActionData({});
    CustomActionsListController({}).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    auto* view = engine::World::Find<CustomActionsListView>();
    ASSERT_TRUE(view);
    view->CellClicked(3, CustomActionsListView::SectionType::Unassigned);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Negative"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(life->CustomActionData() && life->CustomActionData()->CustomActionOne());
    const auto& action = *life->CustomActionData()->CustomActionOne();
    EXPECT_TRUE(action.Title().empty());
    EXPECT_EQ(action.UID().size(), 36u);
    EXPECT_FALSE(life->CustomActionData()->CustomActionTwo());
}

// The screen can be drawn again from the slots as they now are, a fifth of a second on.
TEST_F(Dispatch, TheQuickActionScreenRedrawsItsCellsAFifthOfASecondOn)
{
    life->SetCustomActionData({});
    CustomActionsListController({AgeGate::EntriesOf(InteractionMenu::Leisure).front()}).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    auto* view = engine::World::Find<CustomActionsListView>();
    ASSERT_TRUE(view);
    life->SetCustomActionData(New<CustomActionData>());
    life->CustomActionData()->SetCustomActionTwo(New<CustomAction>(
        "Walk the Dog", "Icons/Interactions/icon_interaction_chat", InteractionType::None, nullptr, nullptr));
    view->StartRoutine(view->CoroutineToShowCells());
    test::StepSeconds(0.1f);
    EXPECT_FALSE(test::Shows("Walk the Dog"));
    test::StepSeconds(0.2f);
    EXPECT_TRUE(test::Shows("Walk the Dog"));
    EXPECT_TRUE(test::Shows(AgeGate::EntriesOf(InteractionMenu::Leisure).front().Title()));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
