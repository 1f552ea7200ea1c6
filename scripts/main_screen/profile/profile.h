#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;
class MainScreenView;

struct ProfileLine {
    std::string label;
    std::string value;
};

struct ProfileModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ProfileView";
};

class ProfileController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ProfileView";

    ProfileController() = default;
    // Hands itself to the card, then spawns it without raising the stacking counter.
    void SetupControllerAndSpawnView() const;

    static std::vector<ProfileLine> LinesOf(const MainCharacter& life);

    ProfileModel Model;
};

// The player's card, as the life stood when it was first updated. It is no full-screen view and no popup: it tells
// nobody it opened or closed, and the close-all events leave it.
class ProfileView : public UIView {
public:
    ~ProfileView() override { _viewController.reset(); }

    static void SetViewController(const ProfileController& viewController) { _viewController = viewController; }

    void SetupView();
    void ShowAttributesBtnClicked() const;
    void ShowShare() const;
    void CloseBtnClicked();

private:
    void Awake() override;
    void Start() override;

    engine::Widget fullNameTxt, babyAvatarImg;
    Handle<engine::Object> mainPrefabContainerObj;
    Handle<MainScreenView> _mainScreenView;

    static inline std::optional<ProfileController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
