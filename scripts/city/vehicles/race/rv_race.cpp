#include "scripts/city/vehicles/race/rv_race.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/race/rv_advance_vehicle_ai.h"
#include "scripts/city/vehicles/race/rv_path.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/main_screen/main_scene_transition_manager.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

constexpr Vec3 Down{0, -1, 0};

void SubscribeToCrossings(engine::Component& owner, Object& car, std::function<void(Object&)> entered,
                          std::function<void(Object&)> left)
{
    for (engine::Collider* body : RacingColliders(car)) {
        body->TriggerEntered.Subscribe(owner, [entered](const Handle<engine::Collider>& other) {
            if (other && entered)
                entered(other->Owner());
        });
        body->TriggerLeft.Subscribe(owner, [left](const Handle<engine::Collider>& other) {
            if (other && left)
                left(other->Owner());
        });
    }
}

// A car still standing against whatever it touches is stuck. Our bodies report the start of a touch, not every step
// of one, so the car's touches are asked each frame in place of a callback that would come while they last.
bool IsStuck(const Object& car)
{
    const engine::RigidBody* body = car.Get<engine::RigidBody>();
    return body && !body->IsKinematic() && !body->Touching().empty() && glm::length(body->Velocity()) < 0.15f;
}

} // namespace

void RVSmartRaceAgent::Start()
{
    SubscribeToCrossings(
        *this, Owner(),
        [this](Object& other) {
            if (other.Tag() == "Nodes")
                OnNodeEntered(other);
        },
        [this](Object&) { Reset = false; });
}

float RVSmartRaceAgent::GetWayPointIndentity() const
{
    const RVShowForwardDirection* node = NodeOf(CheckPointTransform);
    const float point = node ? node->PointValue : 0;
    return CurrentLap < 1 ? point + LapModifier : (point + LapModifier) * static_cast<float>(CurrentLap);
}

float RVSmartRaceAgent::GetDistanceFromLastWayPoint() const
{
    if (!CheckPointTransform)
        return 0;
    return std::abs(glm::dot(Owner().Forward(), CheckPointTransform->Position() - Owner().Position()));
}

void RVSmartRaceAgent::CheckForFlip()
{
    const Object& car = Owner();
    ang = glm::dot(LastCheckPointFwd, car.Forward());
    const float upDown = glm::dot(car.Rotation() * engine::Axis::Up, Down);
    if (upDown > 0 || std::abs(upDown) < 0.125f || std::abs(glm::dot(car.Right(), Down)) > 0.825f ||
        (ang < 0 && Rang > ResetAngle) || triggered)
        Reset = true;
}

void RVSmartRaceAgent::ResetVehiclePos_Rot()
{
    engine::RigidBody* body = Owner().Get<engine::RigidBody>();
    if (body)
        body->SetKinematic(true);
    Owner().SetPosition(LastCheckPointPosition + Vec3(0, ReSpawnYoffset, 0));
    Owner().SetRotation(LastCheckPointRotation);
    if (body)
        body->SetKinematic(false);
}

void RVSmartRaceAgent::Update()
{
    CheckForFlip();
    if (IsStuck(Owner()))
        Reset = true;
    if (Reset) {
        counter += engine::Clock::DeltaTime();
        if (counter >= ResetTime) {
            ResetVehiclePos_Rot();
            Reset = false;
            counter = 0;
        }
    } else {
        counter = 0;
    }
    DistanceFromLastWayPoint = GetDistanceFromLastWayPoint();
    p = GetWayPointIndentity();
    // The player's car only: the race's opponents are built by the same car builder, with the player's controller
    // switched off, and an opponent that took this angle too would be put back for going the wrong way.
    const RVVehicleController* controller = Owner().Get<RVVehicleController>();
    if (controller && controller->IsEnabled() && CheckPointTransform)
        Rang = engine::AngleBetween(CheckPointTransform->Position() - Owner().Position(), Owner().Forward());
}

void RVSmartRaceAgent::OnNodeEntered(Object& entered)
{
    const RVShowForwardDirection* node = entered.Get<RVShowForwardDirection>();
    if (!node)
        return;
    ++_requiredIndexAmount;
    CheckPointTransform = node->NextNode;
    const RVAdvanceVehicleAI* ai = Owner().Get<RVAdvanceVehicleAI>();
    const Object& pose = ai && ai->TargetNode ? *ai->TargetNode : entered;
    LastCheckPointPosition = pose.Position();
    LastCheckPointRotation = pose.Rotation();
    LastCheckPointFwd = pose.Forward();
    if (RequiredIndexAmount < static_cast<float>(_requiredIndexAmount) && node->LapCounter &&
        (numberofwaypointsattained == node->IDNumber || !countedlap)) {
        countedlap = true;
        ++CurrentLap;
        LapModifier *= static_cast<float>(CurrentLap);
    }
    if (node->LapCounter)
        _requiredIndexAmount = 0;
    if (const RVShowForwardDirection* next = NodeOf(node->NextNode))
        numberofwaypointsattained = next->IDNumber;
}

