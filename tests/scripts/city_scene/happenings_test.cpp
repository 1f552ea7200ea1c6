#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/inspector.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city/happenings/road_crossing_cars.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/city_scene/happenings/city_happening_screens.h"
#include "scripts/city_scene/happenings/happening_popup_controller.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/outlaw/area_scene_transition.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {

// Offers and accepts the happening a test chooses, as a year's draw and the offer's "Let's go" would.
struct HappeningOfferReach {
    static void Offer(HappeningType type) { HappeningPopupController::OfferHappening(type); }
    static void Accept(const Ref<Happening>& happening) { HappeningPopupController::AcceptHappening(happening); }
};

namespace {

using enum HappeningType;
using Category = HappeningCategoryType;

class Happenings : public testing::Test {
protected:
    void SetUp() override { GivenLife(20); }

    static Ref<MainCharacter> Player() { return CharacterService::GET_MainCharacterData(); }

    static void Win(HappeningType type)
    {
        const auto record = CityHappeningListModel::DefinitionOf(type).MakeRecord();
        record->SetIsFinished(true);
        Player()->EventHappenings().push_back(record);
    }

    static int HappeningOffersQueued()
    {
        int offers = 0;
        for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
            offers += popup->Type() == PopupType::HappeningEvent;
        return offers;
    }

    // Plays the chosen happening in the 3D scene, from the list as a player would pick it.
    static void Play(HappeningType type, bool fromOffer = false)
    {
        const auto record = CityHappeningListModel::DefinitionOf(type).MakeRecord();
        if (fromOffer)
            HappeningOfferReach::Accept(record);
        else
            CityHappeningListController().ProcessAndLoadCityHappening(record);
        test::StepSeconds(1.5f);
        if (test::Shows("Player Movement"))
            test::TapText("OK");
        test::StepSeconds(2.5f);
    }

    static int64_t Bank() { return Player()->CharacterFinancesData()->BankBalance(); }
};

TEST_F(Happenings, EachOfferedPlaceListsExactlyOneHappeningAndTheDragRaceNone)
{
    const std::vector<std::pair<Category, HappeningType>> expected = {
        {Category::City, CitywideScavengerHunt},
        {Category::Mall, StreetPerformanceChallenge},
        {Category::StreetCrossing, WalkElderlyAcrossTheRoad},
        {Category::Park, CityParkCleanUp},
        {Category::Warehouses, RunAwayFromBullies},
        {Category::Neighbourhood, LostPetSearch}};
    const auto places = CityHappeningCategoriesModel::GetListViewContent();
    ASSERT_EQ(places.size(), expected.size());
    for (size_t index = 0; index < places.size(); ++index) {
        EXPECT_EQ(places[index].CategoryType(), expected[index].first) << places[index].Title();
        EXPECT_FALSE(places[index].IsLocked());
        CityHappeningListController list;
        list.Model.CategoryTypeToShow = places[index].CategoryType();
        const auto shown = list.LoadListViewContent();
        ASSERT_EQ(shown.size(), 1u) << places[index].Title();
        EXPECT_EQ(shown[0]->Type(), expected[index].second) << places[index].Title();
    }
    const auto listed = CityHappeningListModel::GetListViewContent();
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed[2]->Type(), CarDragRacing);
    EXPECT_EQ(listed[2]->CategoryType(), Category::Car);
    EXPECT_EQ(CityHappeningListModel::DefinitionOf(WalkElderlyAcrossTheRoad).RewardMoney, 250);
    EXPECT_EQ(CityHappeningListModel::DefinitionOf(RunAwayFromBullies).Difficulty, 90);
}

// The neighbourhood party is a happening of the list with no scenario behind it: it starts and ends within a frame,
// and is never won.
TEST_F(Happenings, TheBlockPartyIsAHappeningThatStartsAndEndsAtOnce)
{
    struct Host : engine::Component {};
    engine::Object& holder = engine::Object::Create("Host");
    Host& host = holder.Add<Host>();
    const std::unique_ptr<CityHappening> party =
        std::make_unique<CH_NeighborhoodBlockParty>(&host, nullptr, nullptr, nullptr, nullptr, nullptr);
    party->InitializeHappening();
    const engine::Task started = host.StartRoutine(party->StartHappening());
    test::StepFrames(2);
    EXPECT_FALSE(started.IsRunning());
    EXPECT_FALSE(party->GetStatusHappening());
    party->DeinitializeHappening();
    holder.Destroy();
}

