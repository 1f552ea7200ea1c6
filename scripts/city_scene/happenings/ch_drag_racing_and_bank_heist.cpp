// The two happenings that no screen offers. The drag race is driven on a strip north of the town before a crowd of
// nine; the bank heist's getaway is played on Main Street in front of the bank, with three attackers.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/driving_exam.h"
#include "scripts/city/vehicles/rv_audio_system.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_spring_balance.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/happenings/happening_locations.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/character_state_machine.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

// Three entries for each of the values 0, 1 and 2, which makes the crowd of nine; the length of
// the list sets the size of the crowd.
constexpr int Spectators[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr int Attackers[] = {0, 1, 2};
constexpr float StripZ = 132;
constexpr const char* SuccessIcon = "Icons/QuestionIcons/iconQuestions_secondary_05";

// A floodlit strip of asphalt with a start gantry and its lights, a chequered finish, stands and two parked cars.
const engine::Prefab Track("ScriptableObjects/CityHappenings/CH_SO_CarDragRacing", [](Object& root) {
    const HappeningLayout layouts[] = {
        {{-24, 0, StripZ}, 90, {{-14, 0, StripZ + 8}, {0, 0, StripZ + 8}, {14, 0, StripZ + 8}}, 180},
        {{-24.5f, 0, StripZ}, 90, {{-10, 0, StripZ + 8}, {4, 0, StripZ + 8}, {18, 0, StripZ + 8}}, 180},
    };
    HappeningLocationBuilder location(root, layouts);
    location.Exit({27, 0, StripZ}, 2.6f, {4, 3, 14});
    // The ground has the same 80 by 40 extent as the grass painted next, so a change to one needs
    // the same change to the other.
    location.Ground({0, 0, StripZ}, {80, 1, 40});
    MeshBuilder& props = location.Props();
    props.Paint(0x8FC77A).Box({0, 0.01f, StripZ}, {80, 0.02f, 40});
    // The asphalt is 0.04 high round a centre at 0.03, so its top lies at 0.05. The dashes, 0.01
    // high round 0.055, rest exactly on it; lower ones would sink into the road.
    props.Paint(0x5E6472).Box({0, 0.03f, StripZ}, {64, 0.04f, 10});
    // Sixteen dashes, from x -30 to 30, each 2 long with a gap of 2 after it.
    for (float x = -30; x <= 30; x += 4)
        props.Paint(0xFFFFFF).Box({x, 0.055f, StripZ}, {2, 0.01f, 0.18f});
    for (const float z : {StripZ - 4.9f, StripZ + 4.9f})
        props.Paint(0xE0413C).Box({0, 0.06f, z}, {64, 0.02f, 0.2f});
    // The start line and gantry with its three lights, and the chequered finish.
    props.Paint(0xFFFFFF).Box({-22, 0.06f, StripZ}, {0.4f, 0.01f, 10});
    // The posts stand at 5.4, just off the asphalt's edge at 5, and the beam of length 11 reaches
    // 5.5 to either side, so it covers both.
    for (const float z : {StripZ - 5.4f, StripZ + 5.4f})
        props.Paint(0x6C7280).Cylinder({-22, 0, z}, {-22, 4.2f, z}, 0.12f, 8);
    props.Paint(0x3A3F4B).Box({-22, 4.3f, StripZ}, {0.5f, 0.5f, 11});
    const uint32_t lamps[] = {0xE0413C, 0xF2C230, 0x5CC17E};
    for (int lamp = 0; lamp < 3; ++lamp)
        props.Paint(lamps[lamp]).Sphere({-22.3f, 4.3f, StripZ - 1.2f + lamp * 1.2f}, 0.2f, 8);
    // An odd sum of row and square is dark, so square 0 is white in the first row and dark in the
    // second. The ten squares have their centres from 4.5 below to 4.5 above StripZ and fill the
    // road's width of 10.
    for (int row = 0; row < 2; ++row)
        for (int square = 0; square < 10; ++square)
            props.Paint((row + square) % 2 ? 0x222222 : 0xFFFFFF)
                .Box({24 + row * 0.5f, 0.062f, StripZ - 4.5f + square}, {0.5f, 0.01f, 1});
    // Stands behind the spectators, and banners.
    for (int step = 0; step < 3; ++step)
        props.Paint(step % 2 ? 0xD9D2C6 : 0xC9C2B5)
            .Box({0, 0.3f + step * 0.5f, StripZ + 10.5f + step * 1.1f}, {40, 0.6f + step, 1.1f});
    const uint32_t banners[] = {0x4F8FE8, 0xF28DB2, 0xF2B33D, 0x5CC17E};
    // The steps of 12 put the banners at x -18, -6, 6 and 18.
    for (int banner = 0; banner < 4; ++banner) {
        const float x = -18 + banner * 12.f;
        props.Paint(0xFFFFFF).Cylinder({x, 0, StripZ - 7}, {x, 3, StripZ - 7}, 0.05f, 6);
        props.Paint(banners[banner]).Box({x + 0.8f, 2.5f, StripZ - 7}, {1.6f, 0.8f, 0.05f});
    }
    for (int tree = 0; tree < 10; ++tree) {
        const float x = -36 + tree * 8.f;
        props.Paint(0x7A5236).Cylinder({x, 0, StripZ - 16}, {x, 1.5f, StripZ - 16}, 0.2f, 8);
        props.Paint(tree % 2 ? 0x5DB874 : 0x6FC47F).Sphere({x, 2.7f, StripZ - 16}, 1.6f, 10);
    }
    // The props are finished after the last Paint; the cars that follow are prefabs of their own
    // and not part of this mesh.
    location.FinishProps();
    // The two cars behind the line, parked and waiting their turn.
    const std::vector<std::string> models = engine::Prefab::PathsUnder(CarPrefabs::Folder);
    // With fewer than two car models no car is parked at all, and StartRace then sends the player
    // to the exit on foot.
    if (models.size() >= 2)
        for (const float z : {StripZ - 2.4f, StripZ + 2.4f}) {
            // The near lane takes model 1 and the far lane the middle of the list: of six models,
            // 1 and 3. With just two models both lanes get model 1. The size check above keeps
            // both indices in range.
            const size_t pick = z < StripZ ? 1 : models.size() / 2;
            // PathsUnder gives paths that begin with the folder, and the name handed to Spawn is
            // what follows it. The car becomes a child of the root, which is where
            // InitializeHappening looks for it.
            CarPrefabs::Spawn(std::string_view(models[pick]).substr(CarPrefabs::Folder.size()), &root, {-29, 0, z}, 90);
        }
});

// The pavement in front of the bank, its bags of notes and the cones of a getaway.
const engine::Prefab Getaway("ScriptableObjects/CityHappenings/CH_SO_BankHeist", [](Object& root) {
    const HappeningLayout layouts[] = {
        {{-5, 0, 31.4f}, 180, {{-9, 0, 34}, {-5, 0, 35}, {-1, 0, 34}}, 180},
        {{-4, 0, 31.4f}, 200, {{-8, 0, 35}, {-3, 0, 35.5f}, {1, 0, 34}}, 180},
    };
    HappeningLocationBuilder location(root, layouts);
    location.Exit({-16, 0, 31.6f});
    MeshBuilder& props = location.Props();
    // Heights inside this block count from the lawn's level, so a bag or cone at 0 stands on the
    // lawn.
    props.At({0, HappeningLocationBuilder::Lawn, 0}, engine::NoRotation, [&] {
        for (const Vec3 bag : {Vec3(-6, 0, 32.2f), Vec3(-5.3f, 0, 32.5f), Vec3(-4.6f, 0, 32.1f)}) {
            props.Paint(0xCBB68A).Ellipsoid(bag + Vec3(0, 0.28f, 0), {0.3f, 0.3f, 0.26f}, 10);
            props.Paint(0x9C8456).Cylinder(bag + Vec3(0, 0.5f, 0), bag + Vec3(0, 0.62f, 0), 0.08f, 8);
            props.Paint(0x3E8E4E).Box(bag + Vec3(0, 0.3f, 0.27f), {0.16f, 0.2f, 0.01f});
        }
        // Five cones, at x -12, -8.5, -5, -1.5 and 2. The step of 3.5 is exact in a float, so the
        // last one is not lost to rounding.
        for (float x = -12; x <= 2; x += 3.5f) {
            props.Paint(0xFF7A3C).Cone({x, 0, 30.4f}, {x, 0.7f, 30.4f}, 0.22f, 0.03f, 10);
            props.Paint(0xFFFFFF).Cylinder({x, 0.35f, 30.4f}, {x, 0.45f, 30.4f}, 0.15f, 10);
        }
    });
    location.FinishProps();
});

} // namespace

