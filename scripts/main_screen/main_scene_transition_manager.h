#pragma once

#include "engine/scene/world.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Covers the screen, changes the scene behind the cover, and uncovers the main screen when it is back.
class MainSceneTransitionManager : public engine::Component {
public:
    // The uncovering, which the first scene of a run does without.
    static void PlaySceneTransition();

    // Set the 3D scene's mode first.
    static void LoadCity();
    static void LoadPrisonSceneWithDelay();

    static void LoadCharacterScene();
    static void LoadMainSceneAgainWithDelay();

    // From any scene. No touch gets through meanwhile.
    static void LoadScene(std::string sceneName, float waitSeconds);

private:
    void Start() override;

    std::optional<engine::PreparedScene> city;
};

} // namespace TOVRENNA_FILES::Scripts