TEST_F(Happenings, DifficultyIsTintedByItsBand)
{
    using namespace SharedConstants::Colors;
    const std::vector<std::pair<double, std::optional<engine::Color>>> cases = {
        {90, AppColorRed},   {80, AppColorRed},  {70, AppColorRed},  {50, AppColorOrange}, {40, AppColorOrange},
        {30, AppColorGreen}, {0, AppColorGreen}, {100, AppColorRed}, {101, std::nullopt},  {-1, std::nullopt}};
    for (const auto& [difficulty, colour] : cases)
        EXPECT_EQ(CityHappeningListView::DifficultyColor(difficulty), colour) << difficulty;
}

// Both screens are full-screen views: they fade in, join the game manager's open views, and go when every open view
// is closed.
TEST_F(Happenings, ThePlaceAndHappeningScreensAreOpenViewsThatCloseWithTheRest)
{
    int initialised = 0;
    engine::SetLogSink([&](std::string_view line) { initialised += line == "BASE VIEW START INITIALIZE"; });
    CityHappeningCategoriesController().SetupControllerAndSpawnView();
    CityHappeningListController().SetupControllerAndSpawnView(Category::Park);
    test::StepFrames();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(initialised, 2);
    const auto* places = engine::World::Find<CityHappeningCategoriesView>();
    const auto* list = engine::World::Find<CityHappeningListView>();
    ASSERT_TRUE(places && list);
    EXPECT_LT(list->GetCanvas().Alpha(), 1);
    const auto& open = GameManager::GetActiveViewsDisplayed();
    ASSERT_GE(open.size(), 2u);
    EXPECT_EQ(open[open.size() - 2], places->BaseModel);
    EXPECT_EQ(open.back(), list->BaseModel);
    test::StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(list->GetCanvas().Alpha(), 1);

    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    test::StepFrames(2);
    EXPECT_FALSE(engine::World::Find<CityHappeningCategoriesView>());
    EXPECT_FALSE(engine::World::Find<CityHappeningListView>());
    EXPECT_TRUE(GameManager::GetActiveViewsDisplayed().empty());
}

// Under fifteen the rows are greyed, but each ring keeps the colour of its difficulty.
TEST_F(Happenings, AYoungPlayersListKeepsTheDifficultyColours)
{
    const auto ringTint = [](int age) {
        GivenLife(age);
        CityHappeningListController().SetupControllerAndSpawnView(Category::Warehouses);
        test::StepSeconds(0.5f);
        const auto row = engine::Inspector::FindByName("Deal With Bullies");
        EXPECT_TRUE(row) << age;
        return row ? row->widget.Find("Difficulty").GetText("tint") : std::string();
    };
    const std::string adult = ringTint(15);
    EXPECT_FALSE(adult.empty());
    EXPECT_EQ(ringTint(14), adult);
}

// A won happening is ticked and loses its tinted difficulty mark, but its ring still shows how hard it is.
TEST_F(Happenings, AWonHappeningKeepsItsDifficultyRingBesideItsTick)
{
    Win(RunAwayFromBullies);
    CityHappeningListController().SetupControllerAndSpawnView(Category::Warehouses);
    test::StepSeconds(2);
    const auto row = engine::Inspector::FindByName("Deal With Bullies");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->widget.Find("Finished").IsVisible());
    EXPECT_FALSE(row->widget.Find("DifficultyGroup").IsVisible());
    EXPECT_TRUE(row->widget.Find("Difficulty").IsVisible());
    EXPECT_EQ(row->widget.Find("Difficulty").GetText("caption"), "");
    EXPECT_FLOAT_EQ(row->widget.Find("Difficulty").Value(), 0.9f);
}

