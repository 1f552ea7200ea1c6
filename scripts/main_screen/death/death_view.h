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
// It is no screen of the view base (BaseView): UIView only binds the template's widgets by name, the engine layer's
// way. The template's curtains, caption and picture are its own and no code touches them, so none is bound here.
class DeathView : public UIView {
public:
    // The controller of the screen being shown; the screen reads its reason from it.
    static void SetViewController(const DeathController& controller) { viewController = controller; }

    static void LoadMainSceneWithDelay();

    // The ways on, bound to the template's buttons. Each asks for a haptic tap first.
    void MenuBtnClicked();
    void ShowShare() const;
    void StartNewRandomLifeBtnClicked();
    void CustomLifeBtnClicked();
    void ContinueLifeOfMyChildBtnClicked();
    void UndoDeathWithTimeTravelBtnClicked();
    void TryAgainBtnClicked();

    static void ShowLivesInProgress();

private:
    void Awake() override;
    void Start() override;
    void SetupLabels();

    static inline std::optional<DeathController> viewController;

    Widget fullNameText, diedDateText, reasonText, ageValueText, happinessValueText, homeCityValueText,
        netWorthValueText, occupationValueText, tryAgainButtonText;
    // The main screen this one opened over; none in the 3D scene.
    Handle<MainScreenView> _mainScreenView;
};

} // namespace TOVRENNA_FILES::Scripts