void CH_CarDragRacing::InitializeHappening()
{
    engine::Log("CH_CarDragRacing InitializeCityHappening");
    if (HudScript) {
        HudScript->ToggleShowInteractionButton(true);
        HudScript->ToggleShowHappeningInfoHolderObj(false);
    }
    // The spectators have to be asked for before the loop below, which goes through NPCCharacters
    // to switch their outlines off.
    StandardStart(Spectators, true, false);
    for (const Handle<NPCCharacter>& spectator : NPCCharacters)
        if (spectator)
            spectator->ToggleOutlineShader(false);
    // The two cars behind the line; the one in the near lane is the player's.
    std::vector<Object*> cars;
    // Only direct children of the location are looked at, and a vehicle controller is what marks a
    // child as a car.
    if (Object* location = Location())
        for (Object* child : location->Children())
            if (child->Get<RVVehicleController>())
                cars.push_back(child);
    // The order of the children is not relied on. Sorted by z, the car at 129.6 comes first and
    // the one at 134.4 second, so cars[0] is the one in the near lane.
    std::ranges::sort(cars, {}, [](const Object* car) { return car->Position().z; });
    // Both handles are set or neither is. When they stay empty, StartRace takes its way without a
    // car.
    if (cars.size() >= 2) {
        _dragRaceCarObj1 = *cars[0];
        _dragRaceCarObj2 = *cars[1];
    }
    // Success hangs on the exit: the callback given here is the win, and EndOnce inside it lets
    // only the first ending count.
    BeginAfterSetUp([this] { LoadAndShowPopup_Success(); });
}

