/*
 * A self-driving car works out its steering, throttle, brakes, gears and nitro in FixedUpdate and
 * writes them to its wheel colliders. Start looks up the car's parts and flattens the objects
 * below `path` into `nodes`, and `currentnode` marks the waypoint being driven to. The steps share
 * their results through fields such as `targetangle`, `isbraking`, `accel`, `capespeed` and
 * `forceAppliedToWheels`, so their order matters. Drive and Braking run before the decisions and
 * therefore act on what the previous step decided. Timed routines beside them redraw the nitro
 * decision, end a reversing spell and put out the exhaust flames.
 */
#include "scripts/city/vehicles/race/rv_vehicle_ai.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/race/rv_nitro.h"
#include "scripts/city/vehicles/race/rv_path.h"
#include "scripts/city/vehicles/rv_drift.h"
#include "scripts/city/vehicles/rv_fuel.h"
#include "scripts/city/vehicles/rv_light_system.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>
#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// The tag must be exactly "Obstacles"; a hit on something with another tag, or without a collider,
// does not make the car swerve.
bool IsObstacle(const std::optional<engine::RayHit>& hit)
{
    return hit && hit->collider && hit->collider->Owner().Tag() != "Terrain" &&
           hit->collider->Owner().Tag() == "Obstacles";
}

// The squared length is compared, so 1e-10 stands for a normal 1e-5 long. A contact with a
// practically zero normal counts as no ground, as does an empty wheel handle.
bool HasGround(const Handle<engine::WheelCollider>& wheel)
{
    engine::WheelHit hit;
    return wheel && wheel->GetGroundHit(hit) && glm::dot(hit.normal, hit.normal) > 1e-10f;
}

} // namespace

void RVSideSensors::Start()
{
    // Without a collider on this object nothing is subscribed, and `avoid` stays as it was set.
    if (engine::Collider* trigger = Owner().Get<engine::Collider>()) {
        trigger->TriggerEntered.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            if (other && other->Owner().Tag() == "Obstacles")
                avoid = true;
        });
        trigger->TriggerLeft.Subscribe(*this, [this](const Handle<engine::Collider>&) { avoid = false; });
    }
}

// Copies the lists, so wheels changed on the controller later do not show up here. A car without a
// controller leaves the present settings as they are.
void RVVehicleAI::UseWheelsOf(Object& car)
{
    if (const RVVehicleController* controller = car.Get<RVVehicleController>()) {
        wheelsettings.frontwheel = {.frontwheelcol = controller->m_wheelsettings.frontwheels.frontwheelcols,
                                    .frontwheelmesh = controller->m_wheelsettings.frontwheels.frontwheelmeshes};
        wheelsettings.rearwheel = {.rearwheelcol = controller->m_wheelsettings.rearwheels.rearwheelcols,
                                   .rearwheelmesh = controller->m_wheelsettings.rearwheels.rearwheelmeshes};
        drift.wheelDrifts = controller->m_wheelsettings.m_drift;
    }
}

