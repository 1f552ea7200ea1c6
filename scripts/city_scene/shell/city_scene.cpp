#include "scripts/city_scene/shell/city_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/quest/quest.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/shown_while_active.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/car_garage_home.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/taxi_mission_helper.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/components/building_hide.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/missions/quest_dialogue.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/movement/pan_touch_camera.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/pedestrians/gang_turf.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/shell/pause_game_helper.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/city_scene/tutorial/walking_tutorial.h"
#include "scripts/foundation/globals.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Tone;
using engine::Vec3;

// Two loops for the town: birds over a soft hum of far traffic, and a quieter one of wind in the trees.
const engine::AudioClip Birdsong("Audio/City/ambient_birds", {{Tone::Wave::Noise, 0, 8, 500, 500, 0.06f, 1.5f, true},
                                                              {Tone::Wave::Sine, 0.6f, 0.12f, 2900, 3600, 0.12f},
                                                              {Tone::Wave::Sine, 0.8f, 0.1f, 3300, 2800, 0.1f},
                                                              {Tone::Wave::Sine, 3.1f, 0.14f, 2600, 3400, 0.12f},
                                                              {Tone::Wave::Sine, 3.3f, 0.1f, 3400, 3000, 0.09f},
                                                              {Tone::Wave::Sine, 5.7f, 0.12f, 3100, 3700, 0.11f},
                                                              {Tone::Wave::Sine, 7.99f, 0.01f, 100, 100, 0}});
const engine::AudioClip Breeze("Audio/City/ambient_breeze", {{Tone::Wave::Noise, 0, 8, 700, 700, 0.1f, 2, true},
                                                             {Tone::Wave::Noise, 2, 3, 1400, 600, 0.08f, 1.2f},
                                                             {Tone::Wave::Sine, 7.99f, 0.01f, 100, 100, 0}});

Object& Holder(std::string name, Object& parent, bool isActive = true)
{
    Object& holder = Object::Create(std::move(name), &parent);
    holder.SetActive(isActive);
    return holder;
}

// One of the held items' icons on the HUD's player card, shown while its object is switched on; off until the hands
// are set up.
Handle<Object> HeldItemIndicator(HUDScript& hud, const char* name)
{
    Object& indicator = Holder(name, hud.Owner(), false);
    indicator.Add<engine::ShownWhileActive>(hud.Find(name));
    return indicator;
}

// The traffic is the catalogue's own cars, any of which the player may take, with a police car and a taxi among them.
void AddTraffic(Object& holder, const Town& town)
{
    const std::vector<std::string> models = engine::Prefab::PathsUnder(CarPrefabs::Folder);
    int number = 0;
    for (const std::vector<Vec3>& lane : town.lanes)
        for (size_t corner = 0; corner < lane.size(); ++corner) {
            const Vec3 from = lane[corner], to = lane[(corner + 1) % lane.size()];
            ++number;
            const std::string_view model =
                number % 9 == 4 ? CarPrefabs::Police
                : number % 9 == 7
                    ? CarPrefabs::Taxi
                    : std::string_view(models[(number * 7) % models.size()]).substr(CarPrefabs::Folder.size());
            Object* car = CarPrefabs::Spawn(model, &holder, glm::mix(from, to, 0.35f), 0);
            if (!car)
                continue;
            car->LookAt(to);
            car->Add<TrafficCar>(lane, (corner + 1) % lane.size(), 7.5f);
        }
}

} // namespace