TEST_F(Happenings, TheOfferStopsOnlyWhenAllSixOfferedHappeningsAreWon)
{
    EXPECT_TRUE(CityHappening::CheckIfThereAreAnyAvailableHappeningsToShow());
    EXPECT_FALSE(CityHappening::CheckIfHasFinishedHappeningBefore(LostPetSearch));
    for (const HappeningType type : {WalkElderlyAcrossTheRoad, LostPetSearch, CityParkCleanUp, CitywideScavengerHunt,
                                     StreetPerformanceChallenge}) {
        Win(type);
        EXPECT_TRUE(CityHappening::CheckIfThereAreAnyAvailableHappeningsToShow()) << engine::NameOf(type);
    }
    EXPECT_TRUE(CityHappening::CheckIfHasFinishedHappeningBefore(LostPetSearch));
    Win(RunAwayFromBullies);
    EXPECT_FALSE(CityHappening::CheckIfThereAreAnyAvailableHappeningsToShow()) << "the drag race is never offered";

    // A won happening offers nothing; another is queued with its reward and difficulty.
    QueuesDispatcher::ClearMainPopupQueue();
    HappeningOfferReach::Offer(LostPetSearch);
    EXPECT_EQ(HappeningOffersQueued(), 0);
    Player()->EventHappenings().clear();
    HappeningOfferReach::Offer(LostPetSearch);
    ASSERT_EQ(HappeningOffersQueued(), 1);
    const auto& offer = static_cast<const MainPopup&>(*QueuesDispatcher::GetMainPopupQueue().back());
    EXPECT_EQ(offer.MainTitle(), "Lost Pet Search");
    EXPECT_EQ(offer.Answer(0).label, "Let's go");
    EXPECT_EQ(offer.Answer(1).label, "Nope");
    ASSERT_FALSE(offer.TextLines().empty());
    EXPECT_EQ(offer.TextLines()[0].value, "$1,000");
    ASSERT_FALSE(offer.ProgressBars().empty());
    EXPECT_EQ(offer.ProgressBars()[0].value, 50);
}

TEST_F(Happenings, TheYearlyOfferComesOnlyToYoungAdultsWithoutABusiness)
{
    struct Case {
        int age;
        bool business;
        bool offered;
    };
    const std::vector<Case> cases = {
        {15, false, false}, {16, false, true}, {29, false, true}, {30, false, false}, {20, true, false}};
    for (const Case& test : cases) {
        GivenLife(test.age);
        int offers = 0;
        for (int year = 0; year < 400; ++year) {
            // Other checks of the year may change the occupation, so it is set again each time.
            const auto occupation = Player()->CharacterOccupationData();
            occupation->SetIsBusinessActive(test.business);
            QueuesDispatcher::ClearMainPopupQueue();
            PopupQuestionService().ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups();
            offers += HappeningOffersQueued();
        }
        EXPECT_EQ(offers > 0, test.offered) << test.age << " " << test.business << " " << offers;
    }
}

TEST_F(Happenings, AStreetPerformanceWonPaysOnceAndEndsBackOnTheMainScreen)
{
    const int64_t before = Bank();
    Play(StreetPerformanceChallenge);
    ASSERT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::CityGeneralPrototypeScene);
    ASSERT_NE(engine::World::Find<CityHappeningManager>(), nullptr);
    EXPECT_TRUE(CityHappeningManager::IsHappeningIsInProgress());
    EXPECT_TRUE(test::Shows("Reward:"));
    EXPECT_TRUE(test::Shows("$700"));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Hip Hop Dance"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Hip Hop Dance It Is Then"));
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(11);
    EXPECT_FALSE(test::Shows("Success")) << "the crowd takes twelve seconds";
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("Well done! You just finished this happening."));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(2);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    EXPECT_FALSE(CityHappeningManager::IsHappeningIsInProgress());
    EXPECT_EQ(Bank(), before + 700);
    EXPECT_EQ(Player()->EventHappenings().size(), 1u);

    // Played again from the yearly offer: no intro, and the win pays nothing more.
    Play(StreetPerformanceChallenge, true);
    EXPECT_FALSE(test::Shows("Good luck!"));
    EXPECT_TRUE(test::Shows("Challenge"));
    ASSERT_TRUE(test::TapText("Chicken Dance"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(12.5f);
    EXPECT_TRUE(test::Shows("Success"));
    EXPECT_FALSE(test::Shows("Reward:"));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(2);
    EXPECT_EQ(Bank(), before + 700);
    EXPECT_EQ(Player()->EventHappenings().size(), 1u);
}

// The dancers' dare joins the main queue: a popup already waiting there is answered first.
TEST_F(Happenings, TheStreetPerformersDareWaitsItsTurnInTheQueue)
{
    HappeningOfferReach::Accept(CityHappeningListModel::DefinitionOf(StreetPerformanceChallenge).MakeRecord());
    test::StepSeconds(1);
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create(
        {.type = PopupType::SimplePopup, .title = "A Busker's Note", .text = "Someone left a note by the speakers."},
        {{.label = "Read it"}}));
    test::StepSeconds(3);
    EXPECT_TRUE(test::Shows("A Busker's Note"));
    EXPECT_FALSE(test::Shows("You are being challenged to show your best moves!"));
    ASSERT_TRUE(test::TapText("Read it"));
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("You are being challenged to show your best moves!"));
}