void RVVehicleAI::Start()
{
    // A name that finds nothing leaves a `path` assigned beforehand in place, while a given
    // obstacle tag replaces the whole list.
    if (!PathName.empty())
        if (Object* found = engine::World::FindByName(PathName))
            path = *found;
    if (!ObstacleTagName.empty()) {
        Obstacles.clear();
        for (Object* obstacle : engine::World::FindAllByTag(ObstacleTagName))
            Obstacles.emplace_back(*obstacle);
    }
    maxbraketorque = std::numeric_limits<float>::max();
    // Kept before nitro can raise `maxtorque`, because Nitro restores the ordinary torque from
    // this copy.
    ReturnTorque = maxtorque;
    StartRoutine(Decisions());
    accel = 1;
    NitroValue = MaxNitroValue;
    CarRb = Owner().Get<engine::RigidBody>();
    audiosettings.audiosource = Owner().Get<engine::AudioSource>();
    // ApplyDrag switches between these starting values and its own, so they must be read before
    // the first physics step.
    if (CarRb) {
        startdrag = CarRb->LinearDamping();
        startangdrag = CarRb->AngularDamping();
    }
    lightAi = Owner().Get<RVLightSystem>();
    uselight = static_cast<bool>(lightAi);
    // Added to the offset the body already has, so running this twice would shift the centre
    // twice.
    if (CarRb)
        CarRb->SetCentreOfMassOffset(CarRb->CentreOfMassOffset() + carridigbodycenterofmass);
    fuelmanager = Owner().Get<RVFuelManager>();
    usefuel = static_cast<bool>(fuelmanager);
    nodes.clear();
    if (path) {
        // Every object below the path, in the order of the hierarchy.
        std::vector<Object*> pending = path->Children();
        // Children go in straight after their parent, which gives depth-first order: A with
        // children A1 and A2, followed by B, becomes A, A1, A2, B. The loop goes by index because
        // the insertion can reallocate the vector.
        for (size_t index = 0; index < pending.size(); ++index) {
            nodes.emplace_back(*pending[index]);
            const std::vector<Object*> below = pending[index]->Children();
            pending.insert(pending.begin() + static_cast<std::ptrdiff_t>(index) + 1, below.begin(), below.end());
        }
    }
    gearshift.currentgear = gearshift.oldgear = 1;
    // Runs opposite to `currentgear`. With five gears and a `maxspeed` of 100, first gear starts
    // with an inverse gear of 5, a ratio of 0.2 and a `topspeed` of 20.
    gearshift.inversecurrentgear = static_cast<float>(gearshift.maxgear);
    gearshift.gearratio = 1.f / static_cast<float>(std::max(gearshift.maxgear, 1));
    gearshift.inversegearratio = 1;
    topspeed = maxspeed / static_cast<float>(std::max(gearshift.maxgear, 1));
    Flames(false);
    for (engine::Collider* body : RacingColliders(Owner()))
        body->TriggerEntered.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            if (other)
                OnTriggerEnter(other->Owner());
        });
    isStarted = true;
}

Routine RVVehicleAI::Decisions()
{
    // A draw needs a positive delay; without one the driver decides nothing.
    if (DecisionDelay <= 0)
        co_return;
    for (;;) {
        DoRandom();
        co_await engine::Seconds(DecisionDelay);
    }
}

// Nitro reads this draw when `nitro_usage` is Decisive: 2 or 4 may start nitro, and 0, 1 or 3
// stops it for a Gentle driver.
void RVVehicleAI::DoRandom()
{
    decisionindex = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 5);
}

void RVVehicleAI::FixedUpdate()
{
    // ApplyDrag, SteerBalance, CarSpeed and Nitro use the body without checking it, so this test
    // guards them all.
    if (!CarRb)
        return;
    ApplyDrag();
    SteerBalance();
    ApplySteer();
    Drive();
    Gear();
    WheelAlignment();
    Braking();
    if (IsMovingTarget)
        followMovingTarget();
    // Runs after ApplySteer so that a swerve replaces the angle towards the waypoint, and before
    // LerpToSteerAngle, which turns the wheels to whichever angle won.
    DetectObstacles();
    LerpToSteerAngle();
    AI_Behavoiur();
    TorqueControl();
    if (enginemode == EngineMode::Nitro)
        Nitro();
    AudioAI();
}

void RVVehicleAI::Update()
{
    if (uselight && lightAi)
        lightAi->LightSystemAI(UseHeadLamp, isbraking, accel, isreverse, High);
    // The cost is per call and not scaled by time: at 0.5, a store of 100 is down to 50 after 100
    // updates.
    if (enginemode == EngineMode::Nitro && do_nitro && NitroValue > 1)
        NitroValue -= NitroExpense;
}