void RV_New_RaceManager::Prepare()
{
    isPrepared = true;
    TargetNodes.clear();
    VehiclesAbove.clear();
    // Only the path's nodes: a marker or a prop kept under the path would otherwise be driven to as a node.
    if (PathParent)
        for (Object* child : PathParent->Children())
            if (child->Get<RVShowForwardDirection>())
                TargetNodes.emplace_back(*child);
    // Without a path there is no race.
    if (TargetNodes.empty())
        return;
    RVShowForwardDirection& last = *TargetNodes.back()->Get<RVShowForwardDirection>();
    last.LapCounter = true;
    if (RVSmartRaceAgent* agent = Player ? Player->Get<RVSmartRaceAgent>() : nullptr)
        agent->LapModifier = last.PointValue;
    for (const Handle<Object>& car : AIvehicle) {
        if (!car)
            continue;
        VehiclesAbove.push_back(car);
        if (RVAdvanceVehicleAI* ai = car->Get<RVAdvanceVehicleAI>())
            ai->TargetNode = TargetNodes.front();
        if (RVSmartRaceAgent* agent = car->Get<RVSmartRaceAgent>())
            agent->LapModifier = last.PointValue;
    }
}

void RV_New_RaceManager::LateUpdate()
{
    if (!isPrepared || TargetNodes.empty() || !Player || !Player->Get<RVSmartRaceAgent>())
        return;
    RaceManagement();
    ShowText();
    StopRace();
    if (PlayerNitroSlider)
        if (const RVGearShift* gears = Player->Get<RVGearShift>())
            // The slider runs from 0 to 1, so the store is shown as its share of the full one.
            PlayerNitroSlider.SetEnabled(false).SetValue(
                gears->MaxNitroValue > 0 ? gears->NitroValue / gears->MaxNitroValue : 0);
}

void RV_New_RaceManager::RaceManagement()
{
    AssignPlayerPos();
    const RVSmartRaceAgent& player = *Player->Get<RVSmartRaceAgent>();
    if (ReportText)
        ReportText.SetVisible(player.ang < 0 && player.Rang > player.ResetAngle);
}

void RV_New_RaceManager::AssignPlayerPos()
{
    VehiclesAbove.clear();
    VehiclesBehind.clear();
    const RVSmartRaceAgent& player = *Player->Get<RVSmartRaceAgent>();
    for (const Handle<Object>& car : AIvehicle) {
        const RVSmartRaceAgent* agent = car ? car->Get<RVSmartRaceAgent>() : nullptr;
        if (!agent)
            continue;
        if (agent->p > player.p)
            VehiclesAbove.push_back(car);
        else if (agent->p < player.p)
            VehiclesBehind.push_back(car);
        else if (agent->DistanceFromLastWayPoint < player.DistanceFromLastWayPoint)
            VehiclesAbove.push_back(car);
        else if (agent->DistanceFromLastWayPoint > player.DistanceFromLastWayPoint)
            VehiclesBehind.push_back(car);
    }
}

void RV_New_RaceManager::ShowText()
{
    if (!LapText && !PositionText)
        return;
    const std::string position = fmt::format("{}", static_cast<int>(GetPlayerPosition()));
    if (!OneCheck) {
        if (PositionText)
            PositionText.SetText(position);
        if (ScoreText)
            ScoreText.SetText(position);
    }
    if (LapText)
        LapText.SetText(fmt::format("{}", Player->Get<RVSmartRaceAgent>()->CurrentLap));
}

// The result follows the place the player finished in: the first three did well.
void RV_New_RaceManager::StopRace()
{
    const RVSmartRaceAgent& player = *Player->Get<RVSmartRaceAgent>();
    if (player.CurrentLap <= MaxLap)
        return;
    if (RVGearShift* gears = Player->Get<RVGearShift>())
        gears->isparking = true;
    if (ScorePanel)
        ScorePanel.SetVisible(true);
    if (SaluteText && !OneCheck)
        // By the place the player finished in: the lap counter is past the last lap for everyone who finishes, so by
        // it no player of a five-lap race would ever be told well done.
        SaluteText.SetText(GetPlayerPosition() <= 3 ? "Welldone" : "TryAgain");
    OneCheck = true;
    if (DrivingInput::KeyPressedThisFrame('R'))
        MainSceneTransitionManager::LoadScene(SceneName, 0);
}

void RVRaceController::Start()
{
    if (engine::Collider* line = Owner().Get<engine::Collider>())
        line->TriggerEntered.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            if (other)
                OnTriggerEnter(other->Owner());
        });
}

void RVRaceController::Update()
{
    RaceManager();
}

void RVRaceController::RaceManager()
{
    resetdamagevehicle();
    if (PlayerCar)
        currentlap = PlayerCar->currentlap;
}

void RVRaceController::OnTriggerEnter(Object& other)
{
    if (other.Tag() != "AICar" && other.Tag() != "Player")
        return;
    if (RVAIRaceManager* race = other.Get<RVAIRaceManager>();
        race && race->currentlap < Num_Of_Laps && race->StartCount)
        race->add_current_lap = true;
}

void RVRaceController::resetdamagevehicle()
{
    for (const Handle<Object>& car : AI_vehicles) {
        RVAIRaceManager* race = car ? car->Get<RVAIRaceManager>() : nullptr;
        if (!race || !race->Reset)
            continue;
        engine::RigidBody* body = car->Get<engine::RigidBody>();
        // Held still while it is moved, and let go again with nothing of its old motion left: zeroing the motion in
        // place does what freezing and releasing every constraint would, as our bodies take no frozen axes.
        if (body) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
        if (race->LastCheckpiont) {
            car->SetPosition(race->LastCheckpiont->Position());
            car->SetRotation(race->LastCheckpiont->Rotation());
        }
        race->Reset = false;
        race->triggered = false;
    }
}

void RVRaceUI::Update()
{
    if (!rc)
        return;
    if (MaxLap)
        MaxLap.SetText(fmt::format("MaxLap : {}", rc->Num_Of_Laps));
    if (Current_Lap)
        Current_Lap.SetText(fmt::format("Lap : {}", rc->currentlap));
}

} // namespace TOVRENNA_FILES::Scripts