Routine CH_CarDragRacing::MainScenarioHappening()
{
    co_await StartHappening();
}

Routine CH_CarDragRacing::StartHappening()
{
    engine::Log("CH_CarDragRacing StartCityHappening");
    // The routine ends as soon as the popup is shown; the race goes on from the first button's
    // callback. The second button carries no callback, so pressing it starts nothing here.
    ShowOwned(MainPopup::Create(
        {.type = PopupType::SimplePopup,
         .theme = "Drag Race",
         .title = "Too Fast Too Furious",
         .text = "Get set! Ready! GO!"},
        {{.label = "Push Pedal", .run = [this] { LoadAndShowPopup_Outcome_01(); }}, {.label = "Break"}}));
    // Nothing is awaited in this body, so this statement is what makes it a coroutine and gives
    // the caller a Routine to await.
    co_return;
}

// The start: the crowd cheers, and the player takes the wheel.
void CH_CarDragRacing::LoadAndShowPopup_Outcome_01()
{
    ShowSupportPopup("Green Light", "The crowd roars as the lights turn green. Race down the strip to the finish!", "");
    // The cheers and the start are queued as one action instead of being run here, and within it
    // the gestures are asked for before the player is put in the car.
    ActionsQueue.push_back([this] {
        using enum BodyGestureType;
        // The index modulo three picks the gesture: spectators 0, 3 and 6 jump, 1, 4 and 7 raise a
        // hand, and 2, 5 and 8 clap. An empty handle is skipped without shifting the others.
        const BodyGestureType cheers[] = {CheeringJump, CheeringHandUp, Clapping};
        for (size_t index = 0; index < NPCCharacters.size(); ++index)
            if (NPCCharacters[index])
                NPCCharacters[index]->MakeBodyGesture(cheers[index % std::size(cheers)], true);
        StartRace();
    });
}

