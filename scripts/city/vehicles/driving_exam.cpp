#include "scripts/city/vehicles/driving_exam.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/race_track.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/progression/achievements_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

constexpr const char* ExamCar = "Car4_tovrenna";
// The exam car's turn about the up axis at its spawn point.
constexpr float ExamCarYaw = 90;

struct ExamFlag {
    bool asked = false;
};

// A bright arch across the road, glowing so that it is seen from afar.
engine::Mesh GateMesh()
{
    engine::MeshBuilder gate;
    const float half = RaceTrack::RoadWidth / 2;
    for (const float side : {-1.f, 1.f})
        gate.Paint(0xFFB020).Cylinder({side * half, 0, 0}, {side * half, 4, 0}, 0.28f, 12);
    gate.Paint(0xFFD34D).RoundedBox({0, 4.1f, 0}, {RaceTrack::RoadWidth + 0.8f, 0.6f, 0.5f}, 0.2f);
    gate.Paint(0x3CCB7F).Box({0, 4.1f, 0.26f}, {3, 0.3f, 0.02f});
    return gate.Finish();
}

// The exam's course, where the town keeps its driving test. It is turned a quarter round, so that the exam car,
// turned to 90 degrees at its spawn point, faces along the road to the first gate.
const CityGeneralSceneManager::Registration Course(CityActiveSceneMode::DrivingTest, [](CityGeneralSceneManager&,
                                                                                        Object& spawnPoint) {
    Object& course = Object::Create("DrivingTestObjects", &spawnPoint);
    course.SetLocalRotation(engine::Euler(0, ExamCarYaw, 0));
    RaceTrack::BuildCourse(course);
    DrivingTestManager& manager = course.Add<DrivingTestManager>();
    const engine::Mesh gate = GateMesh();
    for (int number = 0; number < DrivingTestManager::Checkpoints; ++number) {
        const float along = (number + 1.f) / (DrivingTestManager::Checkpoints + 1);
        const Vec3 at = RaceTrack::CentreLine(along);
        const Vec3 ahead = RaceTrack::CentreLine(along + 0.002f) - RaceTrack::CentreLine(along - 0.002f);
        Object& point = Object::Create(fmt::format("Checkpoint{}", number), &course);
        point.SetLocalPosition(at);
        point.SetLocalRotation(engine::LookRotation(ahead));
        point.Add<engine::MeshRenderer>(gate, engine::Material{.glow = 0.55f, .castsShadows = false});
        point.Add<engine::Collider>(engine::ColliderShape::Box({RaceTrack::RoadWidth, 3, 2}, {0, 1.5f, 0}), true);
        point.Add<DrivingExamWaypoint>(number);
        point.SetActive(false);
        manager.drivingWayPoints.push_back(point);
    }
    Object& spawn = Object::Create("CarSpawnPos", &course);
    spawn.SetLocalPosition(RaceTrack::CentreLine(0) + Vec3(0, 0, -4));
    manager.carSpawnPos = spawn;
    manager.car = CarPrefabs::Spawn(ExamCar, &course, spawn.LocalPosition(), 0);
});

} // namespace

bool& DrivingTestManager::isDrivingExam()
{
    return engine::RunWide<ExamFlag>().asked;
}

void DrivingTestManager::PrepareExam(bool isExam)
{
    isDrivingExam() = isExam;
    ActiveSceneMode() = SceneMode::DrivingTest;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::DrivingTest;
}

void DrivingTestManager::LoadExam(bool isExam)
{
    PrepareExam(isExam);
    MainSceneTransitionManager::LoadCity();
}

void DrivingTestManager::Start()
{
    const auto* happenings = engine::World::Find<CityHappeningManager>();
    if (Object* camera = happenings ? happenings->GetCarCameraObj() : nullptr) {
        camera->SetActive(true);
        virtualCam = *camera;
    }
    SpawnCar();
    if (std::exchange(isDrivingExam(), false))
        StartDrivingExam();
}

// The car is entered while the exam is still asked for, so that getting in starts no police chase.
void DrivingTestManager::SpawnCar()
{
    if (!car)
        return;
    if (carSpawnPos)
        car->SetPosition(carSpawnPos->Position());
    car->SetRotation(engine::Euler(0, ExamCarYaw, 0));
    if (virtualCam)
        if (engine::FollowCamera* rig = virtualCam->Get<engine::FollowCamera>())
            rig->target = *car;
    StartRoutine(SnapCamera());
    if (ItemInteraction* dispatch = ItemInteraction::Instance())
        dispatch->GetInsideCarForDrivingTest(*car, true, false);
    if (Object* arrow = engine::World::FindByName("TargetIndicator(Clone)"))
        arrow->Destroy();
}

