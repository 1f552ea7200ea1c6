// Private to engine/scene.
#pragma once

#include "engine/core/run_wide.h"
#include "engine/scene/object.h"

namespace engine {

// Counts the changes to what a search of the tree can find: an object made, moved, switched on or off or destroyed, a
// component added or finished. Each is counted before anything can search the tree that it left.
struct TreeChanges {
    static inline uint64_t count = 0;
    static void Count() { ++count; }
};

struct WorldState {
    static WorldState& Get() { return RunWide<WorldState>(); }

    Object root{"World"};

    // Components that woke since the last frame began, and all the others in execution order.
    std::vector<Handle<Component>> waking;
    std::vector<Handle<Component>> running;

    std::vector<Handle<Object>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;

    std::string sceneName;
    std::string nextSceneName;
    float unsteppedPhysicsTime = 0;
    bool autoSimulation = true;

    // The answers of searches for an active component by type, many a frame, which hold while the tree is unchanged.
    struct Found {
        bool (*wanted)(Component&);
        Component* component;
    };
    std::vector<Found> foundByType;
    uint64_t foundAtChange = ~uint64_t{0};
};

} // namespace engine
