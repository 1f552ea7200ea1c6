#pragma once

#include <functional>

namespace engine {

void OnRunEnd(std::function<void()> forget);

// The one T of this run of the game, made on first use. All mutable state outside the scene is held this way.
template <class T>
T& RunWide()
{
    static T* state = nullptr;
    if (!state) {
        state = new T();
        OnRunEnd([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

// Forgets all run-wide state, newest first, as if the process had ended.
void ResetRunWideState();

} // namespace engine