// At the wheel the rig's camera is the chase camera that getting in puts on it (EnterOrExitCar::FollowWithCamera);
// on the rig's first use that camera comes only with the car's entry, after this starts, and is then switched on
// again and cut to its place behind the car. Our chase camera does not jump by being switched on, so it is told to.
Routine DrivingTestManager::SnapCamera()
{
    Handle<RVThirdPersonCarmera> chase;
    if (virtualCam)
        if (RVThirdPersonCarmera* camera = virtualCam->Get<RVThirdPersonCarmera>()) {
            camera->SetEnabled(false);
            chase = *camera;
        }
    co_await engine::Seconds(0.2f);
    if (!chase && virtualCam)
        if (RVThirdPersonCarmera* camera = virtualCam->Get<RVThirdPersonCarmera>())
            chase = *camera;
    const EnterOrExitCar* cars = EnterOrExitCar::Instance();
    if (chase && cars && cars->IsDriving()) {
        chase->SetEnabled(true);
        chase->Snap();
    }
}

void DrivingTestManager::StartDrivingExam()
{
    if (!drivingWayPoints.empty() && drivingWayPoints.front())
        drivingWayPoints.front()->SetActive(true);
}

void DrivingTestManager::ActivateNextEscapeWaypoint(int waypointNum)
{
    const size_t next = static_cast<size_t>(waypointNum) + 1;
    if (waypointNum >= 0 && next < drivingWayPoints.size() && drivingWayPoints[next])
        drivingWayPoints[next]->SetActive(true);
}

void DrivingTestManager::DeactivateAllEscapeWaypoints()
{
    for (const Handle<Object>& point : drivingWayPoints)
        if (point)
            point->SetActive(false);
}

int DrivingTestManager::ActiveCheckpoint() const
{
    for (size_t index = 0; index < drivingWayPoints.size(); ++index)
        if (drivingWayPoints[index] && drivingWayPoints[index]->IsActive())
            return static_cast<int>(index);
    return -1;
}

void DrivingTestManager::GrantLicence()
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life)
        return;
    life->CharacterPersonalData()->SetHasDrivingLicense(true);
    MainStoryDataService().AddTextToStoryline("I have passed my driving license exam. Now I have a license.",
                                              "Icons/Interactions/icon_interaction_driving_school", true);
}

// The licence and its story line are written at the pass, before "Ok": a player who leaves the town another way
// keeps the licence earned. An obvious fault mended: granted only on "Ok", the licence was lost to a game closed on
// the dialog, while the story line saved at the pass already told of it.
void DrivingTestManager::ShowSuccessPopup()
{
    GrantLicence();
    // The one-button popup object is the dialog's own box, made at the top level of the scene from
    // "Prefabs/UI/UIPopupPrefabs/SupportPopup1Buttons" and destroyed with its answer once "Ok" has run: our engine
    // removes objects at the end of the frame, so it is gone before the main screen is let in, as when destroyed
    // before the way home starts.
    // "your driving exam", where the line had the slip "you driving exam".
    ConfirmDialogUI::Ask({.Title = "Well Done",
                          .Message = "You have passed your driving exam. Now you have a driving license to legally "
                                     "operate a vehicle.",
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = "",
                          .PositiveButtonClickAction = [] {
                              CharacterService().SaveMainCharacterDataToFile();
                              if (HUDScript* hud = HUDScript::Instance())
                                  hud->ShowMainScene();
                              AchievementsService().CheckIfCompletedAnyAchievements();
                          }});
}

void DrivingObjects::Awake()
{
    for (Object* child : Owner().Children())
        if (child->Name() != "DrivingObjects")
            child->SetActive(false);
}

void DrivingObjects::EnableObjects(bool enable, bool hideWheels)
{
    for (Object* child : Owner().Children())
        child->SetActive(enable);
    if (!hideWheels || !Owner().Parent())
        return;
    for (Object* sibling : Owner().Parent()->Children())
        if (sibling->Name() == "Wheels")
            sibling->SetActive(!enable);
}

void DrivingExamWaypoint::OnEnable()
{
    if (engine::Collider* trigger = Owner().Get<engine::Collider>())
        trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
            if (!other || other->Owner().Tag() != "DriveableCar" || !Owner().IsActive())
                return;
            DrivingTestManager* manager = Owner().GetInParents<DrivingTestManager>();
            // The last gate passes the exam before it goes; any other gives way to the next.
            const bool isLast = waypointNumber == DrivingTestManager::Checkpoints - 1;
            if (isLast && manager)
                manager->ShowSuccessPopup();
            Owner().SetActive(false);
            if (!isLast && manager)
                manager->ActivateNextEscapeWaypoint(waypointNumber);
        });
}

} // namespace TOVRENNA_FILES::Scripts