void RVVehicleAI::ApplyDrag()
{
    for (const auto* wheels : {&wheelsettings.frontwheel.frontwheelcol, &wheelsettings.rearwheel.rearwheelcol})
        for (const Handle<engine::WheelCollider>& wheel : *wheels)
            isgrounded = HasGround(wheel);
    // `accel` is exactly zero when the tank is empty, since AI_Behavoiur builds it from `fuelmul`.
    // The negative zero of a reversing car compares equal too.
    CarRb->SetLinearDamping(accel == 0 ? drag : startdrag);
    CarRb->SetAngularDamping(isgrounded ? startangdrag : AirDrag);
}

// Turns the velocity part of the way with the body, which curbs sideways sliding: a yaw change of
// 4 with a factor of 0.5 turns the velocity by 2. One wheel off the ground skips the step and
// leaves `OldRot` as it was.
void RVVehicleAI::SteerBalance()
{
    for (const auto* wheels : {&wheelsettings.frontwheel.frontwheelcol, &wheelsettings.rearwheel.rearwheelcol})
        for (const Handle<engine::WheelCollider>& wheel : *wheels)
            if (!HasGround(wheel))
                return;
    const float yaw = engine::YawOf(Owner().Rotation());
    // A jump of 10 or more, as when the car is put somewhere else, is remembered but does not turn
    // the velocity.
    if (std::abs(OldRot - yaw) < 10)
        CarRb->SetVelocity(engine::Euler(0, (yaw - OldRot) * SteerBalanceFactor, 0) * CarRb->Velocity());
    OldRot = yaw;
}

// Towards the current waypoint; a waypoint under the car gives no way to steer.
void RVVehicleAI::ApplySteer()
{
    // During a swerve the angle belongs to DetectObstacles. The modulo keeps the index valid if
    // `nodes` has become shorter than `currentnode`.
    if (isavoiding || nodes.empty() || !nodes[static_cast<size_t>(currentnode) % nodes.size()])
        return;
    const Vec3 local = Owner().ToLocal(nodes[static_cast<size_t>(currentnode) % nodes.size()]->Position());
    const float length = glm::length(local);
    // Sideways offset over distance: a waypoint 3 to the side and 4 ahead gives 3 / 5 of
    // `maxsteerangle`, 12 when that is 20.
    targetangle = length > 1e-5f ? local.x / length * maxsteerangle : 0;
}

// FourWheel passes both tests, front wheels first, so the last entry is a rear wheel unless the
// car has front drive or lacks rear wheels. TorqueControl measures slip on that last entry.
std::vector<engine::WheelCollider*> RVVehicleAI::Driven() const
{
    std::vector<engine::WheelCollider*> wheels;
    const auto add = [&](const std::vector<Handle<engine::WheelCollider>>& colliders) {
        for (const Handle<engine::WheelCollider>& wheel : colliders)
            if (wheel)
                wheels.push_back(wheel.Get());
    };
    if (drivetype != DriveType::RearWheel)
        add(wheelsettings.frontwheel.frontwheelcol);
    if (drivetype != DriveType::FrontWheel)
        add(wheelsettings.rearwheel.rearwheelcol);
    return wheels;
}

void RVVehicleAI::Drive()
{
    const float torque = mul * accel * forceAppliedToWheels;
    // Fixed shares that presume four driven wheels or two, not the number found. A force of 1500
    // with `mul` and `accel` at 1 puts 750 on each wheel of a two-wheel drive.
    const float share = drivetype == DriveType::FourWheel ? 0.25f : 0.5f;
    for (engine::WheelCollider* wheel : Driven())
        wheel->motorTorque = isbraking ? 0 : torque * share;
}

// `currentspeed` comes from CarSpeed in the previous step. The revolutions drop with each higher
// gear: in second of five, a speed of 30 gives 30 * 0.8 = 24.
void RVVehicleAI::Gear()
{
    gearshift.enginerpm = currentspeed * gearshift.inversegearratio;
    if (currentspeed >= topspeed)
        GearTransmissionUp();
    if (currentspeed <= gearshift.oldTopSpeed)
        GearTransmissionDown();
}