// Each scenario is made by a constructor of its own from the scene's parts in the manager's order; the road crossing
// and the bullies take no counter's panel, and the others take it last.
template <class Scenario, class... More>
constexpr bool IsMadeFrom =
    std::is_constructible_v<Scenario, engine::Component*, Ref<Happening>, Handle<engine::Object>,
                            std::optional<CityHappeningScenarioSO>, Handle<PlayerCharacter>, std::string,
                            Handle<HUDScript>, engine::Widget, Handle<DisplayOtherCharacterToInteractWith>, More...>;
static_assert(IsMadeFrom<CH_WalkElderlyAcrossTheRoad> && !IsMadeFrom<CH_WalkElderlyAcrossTheRoad, engine::Widget>);
static_assert(IsMadeFrom<CH_RunAwayFromBullies> && !IsMadeFrom<CH_RunAwayFromBullies, engine::Widget>);
static_assert(IsMadeFrom<CH_CityParkCleanUp, engine::Widget> && !IsMadeFrom<CH_CityParkCleanUp>);
static_assert(IsMadeFrom<CH_LostPetSearch, engine::Widget> && IsMadeFrom<CH_CitywideScavengerHunt, engine::Widget>);
static_assert(IsMadeFrom<CH_StreetPerformanceChallenge, engine::Widget> &&
              IsMadeFrom<CH_CarDragRacing, engine::Widget>);
static_assert(IsMadeFrom<CH_BankHeist, engine::Widget> && !IsMadeFrom<CH_BankHeist>);

// A happening with nothing of its own, for the toolkit that no scenario calls.
class BareHappening : public CityHappening {
public:
    BareHappening() = default;

private:
    void InitializeHappening() override {}
    Routine StartHappening() override { co_return; }
    void FinishHappening(bool) override {}
    bool GetStatusHappening() override { return true; }
    void DeinitializeHappening() override {}
    Routine MainScenarioHappening() override { co_return; }
};

// The candidates go through the avatar queue, which is photographed at once, each a new face; and the life is saved
// with what it held at the call.
TEST_F(Happenings, EmployeeCandidatesAreQueuedForTheirPortraitsAndTheLifeIsSavedWithThem)
{
    BareHappening happening;
    int made = 0;
    engine::SetLogSink([&made](std::string_view line) { made += line.starts_with("Creating visual avatar: "); });
    for (int round = 0; round < 12; ++round) {
        made = 0;
        Player()->CharacterFinancesData()->SetBankBalance(1000 + round);
        happening.GenerateCharactersVisualsAvatarsForEmployeesCandidates(2, 5, BusinessEmployeeType::Cashier);
        EXPECT_GE(made, 2);
        EXPECT_LT(made, 5);
        EXPECT_TRUE(QueuesDispatcher::GetCharactersVisualQueue().empty());
        // What the life held at the call is what its file holds by the end of the frame.
        test::StepFrames(CharacterService::FramesBeforeSave);
        engine::SaveStore::Flush();
        Ref<MainCharacter> saved;
        engine::SaveStore::TryLoad(SharedConstants::SavedKeyString::MainCharacterKey, saved);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->CharacterFinancesData()->BankBalance(), 1000 + round);
    }
    engine::SetLogSink({});
}

// Counts the story lines written while it lives.
struct StoryLines {
    StoryLines()
    {
        MainStoryDataService::OnLineAdded.Subscribe(
            listening, [this](const Ref<StorylineLogsData>& line) { texts.push_back(line->Text()); });
    }
    int Count(std::string_view text) const { return static_cast<int>(std::ranges::count(texts, text)); }

    std::vector<std::string> texts;
    engine::Lifetime listening;
};

