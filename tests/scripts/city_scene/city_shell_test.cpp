#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "engine/scene/input.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/business/records/building_office_data.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/crime_scenes/prison/prison_manager.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/taxi_mission_helper.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/components/building_hide.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/interaction/interaction_city_service.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/interaction_other_character_service.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/pedestrians/gang_turf.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/town/city_place.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/object_helpers.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/property/house/house_data_service.h"
#include "scripts/property/records/property_data.h"
#include "scripts/property/records/vehicles.h"
#include "scripts/property/vehicles/vehicle_interactions.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

#include <limits>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::World;
using Mode = CityGeneralSceneManager::ActiveSceneMode;
constexpr const char* City = SharedConstants::SceneNames::CityGeneralPrototypeScene;
constexpr const char* Main = SharedConstants::SceneNames::ViewMainScene;

// The cover that a scene change draws over everything, when one is shown.
engine::Canvas* Cover()
{
    for (engine::Canvas* canvas : engine::Canvas::Shown())
        if (canvas->Owner().Name().starts_with("LevelLoader"))
            return canvas;
    return nullptr;
}

class CityShell : public testing::Test {
protected:
    // The walking tutorial of the first visit has its own tests.
    void SetUp() override
    {
        GivenLife(20);
        Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    }

    // As a feature sends the player there: the mode first, then the load.
    static void Enter(Mode mode = Mode::City)
    {
        CityGeneralSceneManager::ActiveScene() = mode;
        World::LoadScene(City);
        test::StepSeconds(1.5f);
    }

    static void DismissHint()
    {
        if (test::Shows("Player Movement")) {
            ASSERT_TRUE(test::TapText("OK"));
        }
        test::StepSeconds(0.5f);
    }

    static HUDScript& Hud() { return *HUDScript::Instance(); }

    // A plain passer-by of the town, or none: people only, and not those who offer an errand, as the taxi at its rank
    // does too.
    static PedestrianScript* PlainPasserBy()
    {
        std::vector<PedestrianScript*> pedestrians = World::FindAll<PedestrianScript>();
        std::erase_if(pedestrians, [](const PedestrianScript* each) {
            return each->HasTalkTrigger() || !each->Owner().Get<NPCCharacter>();
        });
        return pedestrians.empty() ? nullptr : pedestrians.front();
    }

    // A tap on a building of the town, as the finger's ray would hand it over.
    static void TapBuilding(std::string_view name)
    {
        engine::Object* building = World::FindByName(name);
        ASSERT_NE(building, nullptr) << name;
        engine::RayHit hit;
        hit.collider = building->Get<engine::Collider>();
        hit.point = building->Position();
        World::Find<ItemInteraction>()->InteractWithItem(hit);
        test::StepSeconds(0.5f);
    }
};

TEST_F(CityShell, TheHudShowsWhoThePlayerIsAndTheHintComesOnlyOnTheFirstVisit)
{
    CharacterService::GET_MainCharacterData()->CharacterFinancesData()->SetBankBalance(1234567);
    Enter();
    EXPECT_EQ(World::SceneName(), City);
    EXPECT_TRUE(test::Shows("Player Movement"));
    DismissHint();
    EXPECT_EQ(HUDScript::Instance()->Find("Age").Text(), "20");
    EXPECT_TRUE(test::Shows("Age"));
    EXPECT_TRUE(test::Shows("$1,234,567"));
    EXPECT_FALSE(test::Shows("(Personal)"));

    World::LoadScene(Main);
    test::StepSeconds(1);
    Enter();
    EXPECT_FALSE(test::Shows("Player Movement"));
}

TEST_F(CityShell, TheHealthBarSaysTheStoredHealth)
{
    Enter();
    DismissHint();
    for (const int health : {19, 20, 39, 40}) {
        CharacterService::GET_MainCharacterData()->CharacterStatsData()->SetHealth(health);
        Hud().SetHealthBarValue(0.5f);
        EXPECT_TRUE(test::Shows(fmt::format("{}%", health))) << health;
        EXPECT_FLOAT_EQ(Hud().GetHealthBarValue(), 0.5f);
    }
    // The bar is red below a fifth, yellow below two fifths and green from there, in those very colours.
    for (const auto& [health, colour] :
         {std::pair{19, "#ff0000"}, std::pair{20, "#ffeb04"}, std::pair{39, "#ffeb04"}, std::pair{40, "#00ff00"}}) {
        CharacterService::GET_MainCharacterData()->CharacterStatsData()->SetHealth(health);
        Hud().SetHealthBarValue(health / 100.f);
        EXPECT_EQ(Hud().Find("Health").GetText("tint"), colour) << health;
    }
    // A blow that a fighter's swing lands tells the HUD, which reads the stored health anew.
    CharacterService::GET_MainCharacterData()->CharacterStatsData()->SetHealth(33);
    AnimationEventReceiver::OnDamagedHUD.Raise();
    EXPECT_TRUE(test::Shows("33%"));
    EXPECT_FLOAT_EQ(Hud().GetHealthBarValue(), 0.33f);
}