void RVVehicleAI::GearTransmissionUp()
{
    GearShift& g = gearshift;
    // Also returns when `maxgear` is zero or less, so the divisions below never meet a zero.
    if (g.currentgear >= g.maxgear)
        return;
    ++g.currentgear;
    if (g.geartransmissioneffect)
        StartRoutine(flametime(g.effecttime));
    if (g.currentgear > 1)
        g.oldgear = g.currentgear - 1;
    // Going from first to second of five with a `maxspeed` of 100: the inverse gear falls from 5
    // to 4, its ratio to 0.8, `topspeed` rises to 40 and `oldTopSpeed` becomes 20, the speed at
    // which Gear shifts down again.
    g.inversecurrentgear -= 1;
    const float gears = static_cast<float>(g.maxgear);
    g.inversegearratio = g.inversecurrentgear / gears;
    g.gearratio = static_cast<float>(g.currentgear) / gears;
    topspeed = maxspeed * g.gearratio;
    g.oldgearratio = static_cast<float>(g.oldgear) / gears;
    g.oldTopSpeed = maxspeed * g.oldgearratio;
}

void RVVehicleAI::GearTransmissionDown()
{
    GearShift& g = gearshift;
    if (g.currentgear < 2)
        return;
    --g.currentgear;
    g.inversecurrentgear += 1;
    const float gears = static_cast<float>(g.maxgear);
    g.inversegearratio = g.inversecurrentgear / gears;
    // Back in first gear `oldgear` stays 1, so `oldTopSpeed` equals first gear's own top speed;
    // the test at the head of this method then stops further downshifts.
    if (g.currentgear > 1)
        g.oldgear = g.currentgear - 1;
    g.gearratio = static_cast<float>(g.currentgear) / gears;
    topspeed = maxspeed * g.gearratio;
    g.oldgearratio = static_cast<float>(g.oldgear) / gears;
    g.oldTopSpeed = maxspeed * g.oldgearratio;
}

void RVVehicleAI::WheelAlignment()
{
    const auto align = [](const auto& colliders, const auto& meshes) {
        for (size_t index = 0; index < colliders.size(); ++index) {
            // Stops at the first wheel lacking a collider or a drawn partner. Wheels before it
            // have already been moved, and a gap at the front leaves the rear wheels untouched as
            // well.
            if (index >= meshes.size() || !meshes[index] || !colliders[index])
                return false;
            Vec3 position;
            engine::Quat rotation;
            colliders[index]->GetWorldPose(position, rotation);
            meshes[index]->SetPosition(position);
            meshes[index]->SetRotation(rotation);
        }
        return true;
    };
    if (align(wheelsettings.frontwheel.frontwheelcol, wheelsettings.frontwheel.frontwheelmesh))
        align(wheelsettings.rearwheel.rearwheelcol, wheelsettings.rearwheel.rearwheelmesh);
}

void RVVehicleAI::Braking()
{
    for (const auto* wheels : {&wheelsettings.frontwheel.frontwheelcol, &wheelsettings.rearwheel.rearwheelcol})
        for (const Handle<engine::WheelCollider>& wheel : *wheels)
            if (wheel)
                wheel->brakeTorque = isbraking ? maxbraketorque : 0;
}

// The first node is the target. While the distance lies between 10 and `distanceapart` the car
// tracks it; outside that band it brakes, and `StopTracking` keeps AI_Behavoiur from releasing the
// brake.
void RVVehicleAI::followMovingTarget()
{
    if (nodes.empty() || !nodes.front())
        return;
    const float distance = glm::distance(Owner().Position(), nodes.front()->Position());
    if (distance > distanceapart || distance < 10) {
        isbraking = true;
        StopTracking = true;
    } else {
        StopTracking = false;
    }
}

