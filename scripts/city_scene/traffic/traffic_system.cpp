#include "scripts/city_scene/traffic/traffic_system.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/shell/city_minimap.h"

#include <algorithm>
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

std::vector<std::pair<engine::Vec3, engine::Vec3>> TrafficSystem::KerbsideSpots()
{
    std::vector<const std::vector<engine::Vec3>*> lanes;
    for (TrafficCar* car : AllVehicles())
        if (std::ranges::find(lanes, &car->Lane()) == lanes.end())
            lanes.push_back(&car->Lane());
    // The kerb is on the side away from the lane of the other way.
    const auto nearLane = [&](engine::Vec3 probe) {
        for (const std::vector<engine::Vec3>* lane : lanes)
            for (size_t corner = 0; corner < lane->size(); ++corner) {
                const engine::Vec3 a = (*lane)[corner], b = (*lane)[(corner + 1) % lane->size()];
                const float t =
                    std::clamp(glm::dot(probe - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.f, 1.f);
                if (glm::distance(probe, glm::mix(a, b, t)) < 1.5f)
                    return true;
            }
        return false;
    };
    std::vector<std::pair<engine::Vec3, engine::Vec3>> spots;
    for (const std::vector<engine::Vec3>* lane : lanes)
        for (size_t corner = 0; corner < lane->size(); ++corner) {
            const engine::Vec3 from = (*lane)[corner], to = (*lane)[(corner + 1) % lane->size()];
            if (glm::distance(from, to) < 20)
                continue;
            const engine::Vec3 along = engine::Normalized(to - from);
            for (const float share : {0.3f, 0.7f}) {
                const engine::Vec3 at = glm::mix(from, to, share);
                const engine::Vec3 right = glm::cross(engine::Axis::Up, along);
                spots.emplace_back(at, nearLane(at + right * 4.8f) ? -along : along);
            }
        }
    return spots;
}

std::pair<engine::Vec3, engine::Quat> TrafficSystem::AtTheKerb(const std::pair<engine::Vec3, engine::Vec3>& spot)
{
    return {spot.first + glm::cross(engine::Axis::Up, spot.second) * Kerb, engine::LookRotation(spot.second)};
}

// Anything solid a few metres ahead of the bonnet, other than the road and the car itself: a person, another car.
// A person it sees farther on: along the lane, round its corners, as far as it takes to stop from its pace short of one
// who walks towards it, and no wider than the car and a little more, so that whoever walks by on the pavement holds
// nobody up.
bool TrafficCar::IsWayBlocked() const
{
    const auto isInTheWay = [this](const Handle<engine::Collider>& collider) {
        if (!collider || collider->IsTrigger())
            return false;
        const engine::Object& other = collider->Owner();
        return &other != &Owner() && other.Tag() != "Ground" && other.Tag() != "Building";
    };
    const engine::Vec3 ahead = Owner().Position() + Owner().Forward() * 4.2f + engine::Vec3(0, 0.9f, 0);
    if (std::ranges::any_of(engine::Physics::OverlapSphere(ahead, 1.9f), isInTheWay))
        return true;
    constexpr float Reach = 1.5f, Spacing = 2;
    const float lookAhead = 2 + speed * speed / (2 * Braking) + speed * 0.8f + Reach;
    engine::Vec3 from = Owner().Position();
    size_t corner = nextPoint;
    float travelled = 0;
    for (float along = 2.2f; along < lookAhead + Reach; along += Spacing) {
        while (true) {
            const engine::Vec3 to = lane[corner % lane.size()];
            const float left = glm::distance(from, to);
            if (travelled + left >= along || left < 1e-4f) {
                from += left > 1e-4f ? (to - from) / left * (along - travelled) : engine::Vec3(0);
                travelled = along;
                break;
            }
            travelled += left;
            from = to;
            corner = (corner + 1) % lane.size();
        }
        for (const Handle<engine::Collider>& collider :
             engine::Physics::OverlapSphere(from + engine::Vec3(0, 0.9f, 0), Reach))
            if (isInTheWay(collider) && collider->Owner().GetInParents<RagdollOnOff>())
                return true;
    }
    return false;
}

// Carried along its lane, the car meets no one in the physics: whoever stands at its bumper while it moves is hit
// there, as a body driving into them would hit them.
void TrafficCar::HitWhoeverIsAtTheBumper()
{
    const engine::Vec3 bumper = Owner().Position() + Owner().Forward() * 2.f + engine::Vec3(0, 0.9f, 0);
    std::vector<RagdollOnOff*> hit;
    for (const Handle<engine::Collider>& collider : engine::Physics::OverlapSphere(bumper, 1)) {
        if (!collider || collider->IsTrigger())
            continue;
        RagdollOnOff* person = collider->Owner().GetInParents<RagdollOnOff>();
        if (person && std::ranges::find(hit, person) == hit.end())
            hit.push_back(person);
    }
    for (RagdollOnOff* person : hit)
        person->OnHitByCar(Owner());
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
    if (speed >= 0.1f && !IsFarFromPlayer())
        HitWhoeverIsAtTheBumper();
    if (glm::length(engine::Vec2(heading.x, heading.z)) > 0.01f) {
        const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
        const engine::Quat wanted = engine::Euler(0, yaw, 0);
        Owner().SetRotation(glm::slerp(Owner().Rotation(), wanted, std::min(1.f, seconds * 6)));
    }
}

} // namespace TOVRENNA_FILES::Scripts