// The share button puts the picture it takes on the HUD's own share card; a capture that failed leaves the card as
// it was.
TEST_F(CityShell, TheShareButtonPutsItsPictureOnTheHudsShareCard)
{
    Enter();
    DismissHint();
    const engine::Widget card = Hud().Find("SharePicture");
    EXPECT_EQ(card.GetText("icon"), "");
    ASSERT_TRUE(test::Tap("ShareBtn"));
    test::StepFrames(3);
    EXPECT_EQ(card.GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
    Hud().ScreenshotCaptured("");
    EXPECT_EQ(card.GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

TEST_F(CityShell, TheMapPictureTogglesOnAndOff)
{
    Enter();
    EnterOrExitCar* cars = EnterOrExitCar::Instance();
    ASSERT_NE(cars, nullptr);
    const bool shown = Hud().Find("Minimap").IsVisible();
    cars->ShowMinimapScreenshot();
    EXPECT_EQ(Hud().Find("Minimap").IsVisible(), !shown);
    cars->ShowMinimapScreenshot();
    EXPECT_EQ(Hud().Find("Minimap").IsVisible(), shown);
}

TEST_F(CityShell, TheMapButtonsBlockLastsTwoSeconds)
{
    Enter();
    Hud().StartRoutine(Hud().BlockMinimapBtnTouches());
    EXPECT_TRUE(Hud().IsMinimapBtnBlocked());
    test::StepSeconds(1.9f);
    EXPECT_TRUE(Hud().IsMinimapBtnBlocked());
    test::StepSeconds(0.2f);
    EXPECT_FALSE(Hud().IsMinimapBtnBlocked());
}

// The town's ambient loop is one of its loops drawn at random, 0.3 s after it is asked for; a stop silences it 0.3 s
// after it is asked for.
TEST_F(CityShell, TheTownsAmbientLoopStartsAndStopsAFewTenthsAfterItIsAskedFor)
{
    Enter();
    const auto playing = [this] {
        return std::ranges::count_if(Hud().ambientSounds, [](const auto& object) {
            const auto* sound = object ? object->template Get<engine::AudioSource>() : nullptr;
            return sound && sound->IsPlaying();
        });
    };
    ASSERT_FALSE(Hud().ambientSounds.empty());
    Hud().StartRoutine(Hud().StopAmbientSound_City());
    test::StepSeconds(0.4f);
    ASSERT_EQ(playing(), 0);
    Hud().StartRoutine(Hud().StartAmbientSound_City());
    test::StepSeconds(0.2f);
    EXPECT_EQ(playing(), 0);
    test::StepSeconds(0.2f);
    EXPECT_EQ(playing(), 1);
    Hud().StartRoutine(Hud().StopAmbientSound_City());
    test::StepSeconds(0.2f);
    EXPECT_EQ(playing(), 1);
    test::StepSeconds(0.2f);
    EXPECT_EQ(playing(), 0);
}

// The mode switch's ambient wait is the mode manager's own: its routines stopped, the town's loop never starts.
TEST_F(CityShell, TheModeSwitchsAmbientWaitRunsOnTheModeManager)
{
    Enter();
    const auto playing = [this] {
        return std::ranges::count_if(Hud().ambientSounds, [](const auto& object) {
            const auto* sound = object ? object->template Get<engine::AudioSource>() : nullptr;
            return sound && sound->IsPlaying();
        });
    };
    CitySceneManager& manager = *CitySceneManager::Instance();
    manager.EnableMode(SceneMode::House, false);
    test::StepSeconds(0.4f);
    ASSERT_EQ(playing(), 0);
    manager.EnableMode(SceneMode::City, false);
    manager.StopAllRoutines();
    test::StepSeconds(0.4f);
    EXPECT_EQ(playing(), 0);
    manager.EnableMode(SceneMode::City, false);
    test::StepSeconds(0.4f);
    EXPECT_EQ(playing(), 1);
}

TEST_F(CityShell, LeavingAsksFirstAndYesIsBackOnTheMainScreenInAboutASecond)
{
    Enter();
    DismissHint();
    ASSERT_TRUE(test::Tap("CloseBtn"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Go To Main Story Screen"));
    ASSERT_TRUE(test::TapText("No"));
    test::StepSeconds(2);
    EXPECT_EQ(World::SceneName(), City);
    EXPECT_FALSE(test::Shows("Go To Main Story Screen"));

    ASSERT_TRUE(test::Tap("CloseBtn"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Yes"));
    // The main screen is built behind the cover, which stays whole until its second is over.
    test::StepSeconds(0.8f);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_FLOAT_EQ(Cover()->Alpha(), 1);
    test::StepSeconds(0.6f);
    EXPECT_EQ(World::SceneName(), Main);
    EXPECT_EQ(Cover(), nullptr);
}

TEST_F(CityShell, AModeTheSceneCannotShowSendsThePlayerBack)
{
    for (const Mode mode : {Mode::Main, Mode::RunAwayFromBullies, Mode::Business}) {
        Enter(mode);
        test::StepSeconds(1);
        EXPECT_EQ(World::SceneName(), Main) << engine::NameOf(mode);
    }
}

// The home is lit by day in about half of the visits and by the avatar light alone in the rest; the town, the prison
// and a happening switch the sun on at its strength. The town and the home hide the menu and design buttons, the
// prison shows its menu only.
TEST_F(CityShell, EachModeSetsTheSunAndTheMenuAndDesignButtonsItsOwnWay)
{
    const auto lights = [] {
        EXPECT_TRUE(World::FindByName("AvaLight"));
        const CityGeneralSceneManager* manager = CityGeneralSceneManager::Instance();
        return manager ? manager->SunLightObject().Get() : nullptr;
    };
    const auto buttons = [](bool menu, bool design, Mode mode) {
        EXPECT_EQ(Hud().Find("MenuBtn").IsVisible(), menu) << engine::NameOf(mode);
        EXPECT_EQ(Hud().Find("DesignBtn").IsVisible(), design) << engine::NameOf(mode);
    };
    int daylight = 0;
    constexpr int Visits = 12;
    for (int visit = 0; visit < Visits; ++visit) {
        ActiveSceneMode() = SceneMode::House;
        Enter(Mode::House);
        const engine::Object* sun = lights();
        ASSERT_TRUE(sun);
        daylight += sun->IsActive() ? 1 : 0;
        buttons(false, false, Mode::House);
    }
    EXPECT_GT(daylight, 0);
    EXPECT_LT(daylight, Visits);

    const auto crime = CharacterService::GET_MainCharacterData()->CharacterCrimeData();
    crime->SetIsInPrison(true);
    crime->SetPrisonCellNum(2);
    for (const auto& [mode, menu] :
         {std::pair{Mode::City, false}, std::pair{Mode::Prison, true}, std::pair{Mode::CityHappening, false}}) {
        ActiveSceneMode() = SceneMode::City;
        Enter(mode);
        const engine::Object* sun = lights();
        ASSERT_TRUE(sun);
        EXPECT_TRUE(sun->IsActive()) << engine::NameOf(mode);
        EXPECT_FLOAT_EQ(sun->Get<engine::Light>()->brightness, 0.6f) << engine::NameOf(mode);
        buttons(menu, false, mode);
    }
}

TEST_F(CityShell, ASecondVisitWithoutANewModeShowsTheModeOfTheFirst)
{
    Enter(Mode::City);
    World::LoadScene(Main);
    test::StepSeconds(1);
    World::LoadScene(City);
    test::StepSeconds(2);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), Mode::City);
    EXPECT_EQ(World::SceneName(), City);
}

TEST_F(CityShell, TheMapStopsTimeAndReturnStartsItAgainHoweverOftenTheModeChanged)
{
    Enter();
    DismissHint();
    CitySceneManager& manager = *CitySceneManager::Instance();
    manager.EnableMode(SceneMode::City, false);
    manager.EnableMode(SceneMode::House, false);
    manager.EnableMode(SceneMode::City, false);
    ASSERT_TRUE(test::Tap("MinimapBtn"));
    test::StepSeconds(0.3f);
    EXPECT_EQ(engine::Clock::TimeScale(), 0);
    EXPECT_TRUE(test::Shows("Paused"));
    EXPECT_FALSE(test::Tap("CloseBtn"));
    ASSERT_TRUE(test::Tap("ReturnBtn"));
    test::StepFrames();
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_FALSE(test::Shows("Paused"));
    EXPECT_TRUE(test::Tap("CloseBtn"));

    // A Return within the moment that the view takes to settle.
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("No"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("MinimapBtn"));
    test::StepFrames();
    ASSERT_TRUE(test::Tap("ReturnBtn"));
    test::StepSeconds(0.5f);
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
}

// At the wheel the map is the car's: it is centred on the car, the pedals, speed and horn leave it and its Return
// button free, and come back with the drive, the wardrobe and the action button still off.
TEST_F(CityShell, TheMapAtTheWheelIsCentredOnTheCarAndClearOfThePedals)
{
    const auto car = New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", "Car3_tovrenna");
    CharacterService::GET_MainCharacterData()->CharacterPropertyData()->AddToCarsDataList(car);
    Globals().HOUSE_CAR_PREFAB_NAME = "Car3_tovrenna";
    Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
    Enter();
    DismissHint();
    const engine::Object& driven = *World::Find<EnterOrExitCar>()->Car();
    ASSERT_TRUE(test::Shows("GAS"));
    CitySceneManager::Instance()->EnableMode(SceneMode::City, false);
    ASSERT_TRUE(test::Tap("MinimapBtn"));
    test::StepSeconds(0.3f);
    EXPECT_TRUE(test::Shows("Paused"));
    for (const char* control : {"GAS", "REVERSE", "0mph"})
        EXPECT_FALSE(test::Shows(control)) << control;
    const engine::Vec3 centre = World::FindByName("CenterPlayerPosition")->Position();
    EXPECT_LT(
        glm::distance(engine::Vec3(centre.x, 0, centre.z), engine::Vec3(driven.Position().x, 0, driven.Position().z)),
        1);
    ASSERT_TRUE(test::Tap("ReturnBtn"));
    test::StepFrames();
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_TRUE(test::Shows("GAS"));
    EXPECT_TRUE(test::Shows("REVERSE"));
    EXPECT_FALSE(Hud().Find("InventoryBtn").IsVisible()) << "the wardrobe stays off at the wheel";
    EXPECT_FALSE(Hud().Find("InteractBtn").IsVisible());
}

// Stepping up to a car makes the player its driver at once: the wardrobe, the action and the fight buttons go as the
// walk to the door begins, and a police car's siren is at hand; the way out comes once the player sits.
TEST_F(CityShell, TheWalkToACarPutsAwayTheWalkersButtonsAtOnce)
{
    Enter();
    DismissHint();
    auto& combat = *CombatModeManager::Instance();
    combat.fistFightBtn.SetVisible(true);
    const engine::Vec3 at = World::Find<PlayerCharacter>()->Owner().Position() + engine::Vec3(4, 0, 0);
    engine::Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, at, 0);
    SetCarDriven(car, true);
    auto& cars = *EnterOrExitCar::Instance();
    cars.EnterTheCar(car);
    test::StepFrames();
    const engine::Canvas& controls = *cars.Owner().GetInChildren<engine::Canvas>();
    EXPECT_FALSE(Hud().Find("InventoryBtn").IsVisible());
    EXPECT_FALSE(Hud().Find("InteractBtn").IsVisible());
    EXPECT_FALSE(combat.fistFightBtn.IsVisible());
    EXPECT_TRUE(controls.Find("PoliceSirenBtn").IsVisible());
    EXPECT_FALSE(controls.Find("ExitCarBtn").IsVisible()) << "not before the player sits";
    test::StepSeconds(5);
    EXPECT_TRUE(controls.Find("ExitCarBtn").IsVisible());
    EXPECT_TRUE(controls.Find("PoliceSirenBtn").IsVisible());
}

// A button hidden for a while, as the map while the guide leads or the wardrobe at the wheel, leaves its place empty:
// the others stay where a finger has learnt them.
TEST_F(CityShell, TheSideButtonsKeepTheirPlacesWhileOneIsHidden)
{
    Enter();
    DismissHint();
    const char* buttons[] = {"CloseBtn", "MinimapBtn", "InventoryBtn", "ShareBtn", "JoystickBtn"};
    const auto places = [&] {
        std::map<std::string, float> tops;
        for (const char* button : buttons)
            if (const auto control = engine::Inspector::FindByName(button);
                control && control->reach != engine::Control::Reach::Hidden)
                tops[button] = control->rect.y;
        return tops;
    };
    const std::map<std::string, float> before = places();
    ASSERT_EQ(before.size(), std::size(buttons));
    for (const char* hidden : {"MinimapBtn", "InventoryBtn"}) {
        SCOPED_TRACE(hidden);
        HUDScript::Instance()->Find(hidden).SetVisible(false);
        test::StepFrames(2);
        std::map<std::string, float> expected = before;
        expected.erase(hidden);
        EXPECT_EQ(places(), expected);
        HUDScript::Instance()->Find(hidden).SetVisible(true);
        test::StepFrames(2);
    }
}

// The player card shows what is in the hand: nothing until the hands are set up, then the saved item, and after that
// each item equipped by its own icon alone; an empty hand, equipped or put away, shows none.
TEST_F(CityShell, TheCardShowsTheHeldItemAloneAndNoneForAnEmptyHand)
{
    using enum ItemInHandType;
    const auto inventory = CharacterService::GET_MainCharacterData()->CharacterInventoryData();
    inventory->SetItemInHand(RifleAk47);
    CityGeneralSceneManager::ActiveScene() = Mode::City;
    World::LoadScene(City);
    test::StepFrames(3);
    const std::pair<ItemInHandType, const char*> icons[] = {
        {Hand, "ItemHand"}, {PistolGlock, "ItemPistol"}, {RifleAk47, "ItemAk47"}, {RifleM4, "ItemM4"}};
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& [item, name] : icons)
            if (Hud().Find(name).IsVisible())
                names.emplace_back(name);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(shown(), Names{});
    test::StepSeconds(1.5f);
    DismissHint();
    EXPECT_EQ(shown(), Names{"ItemAk47"});

    auto& hands = *World::Find<EquippedItemInHandManager>();
    for (const auto& [item, name] : icons) {
        hands.EquipWeapon(item);
        EXPECT_EQ(shown(), Names{name}) << name;
        EXPECT_EQ(inventory->ItemInHand(), item);
    }
    hands.EquipWeapon(Nothing);
    EXPECT_EQ(shown(), Names{});
    hands.EquipWeapon(PistolGlock);
    hands.UnequipWeapon();
    EXPECT_EQ(shown(), Names{});
    EXPECT_EQ(inventory->ItemInHand(), Nothing);
}

TEST_F(CityShell, EachKindOfBuildingAnswersATap)
{
    Enter();
    DismissHint();
    const std::pair<const char*, const char*> cases[] = {
        {"Clothes Shop Building", "Do you want to go shopping for clothes?"},
        {"Car Store Building", "Do you want to go shopping for cars?"},
        {"Doctor Building", "Do you want to visit a doctor?"},
        {"Bank Building", "Do you want to visit the bank?"},
        // A tap that meets the awning or the porch before the front is a tap on the building.
        {"Clothes Shop Building Awning", "Do you want to go shopping for clothes?"},
        {"Bank Building Portico", "Do you want to visit the bank?"},
        {"School Building", "This facility is closed for quarantine."},
        {"House_101", "House: 101"},
        {"Flats_6_10 Building", "Flats: 6, 7, 8, 9, 10,"},
        {"Office Building", "This is a private property."},
    };
    for (const auto& [building, text] : cases) {
        TapBuilding(building);
        EXPECT_TRUE(test::Shows(text)) << building;
        engine::Inspector::PressEscape();
        if (test::Shows("No"))
            test::TapText("No");
        if (test::Shows("OK"))
            test::TapText("OK");
        test::StepSeconds(0.5f);
    }
}

// The places whose lists have no screen yet only light up, so that no empty screen opens; asked directly, they still
// put their question.
TEST_F(CityShell, APlaceWithoutAScreenOnlyLightsUpWhenTapped)
{
    Enter();
    DismissHint();
    for (const char* building : {"Gym Building", "Library Building", "Pub Building", "Night Club Building"}) {
        TapBuilding(building);
        EXPECT_FALSE(ConfirmDialogUI::IsAsking()) << building;
    }
    // The light is a short green outline, after which the building looks as before.
    engine::Object& gym = *World::FindByName("Gym Building");
    auto* model = gym.Get<engine::MeshRenderer>();
    ASSERT_NE(model, nullptr);
    const std::optional<engine::Outline> before = model->outline;
    engine::RayHit hit;
    hit.collider = gym.Get<engine::Collider>();
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    ASSERT_TRUE(model->outline);
    EXPECT_EQ(model->outline->color, (engine::Color{0, 1, 0, 1}));
    test::StepSeconds(0.3f);
    ASSERT_EQ(model->outline.has_value(), before.has_value());
    if (before) {
        EXPECT_EQ(model->outline->color, before->color);
    }
    InteractionCityService().InteractWith_Gym(World::Find<ItemInteraction>()->Owner());
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Do you want to visit the gym?"));
    ASSERT_TRUE(test::TapText("No"));
}

// Going into a house one owns from the town builds that house, of its own type, in the running scene, and its
// furniture is kept under its own number; each entry reads the house anew.
TEST_F(CityShell, EnteringAnOwnedHouseFromTheTownBuildsThatHouse)
{
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(12);
    life->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName("House_1");
    auto owned = New<HouseData>();
    owned->SetHouseNumber(101);
    owned->SetSceneName("House_5");
    life->CharacterPropertyData()->AddToHousesDataList(owned);
    Enter();
    DismissHint();
    // The town is put away inside the house, so the second house is taken in hand before.
    const Handle<engine::Object> secondHouse = World::FindByName("House_102");
    ASSERT_TRUE(secondHouse);
    TapBuilding("House_101");
    ASSERT_TRUE(test::Shows("Do you want to enter your property?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1.5f);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), Mode::House);
    EXPECT_EQ(HousesSpawnsManager::houseType(), HouseType::House_5);
    ASSERT_NE(World::Find<HousesSpawnsManager>()->House(), nullptr);
    EXPECT_EQ(World::Find<HousesSpawnsManager>()->House()->Name(), "House_5");
    EXPECT_EQ(HouseDataService::ShownHouseNumber(), std::optional<int>(101));
    EXPECT_FALSE(Globals().CURRENT_VIEWED_HOUSE_DATA);
    EXPECT_TRUE(test::Shows("House #101"));

    // Another house of another type, entered in the same running scene, is that house and not the first again.
    auto second = New<HouseData>();
    second->SetHouseNumber(102);
    second->SetSceneName("House_7");
    life->CharacterPropertyData()->AddToHousesDataList(second);
    engine::RayHit hit;
    hit.collider = secondHouse->Get<engine::Collider>();
    hit.point = secondHouse->Position();
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to enter your property?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1.5f);
    EXPECT_EQ(HousesSpawnsManager::houseType(), HouseType::House_7);
    ASSERT_NE(World::Find<HousesSpawnsManager>()->House(), nullptr);
    EXPECT_EQ(World::Find<HousesSpawnsManager>()->House()->Name(), "House_7");
    EXPECT_EQ(HouseDataService::ShownHouseNumber(), std::optional<int>(102));
    EXPECT_TRUE(test::Shows("House #102"));
}

// A car of the street asks to be driven and glows for a moment while it asks; a chasing police car does neither.
TEST_F(CityShell, ATappedCarAsksToBeDrivenAndGlowsForAMoment)
{
    Enter();
    DismissHint();
    engine::Object* car = nullptr;
    for (engine::Object* each : World::FindAllByTag("DriveableCar"))
        if (!engine::Contains(each->Name(), "Police") && !each->Get<engine::QuestGiver>())
            car = each;
    ASSERT_NE(car, nullptr);
    const auto glows = [car] {
        for (const engine::MeshRenderer* model : car->GetAllInChildren<engine::MeshRenderer>())
            if (model->outline)
                return true;
        return false;
    };
    ASSERT_FALSE(glows());
    engine::RayHit hit;
    hit.collider = car->GetInChildren<engine::Collider>();
    ASSERT_NE(hit.collider, nullptr);
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    EXPECT_TRUE(glows());
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Do you want to drive this car?"));
    test::StepSeconds(0.5f);
    EXPECT_FALSE(glows());
    ASSERT_TRUE(test::TapText("No"));
}

// A car the player gets into is let go a second and a half later, even when something held it still meanwhile; and the
// taps listen for the taxi errand's "StartCar" only while they listen at all.
TEST_F(CityShell, AnEnteredCarRollsFreeOnceSettledAndTheTapsHearStartCarWhileListening)
{
    Enter();
    DismissHint();
    engine::Object* car = nullptr;
    for (engine::Object* each : World::FindAllByTag("DriveableCar"))
        if (!engine::Contains(each->Name(), "Police") && !each->Get<engine::QuestGiver>())
            car = each;
    ASSERT_NE(car, nullptr);
    engine::RigidBody& body = *car->Get<engine::RigidBody>();
    ItemInteraction& taps = *World::Find<ItemInteraction>();
    taps.GetInsideCar(*car, false, false);
    body.SetKinematic(true);
    test::StepSeconds(1.2f);
    EXPECT_TRUE(body.IsKinematic());
    test::StepSeconds(0.5f);
    EXPECT_FALSE(body.IsKinematic());

    body.SetKinematic(true);
    taps.UnregisterWithMessageSystem();
    engine::MessageBus::Send("StartCar", "StartCar");
    EXPECT_TRUE(body.IsKinematic());
    taps.RegisterWithMessageSystem();
    engine::MessageBus::Send("StartCar", "Other");
    EXPECT_TRUE(body.IsKinematic());
    engine::MessageBus::Send("StartCar", "StartCar");
    EXPECT_FALSE(body.IsKinematic());
}

// The own car driven from home: the player is at its wheel as the town starts, the car camera takes the picture again
// a moment later, the town's camera is cut behind the car half a second after that, and the stick is shown again once
// the drive is well under way.
TEST_F(CityShell, TheCarFromHomeIsFilmedAndSteeredOnTheHandOversTimes)
{
    const auto car = New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", "Car3_tovrenna");
    CharacterService::GET_MainCharacterData()->CharacterPropertyData()->AddToCarsDataList(car);
    Globals().HOUSE_CAR_PREFAB_NAME = "Car3_tovrenna";
    Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
    CityGeneralSceneManager::ActiveScene() = Mode::City;
    World::LoadScene(City);
    EnterOrExitCar* cars = nullptr;
    for (int frame = 0; frame < 120 && !(cars && cars->IsDriving()); ++frame) {
        test::StepFrames(1);
        cars = World::Find<EnterOrExitCar>();
    }
    ASSERT_TRUE(cars && cars->IsDriving());
    EXPECT_FALSE(Globals().IS_DRIVING_CAR_FROM_HOUSE);
    EXPECT_EQ(cars->Car()->Name(), "Car3_tovrenna");
    const auto* chase = World::FindByTag("FollowCamera")->Get<RVThirdPersonCarmera>();
    ASSERT_NE(chase, nullptr);
    test::StepSeconds(0.1f);
    EXPECT_TRUE(chase->IsEnabled());
    test::StepSeconds(0.2f);
    EXPECT_FALSE(chase->IsEnabled()) << "cut off once the car camera has taken over";
    test::StepSeconds(0.5f);
    EXPECT_TRUE(chase->IsEnabled());

    test::StepSeconds(1.7f);
    World::Find<JoystickHelper>()->EnableJoystick(false);
    ASSERT_FALSE(CitySceneManager::isJoystickShown);
    test::StepSeconds(2.7f);
    EXPECT_FALSE(CitySceneManager::isJoystickShown);
    test::StepSeconds(0.6f);
    EXPECT_TRUE(CitySceneManager::isJoystickShown);
}

// A car driven from its card in Assets is filmed from behind from the first picture of the town on, and stays so while
// it stands, as one driven from home is.
TEST_F(CityShell, TheCarDrivenFromItsAssetsCardIsFilmedFromBehindWhileItStands)
{
    World::LoadScene(Main);
    test::StepSeconds(2);
    const auto car = New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", "Car3_tovrenna");
    CharacterService::GET_MainCharacterData()->CharacterPropertyData()->AddToCarsDataList(car);
    InteractionCarService().ExecuteInteraction_DriveCar(car);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Yes"));
    while (World::SceneName() != City || Cover())
        test::StepFrames(1);
    const EnterOrExitCar* cars = World::Find<EnterOrExitCar>();
    ASSERT_TRUE(cars && cars->IsDriving());
    const engine::Object& driven = *cars->Car();
    const engine::Object& camera = *World::FindByTag("FollowCamera");
    for (int tenth = 0; tenth <= 60; ++tenth) {
        const engine::Vec3 seen = driven.Position() - camera.Position();
        const float fromBehind =
            std::remainder(glm::degrees(std::atan2(seen.x, seen.z)) - engine::YawOf(driven.Rotation()), 360.f);
        ASSERT_LT(std::abs(fromBehind), 10) << tenth * 0.1f << " s after the cover lifted";
        test::StepSeconds(0.1f);
    }
}

// A car that no house holds stands in street parking: it is taken out at the kerb of a street, facing along the lane,
// not on the pavement or the grass beside the player; the taxi of the rank waits at another kerb.
TEST_F(CityShell, ACarOfNoHouseIsTakenOutAtTheKerbOfAStreet)
{
    const auto car = New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", "Car3_tovrenna");
    CharacterService::GET_MainCharacterData()->CharacterPropertyData()->AddToCarsDataList(car);
    Globals().HOUSE_CAR_PREFAB_NAME = "Car3_tovrenna";
    Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
    Enter();
    const EnterOrExitCar* cars = World::Find<EnterOrExitCar>();
    ASSERT_TRUE(cars && cars->IsDriving());
    const engine::Object& parked = *cars->Car();
    const engine::Vec3 at(parked.Position().x, 0, parked.Position().z);
    float nearest = std::numeric_limits<float>::max();
    float alongness = 0;
    for (const TrafficCar* traffic : TrafficSystem::AllVehicles()) {
        const std::vector<engine::Vec3>& lane = traffic->Lane();
        for (size_t corner = 0; corner < lane.size(); ++corner) {
            const engine::Vec3 a = lane[corner], b = lane[(corner + 1) % lane.size()];
            const float t = std::clamp(glm::dot(at - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
            if (const float away = glm::distance(at, glm::mix(a, b, t)); away < nearest) {
                nearest = away;
                alongness = std::abs(glm::dot(parked.Forward(), engine::Normalized(b - a)));
            }
        }
    }
    EXPECT_LT(nearest, 5) << "metres from the nearest lane";
    EXPECT_GT(alongness, 0.95f);
    const engine::Object* marker = World::FindByName("car1");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(glm::distance(parked.Position(), marker->Position()), 0.5f)
        << "set down at the marker of a car of no house";
    // The taxi of the rank waits for its shift at another kerb.
    const engine::Object* rank = nullptr;
    for (const TaxiMissionHelper* helper : World::FindAll<TaxiMissionHelper>())
        if (!helper->IsPassenger())
            rank = &helper->Owner();
    ASSERT_NE(rank, nullptr);
    EXPECT_GT(glm::distance(rank->Position(), parked.Position()), 8);
    EXPECT_TRUE(rank->Get<engine::QuestGiver>());
}

// With both scene managers, a load in the bank heist's mode builds the one bank.
TEST_F(CityShell, ALoadInTheBankHeistsModeBuildsOneBank)
{
    BankRobberyManager::currentBankHeist().emplace("Crestmoor Savings", engine::Decimal(500000),
                                                   EmployeeMoraleType::Medium, SecurityLevelType::Low,
                                                   BankHeistPlanType::None);
    ActiveSceneMode() = SceneMode::BankHeist;
    Enter(Mode::BankHeist);
    test::StepSeconds(1);
    EXPECT_EQ(World::FindAll<BankRobberyLogic>().size(), 1u);
    EXPECT_EQ(World::FindAll<BankRobberyManager>().size(), 1u);
}

TEST_F(CityShell, APrisonLoadPutsTheInmateInTheirOwnCell)
{
    const auto crime = CharacterService::GET_MainCharacterData()->CharacterCrimeData();
    crime->SetIsInPrison(true);
    crime->SetPrisonCellNum(6);
    Enter(Mode::Prison);
    const PrisonManager* prison = World::Find<PrisonManager>();
    const PlayerCharacter* player = World::Find<PlayerCharacter>();
    ASSERT_TRUE(prison && player);
    const engine::Vec3 at = player->Owner().Position(), cell = prison->cells[5]->Position();
    EXPECT_LT(glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(cell.x, cell.z)), 0.5f);
}

// The second manager's way round the furniture editor: no wait for the Return button, and the stick only where the
// town counts it as shown.
TEST_F(CityShell, TheSecondManagersOfficeInterfaceSwitchesReturnAndStickAtOnce)
{
    Enter();
    DismissHint();
    CitySceneManager& manager = *CitySceneManager::Instance();
    const bool wasStickShown = CitySceneManager::isJoystickShown;
    manager.ToggleShowMainUIOffice(false);
    EXPECT_TRUE(Hud().Find("ReturnBtn").IsVisible());
    EXPECT_TRUE(Hud().Find("PausedLabel").IsVisible());
    EXPECT_FALSE(Hud().Find("PlayerCard").IsVisible());
    EXPECT_FALSE(Hud().Find("Joystick").IsVisible());
    for (const bool stick : {false, true}) {
        CitySceneManager::isJoystickShown = stick;
        manager.ToggleShowMainUIOffice(true);
        EXPECT_EQ(Hud().Find("Joystick").IsVisible(), stick);
        EXPECT_FALSE(Hud().Find("ReturnBtn").IsVisible()) << stick;
        EXPECT_FALSE(Hud().Find("PausedLabel").IsVisible()) << stick;
        EXPECT_TRUE(Hud().Find("PlayerCard").IsVisible()) << stick;
    }
    CitySceneManager::isJoystickShown = wasStickShown;
}

// The town's interface shown again takes the stick only where the town counts it as shown, whatever the stick was.
TEST_F(CityShell, TheSecondManagersTownInterfaceShowsTheStickOnlyWhereItCountsAsShown)
{
    Enter();
    DismissHint();
    CitySceneManager& manager = *CitySceneManager::Instance();
    const bool wasStickShown = CitySceneManager::isJoystickShown;
    for (const bool stick : {false, true}) {
        CitySceneManager::isJoystickShown = stick;
        Hud().Find("Joystick").SetVisible(!stick);
        manager.ToggleShowMainUICity(true);
        EXPECT_EQ(Hud().Find("Joystick").IsVisible(), stick);
        EXPECT_FALSE(Hud().Find("ReturnBtn").IsVisible()) << stick;
    }
    CitySceneManager::isJoystickShown = wasStickShown;
}

TEST_F(CityShell, ABuildingBetweenTheCameraAndThePlayerTurnsSeeThroughUntilThePlayerStepsOut)
{
    Enter();
    DismissHint();
    engine::Object& doctor = *World::FindByName("Doctor Building");
    auto& renderer = *doctor.Get<engine::MeshRenderer>();
    const engine::Material own = renderer.material;
    PlayerCharacter& player = *World::Find<PlayerCharacter>();
    const auto standAt = [&](engine::Vec3 place) {
        SceneCharacter::SpawnCharacterAtPosition(place, player.GetPlayerObject());
        test::StepSeconds(1.5f);
    };
    // Behind the doctor's, as the camera looks north over the town.
    standAt(doctor.Position() + engine::Vec3(0, 0, 5.5f));
    EXPECT_EQ(doctor.Layer(), SeeThroughLayer);
    EXPECT_LT(renderer.material.tint.a, 1);
    EXPECT_FALSE(renderer.material.castsShadows);

    standAt(doctor.Position() + engine::Vec3(0, 0, 16));
    EXPECT_EQ(doctor.Layer(), 0);
    EXPECT_EQ(renderer.material, own);
}

// A shop's awning and the bank's porch stand between the camera and a player under them, as the building does behind
// him: the building turns see-through there, and whole again once he steps out into the street.
TEST_F(CityShell, AnAwningOrAPorchOverThePlayerTurnsItsBuildingSeeThrough)
{
    Enter();
    DismissHint();
    PlayerCharacter& player = *World::Find<PlayerCharacter>();
    const std::pair<const char*, float> cases[] = {{"Coffee Shop Building", 0.5f}, {"Bank Building", 1.2f}};
    for (const auto& [name, outFromTheFront] : cases) {
        engine::Object& building = *World::FindByName(name);
        const float front = building.Get<engine::Collider>()->Shape().size.z / 2;
        const auto standAt = [&](float out) {
            SceneCharacter::SpawnCharacterAtPosition(building.ToWorld({0, 0, front + out}), player.GetPlayerObject());
            test::StepSeconds(1.5f);
        };
        standAt(outFromTheFront);
        EXPECT_TRUE(engine::NavSurface::SamplePosition(player.GetPlayerObject().Position(), 0.3f)) << name;
        EXPECT_EQ(building.Layer(), SeeThroughLayer) << name;
        EXPECT_LT(building.Get<engine::MeshRenderer>()->material.tint.a, 1) << name;
        standAt(6);
        EXPECT_EQ(building.Layer(), 0) << name;
    }
}

// The playground's slide tower is as tall as the player: behind it he is seen through it, and nobody walks into it.
TEST_F(CityShell, TheSlideTowerInTheParkTurnsSeeThroughAndStandsSolid)
{
    Enter();
    DismissHint();
    engine::Object& tower = *World::FindByName("PlaygroundPlace");
    ASSERT_TRUE(tower.Get<engine::Collider>());
    EXPECT_FALSE(tower.Get<engine::Collider>()->IsTrigger());
    PlayerCharacter& player = *World::Find<PlayerCharacter>();
    const auto standAt = [&](engine::Vec3 place) {
        SceneCharacter::SpawnCharacterAtPosition(place, player.GetPlayerObject());
        test::StepSeconds(1.5f);
    };
    standAt(tower.Position() + engine::Vec3(0, 0, 1.2f));
    EXPECT_EQ(tower.Layer(), SeeThroughLayer);
    EXPECT_LT(tower.Get<engine::MeshRenderer>()->material.tint.a, 1);
    standAt(tower.Position() + engine::Vec3(0, 0, -3));
    EXPECT_EQ(tower.Layer(), 0);
    EXPECT_FALSE(engine::NavSurface::SamplePosition(tower.Position(), 0.3f)) << "the tower's ground is not walkable";
}

// The trees are one instanced mesh: the one whose crown stands between the camera and the player is drawn apart,
// see-through, and goes back among the others once he steps out from behind it.
TEST_F(CityShell, ATreeBetweenTheCameraAndThePlayerTurnsSeeThroughUntilThePlayerStepsOut)
{
    Enter();
    DismissHint();
    auto& trees = *World::FindByName("TreeInstances")->Get<engine::MeshRenderer>();
    const size_t count = trees.instances->size();
    PlayerCharacter& player = *World::Find<PlayerCharacter>();
    const auto standAt = [&](engine::Vec3 place) {
        SceneCharacter::SpawnCharacterAtPosition(place, player.GetPlayerObject());
        test::StepSeconds(1.5f);
    };
    const auto seeThrough = [] {
        const engine::Object* copy = World::FindByName("TreeInstancesSeeThrough");
        return copy ? *copy->Get<engine::MeshRenderer>()->instances : std::vector<engine::MeshInstance>();
    };
    // Just north of the park's tree by the south path, as the camera looks north over the town.
    standAt({-3, 0, -14});
    ASSERT_EQ(seeThrough().size(), 1u);
    EXPECT_EQ(seeThrough()[0].position, engine::Vec3(-3, 0, -15));
    EXPECT_EQ(trees.instances->size(), count - 1);
    const engine::Material& look = World::FindByName("TreeInstancesSeeThrough")->Get<engine::MeshRenderer>()->material;
    EXPECT_LT(look.tint.a, 1);
    EXPECT_FALSE(look.castsShadows);

    standAt({0, 0, -9});
    EXPECT_TRUE(seeThrough().empty());
    EXPECT_EQ(trees.instances->size(), count);
}

// At the wheel the car is the player: a tree between the camera and the car turns see-through, as one before the
// figure on foot does.
TEST_F(CityShell, ATreeBetweenTheCameraAndTheCarBeingDrivenTurnsSeeThrough)
{
    const auto owned = New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", "Car3_tovrenna");
    CharacterService::GET_MainCharacterData()->CharacterPropertyData()->AddToCarsDataList(owned);
    Globals().HOUSE_CAR_PREFAB_NAME = "Car3_tovrenna";
    Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
    Enter();
    EnterOrExitCar* cars = World::Find<EnterOrExitCar>();
    ASSERT_TRUE(cars && cars->IsDriving());
    test::StepSeconds(2);
    const auto seeThrough = [] {
        const engine::Object* copy = World::FindByName("TreeInstancesSeeThrough");
        return copy ? *copy->Get<engine::MeshRenderer>()->instances : std::vector<engine::MeshInstance>();
    };
    // Facing north a little beyond the park's tree by the south path, with the camera behind the car.
    engine::Object& car = *cars->Car();
    car.SetRotation(engine::Euler(0, 0, 0));
    car.SetPosition({-3, 0.5f, -11});
    if (auto* body = car.Get<engine::RigidBody>())
        body->SetKinematic(true);
    test::StepSeconds(2);
    const std::vector<engine::MeshInstance> faded = seeThrough();
    EXPECT_TRUE(std::ranges::any_of(
        faded, [](const engine::MeshInstance& tree) { return tree.position == engine::Vec3(-3, 0, -15); }))
        << faded.size() << " faded";
}

// A marker over the town keeps clear of an errand's distance badge as it does of the buttons, while the badge shows.
TEST_F(CityShell, TheMarkersOverTheTownKeepClearOfTheErrandsBadge)
{
    Enter();
    DismissHint();
    const engine::Camera& camera = *World::FindByTag("MainCamera")->Get<engine::Camera>();
    const size_t before = camera.ControlsOverPicture().size();
    engine::Widget badge = HUDScript::Instance()->Find("IndicatorDistanceText");
    badge.SetText("Distance: 107m").SetVisible(true);
    test::StepFrames(2);
    ASSERT_EQ(camera.ControlsOverPicture().size(), before + 1);
    const engine::ScreenRect shown = badge.Rect(), picture = camera.PictureRect(),
                             kept = camera.ControlsOverPicture().back();
    EXPECT_NEAR(kept.x, shown.x - picture.x, 1);
    EXPECT_NEAR(kept.y, shown.y - picture.y, 1);
}

// A thing the minimap cannot reach waits at its edge on the bearing of the thing, as its marker over the picture does,
// instead of being cut off by the frame; one within reach sits over it.
TEST_F(CityShell, TheMinimapHoldsAFarThingAtItsEdgeOnTheWayToIt)
{
    Enter();
    DismissHint();
    CityMinimap& map = *CityMinimap::Instance();
    const engine::Vec3 player = World::Find<PlayerCharacter>()->GetPlayerObject().Position();
    engine::Object& near = engine::Object::Create("NearThing");
    near.SetPosition(player + engine::Vec3(10, 0, 0));
    engine::Object& east = engine::Object::Create("FarEast");
    east.SetPosition(player + engine::Vec3(300, 0, 0));
    engine::Object& southWest = engine::Object::Create("FarSouthWest");
    southWest.SetPosition(player + engine::Vec3(-200, 0, -200));
    for (engine::Object* thing : {&near, &east, &southWest})
        map.AddItem(*thing, PedestrianService::MiniMapIcon, {1, 1, 0, 1}, "Mission");
    test::StepFrames(2);
    const engine::Widget frame = Hud().Find("Minimap");
    const float width = static_cast<float>(frame.GetNumber("width")),
                height = static_cast<float>(frame.GetNumber("height"));
    const engine::Vec2 middle(width / 2, height / 2);
    // Within reach: ten metres east, at the map's scale.
    EXPECT_NEAR(map.DotCentre(near)->x, middle.x + 10 * CityMinimap::Scale, 0.5f);
    EXPECT_NEAR(map.DotCentre(near)->y, middle.y, 0.5f);
    // Beyond it: at the right-hand edge, level with the player, with the whole dot inside the rim.
    const engine::Vec2 atEast = *map.DotCentre(east);
    EXPECT_NEAR(atEast.y, middle.y, 0.5f);
    EXPECT_NEAR(atEast.x, width - 16, 0.5f);
    // To the south-west: in the lower left corner, on the diagonal.
    const engine::Vec2 atSouthWest = *map.DotCentre(southWest);
    EXPECT_NEAR(atSouthWest.x, 16, 0.5f);
    EXPECT_NEAR(atSouthWest.y, height - 16, 0.5f);
    EXPECT_FALSE(map.DotCentre(*World::FindByName("Ground")).has_value());
}

TEST_F(CityShell, OnlyObjectsNamedAsBuildingsTurnSeeThrough)
{
    for (const auto& [name, isBuilding] : std::vector<std::pair<std::string, bool>>{{"Buildings", false},
                                                                                    {"ActiveBuildings", false},
                                                                                    {"Doctor Building", true},
                                                                                    {"House_3", true},
                                                                                    {"Greenhouse", false},
                                                                                    {"CityPark", true},
                                                                                    {"Market Place", true},
                                                                                    {"Fountain", false}})
        EXPECT_EQ(BuildingHide::BuildingContainsName(name), isBuilding) << name;
}

// A business building whose office record is missing is no office of the player's: it is private, as any other.
TEST_F(CityShell, ABusinessBuildingWithoutItsOfficeRecordIsPrivate)
{
    Enter();
    DismissHint();
    engine::Object& building = engine::Object::Create("EmptyLot");
    building.Add<CityBuilding>(99, BusinessOfficeExteriorType{}, BusinessOfficeInteriorType{}).cityBuildingOfficeData =
        nullptr;
    InteractionCityService().InteractWith_EnterBuilding(World::Find<ItemInteraction>()->Owner(), building);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Private Property"));
    EXPECT_TRUE(test::Shows("This is a private property."));
}

// The map view marks the buildings a company may take: their outline and their pointer; other places keep theirs
// hidden.
TEST_F(CityShell, TheMapViewShowsThePointersAndOutlinesOfTheBusinessBuildingsOnly)
{
    Enter();
    DismissHint();
    CityBuildingsManager& manager = *World::Find<CityBuildingsManager>();
    const auto pointerOf = [](engine::Object& body) { return body.FindDescendant("MapLocationPointer"); };
    manager.ToggleBuildingsMapPointerAndOutline(true);
    test::StepFrames(2);
    int shown = 0;
    for (const CityBuilding* building : manager.ActiveBusinessBuildings()) {
        engine::Object* pointer = pointerOf(building->Owner());
        ASSERT_NE(pointer, nullptr) << building->Owner().Name();
        EXPECT_TRUE(pointer->IsActive()) << building->Owner().Name();
        EXPECT_TRUE(building->Owner().Get<engine::MeshRenderer>()->outline) << building->Owner().Name();
        // The pointer is the marker's holder, and its disc shows what the place is.
        const auto* marker = pointer->Get<MapLocationPointer>();
        ASSERT_NE(marker, nullptr) << building->Owner().Name();
        EXPECT_EQ(marker->holderObj.Get(), pointer);
        if (const engine::Widget label = pointer->Get<engine::WorldLabel>()->Shown()) {
            ++shown;
            const std::string icon = label.Find(marker->bgColorIcon).Find(marker->mainIcon).GetText("icon");
            EXPECT_TRUE(icon.starts_with("Icons/CityIcons/cityIcon_")) << building->Owner().Name() << ": " << icon;
        }
    }
    EXPECT_GT(shown, 0);
    engine::Object* house = World::FindByName("House_101");
    ASSERT_NE(house, nullptr);
    ASSERT_NE(pointerOf(*house), nullptr);
    EXPECT_FALSE(pointerOf(*house)->IsActive());
    manager.ToggleBuildingsMapPointerAndOutline(false);
    for (const CityBuilding* building : manager.ActiveBusinessBuildings())
        EXPECT_FALSE(pointerOf(building->Owner())->IsActive());

    // A building's entrance is found by its number; a number that no building has finds none.
    const CityBuilding& first = *manager.ActiveBusinessBuildings().front();
    EXPECT_EQ(manager.FindBuildingEntranceExitSpawn(first.buildingNumber), first.buildingEntranceExitSpawn.Get());
    EXPECT_EQ(manager.FindBuildingEntranceExitSpawn(-1), nullptr);
}

TEST_F(CityShell, TheBusinessBuildingsKeepTheirMadeUpCompaniesAndShowThePlayersOffice)
{
    BusinessDataService businessDataService;
    const auto player = CharacterService::GET_MainCharacterData();
    Enter();
    DismissHint();
    const auto& cache = player->CachedActiveBusinessCityBuildings();
    const std::vector<CityBuilding*> buildings = World::Find<CityBuildingsManager>()->ActiveBusinessBuildings();
    ASSERT_EQ(cache.size(), buildings.size());
    for (const CityBuilding* building : buildings) {
        const auto& record = building->cityBuildingOfficeData;
        const int title = std::stoi(record->Title());
        EXPECT_TRUE(title >= 0 && title < 200) << record->Title();
        EXPECT_EQ(record->UID().size(), 36u);
        EXPECT_FALSE(record->BusinessLogoDesign()->TitleText().empty());
        EXPECT_EQ(cache.at(building->buildingNumber), record);
    }
    TapBuilding("Office Building");
    EXPECT_TRUE(test::Shows("This is a private property."));
    test::TapText("OK");

    // A company opens an office in the fast food's building: next visit, the building is the company's.
    const auto owned = New<CharacterBusinessData>();
    player->SetMainCharacterBusinessData(owned);
    const auto company = New<BusinessData>();
    company->SetCompanyName("Sunny Buns");
    company->SetBusinessCategory(BusinessType::CoffeeShop);
    const auto office = New<BuildingOfficeData>();
    office->SetUID("office-3");
    office->SetBuildingNumber(3);
    company->AddToOffices(office);
    owned->AddToCurrentBusinesses(company);
    player->CharacterOccupationData()->SetIsBusinessActive(true);
    office->SetBusinessLogoDesign(New<BusinessLogoDesign>("Sunny Buns", "", engine::Color{1, 1, 1, 1},
                                                          engine::Color{0, 0, 0, 1}, engine::Color{1, 0, 0, 1}));
    // Every business building has its sign outside, blank while no company of the player's is in it; the sign takes
    // the company's logo when the office is bound to the building.
    for (const CityBuilding* building : buildings) {
        engine::Object* outside = ObjectHelperService::GetChildWithName(building->Owner(), "BusinessDisplaySign");
        ASSERT_NE(outside, nullptr) << building->Owner().Name();
        ASSERT_NE(outside->Get<BusinessDisplaySign>(), nullptr);
        EXPECT_EQ(outside->Get<BusinessDisplaySign>()->businessDisplaySignType, BusinessDisplaySignType::Outside);
        EXPECT_TRUE(outside->Get<engine::WorldLabel>()->hidden) << building->Owner().Name();
    }
    const auto third = std::ranges::find(buildings, 3, &CityBuilding::buildingNumber);
    ASSERT_NE(third, buildings.end());
    auto& sign =
        *ObjectHelperService::GetChildWithName((*third)->Owner(), "BusinessDisplaySign")->Get<BusinessDisplaySign>();
    const std::string before = cache.at(2)->UID();
    World::Find<CityBuildingsManager>()->SetCityBuildingsData();
    EXPECT_EQ(cache.at(3), office);
    ASSERT_TRUE(sign.currentBusinessLogoDesign);
    EXPECT_EQ(sign.currentBusinessLogoDesign->TitleText(), "Sunny Buns");
    EXPECT_FALSE(sign.Owner().Get<engine::WorldLabel>()->hidden);
    EXPECT_EQ(cache.at(2)->UID(), before);
    TapBuilding("Fast Food Building");
    EXPECT_TRUE(test::Shows("Sunny Buns (Coffee Shop)"));
    EXPECT_TRUE(test::Shows("Do you want to enter your business?"));

    // Yes takes the player into that company's office, built where the town was.
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::Business);
    EXPECT_EQ(businessDataService.GetCurrentAccessingBusinessData(), company);
    EXPECT_EQ(businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData(), office);
    const auto* building = World::Find<BusinessOfficeManager>();
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(building->officeObjects);
    EXPECT_FALSE(test::Shows("This is a private property."));
    // The town hid the menu and design buttons; the office shows both, the menu as the business's.
    EXPECT_TRUE(Hud().Find("MenuBtn").IsVisible());
    EXPECT_TRUE(Hud().Find("DesignBtn").IsVisible());

    // Back to the town inside the same scene: the office's stats panel goes, and every piece and person placed in the
    // office goes with it.
    test::StepSeconds(1);
    const BusinessEmployeeManager* placed = BusinessEmployeeManager::Instance();
    ASSERT_TRUE(placed && placed->businessObjectsHolder);
    engine::Object::Create("Desk_ID:1", placed->businessObjectsHolder.Get());
    const engine::Widget stats =
        BusinessManager::Instance()->Owner().GetInChildren<engine::Canvas>()->Find("StatsPanel");
    ASSERT_TRUE(stats.IsVisible());
    CitySceneManager::Instance()->EnableMode(SceneMode::City, false);
    test::StepFrames();
    EXPECT_FALSE(stats.IsVisible());
    EXPECT_TRUE(placed->businessObjectsHolder->Children().empty());
}

TEST_F(CityShell, YesAtTheClothesShopOpensItsList)
{
    Enter();
    DismissHint();
    TapBuilding("Clothes Shop Building");
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(0.6f);
    EXPECT_TRUE(test::Shows("Hats"));
}

// In town the stick comes alone; in the bank a way to fight comes with it, and both go when it is put away.
TEST_F(CityShell, TheStickBringsTheFightButtonOnlyWhereAFightIsAtHand)
{
    for (const auto& [mode, sceneMode, isFightAtHand] :
         {std::tuple{Mode::City, SceneMode::City, false}, std::tuple{Mode::BankHeist, SceneMode::BankHeist, true}}) {
        ActiveSceneMode() = sceneMode;
        Enter(mode);
        DismissHint();
        auto& stick = *World::Find<JoystickHelper>();
        auto& combat = *CombatModeManager::Instance();
        const auto fightShown = [&] { return combat.fistFightBtn.IsVisible() || combat.shootBtn.IsVisible(); };
        stick.EnableJoystick(false);
        combat.ShowCombatBtn(false);
        stick.EnableJoystick(true);
        const engine::Vec2 pad = Hud().Find("JoystickPad").Rect().Center();
        stick.GetComponents();
        EXPECT_EQ(Hud().Find("JoystickPad").Rect().Center(), pad) << "taking the parts moves nothing";
        EXPECT_TRUE(stick.isJoystickEnabled);
        EXPECT_EQ(fightShown(), isFightAtHand) << static_cast<int>(mode);
        stick.EnableJoystick(false);
        EXPECT_FALSE(stick.isJoystickEnabled);
        EXPECT_FALSE(fightShown());
        World::LoadScene(Main);
        test::StepSeconds(1);
    }
}

TEST_F(CityShell, TheStickSaturatesEachAxisOnItsOwnAndIgnoresLessThanAPoint)
{
    Enter();
    DismissHint();
    auto& knob = *World::FindByName("Joystick")->Get<JoystickTovrenna>();
    const engine::Vec2 rest = Hud().Find("JoystickPad").Rect().Center();
    const std::tuple<engine::Vec2, float, float> cases[] = {
        {{200, -200}, 1, 1}, {{25, 0}, 0.5f, 0}, {{0.9f, 0.9f}, 0, 0}, {{-80, 30}, -1, -0.6f}};
    for (const auto& [offset, horizontal, vertical] : cases) {
        knob.OnDrag(rest + offset);
        EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), horizontal);
        EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), vertical);
    }
    knob.OnPointerUp();
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0);

    // The rest is the knob's own place, taken as it starts; a rest set elsewhere is where the axes read from.
    EXPECT_EQ(engine::Vec2(knob.StartPos()), rest);
    knob.UpdateJoystickStartPos(engine::Vec3(rest + engine::Vec2(25, 0), 0));
    knob.OnDrag(rest + engine::Vec2(25, -10));
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 0.2f) << "up the screen is forward";
    knob.OnPointerUp();
    knob.UpdateStartingPos();
    EXPECT_EQ(engine::Vec2(knob.StartPos()), rest);

    // A knob on one axis registers and publishes that one alone, and disabling it takes its axes away.
    knob.SetEnabled(false);
    knob.axesToUse = JoystickTovrenna::AxisOption::OnlyHorizontal;
    engine::Input::SetAxis("Vertical", 0.5f);
    knob.SetEnabled(true);
    knob.OnDrag(rest + engine::Vec2(-25, 40));
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 0.5f) << "the vertical axis is not the knob's";
    knob.OnPointerUp();
    knob.SetEnabled(false);
    engine::Input::RemoveAxis("Vertical");
    engine::Input::SetAxis("Horizontal", 0.75f);
    knob.SetEnabled(true);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0) << "registered at rest";
    knob.SetEnabled(false);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0);
    knob.axesToUse = JoystickTovrenna::AxisOption::Both;
    knob.SetEnabled(true);
}