// The player's car is tagged as the player, so that the finish counts it as the player's arrival.
void CH_CarDragRacing::StartRace()
{
    ItemInteraction* taps = engine::World::Find<ItemInteraction>();
    // Without a car, or without the ItemInteraction that seats the player, the player is sent
    // walking to the exit, so the happening can still be ended.
    if (!_dragRaceCarObj1 || !taps) {
        if (PlayerChar && ExitPos)
            PlayerChar->SetCoordinatesOfTarget(ExitPos->Position());
        return;
    }
    taps->GetInsideCar(*_dragRaceCarObj1, false, true);
    // The opponent's car has its controller enabled and its body freed before RaceOpponent starts,
    // as that routine only presses pedals.
    if (_dragRaceCarObj2)
        EnableCarDriving(*_dragRaceCarObj2);
    StartOnHost(RaceOpponent());
}

// The opponent waits for the player to be seated, then floors it, and brakes once past the finish.
Routine CH_CarDragRacing::RaceOpponent()
{
    // The player's figure going inactive is the sign that the player is seated. This is checked
    // once a frame, and a figure that no longer exists ends the wait as well.
    while (PlayerChar && PlayerChar->Owner().IsActive())
        co_await engine::NextFrame();
    SpeedUpOpponentCar();
    // The finish is read once, when the opponent sets off. With the exit at x 27 the car brakes
    // from x 35 on; with no exit the finish counts as 0 and it brakes from 8.
    const float finish = ExitPos ? ExitPos->Position().x : 0;
    constexpr float RunOut = 8;
    // The handle is tested again after each frame, because the car may be gone by the time the
    // routine resumes.
    while (_dragRaceCarObj2 && _dragRaceCarObj2->Position().x < finish + RunOut)
        co_await engine::NextFrame();
    // The loop also ends when the car has vanished, so the handle is checked once more. The gas is
    // let go before the brake is pressed, and nothing in this routine releases the brake again.
    if (_dragRaceCarObj2)
        if (auto* controller = _dragRaceCarObj2->Get<RVVehicleController>()) {
            controller->GasButton_Up();
            controller->BreakButton_Down();
        }
}

// The town has no layer of the player's own: the walking figure and the car it drives both stay on the default
// layer, 0.
void CH_CarDragRacing::EnableCarDriving(Object& car)
{
    car.SetLayer(0);
    if (auto* traffic = car.Get<TrafficCar>())
        traffic->Remove();
    // A lambda declared with auto cannot name itself in its own body, so it receives itself as an
    // argument. It visits a part first and then its children, at any depth, and a part counts only
    // with both the name and the component.
    const auto switchOnDrivingObjects = [](const auto& self, Object& part) -> void {
        if (part.Name() == "DrivingObjects")
            if (auto* driving = part.Get<DrivingObjects>())
                driving->EnableObjects(true, true);
        for (Object* child : part.Children())
            self(self, *child);
    };
    // The search starts below the first child named "CarHolder" and stops there; a car without one
    // simply has no driving objects switched on.
    for (Object* child : car.Children())
        if (child->Name() == "CarHolder") {
            switchOnDrivingObjects(switchOnDrivingObjects, *child);
            break;
        }
    // The four differ in type but share the base engine::Component, so one loop enables them all.
    // Get gives null for a part the car lacks, and that entry is passed over.
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{car.Get<RVVehicleController>(), car.Get<RVGearShift>(),
                                                   car.Get<engine::AudioSource>(), car.Get<RVAudioSystem>()})
        if (part)
            part->SetEnabled(true);
    // A kinematic body ignores forces, so the car could not be driven by physics until this is
    // switched off.
    if (auto* body = car.Get<engine::RigidBody>())
        body->SetKinematic(false);
    if (auto* helper = car.Get<VehicleCollisionHelper>())
        helper->ShowCarSpeedText(true);
    for (RVSpringBalance* balance : car.GetAllInChildren<RVSpringBalance>())
        balance->SetEnabled(true);
    // A car that stands is drawn as one baked piece, our renderer's economy, and a driven one in its parts, so that its
    // wheels turn.
    ShowCarInDetail(car, true);
}

// The pedal stays down after this call; RaceOpponent is what lets it go past the finish.
void CH_CarDragRacing::SpeedUpOpponentCar()
{
    if (_dragRaceCarObj2)
        if (auto* controller = _dragRaceCarObj2->Get<RVVehicleController>())
            controller->GasButton_Down();
}