// Sums the front hits into `m`, where negative steers left and positive right: centre and right
// each take 1 away, left adds 1. Centre and right together give -2, which asks for twice
// `maxsteerangle`. CheckRangePointDist is called several times on the way and may advance the node
// each time, so waypoints lying close together can be passed in one step.
void RVVehicleAI::DetectObstacles()
{
    const FrontSensor& front = sensor.frontsensor;
    const Object& car = Owner();
    const Vec3 forward = car.Forward(), right = car.Right(), up = car.Rotation() * engine::Axis::Up;
    const auto ray = [&](Vec3 from, Vec3 direction) {
        return engine::Physics::Raycast(from, direction, front.raylength);
    };
    const auto turned = [&](float degrees) { return glm::angleAxis(glm::radians(degrees), up) * forward; };
    float m = 0;
    isavoiding = false;
    const Vec3 s0 = car.Position() + forward * front.frontsensorpos.z + up * front.frontsensorpos.y;

    std::optional<engine::RayHit> last = ray(s0, forward);
    if (IsObstacle(last)) {
        isavoiding = true;
        m = -1;
    }
    const Vec3 s1 = s0 + right * front.skinwidth;
    last = ray(s1, forward);
    // The slanted ray is a fallback for a straight ray that met nothing at all; a hit on untagged
    // ground ahead also suppresses it.
    if (!last)
        last = ray(s1, turned(front.angle));
    if (IsObstacle(last)) {
        isavoiding = true;
        m -= 1;
    }
    if (!IsMovingTarget)
        CheckRangePointDist(last);
    // Two skin widths back from the right-hand start puts this one as far left of the centre as
    // the other was right of it.
    const Vec3 s2 = s1 - right * 2.f * front.skinwidth;
    last = ray(s2, forward);
    if (!last)
        last = ray(s2, turned(-front.angle));
    if (IsObstacle(last)) {
        isavoiding = true;
        m += 1;
    }
    if (!IsMovingTarget)
        CheckRangePointDist(last);
    // Reached when no ray met an obstacle, or when the hits cancel out, as with left and centre or
    // left and right. The side is then chosen by the sign of the hit normal's x.
    if (m == 0) {
        last = ray(s2, forward);
        if (IsObstacle(last)) {
            isavoiding = true;
            m = last->normal.x < 0 ? -1.f : 1.f;
        }
        // `isreverse` keeps a second routine from starting while one is waiting; otherwise the
        // first to finish would end the reversing of the other.
        if (last && last->collider && last->collider->Owner().Tag() == "Obstacles" && last->distance < 0.1f &&
            !isreverse)
            StartRoutine(ReverseTime(reversetime));
        if (!IsMovingTarget)
            CheckRangePointDist(last);
    }
    const SideSensor& sides = sensor.sidesensor;
    // Both side sensors must be assigned for either to count. They override the front rays, left
    // before right: a sensitivity of 0.58 and a `maxsteerangle` of 20 give 11.6 to the right or
    // left.
    if (sides._Leftsidesensors && sides._Rightsidesensors) {
        if (sides._Leftsidesensors->avoid) {
            isavoiding = true;
            m = sides.steersensitivity;
        } else if (sides._Rightsidesensors->avoid) {
            isavoiding = true;
            m = -sides.steersensitivity;
        }
    }
    if (!IsMovingTarget)
        CheckRangePointDist(std::nullopt);
    if (isavoiding)
        targetangle = m * maxsteerangle;
}

// With no hit, the waypoint counts as reached once the car is within `distanceapart` of it. With
// an obstacle hit, it is skipped if the hit point lies within 30 of it, so the car does not steer
// for a blocked point. Hits on anything else change nothing.
void RVVehicleAI::CheckRangePointDist(const std::optional<engine::RayHit>& hit)
{
    if (nodes.empty() || !nodes[static_cast<size_t>(currentnode) % nodes.size()])
        return;
    const Vec3 waypoint = nodes[static_cast<size_t>(currentnode) % nodes.size()]->Position();
    if (!hit || !hit->collider) {
        if (glm::distance(Owner().Position(), waypoint) < distanceapart)
            Advance();
        return;
    }
    if (hit->collider->Owner().Tag() != "Obstacles")
        return;
    if (glm::distance(hit->point, waypoint) < 30) {
        if (showdebuglog)
            engine::Log("Waypoint near obstacle, skipping");
        Advance();
    }
}

