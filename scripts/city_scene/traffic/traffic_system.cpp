#include "scripts/city_scene/traffic/traffic_system.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/shell/city_minimap.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr float Braking = 14, Accelerating = 4;

// Where the player is this frame, the car driven or the figure on foot, found once for all the traffic.
struct PlayerFocus {
    int64_t frame = -1;
    std::optional<engine::Vec3> at;
    int carsMade = 0;
};

std::optional<engine::Vec3> PlayerPosition()
{
    PlayerFocus& focus = engine::RunWide<PlayerFocus>();
    if (focus.frame != engine::Clock::FrameCount()) {
        focus.frame = engine::Clock::FrameCount();
        focus.at.reset();
        if (CityMinimap* minimap = CityMinimap::Instance())
            if (engine::Object* target = minimap->Target())
                focus.at = target->Position();
    }
    return focus.at;
}

} // namespace

std::vector<TrafficCar*> TrafficSystem::AllVehicles()
{
    return engine::World::FindAll<TrafficCar>();
}

void TrafficSystem::RemoveVehicle(TrafficCar& car)
{
    car.SetEnabled(false);
    car.Remove();
}

// Anything solid a few metres ahead of the bonnet, other than the road and the car itself: a person, another car.
bool TrafficCar::IsWayBlocked() const
{
    const engine::Vec3 ahead = Owner().Position() + Owner().Forward() * 4.2f + engine::Vec3(0, 0.9f, 0);
    for (const Handle<engine::Collider>& collider : engine::Physics::OverlapSphere(ahead, 1.9f)) {
        if (!collider || collider->IsTrigger())
            continue;
        const engine::Object& other = collider->Owner();
        if (&other == &Owner() || other.Tag() == "Ground" || other.Tag() == "Building")
            continue;
        return true;
    }
    return false;
}

bool TrafficCar::IsFarFromPlayer() const
{
    const std::optional<engine::Vec3> player = PlayerPosition();
    return player && glm::distance(*player, Owner().Position()) > FarFromPlayer;
}

void TrafficCar::Update()
{
    const float seconds = engine::Clock::DeltaTime();
    if (lane.size() < 2 || seconds <= 0)
        return;
    if (lookPhase == 0)
        lookPhase = 1 + engine::RunWide<PlayerFocus>().carsMade++ % FarLookEvery;
    if ((engine::Clock::FrameCount() + lookPhase) % FarLookEvery == 0 || !IsFarFromPlayer())
        isWayBlocked = IsWayBlocked();
    const bool mustStop = isStoppedByOrder || isWayBlocked;
    speed = mustStop ? std::max(0.f, speed - Braking * seconds) : std::min(cruiseSpeed, speed + Accelerating * seconds);
    engine::Vec3 position = Owner().Position();
    float travel = speed * seconds;
    while (travel > 0) {
        const engine::Vec3 target = lane[nextPoint % lane.size()];
        const engine::Vec3 way = target - position;
        const float left = glm::length(way);
        if (left <= travel) {
            position = target;
            travel -= left;
            nextPoint = (nextPoint + 1) % lane.size();
            continue;
        }
        position += way / left * travel;
        travel = 0;
    }
    const engine::Vec3 heading = lane[nextPoint % lane.size()] - position;
    Owner().SetPosition(position);
    if (glm::length(engine::Vec2(heading.x, heading.z)) > 0.01f) {
        const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
        const engine::Quat wanted = engine::Euler(0, yaw, 0);
        Owner().SetRotation(glm::slerp(Owner().Rotation(), wanted, std::min(1.f, seconds * 6)));
    }
}

} // namespace TOVRENNA_FILES::Scripts