// The placing step runs once a scene, as the stick is first shown; the stick's place and rest stay where the layout
// put them.
TEST_F(CityShell, TheStickIsPlacedOnceAScene)
{
    Enter();
    DismissHint();
    auto& stick = *World::Find<JoystickHelper>();
    auto& knob = *World::FindByName("Joystick")->Get<JoystickTovrenna>();
    const engine::Vec2 rest = Hud().Find("JoystickPad").Rect().Center();
    stick.EnableJoystick(false);
    EXPECT_FALSE(stick.IsPositionUpdated());
    stick.EnableJoystick(true);
    EXPECT_TRUE(stick.IsPositionUpdated());
    EXPECT_EQ(engine::Vec2(knob.StartPos()), rest);
    knob.UpdateJoystickStartPos(engine::Vec3(0));
    stick.UpdateJoystickPosition(true);
    EXPECT_EQ(knob.StartPos(), engine::Vec3(0)) << "the second placing does nothing";
    knob.UpdateStartingPos();
    stick.EnableJoystick(false);
}

// The knob takes the finger that is set down on it: one set down on the ring beside it moves nothing.
TEST_F(CityShell, TheStickAnswersAFingerSetDownOnItsKnobAlone)
{
    Enter();
    DismissHint();
    auto& stick = *World::Find<JoystickHelper>();
    stick.EnableJoystick(true);
    test::StepFrames(2);
    const engine::Vec2 rest = Hud().Find("JoystickKnob").Rect().Center();
    const auto drag = [](engine::Vec2 from, engine::Vec2 to) {
        engine::Inspector::PressAt(from);
        test::StepFrames();
        engine::Inspector::MoveTo(glm::mix(from, to, 0.5f));
        engine::Inspector::MoveTo(to);
        test::StepFrames();
    };
    drag(rest + engine::Vec2(55, 0), rest + engine::Vec2(55, -40));
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0);
    engine::Inspector::ReleaseAt(rest + engine::Vec2(55, -40));
    test::StepFrames();
    drag(rest, rest + engine::Vec2(30, -60));
    EXPECT_GT(engine::Input::GetAxis("Horizontal"), 0.4f);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 1);
    engine::Inspector::ReleaseAt(rest + engine::Vec2(30, -60));
    test::StepFrames();
    EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0);
    stick.EnableJoystick(false);
}