void RVVehicleAI::Advance()
{
    // Wraps to the first node after the last, in either wrap mode; stopping at the end of a route
    // is left to AI_Behavoiur.
    currentnode = currentnode >= static_cast<int>(nodes.size()) - 1 ? 0 : currentnode + 1;
}

void RVVehicleAI::LerpToSteerAngle()
{
    // Covers a share of the remaining gap: a 0.02 second step at `turnspeed` 5 closes a tenth of
    // it, so from 0 towards 20 the wheel goes to 2, then 3.8. The clamp keeps a long step from
    // overshooting.
    const float step = std::clamp(engine::Clock::DeltaTime() * turnspeed, 0.f, 1.f);
    for (const Handle<engine::WheelCollider>& wheel : wheelsettings.frontwheel.frontwheelcol)
        if (wheel)
            wheel->steerAngle += (targetangle - wheel->steerAngle) * step;
}

// Decides `isbraking`, `capespeed` and `accel` in layers: bends and drift, then fuel, then
// obstacles, then the end of the route. Later layers can overwrite earlier ones, so moving a block
// changes which one wins.
void RVVehicleAI::AI_Behavoiur()
{
    const Vec3 position = Owner().Position();
    const bool hasRoute = !nodes.empty() && nodes[static_cast<size_t>(currentnode) % nodes.size()];
    const Vec3 waypoint = hasRoute ? nodes[static_cast<size_t>(currentnode) % nodes.size()]->Position() : position;
    angle = engine::AngleBetween(waypoint - position, Owner().Forward());

    if (!StopTracking) {
        if (IsMovingTarget) {
            capespeed = angle > smoothtargetangle && currentspeed > smoothtargetspeed;
            if (!drift.drifting)
                isbraking = capespeed;
        }
        // With the default settings a car at 90 facing more than 60 degrees off drifts without
        // added braking, and above 100 it brakes as well.
        if (angle > drift.driftangle && currentspeed > drift.killriftspeed) {
            DoDriftAI(true);
            drift.drifting = true;
            if (currentspeed > drift.killbrakespeed)
                isbraking = true;
        } else {
            drift.drifting = false;
            DoDriftAI(false);
        }
        if (!IsMovingTarget && hasRoute) {
            // Close to the waypoint at speed, the angle is taken to the node after it, so the car
            // slows for the coming bend before it gets there.
            if (glm::distance(position, waypoint) < 100 && currentspeed > smoothtargetspeed) {
                const bool isLast = currentnode >= static_cast<int>(nodes.size()) - 1;
                const Vec3 next = isLast ? position : nodes[static_cast<size_t>(currentnode) + 1]->Position();
                angle = engine::AngleBetween(Owner().Forward(), next - position);
            }
            if (angle > smoothtargetangle && currentspeed > smoothtargetspeed) {
                capespeed = true;
                AiTakePrecution();
            } else {
                capespeed = false;
                if (!drift.drifting)
                    isbraking = false;
            }
        }
    }

    // The tank's own flag: `usefuel` is turned off by an empty tank, so it cannot tell of one.
    fuelmul = fuelmanager && fuelmanager->Empty ? 0.f : 1.f;
    accel = isreverse ? -fuelmul : fuelmul;

    // Letting go respects `StopTracking`, so a halt ordered by followMovingTarget holds;
    // capAndBrake acts either way. Both leave the brake alone during a drift.
    const auto release = [this] {
        if (!StopTracking) {
            capespeed = false;
            if (!drift.drifting)
                isbraking = false;
        }
    };
    const auto capAndBrake = [this] {
        capespeed = true;
        if (!drift.drifting)
            isbraking = true;
    };
    // `currentobstacle` is the latest listed one with a greater world z than the car, and it
    // persists between steps. Each pass within `detectiondistance` can overwrite the brake and cap
    // set by earlier passes, so the order of `Obstacles` matters.
    for (const Handle<Object>& obstacle : Obstacles) {
        if (obstacle && obstacle->Position().z > position.z)
            currentobstacle = obstacle;
        if (!currentobstacle)
            continue;
        const float distance = glm::distance(position, currentobstacle->Position());
        if (distance >= detectiondistance) {
            if (!isreverse)
                accel = fuelmul;
            continue;
        }
        fdist = currentobstacle->Position().z - position.z;
        // Just under the target speed the throttle reverses to hold the car back: with a target of
        // 25, that is above 23 and up to 25, while the obstacle is more than 5 ahead.
        if (!isreverse)
            accel = smoothtargetspeed - 2 < currentspeed && currentspeed <= smoothtargetspeed && fdist > 5 ? -fuelmul
                                                                                                           : fuelmul;
        const engine::RigidBody* body = currentobstacle->Get<engine::RigidBody>();
        const float v = body ? glm::length(body->Velocity()) : 0;
        const float s = smoothtargetspeed;
        // With a target of 25, an Aggressive driver brakes above 37.5 behind a moving obstacle,
        // and above 25 for a standing one more than 20 ahead. A Gentle driver brakes above 25 in
        // both cases, the standing one needing more than 5. An obstacle without a body counts as
        // standing.
        const bool brakes = aibehaviour == AIBehavoiur::Aggressive
                                ? (v > 0 ? currentspeed > 1.5f * s : currentspeed > s && fdist > 20)
                                : (v > 0 ? currentspeed > s : currentspeed > s && fdist > 5);
        if (brakes)
            capAndBrake();
        else
            release();
    }

    if (_wrapmode == AiWrapMode::Once) {
        // Latches as soon as the last node becomes the target, so the car stays braked even after
        // Advance has wrapped `currentnode` to 0.
        if (!nodes.empty() && currentnode >= static_cast<int>(nodes.size()) - 1)
            once = true;
        if (once)
            isbraking = true;
    } else {
        once = false;
    }
}