// Only the first ending of a happening counts: an eleventh piece of litter or a walk into the exit afterwards shows
// no second success, writes no second line and pays once.
TEST_F(Happenings, AParkCleanUpEndsOnceOnItsTenthPickUp)
{
    const int64_t before = Bank();
    Play(CityParkCleanUp);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    const StoryLines story;
    for (int piece = 1; piece <= 9; ++piece)
        PlayerBaseCharacterState::OnPlayerPickedUpItem.Raise();
    test::StepSeconds(0.2f);
    EXPECT_TRUE(test::Shows("9/10"));
    EXPECT_FALSE(test::Shows("Success"));
    PlayerBaseCharacterState::OnPlayerPickedUpItem.Raise();
    PlayerBaseCharacterState::OnPlayerPickedUpItem.Raise();
    Outlaw::AreaSceneTransition::OnExitTriggered.Raise();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Success"));
    EXPECT_EQ(story.Count("I finished city park clean up happening."), 1);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(2);
    EXPECT_FALSE(test::Shows("Success")) << "no second success popup waits";
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    EXPECT_EQ(Bank(), before + 500);
}

// The lost pet's counter reads "DONE" whenever the pet is picked up, even when the exit has already ended the search;
// the one success popup stays the only one.
TEST_F(Happenings, TheLostPetFoundAfterTheExitStillReadsDone)
{
    Play(LostPetSearch);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("0/1"));
    const StoryLines story;
    Outlaw::AreaSceneTransition::OnExitTriggered.Raise();
    test::StepSeconds(0.2f);
    ASSERT_TRUE(test::Shows("Success"));
    const auto* view = engine::World::Find<MainPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_THAT(view->GetMainPopupData()->Answer(0).stats, testing::ElementsAre(5, 0, 0, 0, 0));
    PlayerBaseCharacterState::OnPlayerPickedUpItem.Raise();
    test::StepSeconds(0.2f);
    // The counter stands behind the popup.
    std::vector<std::string> texts;
    for (const engine::ShownText& shown : engine::Inspector::Texts(engine::Inspector::Scope::Everything))
        texts.push_back(shown.text);
    EXPECT_THAT(texts, testing::Contains("DONE"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("0/1")));
    EXPECT_EQ(story.Count("I finished lost pet search happening."), 1);
}

// Caught by the bullies: the failure comes three seconds after the death, makes the five stat changes every popup of
// the game writes, and its answer takes the 300 even from an account that holds less.
TEST_F(Happenings, CaughtByTheBulliesTheLossComesLaterAndCostsTheirPrice)
{
    const auto finances = Player()->CharacterFinancesData();
    finances->DecreaseBankBalance(finances->BankBalance() - 100);
    Play(RunAwayFromBullies);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    PlayerBaseCharacterState::OnPlayerIsDead.Raise();
    test::StepSeconds(2.8f);
    EXPECT_FALSE(test::Shows("Failure"));
    test::StepSeconds(0.4f);
    ASSERT_TRUE(test::Shows("They caught you and took $300 from you."));
    const auto* view = engine::World::Find<MainPopupView>();
    ASSERT_NE(view, nullptr);
    const Ref<MainPopup>& failure = view->GetMainPopupData();
    EXPECT_EQ(failure->MainTitle(), "Failure");
    EXPECT_THAT(failure->Answer(0).stats, testing::ElementsAre(5, 0, 0, 0, 0));
    failure->ExecuteActionButton(0);
    EXPECT_EQ(Bank(), -200);
}

