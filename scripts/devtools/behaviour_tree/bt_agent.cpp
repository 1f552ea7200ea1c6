#include "scripts/devtools/behaviour_tree/bt_agent.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {
namespace {

constexpr float ArrivalRadius = 2;
// The engine layer: our physics layer's rays count a surface they start on, so a look from the agent's position at
// its feet would meet the floor first; rays look from the eyes instead, and see what a look along the floor would.
constexpr float EyeHeight = 1.3f;
// The engine layer: a look has no end of its own, but our physics layer's rays need one, and this lies far beyond any
// gallery wall.
constexpr float UnlimitedRay = 1000;

// The blackboard that Instance hands out. The engine layer: it is the engine's run-wide state in place of a private
// static field of the class, as all such state of ours is, so that a test that restarts the run within one process
// starts with none held.
struct HeldBlackboard {
    Handle<Blackboard> blackboard;
};

// The unit vector, or none for one too short to have a direction.
Vec3 UnitOrZero(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec3(0);
}

float AngleDegrees(Vec3 a, Vec3 b)
{
    if (glm::length(a) <= 0 || glm::length(b) <= 0)
        return 0;
    const float cosine = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f);
    return glm::degrees(std::acos(cosine));
}

bool IsOnOrUnder(const engine::Object& object, const engine::Object& ancestor)
{
    for (const engine::Object* at = &object; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

} // namespace

Blackboard& Blackboard::Instance()
{
    Handle<Blackboard>& held = engine::RunWide<HeldBlackboard>().blackboard;
    if (held && !held->Owner().IsDoomed())
        return *held;
    const std::vector<Blackboard*> found = engine::World::FindAll<Blackboard>();
    if (found.size() == 1) {
        held = found.front();
        return *found.front();
    }
    engine::Object& holder = engine::Object::Create("Blackboard");
    Blackboard& made = holder.Add<Blackboard>();
    holder.KeepAcrossScenes();
    held = made;
    return made;
}

void Blackboard::SetInstance(Blackboard* blackboard)
{
    engine::RunWide<HeldBlackboard>().blackboard = blackboard;
}

bool Blackboard::RegisterPatron(engine::Object& p)
{
    patrons.push(p);
    return true;
}

std::string Blackboard::ClockText(float hour)
{
    return fmt::format("{:02}:00", static_cast<int>(hour));
}

void Blackboard::Start()
{
    StartRoutine(UpdateClock());
}

Routine Blackboard::UpdateClock()
{
    while (true) {
        timeOfDay += 1;
        if (timeOfDay > 23)
            timeOfDay = 0;
        if (clock)
            clock.SetText(ClockText(timeOfDay));
        if (timeOfDay == static_cast<float>(closeTime))
            patrons = {};
        co_await engine::Seconds(1);
    }
}

void BTAgent::Start()
{
    agent = Owner().Get<engine::NavAgent>();
    if (!agent)
        engine::Log(fmt::format("{} has no navigation agent and will not move", Owner().Name()));
    tree = &nodes.Make<BehaviourTree>();
    // A developer's scene draws from the engine's own source and leaves the life's draws alone.
    _waitForSeconds = engine::Seconds(engine::EngineRandom().Range(0.1f, 1.0f));
    StartRoutine(Behave());
}

Routine BTAgent::Behave()
{
    while (true) {
        treeStatus = tree->Process();
        co_await _waitForSeconds;
    }
}

Status BTAgent::GoToLocation(Vec3 destination)
{
    if (!agent)
        return Status::FAILURE;
    const float distanceToTarget = glm::distance(destination, Owner().Position());
    if (state == ActionState::IDLE) {
        agent->SetDestination(destination);
        state = ActionState::WORKING;
        return Status::RUNNING;
    }
    if (glm::distance(agent->PathEnd(), destination) >= ArrivalRadius) {
        state = ActionState::IDLE;
        return Status::FAILURE;
    }
    if (distanceToTarget < ArrivalRadius) {
        state = ActionState::IDLE;
        return Status::SUCCESS;
    }
    return Status::RUNNING;
}

Status BTAgent::GoToDoor(engine::Object* door)
{
    // Failure is told only through the result, also for a door that is missing or lacks its parts.
    if (!door)
        return Status::FAILURE;
    const Status walk = GoToLocation(door->Position());
    if (walk != Status::SUCCESS)
        return walk;
    const Lock* lock = door->Get<Lock>();
    auto* obstacle = door->Get<engine::NavObstacle>();
    if (!lock || !obstacle || lock->isLocked)
        return Status::FAILURE;
    obstacle->SetEnabled(false);
    return Status::SUCCESS;
}

Status BTAgent::Flee(Vec3 location, float distance)
{
    if (state != ActionState::IDLE)
        return GoToLocation(_rememberedLocation);
    const Vec3 away = UnitOrZero(Owner().Position() - location);
    _rememberedLocation = Owner().Position() + away * distance;
    return GoToLocation(_rememberedLocation);
}

Status BTAgent::CanSee(Vec3 target, std::string_view tag, float distance, float maxAngle)
{
    const Vec3 direction = target - Owner().Position();
    const float angle = AngleDegrees(direction, Owner().Forward());
    // A target on the agent's own spot has no direction to look in: the engine layer, for our physics layer casts no
    // ray of no direction, so such a target is not seen.
    if ((angle > maxAngle && glm::length(direction) > distance) || glm::length(direction) <= 0)
        return Status::FAILURE;
    // The engine layer: the agent's own colliders are skipped, since our physics layer's rays meet the body they leave
    // from inside, and a look is of what lies outside the one who looks.
    const Vec3 eyes = Owner().Position() + Vec3(0, EyeHeight, 0);
    for (const engine::RayHit& hit : engine::Physics::RaycastAll(eyes, direction, UnlimitedRay)) {
        if (!hit.collider || IsOnOrUnder(hit.collider->Owner(), Owner()))
            continue;
        return hit.collider->Owner().Tag() == tag ? Status::SUCCESS : Status::FAILURE;
    }
    return Status::FAILURE;
}

Status BTAgent::IsOpen()
{
    const Blackboard& blackboard = Blackboard::Instance();
    const float hour = blackboard.timeOfDay;
    if (hour < static_cast<float>(blackboard.openTime) || hour > static_cast<float>(blackboard.closeTime))
        return Status::FAILURE;
    return Status::SUCCESS;
}

} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