void RVVehicleAI::AiTakePrecution()
{
    if (currentspeed > smoothtargetspeed && !drift.drifting)
        isbraking = true;
}

void RVVehicleAI::DoDriftAI(bool value)
{
    for (const Handle<RVDrift>& wheel : drift.wheelDrifts)
        if (wheel)
            wheel->m_dodrift = value;
}

Routine RVVehicleAI::DriftTime(float seconds)
{
    DoDriftAI(true);
    drift.drifting = true;
    co_await engine::Seconds(seconds);
    drift.drifting = false;
    DoDriftAI(false);
}

Routine RVVehicleAI::ReverseTime(float seconds)
{
    // AI_Behavoiur turns this flag into a negative `accel`, so the car backs up from the next
    // Drive onwards.
    isreverse = true;
    co_await engine::Seconds(seconds);
    isreverse = false;
}

void RVVehicleAI::TorqueControl()
{
    if (fuelmanager)
        usefuel = !fuelmanager->Empty;
    const std::vector<engine::WheelCollider*> driven = Driven();
    engine::WheelHit hit;
    if (!driven.empty())
        driven.back()->GetGroundHit(hit);
    forwardslip = hit.forwardSlip;
    // Simple traction control: slip at or over the limit takes 10 * `tractionfactor` off the force
    // per step, otherwise it climbs to `maxtorque`. From 0 to 1500 takes 150 steps at a factor of
    // 1.
    if (forwardslip >= sliplimit && forceAppliedToWheels >= 0)
        forceAppliedToWheels -= 10 * tractionfactor;
    else if (forceAppliedToWheels < maxtorque)
        forceAppliedToWheels += 10 * tractionfactor;
    CarSpeed();
}

void RVVehicleAI::CarSpeed()
{
    const float limit = capespeed ? smoothtargetspeed : topspeed;
    const Vec3 velocity = CarRb->Velocity();
    // Stored before the cap below, so a car held at `topspeed` can still report reaching it, which
    // is what lets Gear shift up.
    currentspeed = glm::length(velocity) * VehicleSpeedUnit;
    if (currentspeed > limit)
        CarRb->SetVelocity(glm::length(velocity) > 1e-5f ? glm::normalize(velocity) * limit / VehicleSpeedUnit
                                                         : Vec3(0));
}

