#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

struct DeathModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/DeathView";
    std::string DiedReason;
};

// Opens the end-of-life screen for the current life, unless it is open already.
class DeathController {
public:
    explicit DeathController(std::string reason) : Model{std::move(reason)} {}
    void SetupControllerAndSpawnView() const;
    static void ShowIfLifeHasEnded();

    DeathModel Model;
};

// Sums the life up and offers the ways on. It stays until the scene changes. It is a screen over the main scene, not a
// scene of its own: the ways on all lead back to the main scene, which the engine can then reload without a detour.
class DeathView : public UIView {
public:
    explicit DeathView(DeathModel model) : model(std::move(model)) {}
    // The slot is let go with the screen, so that it holds nothing of a life that has ended.
    ~DeathView() override { viewController.reset(); }

    // The controller of the screen being opened. The screen is made with that controller's model and keeps its own.
    static void SetViewController(const DeathController& controller) { viewController = controller; }

    static void LoadMainSceneWithDelay();

private:
    void Awake() override;
    void Start() override;
    void SetupLabels();
    void ShowShare() const;

    static inline std::optional<DeathController> viewController;

    DeathModel model;
    // The main screen this one opened over; none in the 3D scene.
    Handle<MainScreenView> _mainScreenView;
};

} // namespace TOVRENNA_FILES::Scripts