void CH_CarDragRacing::DriveBtnClicked(bool boolean)
{
    engine::Log("Pressed to DRIVE");
    if (!_dragRaceCarObj1)
        return;
    // True presses the gas of the player's car and false releases it, so a press has to be
    // followed by a call with false.
    if (auto* controller = _dragRaceCarObj1->Get<RVVehicleController>())
        boolean ? controller->GasButton_Down() : controller->GasButton_Up();
}

void CH_CarDragRacing::LoadAndShowPopup_Success()
{
    // The exit can be reached more than once; every arrival after the first ending returns here,
    // before a second popup or reward.
    if (!EndOnce())
        return;
    ShowSuccessPopup({.text = "Well done! You just finished this happening.",
                      .consequence = "I finished the car drag racing happening.",
                      .storyLine = "I crossed the finish line of an underground drag race.",
                      .reward = CityHappeningInUse->RewardMoney()});
}

void CH_CarDragRacing::FinishHappening(bool isWin)
{
    engine::Log("CH_CarDragRacing FinishCityHappening");
    StandardFinish(isWin);
}

bool CH_CarDragRacing::GetStatusHappening()
{
    engine::Log("CH_CarDragRacing GetStatusCityHappening");
    return true;
}

void CH_CarDragRacing::DeinitializeHappening()
{
    engine::Log("CH_CarDragRacing DeinitializeCityHappening");
    // Renewing drops the subscriptions held so far, so events heard through them no longer call
    // into this happening.
    subscriptions.Renew();
}

void CH_BankHeist::InitializeHappening()
{
    // The heist sets up its scene step by step instead of calling StandardStart. This comes first
    // because the player's move and the attackers below use the spawner holder.
    PrepareLocationSceneAndSpawns();
    // The heist keeps the rest of the HUD as it is, but not the map: its pause would hold the challenge and the
    // success popup where nothing can answer them, an obvious fault mended as in every other happening.
    if (HudScript)
        HudScript->ToggleShowMinimapButton(false);
    if (PlayerChar) {
        // The check for children guards the index 0 below; with no spawn point the player stays
        // put.
        if (SpawnerHolderInUse && !SpawnerHolderInUse->Children().empty())
            PlayerChar->MoveCharacterToTransformCoords(*SpawnerHolderInUse->Children()[0]);
        // The camera is snapped after the move, so that it goes to the player's new place and not
        // the old one.
        StartOnHost(PlayerChar->SnapCamera());
    }
    // The attackers are created before the loop over NPCCharacters, which gives each of them its
    // outline, its chase and its order to attack.
    for (const int point : Attackers)
        CreateNPCAtCoords(point, NPCCharacterObj, TransformParent.Get(), SpawnerHolderInUse.Get());
    for (const Handle<NPCCharacter>& npc : NPCCharacters) {
        if (!npc)
            continue;
        // The outline is switched off, then on, and coloured last, so an attacker ends up outlined
        // in red, unlike the spectators of the drag race, whose outline stays off.
        npc->ToggleOutlineShader(false);
        npc->ToggleOutlineShader(true);
        npc->SetOutlineShaderColorToRed();
        npc->NPCChaseMainPlayer();
        // The chase is asked for in any case, but the order to attack needs the state machine, so
        // an attacker without one gets only the chase.
        if (npc->CharacterStateMachine)
            npc->CharacterStateMachine->SetDoesHaveToAttack(true);
        engine::Log(fmt::format("npc.OpponentsAnimationEventReceiver: {}",
                                npc->OpponentsAnimationEventReceiver ? npc->Owner().Name() : std::string("none")));
        engine::Log(fmt::format("PlayerChar.OpponentsAnimationEventReceiver: {}",
                                PlayerChar && PlayerChar->OpponentsAnimationEventReceiver ? PlayerChar->Owner().Name()
                                                                                          : std::string("none")));
        RefreshSubEvents(*npc);
    }
    if (GridTopCameraManager* camera = engine::World::Find<GridTopCameraManager>())
        camera->UpdateCamera(true);
    BeginAfterSetUp([this] { LoadAndShowPopup_Success(); });
}