// Facing another character, a finger held on the ground moves the goal and not the player: the walk there starts
// once the talk is over.
TEST_F(CityShell, AFingerHeldDuringATalkOnlyMovesTheGoal)
{
    Enter();
    DismissHint();
    engine::Object& player = World::Find<PlayerCharacter>()->Owner();
    auto& agent = *player.Get<engine::NavAgent>();
    const engine::ScreenRect ground = Hud().Find("Ground").Rect();
    const engine::Vec2 ahead(ground.x + ground.width / 2, ground.y + ground.height * 0.3f);
    Globals().IS_INTERACTING_WITH_OTHER_CHARACTER = true;
    agent.isStopped = true;
    agent.ResetPath();
    const engine::Vec3 before = player.Position();
    engine::Inspector::PressAt(ahead);
    test::StepSeconds(1);
    EXPECT_LT(glm::distance(before, player.Position()), 0.2f);
    EXPECT_TRUE(agent.isStopped);
    EXPECT_TRUE(agent.HasPath());
    engine::Inspector::ReleaseAt(ahead);
    Globals().IS_INTERACTING_WITH_OTHER_CHARACTER = false;
}

TEST_F(CityShell, AFingerHeldOnTheGroundWalksThePlayerAndAQuickTapDoesNot)
{
    Enter();
    DismissHint();
    engine::Object& player = World::Find<PlayerCharacter>()->Owner();
    const engine::ScreenRect ground = Hud().Find("Ground").Rect();
    const engine::Vec2 ahead(ground.x + ground.width / 2, ground.y + ground.height * 0.3f);
    const engine::Vec3 before = player.Position();
    engine::Inspector::TapAt(ahead);
    test::StepSeconds(1);
    EXPECT_LT(glm::distance(before, player.Position()), 0.2f);

    engine::Inspector::PressAt(ahead);
    test::StepSeconds(0.25f);
    EXPECT_EQ(World::FindByName("TouchPointCircle"), nullptr) << "the walk puts down no tap marker of its own";
    test::StepSeconds(1.75f);
    engine::Inspector::ReleaseAt(ahead);
    test::StepSeconds(0.5f);
    EXPECT_GT(glm::distance(before, player.Position()), 3);

    // The tap marker lies at the point hit, a little above the ground whatever the hit's height, for half a second.
    player.Get<Mover>()->ClickAnimation(engine::RayHit{.point = {2, 1.5f, 3}});
    engine::Object* marker = World::FindByName("TouchPointCircle");
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->Position().x, 2, 1e-4f);
    EXPECT_NEAR(marker->Position().y, 0.04f, 1e-4f);
    EXPECT_NEAR(marker->Position().z, 3, 1e-4f);
    test::StepSeconds(0.6f);
    EXPECT_FALSE(marker->IsActive());

    // Down the open path, where nothing stops the figure: the spot under a still finger runs on ahead as the view
    // follows, so a held walk halts where the finger is lifted, while a short press walks on to the spot pressed.
    const engine::Vec2 behind(ground.x + ground.width / 2, ground.y + ground.height * 0.85f);
    engine::Inspector::PressAt(behind);
    test::StepSeconds(1.5f);
    const engine::Vec3 lifted = player.Position();
    engine::Inspector::ReleaseAt(behind);
    test::StepSeconds(1);
    EXPECT_LT(glm::distance(lifted, player.Position()), 1) << "the held walk overshoots";
    engine::Inspector::PressAt(behind);
    test::StepSeconds(0.15f);
    engine::Inspector::ReleaseAt(behind);
    const engine::Vec3 let = player.Position();
    test::StepSeconds(1.5f);
    EXPECT_GT(glm::distance(let, player.Position()), 2);

    // The movement's own flash: green for its seconds, then the thing looks as it did.
    engine::MeshRenderer* model = nullptr;
    for (engine::Object* building : World::FindAllByTag("Building"))
        if (auto* each = building->Get<engine::MeshRenderer>(); each && !each->outline && !each->posedOnProcessor)
            model = each;
    ASSERT_NE(model, nullptr);
    player.Get<Mover>()->ShowAndHideOutline(model->Owner(), 0.2f);
    test::StepFrames(1);
    ASSERT_TRUE(model->outline);
    EXPECT_EQ(model->outline->color.g, 1);
    EXPECT_EQ(model->outline->color.r, 0);
    test::StepSeconds(0.3f);
    EXPECT_FALSE(model->outline);
    // A thing that had an outline of its own is left without one, its colour cleared.
    model->outline = engine::Outline{.color = {1, 0, 0, 1}, .width = 0.02f};
    player.Get<Mover>()->ShowAndHideOutline(model->Owner(), 0.2f);
    test::StepSeconds(0.3f);
    EXPECT_FALSE(model->outline);

    // A fallen player takes no orders.
    player.Get<RagdollOnOff>()->isCharacterDead = true;
    test::StepSeconds(1.5f);
    const engine::Vec3 fallen = player.Position();
    engine::Inspector::PressAt(ahead);
    test::StepSeconds(2);
    engine::Inspector::ReleaseAt(ahead);
    EXPECT_LT(glm::distance(fallen, player.Position()), 0.2f);
}

