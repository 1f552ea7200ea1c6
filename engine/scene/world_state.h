// Private to engine/scene.
#pragma once

#include "engine/core/run_wide.h"
#include "engine/scene/object.h"

namespace engine {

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
};

} // namespace engine