// A second car hit is the same accident: one failure, and losing changes nothing.
TEST_F(Happenings, ACrossingHitTwiceFailsOnceAndCostsNothing)
{
    const int64_t before = Bank();
    Play(WalkElderlyAcrossTheRoad);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    const StoryLines story;
    Car::CarBumperZone::OnBumperHitTriggered.Raise();
    test::StepSeconds(1);
    // The stranger's own overhead bubble says so, in red beside the dead face.
    const auto& strangers = engine::World::Find<CityHappeningManager>()->CurrentHappening()->NPCs();
    ASSERT_EQ(strangers.size(), 1u);
    ASSERT_TRUE(strangers[0]);
    const auto bubble = strangers[0]->SpeechBubble().Shows();
    EXPECT_TRUE(strangers[0]->SpeechBubble().IsShown());
    EXPECT_EQ(bubble.text, "Fail");
    EXPECT_EQ(bubble.icon, "Icons/QuestionIcons/044-dead-1");
    EXPECT_TRUE(bubble.badgeColor == (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(bubble.isIconBesideBadge);
    Car::CarBumperZone::OnBumperHitTriggered.Raise();
    Outlaw::AreaSceneTransition::OnExitTriggered.Raise();
    test::StepSeconds(1.5f);
    EXPECT_FALSE(test::Shows("You didn't help a stranger in need to cross the road.")) << "three seconds after";
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("You didn't help a stranger in need to cross the road."));
    EXPECT_FALSE(test::Shows("Success"));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(2);
    EXPECT_FALSE(test::Shows("Failure"));
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    EXPECT_EQ(Bank(), before);
    EXPECT_TRUE(Player()->EventHappenings().empty());
    EXPECT_TRUE(story.texts.empty());
}

// While the intro waits, the town goes on around the crossing: its traffic turns at both ends of the stretch and its
// passers-by wander over the road. The crossing's cars keep to their lanes through all of it, so no car leaves the
// road to hit the stranger waiting on the kerb or the player who has not yet set off.
TEST_F(Happenings, TheCrossingsCarsKeepToTheirLanesWhateverTheTownDoes)
{
    Play(WalkElderlyAcrossTheRoad);
    ASSERT_TRUE(test::Shows("Help Crossing The Road"));
    int hits = 0;
    const engine::Lifetime listening;
    Car::CarBumperZone::OnBumperHitTriggered.Subscribe(listening, [&] { ++hits; });
    int carsSeen = 0;
    float worstDrift = 0;
    for (int step = 0; step < 900; ++step) {
        test::StepSeconds(0.1f);
        for (engine::Object* car : engine::World::FindAllByTag("Car")) {
            if (car->Name() != "CrossingCar" || !car->IsActiveInScene() || !car->Parent())
                continue;
            ++carsSeen;
            const engine::Vec3 lane = car->Parent()->Forward();
            const engine::Vec3 off = car->Position() - car->Parent()->Position();
            worstDrift = std::max(worstDrift, glm::length(off - lane * glm::dot(off, lane)));
        }
    }
    EXPECT_GT(carsSeen, 0);
    EXPECT_LT(worstDrift, 0.3f) << "metres off its lane";
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(test::Shows("Failure"));
}

// A crossing lost before the stranger is reached stays lost: the walk up to him stops, and his plea for help never
// comes to take the tap meant for the failure's "Ok".
TEST_F(Happenings, ACrossingLostOnTheWayToTheStrangerAsksNothingMore)
{
    Play(WalkElderlyAcrossTheRoad);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(1.2f);
    Car::CarBumperZone::OnBumperHitTriggered.Raise();
    for (int second = 0; second < 12; ++second) {
        test::StepSeconds(1);
        EXPECT_FALSE(test::Shows("Person Is Stuck")) << second << " s after the hit";
    }
    ASSERT_TRUE(test::Shows("You didn't help a stranger in need to cross the road."));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(2);
    EXPECT_FALSE(test::Shows("Thank you"));
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
}

// "Get lost!" sets the bullies off: each shows its anger for a moment, and then the chase it broke into goes on.
TEST_F(Happenings, TheBulliesStandAngryAMomentAndThenChase)
{
    Play(RunAwayFromBullies);
    ASSERT_TRUE(test::TapText("Ok"));
    for (int wait = 0; wait < 40 && !test::Shows("Hey fool! What are you doing here?"); ++wait)
        test::StepSeconds(0.25f);
    ASSERT_TRUE(test::Shows("Hey fool! What are you doing here?"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Answer0"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(3);
    ASSERT_TRUE(test::TapText("Get lost!"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(0.5f);
    std::vector<NpcCharacterStateMachine*> bullies;
    for (NPCCharacter* npc : engine::World::FindAll<NPCCharacter>())
        if (auto* machine = dynamic_cast<NpcCharacterStateMachine*>(npc->CharacterStateMachine.Get()))
            bullies.push_back(machine);
    ASSERT_EQ(bullies.size(), 3u);
    for (const NpcCharacterStateMachine* bully : bullies)
        EXPECT_EQ(bully->State(), NPCStateType::BodyGesturing);
    test::StepSeconds(3);
    for (const NpcCharacterStateMachine* bully : bullies)
        EXPECT_TRUE(
            engine::IsOneOf(bully->State(), {NPCStateType::Chasing, NPCStateType::Aiming, NPCStateType::Attacking}))
            << static_cast<int>(bully->State());
}

// The bullies are strangers of the life's own country met once: each is tagged and named for its record, dressed for
// its age, and leaves no look on disk.
TEST_F(Happenings, TheBulliesAreDressedStrangersWhoLeaveNoLookBehind)
{
    Play(RunAwayFromBullies);
    EXPECT_TRUE(test::Shows("Good luck!"));
    const CityHappening* happening = engine::World::Find<CityHappeningManager>()->CurrentHappening();
    ASSERT_NE(happening, nullptr);
    ASSERT_EQ(happening->NPCs().size(), 3u);
    for (const Handle<NPCCharacter>& npc : happening->NPCs()) {
        ASSERT_TRUE(npc);
        EXPECT_EQ(npc->Owner().Tag(), "CharacterNPC");
        EXPECT_EQ(npc->NpcType, NPCType::Common);
        ASSERT_TRUE(npc->CharacterData);
        EXPECT_EQ(npc->CharacterData->Gender(), GenderType::Male);
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(npc->CharacterData->IdentityString()))
            << npc->CharacterData->FirstName();
    }
}

// The stranger at the crossing is seen close up while asking for help, and let go once the answer is given.
TEST_F(Happenings, TheStrangerWhoAsksForHelpIsSeenCloseUpUntilAnswered)
{
    Play(WalkElderlyAcrossTheRoad, true);
    for (int second = 0; second < 20 && !test::Shows("Person Is Stuck"); ++second)
        test::StepSeconds(1);
    ASSERT_TRUE(test::Shows("Person Is Stuck"));
    // Reached, the stranger is outlined in the figure's own colour; green comes only once they follow.
    const auto& strangers = engine::World::Find<CityHappeningManager>()->CurrentHappening()->NPCs();
    ASSERT_EQ(strangers.size(), 1u);
    ASSERT_TRUE(strangers[0] && strangers[0]->Customization);
    EXPECT_TRUE(strangers[0]->Customization->IsOutlined());
    EXPECT_EQ(strangers[0]->Customization->OutlineColor(), (engine::Color{1, 1, 1}));
    const DisplayOtherCharacterToInteractWith* closeUp = DisplayOtherCharacterToInteractWith::Instance();
    ASSERT_NE(closeUp, nullptr);
    ASSERT_TRUE(closeUp->Shown());
    EXPECT_EQ(closeUp->Shown()->RelationType(), RelationshipType::Stranger);
    const MainPopupView* dialogue = engine::World::Find<MainPopupView>();
    ASSERT_NE(dialogue, nullptr);
    // The dialogue's frame loads no portrait: the close-up draws in it, with the stranger seated in its booth.
    EXPECT_TRUE(dialogue->Root().GetFlag("closeUp"));
    EXPECT_EQ(dialogue->Root().GetText("icon"), "");
    EXPECT_TRUE(closeUp->GetCamera().ShownIn() == dialogue->Root().Find("CloseUp"));
    EXPECT_TRUE(closeUp->Sitter());

    bool answered = false;
    for (const char* agree : {"Yeah, sure", "Why not", "I can do that", "Ok", "Yes"})
        answered = answered || test::TapText(agree);
    ASSERT_TRUE(answered);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("I'm so happy that you can help"));
    ASSERT_TRUE(engine::Inspector::PressEscape());
    test::StepSeconds(0.5f);
    EXPECT_FALSE(closeUp->Shown());
}

// The drag race is driven: "Push Pedal" seats the player in the near lane's car, the other car sets off as the player
// is seated and brakes past the finish, and the player's car at the finish wins; the strip is not run on foot.
TEST_F(Happenings, TheDragRaceIsDrivenAndThePlayersCarAtTheFinishWins)
{
    const int64_t before = Bank();
    Play(CarDragRacing);
    auto* race = dynamic_cast<CH_CarDragRacing*>(engine::World::Find<CityHappeningManager>()->CurrentHappening());
    ASSERT_NE(race, nullptr);
    ASSERT_NE(race->PlayersCar(), nullptr);
    ASSERT_NE(race->OpponentsCar(), nullptr);
    engine::Object& mine = *race->PlayersCar();
    engine::Object& theirs = *race->OpponentsCar();
    EXPECT_LT(mine.Position().z, theirs.Position().z) << "the near lane is the player's";
    const float startX = theirs.Position().x;
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Push Pedal"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Green Light"));
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(1);
    EXPECT_EQ(mine.Tag(), "Player");
    EXPECT_NEAR(theirs.Position().x, startX, 0.5f) << "the opponent waits for the player to be seated";
    test::StepSeconds(5);
    ASSERT_TRUE(EnterOrExitCar::Instance()->IsDriving());
    ASSERT_TRUE(test::Shows("GAS"));
    EXPECT_GT(theirs.Position().x, startX + 3);
    EXPECT_FALSE(test::Shows("Success")) << "the player has not arrived";

    const auto gas = engine::Inspector::FindByName("GasBtn");
    ASSERT_TRUE(gas && gas->IsUsable());
    engine::Inspector::PressAt(gas->rect.Center());
    for (int second = 0; second < 20 && !test::Shows("Success"); ++second)
        test::StepSeconds(1);
    engine::Inspector::ReleaseAt(gas->rect.Center());
    ASSERT_TRUE(test::Shows("Well done! You just finished this happening."));
    test::StepSeconds(3);
    const float stopped = theirs.Position().x;
    test::StepSeconds(1);
    EXPECT_NEAR(theirs.Position().x, stopped, 1) << "the opponent brakes past the finish";
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(2);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    EXPECT_EQ(Bank(), before) << "the drag race pays nothing";
}

// Leaving the scene ends every handler: in the next visit each event reaches only the new happening.
// The heist sets three red attackers on the player and looks down from above while it is set up, as every happening
// does.
TEST_F(Happenings, TheBankHeistOpensOnThreeAttackersSeenFromAbove)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Play(BankHeist);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(
        std::ranges::count_if(
            lines, [](const std::string& line) { return line.starts_with("npc.OpponentsAnimationEventReceiver: "); }),
        3);
    EXPECT_TRUE(
        std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("_gridTopCamera: "); }));
    // While its intro is on screen, the view is the one from 17 above the player, looking down.
    const engine::Object* lens = engine::World::FindByTag("MainCamera");
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    ASSERT_TRUE(lens && player);
    const engine::Vec3 over = player->GetPlayerObject().Position();
    EXPECT_NEAR(lens->Position().y, 17, 0.01f);
    EXPECT_NEAR(lens->Position().x, over.x, 0.5f);
    EXPECT_NEAR(lens->Position().z, over.z, 0.5f);
    EXPECT_LT((lens->Rotation() * engine::Vec3(0, 0, 1)).y, -0.95f) << "it looks down";
}