// A pinch holds the walk still while it zooms, within 13 and 30 metres, and the walk goes on once the fingers part.
TEST_F(CityShell, ZoomingStaysWithinItsLimitsAndTheWalkGoesOnAfterIt)
{
    Enter();
    DismissHint();
    auto* zoom = World::Find<ScrollZoom>();
    ASSERT_NE(zoom, nullptr);
    const engine::ScreenRect ground = Hud().Find("Ground").Rect();
    const engine::Vec2 ahead(ground.x + ground.width / 2, ground.y + ground.height * 0.3f);
    engine::Inspector::Wheel(ahead, -2400);
    test::StepFrames(2);
    EXPECT_FLOAT_EQ(zoom->CurrentScrollZoom(), 30);
    auto* rig = zoom->Owner().Get<engine::FollowCamera>();
    const float fullLead = 0.6f;
    EXPECT_FLOAT_EQ(rig->lookAhead, fullLead) << "at the far limit the view leads by the rig's whole lead";
    engine::Inspector::Wheel(ahead, 4800);
    test::StepFrames(2);
    EXPECT_FLOAT_EQ(zoom->CurrentScrollZoom(), 13);
    EXPECT_EQ(engine::Preferences::GetString("SAVED_CAMERA_POSITION"), "13");
    EXPECT_FLOAT_EQ(rig->lookAhead, 13.f / 30) << "close in, the lead shrinks with the distance";

    // A twist turns the view, and the turn is kept once the fingers part.
    engine::Inspector::RightDrag(ahead, ahead + engine::Vec2(80, 0));
    test::StepFrames(2);
    EXPECT_NE(zoom->Yaw(), 0);
    engine::SaveStore::Flush();
    EXPECT_TRUE(engine::SaveStore::Exists("SAVED_CAMERA_ROTATION_POSITION"));

    // A mover or an agent that another feature holds off (a climb out of a car) stays off through a zoom and its end;
    // only the walk's own switch follows the camera.
    engine::Object& player = World::Find<PlayerCharacter>()->Owner();
    player.Get<Mover>()->SetEnabled(false);
    player.Get<engine::NavAgent>()->SetEnabled(false);
    engine::Animator* animator = player.GetInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    zoom->NewCameraDistance(1);
    EXPECT_TRUE(animator->IsEnabled()) << "a held figure keeps its own pose playing";
    zoom->EnablePlayerMovement(true);
    EXPECT_FALSE(player.Get<Mover>()->IsEnabled());
    EXPECT_FALSE(player.Get<engine::NavAgent>()->IsEnabled());
    player.Get<Mover>()->SetEnabled(true);
    player.Get<engine::NavAgent>()->SetEnabled(true);
    // A figure free to walk is held by the zoom, walk and animator both, and let go at its end.
    zoom->NewCameraDistance(1);
    EXPECT_FALSE(player.Get<Mover>()->IsEnabled());
    EXPECT_FALSE(animator->IsEnabled());
    zoom->EnablePlayerMovement(true);
    EXPECT_TRUE(player.Get<Mover>()->IsEnabled());
    EXPECT_TRUE(animator->IsEnabled());

    const engine::Vec3 before = player.Position();
    engine::Inspector::PressAt(ahead);
    test::StepSeconds(0.25f);
    EXPECT_EQ(World::FindByName("TouchPointCircle"), nullptr) << "the walk puts down no tap marker of its own";
    test::StepSeconds(1.75f);
    engine::Inspector::ReleaseAt(ahead);
    test::StepSeconds(0.5f);
    EXPECT_GT(glm::distance(before, player.Position()), 3);

    // The tap marker lies at the point, a little above the ground, for half a second.
    player.Get<Mover>()->ClickAnimation(engine::RayHit{.point = {2, 0, 3}});
    engine::Object* marker = World::FindByName("TouchPointCircle");
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->Position().x, 2, 1e-4f);
    EXPECT_NEAR(marker->Position().y, 0.04f, 1e-4f);
    EXPECT_NEAR(marker->Position().z, 3, 1e-4f);
    test::StepSeconds(0.6f);
    EXPECT_FALSE(marker->IsActive());
}

