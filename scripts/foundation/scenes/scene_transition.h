#pragma once

#include "engine/scene/world.h"
#include "scripts/foundation/views/ui_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// A curtain with a loading bar that closes over one scene and opens on the next.
class SceneTransition : public UIView {
public:
    // Each scene that takes part creates one.
    static SceneTransition& Create();
    static void SwitchToScene(std::string sceneName);

    static std::string PercentageText(float progress);

private:
    void Awake() override;
    void Update() override;
    void Animate(float from, float to, Action done);
    void OnAnimationOver();

    // The percentage and the loading bar of the curtain, taken when it is made.
    Widget LoadingPercentage;
    Widget LoadingProgressBar;
    // The background load under way, held until the closing has ended.
    std::optional<engine::PreparedScene> _loadingSceneOperation;
};

// Fills the label "Tips" of a business loading screen.
class LevelLoaderScript : public UIView {
public:
    void SetBusinessText();

private:
    void Awake() override;

    // The screen's label "Tips", taken when the loader is made; empty on a screen without one.
    Widget tipsTxt;
};

// Switches on the hidden children of its object once they are in view.
class SceneObjectsScript : public engine::Component {
public:
    // The view is that of the camera that fills a widget just now; without one nothing changes.
    void MakeVisible();
};

} // namespace TOVRENNA_FILES::Scripts