void BuildCityScene()
{
    Object& scene = Object::Create("CityScene");
    Object& world = Object::Create("World", &scene);

    // The light: a warm sun and the soft sky.
    Object& sun = Object::Create("Sun", &world);
    sun.SetLocalRotation(engine::Euler(100, -30, 0));
    auto& sunLight = sun.Add<engine::Light>(engine::Light::Kind::Directional, engine::Color{1, 0.96f, 0.88f}, 0.6f);
    sunLight.castsShadows = true;
    Object& avatarLight = Object::Create("AvaLight", &world);
    avatarLight.SetLocalRotation(engine::Euler(35, 150, 0));
    auto& fill =
        avatarLight.Add<engine::Light>(engine::Light::Kind::Directional, engine::Color{0.92f, 0.94f, 1}, 0.25f);
    fill.castsShadows = false;

    // The camera trails the player from above, at the pitch of the town's view.
    Object& follow = Object::Create("Follow Camera", &world);
    follow.SetTag("FollowCamera");
    auto& rig = follow.Add<engine::FollowCamera>();
    rig.offset = {0, 0.9f, 0};
    rig.distance = 13;
    rig.damping = 0.2f;
    rig.lookAhead = 0.6f;
    // The upright picture is a few metres wide at the figure: it leads up and down it, and hardly across.
    rig.sidewaysLead = 0.2f;
    follow.SetRotation(engine::Euler(ScrollZoom::Pitch, 0, 0));
    Object& lens = Object::Create("Main Camera", &follow);
    lens.SetTag("MainCamera");
    auto& camera = lens.Add<engine::Camera>(world);
    camera.fieldOfView = 42;
    camera.farClip = 220;
    camera.background = engine::Color::FromHex(0xBFE6FA);
    camera.skyLight = {0.6f, 0.62f, 0.68f};
    camera.groundLight = {0.5f, 0.48f, 0.44f};
    // Four samples a pixel would hold four pictures of the whole window and its depth, some ten megabytes, and cost a
    // software renderer most of its frame; a filter over the finished picture smooths the town's long edges as well.
    camera.edgeSmoothing = engine::Camera::EdgeSmoothing::Filter;
    // The town is built behind the cover, where its first frame can make what later ones would.
    camera.primesLooks = true;
    Object::Create("CenterPlayerPosition", &world);
    // The close-up of a person the player meets, in a space of its own beside the town.
    auto& closeUp = Object::Create("OtherCharacterCloseUp", &scene).Add<DisplayOtherCharacterToInteractWith>();

    const Town town = BuildTown(world);
    Object& traffic = Object::Create("Traffic", &world);
    AddTraffic(traffic, town);
    auto& garage = traffic.Add<CarGarageHome>();
    garage.virtualCam = follow;
    // A car of no house is set down for the drive from home at the kerb of the street nearest where the player comes
    // into the town.
    Object& car1 = Object::Create("car1", &world);
    if (const std::vector<std::pair<Vec3, Vec3>> kerbs = TrafficSystem::KerbsideSpots(); !kerbs.empty()) {
        const auto [at, facing] = TrafficSystem::AtTheKerb(*std::ranges::min_element(kerbs, {}, [&](const auto& kerb) {
            return glm::distance(TrafficSystem::AtTheKerb(kerb).first, town.playerSpawn);
        }));
        car1.SetPosition(at);
        car1.SetRotation(facing);
    }
    garage.car1 = car1;
    traffic.Add<TaxiMissions>();

    // The holders of each mode's scripts and locations.
    Object& cityScripts = Holder("CityScripts", world);
    Object& businessScripts = Holder("BusinessScripts", world, false);
    Object& houseScripts = Holder("HouseScripts", world, false);
    houseScripts.Add<HousesSpawnsManager>();
    houseScripts.Add<HouseManager>();
    Object& happeningsScripts = Holder("CityHappeningsScripts", world, false);
    auto& happenings = happeningsScripts.Add<CityHappeningManager>();
    happenings._npcCharacterObj = NPCCharacter::TemplatePath;
    // The view from above that a happening opens on while it is set up: the camera that the manager raises over the
    // player, turned down as the office's furniture view is, and which takes the scene's camera with it while it is up.
    Object& topCamera = Object::Create(GridPlacerManager::TopCameraName, &happeningsScripts);
    topCamera.SetRotation(engine::Euler(GridPlacerManager::TopCameraPitch, 0, 0));
    topCamera.SetActive(false);
    topCamera.Add<GridTopCamera>();
    happeningsScripts.Add<GridTopCameraManager>(topCamera);
    Object& professionScripts = Holder("UniqueProfessionsScripts", world, false);
    Object& locations = Holder("Locations", world);
    Object& drivingTest = Holder("DrivingTestObjects", world, false);

    // The HUD and the fingers on the picture.
    HUDScript& hud = HUDScript::Spawn(&scene);
    auto& touches = scene.Add<CityTouches>();
    touches.ListenTo(hud.Find("Ground"));
    camera.ShowIn(hud.Find("Ground"));
    camera.KeepLabelsClearOf(hud.ControlsOverThePicture());
    Object& joystick = Object::Create("Joystick", &scene);
    joystick.SetTag("Joystick");
    joystick.Add<JoystickTovrenna>(hud.Find("JoystickPad"), hud.Find("JoystickKnob"));
    scene.Add<JoystickHelper>(hud.Find("Joystick"));
    for (const engine::AudioClip* clip : {&Birdsong, &Breeze}) {
        auto& source = Object::Create("AmbientSound", &scene).Add<engine::AudioSource>(clip, true);
        source.SetVolume(0.35f);
        hud.ambientSounds.push_back(source.Owner());
    }

    // The player, walking by finger and stick.
    Object& playerHolder = Object::Create("PlayerHolder", &world);
    PlayerCharacter& player = PlayerCharacter::Spawn(&playerHolder);
    SceneCharacter::SpawnCharacterAtPosition(town.playerSpawn, player.Owner());
    player.Owner().SetRotation(engine::Euler(0, 180, 0));
    auto& taps = player.Owner().Add<ItemInteraction>();
    taps.carIginitionSoundObj = Object::Create("CarIgnitionSound", &player.Owner());
    taps.carIginitionSoundObj->Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::Ignition));
    player.Owner().Add<Mover>();
    RagdollOnOff::Equip(player.Owner());
    player.Owner().Add<ShootingAIScript>();
    auto& hands = player.Owner().Add<EquippedItemInHandManager>();
    hands.itemHand = HeldItemIndicator(hud, "ItemHand");
    hands.itemPistol = HeldItemIndicator(hud, "ItemPistol");
    hands.itemAk47 = HeldItemIndicator(hud, "ItemAk47");
    hands.itemM4 = HeldItemIndicator(hud, "ItemM4");
    player.Owner().Add<engine::QuestJournal>();
    Object::Create("TargetIndicator", &player.Owner()).Add<TargetIndicator>();
    scene.Add<CombatModeManager>();
    happenings._scrollZoomCam = follow.Add<ScrollZoom>();
    happenings._hudScript = hud;
    happenings._joystickHolderObj = hud.Find("JoystickHolder");
    happenings._happeningsUIHolder = hud.Find("HappeningsUIHolder");
    happenings._displayOtherCharacterToInteractWith = closeUp;
    // The happening panel of the HUD is titled with the happening chosen for this visit.
    if (const Ref<Happening>& chosen = CityHappeningManager::HappeningToExecute())
        hud.SetHappeningInfoText(chosen->Title());
    happenings._playerCharacterObj = player.Owner();
    if (player.Customization)
        happenings._playerHeadTransform = player.Customization->BoneObject(engine::Bone::Head);
    follow.Add<PanTouchCamera>();
    follow.Add<BuildingHide>();
    rig.target = player.Owner();
    rig.SnapToTarget();

    Object::Create("Pedestrians", &cityScripts).Add<PedestrianService>(town.walkways);
    // The gang keeps to the park's south-west corner, by the crossing.
    Object::Create("GangTurf", &cityScripts).Add<GangTurf>(Vec3(-17, 0, -17));

    // The errands: where each one's things go, the banners and the talks with their givers.
    ShowQuestGiversInTheDialogBox();
    const float main = 31.6f;
    Object::Create("Missions", &cityScripts)
        .Add<MissionSpawnerHelper>(
            MissionSpawnerHelper::Points{.simpleMission01 = {0, 0, 5},
                                         .simpleMission02 = {-9, 0, 9},
                                         .simpleMission03 = {6.5f, 0, 5.6f},
                                         .simpleMission07 = {-main, 0, -38},
                                         .simpleMission08 = {-8, 0, main},
                                         .simpleMission14 = {-10, 0, -main},
                                         .simpleMission15 = {10, 0, main},
                                         .simpleMission19 = {-14, 0, 3},
                                         .simpleMission27 = {Vec3(0, 0, main), Vec3(-main, 0, -4), Vec3(main, 0, 8)},
                                         .stolenCarsDropoff = {-12, 0, -28.6f}});
    scene.Add<TextAnimator>(hud.Find("MissionBannerText"));
    Object::Create("CityTutorial", &cityScripts).Add<CityTutorialStarter>();
    scene.Add<CityMinimap>(hud.Find("Minimap"), town.roadRectangles).SetTarget(player.Owner());
    scene.Add<PauseGameHelper>();
    auto& buildings = town.buildings->Add<CityBuildingsManager>();
    auto& enterable = town.activeBuildings->Add<ActiveBuildingsManager>();
    for (CityBuilding* building : town.buildings->GetAllInChildren<CityBuilding>()) {
        buildings.activeBusinessBuildings.emplace_back(building->Owner());
        enterable.activeBuildings.emplace_back(&building->Owner());
    }
    scene.Add<CityGeneralSceneManager>(CityGeneralSceneManager::Parts{._sunLightObj = sun,
                                                                      ._avaLightObj = avatarLight,
                                                                      ._businessScripts = businessScripts,
                                                                      ._houseScripts = houseScripts,
                                                                      ._cityHappeningsScripts = happeningsScripts,
                                                                      ._uniqueProfessionsScripts = professionScripts,
                                                                      .locations = locations});
    scene.Add<CitySceneManager>(CitySceneManager::Parts{.cityScripts = cityScripts,
                                                        .businessScripts = businessScripts,
                                                        .houseScripts = houseScripts,
                                                        .treesObjectsHolder = town.trees,
                                                        .buildingsObjectsHolder = town.buildings,
                                                        .activeBuildingsObjectsHolder = town.activeBuildings,
                                                        .roadsObjectsHolder = town.roads,
                                                        .drivingTestObjects = drivingTest,
                                                        .trafficObjectsHolder = traffic});
}

} // namespace TOVRENNA_FILES::Scripts
