#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world_state.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/record_graph.h"
#include "engine/storage/save_store.h"

#include <algorithm>
#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

struct SceneTable {
    std::map<std::string, Action, std::less<>> builders;
};

// The allocator keeps what the scene before let go of, in holes between what lives on, and gives back on its own only
// what lies at the very end of its memory: a run would hold the most that any of its scenes ever held. Once the next
// scene is built and the views of the last are gone, before its first picture, the free pages go back to the system.
// That frame lies behind the cover.
void ReturnFreePages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

template <class Test>
void CollectActive(const Object& holder, Test wanted, std::vector<Object*>& found)
{
    for (Object* child : holder.Children()) {
        if (!child->IsActive())
            continue;
        if (wanted(*child))
            found.push_back(child);
        CollectActive(*child, wanted, found);
    }
}

int CountBelow(const Object& holder)
{
    int count = 0;
    for (const Object* child : holder.Children())
        count += 1 + CountBelow(*child);
    return count;
}

} // namespace

float World::PhysicsStepSeconds()
{
    // Below a hundredth of the speed the steps would be too many to matter; a stopped clock takes none anyway.
    return FixedDeltaTime * std::clamp(Clock::TimeScale(), 0.01f, 1.f);
}

void World::Step(float realSeconds)
{
    constexpr float LongestPhysicsCatchUp = 0.34f;
    WorldState& world = WorldState::Get();
    Clock::Advance(realSeconds);
    if (IsLoadingScene())
        SwitchScene();

    const float step = PhysicsStepSeconds();
    if (world.autoSimulation) {
        world.unsteppedPhysicsTime += std::min(Clock::DeltaTime(), LongestPhysicsCatchUp * step / FixedDeltaTime);
        for (; world.unsteppedPhysicsTime >= step; world.unsteppedPhysicsTime -= step)
            SimulatePhysics();
    }
    RunPhase(&Component::Update);
    ResumeRoutines();
    RunPhase(&Component::LateUpdate);
    ResumeEndOfFrameRoutines();
    DestroyDoomed();
    Guarded("the end of the frame", [] { FrameEnded.Raise(); });
    Guarded("the saves of the frame", [] { SaveStore::CheckWrites(); });
    CycleCollector::CollectIfDue();
}

void World::SetAutoSimulation(bool on)
{
    WorldState::Get().autoSimulation = on;
}

bool World::AutoSimulation()
{
    return WorldState::Get().autoSimulation;
}

void World::SimulatePhysics()
{
    RunPhase(&Component::FixedUpdate);
    Guarded("the physics step", [] { PhysicsStepped.Raise(); });
}

void World::Shutdown()
{
    Guarded("the shutdown", [] {
        ShuttingDown.Raise();
        SaveStore::Flush();
    });
    while (!Root().children.empty()) {
        for (Object* object : Root().Children())
            object->Destroy();
        DestroyDoomed();
    }
    // Whatever the objects saved on their way out is on the disk before the next run can read it.
    DataFolder::Flush();
    for (const std::string& failure : DataFolder::TakeFailedWrites())
        Log(failure);
    ResetRunWideState();
    CycleCollector::Collect();
}

void World::RegisterScene(std::string name, Action build)
{
    RunWide<SceneTable>().builders[std::move(name)] = std::move(build);
}

bool World::HasScene(std::string_view name)
{
    return RunWide<SceneTable>().builders.contains(name);
}

const std::string& World::SceneName()
{
    return WorldState::Get().sceneName;
}

void World::LoadScene(std::string name)
{
    if (HasScene(name))
        WorldState::Get().nextSceneName = std::move(name);
    else
        ReportFault(Fault::MissingResource, "the scene " + name);
}

bool World::IsLoadingScene()
{
    return !WorldState::Get().nextSceneName.empty();
}

Object* World::FindByName(std::string_view name)
{
    std::vector<Object*> found;
    CollectActive(
        Root(), [&](const Object& object) { return object.Name() == name; }, found);
    return found.empty() ? nullptr : found.front();
}

Object* World::FindByTag(std::string_view tag)
{
    const std::vector<Object*> found = FindAllByTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> World::FindAllByTag(std::string_view tag)
{
    std::vector<Object*> found;
    CollectActive(
        Root(), [&](const Object& object) { return object.Tag() == tag; }, found);
    return found;
}

Object& World::Root()
{
    return WorldState::Get().root;
}

int World::ObjectCount()
{
    return CountBelow(Root());
}

Component* World::FindActive(bool (*wanted)(Component&))
{
    WorldState& world = WorldState::Get();
    if (world.foundAtChange != TreeChanges::count) {
        world.foundByType.clear();
        world.foundAtChange = TreeChanges::count;
    }
    for (const WorldState::Found& found : world.foundByType)
        if (found.wanted == wanted)
            return found.component;
    Component* component = Root().Search(Object::Scope::Below, [wanted](Component& candidate) {
        return wanted(candidate) && candidate.Owner().IsActiveInScene();
    });
    world.foundByType.push_back({wanted, component});
    return component;
}

void World::SwitchScene()
{
    WorldState& world = WorldState::Get();
    const std::string name = std::exchange(world.nextSceneName, {});
    for (Object* object : Root().Children())
        if (!object->kept)
            object->Destroy();
    DestroyDoomed();

    // A scene that stopped its bodies does not leave them stopped for the next.
    world.autoSimulation = true;
    world.sceneName = name;
    Guarded(name, [&] {
        RunWide<SceneTable>().builders.at(name)();
        SceneLoaded.Raise(name);
    });
    ReturnFreePages();
}

// A start may wake further components; those start in the same round.
void World::StartComponents()
{
    WorldState& world = WorldState::Get();
    do {
        if (!world.waking.empty()) {
            world.running.insert(world.running.end(), world.waking.begin(), world.waking.end());
            world.waking.clear();
            std::erase(world.running, Handle<Component>());
            std::ranges::stable_sort(world.running, {}, [](const auto& each) { return each->ExecutionOrder(); });
        }
        for (const Handle<Component>& handle : world.running)
            if (Component* component = handle.Get(); component && component->live && !component->started) {
                component->started = true;
                component->Run(&Component::Start);
            }
    } while (!world.waking.empty());
}

void World::RunPhase(void (Component::*phase)())
{
    StartComponents();
    for (const Handle<Component>& handle : WorldState::Get().running)
        if (Component* component = handle.Get(); component && component->live && component->started)
            component->Run(phase);
}

void World::DestroyDoomed()
{
    WorldState& world = WorldState::Get();
    while (!world.doomedObjects.empty() || !world.doomedComponents.empty()) {
        for (const Handle<Component>& handle : std::exchange(world.doomedComponents, {}))
            if (Component* component = handle.Get()) {
                component->Finish();
                auto& siblings = component->owner->components;
                const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
                const auto removed = std::move(*place);
                siblings.erase(place);
                TreeChanges::Count();
            }
        for (const Handle<Object>& handle : std::exchange(world.doomedObjects, {}))
            if (Object* object = handle.Get()) {
                object->Finish();
                object->Detach();
            }
    }
}

PreparedScene::PreparedScene(std::string name) : name(std::move(name)), askedInFrame(Clock::FrameCount()) {}

bool PreparedScene::IsReady() const
{
    return Clock::FrameCount() > askedInFrame;
}

} // namespace engine