TEST_F(Happenings, AHappeningLeftBehindHearsNothingMore)
{
    Play(CityParkCleanUp);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    Outlaw::AreaSceneTransition::OnExitTriggered.Raise();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(2);
    Play(LostPetSearch);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    const StoryLines story;
    PlayerBaseCharacterState::OnPlayerPickedUpItem.Raise();
    test::StepSeconds(0.5f);
    EXPECT_EQ(story.Count("I finished lost pet search happening."), 1);
    EXPECT_EQ(story.texts.size(), 1u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The manager hands out the camera that trails a car, and its two camera moves keep their times.
TEST_F(Happenings, TheManagersCameraMovesKeepTheirTimesAndTheCarCameraIsTheZoomCamerasRig)
{
    Play(CityParkCleanUp);
    auto* manager = engine::World::Find<CityHappeningManager>();
    ASSERT_NE(manager, nullptr);
    auto* zoom = engine::World::Find<ScrollZoom>();
    ASSERT_NE(zoom, nullptr);
    engine::Object* rig = manager->GetCarCameraObj();
    ASSERT_NE(rig, nullptr);
    auto* follow = rig->Get<engine::FollowCamera>();
    ASSERT_NE(follow, nullptr);

    zoom->ZoomInTemp(24);
    manager->StartRoutine(manager->SetCameraForTutorial());
    test::StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(zoom->CurrentScrollZoom(), 24);
    test::StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(zoom->CurrentScrollZoom(), 13);

    const PlayerCharacter& player = *engine::World::Find<PlayerCharacter>();
    ASSERT_TRUE(player.Customization);
    manager->StartRoutine(manager->DelaySet());
    test::StepSeconds(3.9f);
    EXPECT_NE(follow->target.Get(), &player.Customization->BoneObject(engine::Bone::Head));
    test::StepSeconds(0.2f);
    EXPECT_EQ(follow->target.Get(), &player.Customization->BoneObject(engine::Bone::Head));
    EXPECT_TRUE(follow->IsEnabled());
    test::StepSeconds(0.2f);
    EXPECT_FALSE(follow->IsEnabled());
    test::StepSeconds(0.2f);
    EXPECT_TRUE(follow->IsEnabled());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