void RVVehicleAI::Nitro()
{
    // The body's raw speed, without `VehicleSpeedUnit`, so the threshold of 10 here is on a
    // different scale from `currentspeed`.
    const float speed = glm::length(CarRb->Velocity());
    if (do_nitro) {
        if (NitroValue > 1) {
            maxtorque = NitroTorque;
            for (const Handle<engine::ParticleEmitter>& flame : gearshift.exhaustflame)
                if (flame)
                    flame->Burst(1);
        } else if (NitroValue < 1) {
            maxtorque = ReturnTorque;
            Flames(false);
            do_nitro = false;
        }
    }
    if (isbraking && do_nitro) {
        do_nitro = false;
        maxtorque = ReturnTorque;
    }
    // Runs on every step without nitro too, so in this engine mode `forceAppliedToWheels` is set
    // back to `ReturnTorque` after TorqueControl has adjusted it.
    if (speed < 10 || !do_nitro) {
        do_nitro = false;
        maxtorque = ReturnTorque;
        forceAppliedToWheels = ReturnTorque;
    }
    // What is switched on here takes effect at the next call, since the torque is raised at the
    // top of the method.
    if (nitro_usage == NitroUsage::Immediate) {
        if (NitroValue > 1 && speed > 10)
            do_nitro = true;
    } else {
        if (decisionindex == 2 || decisionindex == 4)
            Agressive_Gentle_NitroAI();
        if (aibehaviour == AIBehavoiur::Gentle && (decisionindex == 0 || decisionindex == 1 || decisionindex == 3))
            do_nitro = false;
    }
}

void RVVehicleAI::Agressive_Gentle_NitroAI()
{
    // Too slow or nearly out of nitro leaves `do_nitro` as it was. Beyond that, a Gentle driver
    // holds off while braking and an Aggressive one does not.
    if (glm::length(CarRb->Velocity()) <= 10 || NitroValue <= 1)
        return;
    do_nitro = aibehaviour == AIBehavoiur::Gentle ? !isbraking : true;
}

void RVVehicleAI::AudioAI()
{
    engine::AudioSource* source = audiosettings.audiosource.Get();
    if (!source)
        return;
    // A multiplier of nought, as a car set up without one has, would send the pitch to infinity.
    source->SetPitch(gearshift.enginerpm / std::max(audiosettings.pitchmultiplier, 1e-3f) +
                     audiosettings.pitchmodifier);
    // An empty tank silences the engine; once it is filled, the check below starts the sound
    // again. That check also keeps the clip from restarting on every step.
    if (fuelmanager && fuelmanager->Empty) {
        if (source->IsPlaying())
            source->Stop();
        return;
    }
    if (!source->IsPlaying())
        source->Play();
}

// Switching on emits a single burst and does not bring back the steady rate, which switching off
// sets to zero.
void RVVehicleAI::Flames(bool on) const
{
    for (const Handle<engine::ParticleEmitter>& flame : gearshift.exhaustflame)
        if (flame) {
            if (on)
                flame->Burst(1);
            else
                flame->style.perSecond = 0;
        }
}

Routine RVVehicleAI::flametime(float seconds)
{
    Flames(true);
    co_await engine::Seconds(seconds);
    Flames(false);
}

// A nitro pickup fills the store up to the full one and is taken away; a full store leaves it where it is.
void RVVehicleAI::OnTriggerEnter(Object& other)
{
    const RVNitroSetup* pickup = other.Get<RVNitroSetup>();
    if (!pickup || NitroValue >= MaxNitroValue)
        return;
    if (engine::AudioSource* sound = PickUpSource.Get()) {
        sound->SetClip(pickup->PickUpSound);
        sound->Play();
    }
    // Capped at the full store: 80 plus a pickup of 50 gives 100 when `MaxNitroValue` is 100. The
    // pickup is read before it is destroyed.
    NitroValue = std::min(MaxNitroValue, NitroValue + pickup->NitroValue);
    other.Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