TEST_F(CityShell, VisitsLeaveTheObjectCountFlat)
{
    const auto visit = [] {
        Enter();
        World::LoadScene(Main);
        test::StepSeconds(1);
        return World::ObjectCount();
    };
    visit();
    const int after = visit();
    for (int time = 0; time < 3; ++time)
        visit();
    EXPECT_EQ(visit(), after);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// Near is closer than three metres in any direction; exactly three is not near.
TEST_F(CityShell, APasserByIsNearThePlayerOnlyWithinThreeMetres)
{
    Enter();
    const engine::Vec3 player = World::Find<PlayerCharacter>()->GetPlayerObject().Position();
    engine::Object& probe = engine::Object::Create("Probe");
    for (const auto& [offset, isNear] : {std::pair{engine::Vec3(2.9f, 0, 0), true},
                                         {engine::Vec3(0, 0, -2.9f), true},
                                         {engine::Vec3(0, 0, 3), false},
                                         {engine::Vec3(2, 0, 2.3f), false},
                                         {engine::Vec3(0, 2.5f, 1.5f), true}}) {
        probe.SetPosition(player + offset);
        EXPECT_EQ(PedestrianService::IsNearPlayer(probe), isNear) << offset.x << " " << offset.y << " " << offset.z;
    }
    probe.Destroy();
}

TEST_F(CityShell, PassersByWalkNearThePlayerAndAreStrangersFromSixteen)
{
    Enter();
    DismissHint();
    test::StepSeconds(3);
    PedestrianService& crowd = *PedestrianService::Instance();
    EXPECT_GE(crowd.Count(), PedestrianService::MostPedestrians / 2);
    EXPECT_LE(crowd.Count(), PedestrianService::MostPedestrians);
    const engine::Vec3 player = World::Find<PlayerCharacter>()->Owner().Position();
    for (const auto* pedestrian : World::FindAll<PedestrianScript>()) {
        // Each carries the person it stands for, as the office's figures do; a taxi that hails the player is no one.
        if (!pedestrian->Owner().Get<NPCCharacter>())
            continue;
        const auto* carried = pedestrian->Owner().Get<GetTovrennaCharacterScript>();
        ASSERT_NE(carried, nullptr);
        EXPECT_EQ(carried->CharacterData, pedestrian->Owner().Get<NPCCharacter>()->CharacterData);
        // The one who offers an errand may be a relative.
        if (pedestrian->IsMissionGiver())
            continue;
        const auto& person = pedestrian->Owner().Get<NPCCharacter>()->CharacterData;
        EXPECT_GE(person->Age(), 16);
        EXPECT_EQ(person->RelationType(), RelationshipType::Stranger);
        EXPECT_EQ(pedestrian->Owner().Tag(), "Pedestrian");
        EXPECT_LT(glm::distance(pedestrian->Owner().Position(), player), PedestrianService::RetireBeyond + 10);
    }

    // A stranger's look lasts as long as the stranger: one retired leaves no file behind.
    PedestrianScript* stranger = nullptr;
    for (PedestrianScript* pedestrian : World::FindAll<PedestrianScript>())
        if (!pedestrian->IsMissionGiver())
            stranger = pedestrian;
    ASSERT_NE(stranger, nullptr);
    const std::string identity = stranger->Owner().Get<NPCCharacter>()->CharacterData->IdentityString();
    engine::DataFolder::Flush();
    EXPECT_TRUE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(identity));
    stranger->Owner().Destroy();
    test::StepFrames(2);
    engine::DataFolder::Flush();
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(identity));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// Under 5 the player is greeted as a child, not as a grandparent.
TEST(PassersByGreeting, SuitsThePlayersAge)
{
    const std::set<std::string> child = {"Hey kiddo!", "Where are your parents?", "Are you lost, kid?",
                                         "Hey, how are you?"};
    const std::set<std::string> adult = {
        "Hey there!",           "Looking for something?", "Are you lost?", "Hey, how are you?",
        "What's up?",           "What's good?",           "Hey!",          "Can I help you?",
        "Do you need anything?"};
    const std::set<std::string> grandma = {
        "Hey there, grandma!", "Looking for something?", "Are you lost, grandma?", "Hey, how are you?",
        "What's up?",          "Hey, grandma!",          "Can I help you?",        "Do you need anything?"};
    const std::tuple<int, GenderType, const std::set<std::string>*> cases[] = {{3, GenderType::Male, &child},
                                                                               {15, GenderType::Female, &child},
                                                                               {16, GenderType::Male, &adult},
                                                                               {60, GenderType::Female, &adult},
                                                                               {70, GenderType::Female, &grandma}};
    for (const auto& [age, gender, lines] : cases) {
        GivenLife(age, gender);
        std::set<std::string> said;
        InteractionOtherCharacterService service;
        for (int time = 0; time < 200; ++time)
            said.insert(service.GetProperAgeGreeting());
        EXPECT_EQ(said, *lines) << age;
    }
}