Routine CH_BankHeist::MainScenarioHappening()
{
    co_await StartHappening();
}

Routine CH_BankHeist::StartHappening()
{
    // Both answers lead to a support popup and neither ends the heist; the win comes through the
    // callback given to BeginAfterSetUp.
    ShowOwned(MainPopup::Create({.type = PopupType::SimplePopup,
                                 .theme = "Bank Heist",
                                 .title = "Challenge",
                                 .text = "You are being challenged to show your best moves!",
                                 .question = "What are you going to show?"},
                                {{.label = "Go", .run = [this] { LoadAndShowPopup_Outcome_01(); }},
                                 {.label = "No", .run = [this] { LoadAndShowPopup_Outcome_02(); }}}));
    co_await engine::NextFrame();
}

void CH_BankHeist::LoadAndShowPopup_Outcome_01()
{
    // Round brackets matter here: they make a string of 25 dollar signs, while braces would make
    // one of two characters, the first with the code 25.
    ShowSupportPopup("Let's get some money", std::string(25, '$'), "");
    ActionsQueue.push_back([] {});
}

void CH_BankHeist::LoadAndShowPopup_Outcome_02()
{
    ShowSupportPopup("They doubt it.", "Hip Hop Dance It Is Then", "");
    ActionsQueue.push_back([] {});
}

void CH_BankHeist::LoadAndShowPopup_Success()
{
    if (!EndOnce())
        return;
    // The amount is put into words once, so the popup and the story line name the same sum.
    // FinishHappening reads the value anew when it pays.
    const std::string stolen = Money(BankRobberyManager::GetStolenMoneyValue());
    // The popup is built here because its reward is the stolen sum and not the record's
    // RewardMoney. Its Ok button calls FinishHappening, so the money is paid on the press and not
    // when the popup appears.
    const auto popup = MainPopup::Create(
        {.type = PopupType::SimplePopup,
         .theme = "Happening",
         .title = "Success",
         .text = "Well done! You just finished this happening.",
         .icon = SuccessIcon},
        {{.label = "Ok", .consequence = "I finished Bank Heist.", .stats = {5, 0, 0, 0, 0}, .run = [this] {
              FinishHappening(true);
          }}});
    // Priority and text lines are set before ShowOwned, so the popup is complete when it is handed
    // over.
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines({{"Reward:", stolen}, {"", ""}});
    ShowOwned(popup);
    // The story line is written right away, without waiting for Ok.
    MainStoryDataService().AddTextToStoryline("I finished Bank Heist and stole " + stolen + ".",
                                              CityHappeningInUse->IconPath(), true);
}

void CH_BankHeist::FinishHappening(bool isWin)
{
    FinancesDataService finances;
    const auto player = CharacterService::GET_MainCharacterData();
    if (player && isWin) {
        // Only the first win of this type is put on the player's record. The finished flag is set
        // before the entry is added and the file saved, so the saved entry already carries it.
        if (!CheckIfHasFinishedHappeningBefore(CityHappeningInUse->Type())) {
            CityHappeningInUse->SetIsFinished(true);
            player->EventHappenings().push_back(CityHappeningInUse);
            CharacterService().SaveMainCharacterDataToFile();
        }
        // Payment stands outside the check above, so a repeated win pays the stolen sum again.
        finances.AddMoneyToCharacter(player, BankRobberyManager::GetStolenMoneyValue(), true);
    } else if (player) {
        // Any finish that is not a win costs the player 100; without a player no money moves
        // either way.
        finances.RemoveMoneyFromCharacter(player, 100, true);
    }
    // The return to the main scene is started after a win, a loss or a missing player alike, as
    // long as there is a HUD.
    if (HudScript)
        HudScript->StartReturnToMainScene(1);
}

// The heist lets go of the exit like every other happening. Kept after it ended, its success popup would answer the
// exit of a later visit to the town, paying for a heist that is over and calling a happening that no longer exists.
void CH_BankHeist::DeinitializeHappening()
{
    subscriptions.Renew();
}

} // namespace TOVRENNA_FILES::Scripts