// The mark over someone with an errand hangs over their head: in the picture it shows, and out of it it goes, with
// nothing of it held at the picture's edge.
TEST_F(CityShell, AnErrandsMarkShowsOverItsGiverOnlyWhileTheGiverIsInThePicture)
{
    Enter();
    DismissHint();
    test::StepSeconds(1);
    IndicatorManager* marked = nullptr;
    for (IndicatorManager* each : World::FindAll<IndicatorManager>())
        if (each->Indicator() && each->Indicator()->IsActive())
            marked = each;
    ASSERT_NE(marked, nullptr);
    engine::Object& giver = marked->Owner();
    if (auto* agent = giver.Get<engine::NavAgent>())
        agent->SetEnabled(false);
    const engine::Object& player = World::Find<PlayerCharacter>()->Owner();
    const auto mark = [&] { return marked->Indicator()->Get<engine::WorldLabel>()->Shown(); };
    // A few steps ahead of the player, who faces down the street from where the town begins.
    giver.SetPosition(player.Position() + player.Forward() * 3.f);
    test::StepFrames(3);
    ASSERT_TRUE(mark());
    EXPECT_TRUE(mark().IsVisible());
    giver.SetPosition(player.Position() + engine::Vec3(60, 0, 0));
    test::StepFrames(3);
    EXPECT_FALSE(mark() && mark().IsVisible());
}

// A passer-by is talked to through the life they carry: a figure in the street without one only answers the tap.
TEST_F(CityShell, APasserByWithoutALifeOfTheirOwnOpensNoTalk)
{
    Enter();
    DismissHint();
    test::StepSeconds(1);
    PedestrianScript* const walker = PlainPasserBy();
    ASSERT_NE(walker, nullptr);
    NPCCharacter& figure =
        NPCCharacter::Spawn(walker->Owner().Get<NPCCharacter>()->CharacterData, walker->Owner().Parent());
    figure.Owner().SetTag("Pedestrian");
    figure.Owner().SetPosition(walker->Owner().Position() + engine::Vec3(2, 0, 0));
    test::StepFrames(2);
    ASSERT_FALSE(figure.Owner().Get<GetTovrennaCharacterScript>());
    engine::RayHit hit;
    hit.collider = figure.Owner().Get<engine::Collider>();
    ASSERT_TRUE(hit.collider);
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    test::StepSeconds(0.6f);
    EXPECT_FALSE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    EXPECT_FALSE(ConfirmDialogUI::IsAsking());
    figure.Owner().Add<GetTovrennaCharacterScript>().SetCharacterData(figure.CharacterData);
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    test::StepSeconds(0.6f);
    EXPECT_TRUE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    EXPECT_TRUE(ConfirmDialogUI::IsAsking());
    ASSERT_TRUE(test::TapText("Cancel"));
    test::StepSeconds(0.5f);
}

TEST_F(CityShell, CancellingTheGreetingLetsBothWalkOnAndInteractFreesThemWhenThePersonsScreenCloses)
{
    Enter();
    DismissHint();
    test::StepSeconds(1);
    PedestrianScript* const walker = PlainPasserBy();
    ASSERT_NE(walker, nullptr);
    engine::Object& pedestrian = walker->Owner();
    const auto tap = [&] {
        engine::RayHit hit;
        hit.collider = pedestrian.Get<engine::Collider>();
        World::Find<ItemInteraction>()->InteractWithItem(hit);
        test::StepSeconds(0.6f);
    };
    tap();
    EXPECT_TRUE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    EXPECT_TRUE(walker->IsStopped());
    // The scene's close-up is given the person, and the greeting shows the person's face, with its smile beside it.
    ASSERT_TRUE(DisplayOtherCharacterToInteractWith::Instance());
    EXPECT_EQ(DisplayOtherCharacterToInteractWith::Instance()->Shown(), pedestrian.Get<NPCCharacter>()->CharacterData);
    const engine::Widget greeting = ConfirmDialogUI::Instance()->Root();
    EXPECT_EQ(greeting.GetText("badge"), "Icons/QuestionIcons/072-smile");
    EXPECT_NE(greeting.GetText("icon"), "Icons/QuestionIcons/072-smile");
    EXPECT_NE(greeting.GetText("icon"), "");
    ASSERT_TRUE(test::TapText("Cancel"));
    test::StepSeconds(0.5f);
    EXPECT_FALSE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    EXPECT_FALSE(walker->IsStopped());
    // Either answer takes the person out of the close-up.
    EXPECT_FALSE(DisplayOtherCharacterToInteractWith::Instance()->Shown());

    tap();
    ASSERT_TRUE(DisplayOtherCharacterToInteractWith::Instance()->Shown());
    ASSERT_TRUE(test::TapText("Interact"));
    test::StepSeconds(1);
    EXPECT_TRUE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    EXPECT_FALSE(DisplayOtherCharacterToInteractWith::Instance()->Shown());
    ASSERT_TRUE(engine::Inspector::PressEscape());
    test::StepSeconds(1.5f);
    EXPECT_FALSE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    EXPECT_FALSE(walker->IsStopped());

    // A person whose agent is switched off during the greeting still lets the player walk on.
    tap();
    ASSERT_TRUE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    pedestrian.Get<engine::NavAgent>()->SetEnabled(false);
    ASSERT_TRUE(test::TapText("Cancel"));
    test::StepSeconds(0.5f);
    EXPECT_FALSE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// However long the frame that first draws the town, the cover then lifts over its whole fade.
TEST_F(CityShell, TheCoverLiftsWholeAfterTheLongFrameOfTheLoad)
{
    Globals().IS_INITIAL_START_SCENE = false;
    CityGeneralSceneManager::ActiveScene() = Mode::City;
    World::LoadScene(City);
    test::StepFrames(1);
    // The frame that uploads the whole town to the renderer.
    World::Step(0.3f);
    ASSERT_NE(Cover(), nullptr);
    test::StepFrames(1);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_GT(Cover()->Alpha(), 0.8f);
    test::StepSeconds(0.6f);
    EXPECT_EQ(Cover(), nullptr);
}

// From the main screen the town is built as soon as the cover is whole, and shown when the cover's second is over,
// so that the long frame that builds and first draws it falls behind the cover; the way back is the same.
TEST_F(CityShell, TheTownIsBuiltBehindTheCoverAndShownWhenItsSecondIsOver)
{
    World::LoadScene(Main);
    test::StepSeconds(2);
    CityGeneralSceneManager::ActiveScene() = Mode::City;
    MainSceneTransitionManager::LoadCity();
    const auto crossing = [](const char* to) {
        test::StepSeconds(0.5f);
        EXPECT_EQ(World::SceneName(), to);
        ASSERT_NE(Cover(), nullptr);
        EXPECT_FLOAT_EQ(Cover()->Alpha(), 1);
        test::StepSeconds(0.4f);
        ASSERT_NE(Cover(), nullptr);
        EXPECT_FLOAT_EQ(Cover()->Alpha(), 1);
        test::StepSeconds(0.25f);
        ASSERT_NE(Cover(), nullptr);
        EXPECT_LT(Cover()->Alpha(), 1);
        test::StepSeconds(0.4f);
        EXPECT_EQ(Cover(), nullptr);
    };
    crossing(City);
    DismissHint();
    Hud().StartReturnToMainScene(1);
    crossing(Main);
}

// Once the main screen shows through the lifting cover, a tap on it is answered at the first try.
TEST_F(CityShell, TheMainScreenTakesATapWhileTheCoverLifts)
{
    Enter();
    DismissHint();
    Hud().StartReturnToMainScene(1);
    test::StepSeconds(1.15f);
    ASSERT_EQ(World::SceneName(), Main);
    ASSERT_NE(Cover(), nullptr);
    ASSERT_LT(Cover()->Alpha(), 1);
    // A finger where the tab lies, as the pilot reads what is under a cover as still arriving.
    const auto controls = engine::Inspector::Controls(engine::Inspector::Scope::Everything);
    const auto tab = std::ranges::find(controls, std::string("Actions"), &engine::Control::name);
    ASSERT_NE(tab, controls.end());
    engine::Inspector::TapAt(tab->rect.Center());
    test::StepSeconds(0.6f);
    EXPECT_EQ(Cover(), nullptr);
    EXPECT_NE(World::Find<ActionsListView>(), nullptr);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// In the free town a passer-by within reach lights the interaction button for a confrontation.
TEST_F(CityShell, APasserByWithinReachLightsTheButtonForAConfrontation)
{
    Enter();
    DismissHint();
    test::StepSeconds(1);
    PedestrianScript* const walker = PlainPasserBy();
    ASSERT_NE(walker, nullptr);
    const engine::Object& pedestrian = walker->Owner();
    walker->StopPedestrianWalking();
    SceneCharacter::SpawnCharacterAtPosition(pedestrian.Position() + engine::Vec3(0.8f, 0, 0),
                                             World::Find<PlayerCharacter>()->Owner());
    test::StepSeconds(0.5f);
    EXPECT_EQ(Hud().ObjectInteraction(), ObjectInteractionType::Dialogue);
    // The closest of those around, which is someone of the town.
    ASSERT_TRUE(Hud().ObjectToInteractWith());
    EXPECT_NE(Hud().ObjectToInteractWith()->Get<NPCCharacter>(), nullptr);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// From 16 a gang keeps its corner of the free town: the boss in his suit offers the turf war, and taking it turns his
// crew of three on the player; younger players and a visit made for an errand chosen beforehand meet no gang.
TEST_F(CityShell, TheGangsBossOffersTheTurfWarAndTakingItTurnsHisCrewOnThePlayer)
{
    Enter();
    DismissHint();
    GangTurf* turf = World::Find<GangTurf>();
    ASSERT_NE(turf, nullptr);
    ASSERT_NE(turf->Boss(), nullptr);
    ASSERT_EQ(turf->Crew().size(), static_cast<size_t>(GangTurf::CrewSize));
    const auto* giver = turf->Boss()->Owner().Get<engine::QuestGiver>();
    ASSERT_NE(giver, nullptr);
    const Ref<engine::Quest> turfWar = giver->CurrentQuest();
    ASSERT_TRUE(turfWar);
    EXPECT_EQ(turfWar->Id(), "SimpleMission29");
    EXPECT_TRUE(turf->Boss()->Owner().Get<ShootingAIScript>()->isBossOfGangShooter);
    for (const Handle<NPCCharacter>& member : turf->Crew()) {
        ASSERT_TRUE(member);
        EXPECT_TRUE(member->Owner().Get<ShootingAIScript>()->isGangShooter);
        EXPECT_GE(member->CharacterData->Age(), 18);
        EXPECT_EQ(member->Owner().Get<CombatAgent>()->behaviour, CombatBehaviour::Passive);
        // Its limbs are built as it is set up, before anything knocks it down, and they hang on the animation.
        const auto bodies = member->Owner().GetAllInChildren<engine::RigidBody>();
        EXPECT_GE(bodies.size(), 11u);
        EXPECT_TRUE(std::ranges::all_of(bodies, [](const engine::RigidBody* body) { return body->IsKinematic(); }));
    }

    // The boss's talk, accepted as its screen's button would.
    engine::QuestGiver::Dialogue talk;
    const auto presenter = std::exchange(engine::QuestGiver::Presenter,
                                         [&](engine::QuestGiver::Dialogue shown) { talk = std::move(shown); });
    turf->Boss()->Owner().Get<engine::QuestGiver>()->StartDialogue(World::Find<PlayerCharacter>()->Owner());
    engine::QuestGiver::Presenter = presenter;
    EXPECT_EQ(talk.title, "Turf War");
    ASSERT_TRUE(talk.onAccept);
    talk.onAccept();
    test::StepSeconds(1);
    for (const Handle<NPCCharacter>& member : turf->Crew())
        EXPECT_EQ(member->Owner().Get<CombatAgent>()->behaviour, CombatBehaviour::Aggressive);
    EXPECT_EQ(turf->Boss()->Owner().Get<CombatAgent>()->behaviour, CombatBehaviour::Passive);

    // In the town's scene a boss offers the turf war; the vault job is for a boss of any other.
    EXPECT_EQ(PedestrianScript::GangBossQuestId(), "SimpleMission29");

    for (const int age : {15, 30}) {
        World::LoadScene(Main);
        test::StepSeconds(1);
        GivenLife(age);
        Globals().HAS_FINISHED_CITY_TUTORIAL = true;
        Globals().IS_COMING_FROM_QUESTS_LIST = age == 30;
        Globals().SELECTED_QUEST_ID = age == 30 ? "SimpleMission01" : "";
        Enter();
        EXPECT_EQ(World::Find<GangTurf>()->Boss(), nullptr) << age;
    }
}

// The upright picture is a few metres wide: walking across it, the figure stays near its middle, as the view leads it
// up and down the picture but hardly across.
TEST_F(CityShell, WalkingAcrossThePictureKeepsTheFigureNearItsMiddle)
{
    Enter();
    DismissHint();
    const engine::Object& figure = World::Find<PlayerCharacter>()->GetPlayerObject();
    const auto* camera = World::FindByTag("MainCamera")->Get<engine::Camera>();
    const engine::ScreenRect picture = camera->PictureRect();
    for (const char* key : {"D", "A"}) {
        engine::Inspector::PressKey(key, true);
        test::StepSeconds(2.5f);
        const auto shown = camera->WorldToPicture(figure.Position(), picture.width / picture.height);
        engine::Inspector::PressKey(key, false);
        test::StepSeconds(1);
        ASSERT_TRUE(shown) << key;
        EXPECT_NEAR(shown->x, 0.5f, 0.15f) << key;
    }
}

// A tap of a tenth of a second on the HUD's action button, lit or dim, is the button's: the figure stays where it is.
TEST_F(CityShell, ATapOnTheActionButtonNeverWalksTheFigure)
{
    Enter();
    DismissHint();
    engine::Object& figure = World::Find<PlayerCharacter>()->GetPlayerObject();
    const auto button = engine::Inspector::FindByName("InteractBtn");
    ASSERT_TRUE(button);
    for (const float seconds : {0.08f, 0.15f}) {
        const engine::Vec3 before = figure.Position();
        engine::Inspector::PressAt(button->rect.Center());
        test::StepSeconds(seconds);
        engine::Inspector::ReleaseAt(button->rect.Center());
        test::StepSeconds(1);
        EXPECT_LT(glm::distance(figure.Position(), before), 0.2f) << seconds << " s";
    }
    // A finger that went down on the ground and is dragged over the button walks no further steps there: the figure
    // goes on to the last spot it was sent to and stops, where the spot under the finger would run on ahead with the
    // view.
    const engine::ScreenRect ground = Hud().Find("Ground").Rect();
    const engine::Vec2 ahead(ground.x + ground.width / 2, ground.y + ground.height * 0.3f);
    engine::Inspector::PressAt(ahead);
    test::StepSeconds(0.5f);
    engine::Inspector::MoveTo(button->rect.Center());
    test::StepSeconds(3);
    const engine::Vec3 over = figure.Position();
    test::StepSeconds(1);
    EXPECT_LT(glm::distance(figure.Position(), over), 0.3f) << "the finger over the button still walks";
    engine::Inspector::ReleaseAt(button->rect.Center());
}

// A company's building wears its logo from the visit after the town first made up its companies: the first visit
// binds the office to the building, and every later one paints the sign over its door.
TEST_F(CityShell, TheCompanysBuildingShowsItsLogoOverTheDoorOnTheNextVisit)
{
    const auto company = ArrangeBusiness("Bean There");
    ASSERT_EQ(company->Offices().size(), 1u);
    const int number = company->Offices().front()->BuildingNumber();
    const auto signOf = [number]() -> BusinessDisplaySign* {
        for (const CityBuilding* building : World::Find<CityBuildingsManager>()->ActiveBusinessBuildings())
            if (building->buildingNumber == number)
                if (engine::Object* sign =
                        ObjectHelperService::GetChildWithName(building->Owner(), "BusinessDisplaySign"))
                    return sign->Get<BusinessDisplaySign>();
        return nullptr;
    };
    Enter();
    DismissHint();
    ASSERT_NE(signOf(), nullptr);
    EXPECT_TRUE(signOf()->Owner().Get<engine::WorldLabel>()->hidden);
    Enter();
    DismissHint();
    BusinessDisplaySign* sign = signOf();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->Owner().Get<engine::WorldLabel>()->hidden);
    EXPECT_EQ(sign->currentBusinessLogoDesign->TitleText(), "Bean There");
}

// A house unit asks "My Home" only as a block of flats that holds the lived-in number, even where the player also
// owns one of its flats; a single house is entered only as a property. With no house in the list, the home is made
// from the personal data; with a list that lacks the lived-in number, the answer enters nothing.
TEST_F(CityShell, AUnitOffersTheHomeOnlyAsFlatsHoldingTheLivedInNumber)
{
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(12);
    life->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName("House_1");
    Enter();
    DismissHint();
    const auto tap = [](std::vector<int> numbers) {
        engine::Object& unit = engine::Object::Create("Unit");
        unit.Add<HouseUnit>(std::move(numbers), HouseUnit::ApartmentType::House);
        InteractionCityService().InteractWith_EnterHouse(World::Find<ItemInteraction>()->Owner(), unit);
        test::StepSeconds(0.5f);
    };

    tap({12});
    EXPECT_TRUE(test::Shows("Private Property"));
    EXPECT_TRUE(test::Shows("This is a private property. \n House: 12"));
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(0.5f);

    auto flat = New<HouseData>();
    flat->SetHouseNumber(13);
    flat->SetSceneName("House_5");
    life->CharacterPropertyData()->AddToHousesDataList(flat);
    tap({11, 12, 13});
    ASSERT_TRUE(test::Shows("Do you want to enter your home?"));
    EXPECT_FALSE(test::Shows("Do you want to enter your property?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1.5f);
    EXPECT_FALSE(test::Shows("Do you want to enter your home?"));
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), Mode::City);

    life->CharacterPropertyData()->RemoveFromHousesDataList(flat);
    tap({11, 12, 13});
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1.5f);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), Mode::House);
    EXPECT_EQ(HouseDataService::ShownHouseNumber(), std::optional<int>(12));
    EXPECT_EQ(HousesSpawnsManager::houseType(), HouseType::House_1);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
