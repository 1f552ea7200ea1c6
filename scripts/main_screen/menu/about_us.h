#pragma once

#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

struct AboutUsModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/AboutUsMenuView";
};

class AboutUsController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/AboutUsMenuView";

    // Hands itself to the view, then spawns it over what is open.
    void SetupControllerAndSpawnView() const;

    AboutUsModel Model;
};

// Shares the game, and leads to the terms and the privacy policy.
class AboutUsView : public BaseView {
public:
    ~AboutUsView() override { _viewController.reset(); }

    void SetupView();
    void SupportBtnClicked();
    // The support button's share: one of the game's share messages with the maker's page, no picture.
    void ShowShare();
    void TermsBtnClicked();
    void PolicyBtnClicked();
    void CloseBtnClicked();

private:
    friend class AboutUsController;

    void Awake() override;
    void Start() override;

    Handle<engine::Object> mainPrefabContainer;
    static inline std::optional<AboutUsController> _viewController;
};

// Leads to the maker's pages. Its share button opens the community page too, not the share sheet.
class CommunityView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/CommunityView";

    void SetupView();
    void InstaBtnClicked();
    void TwitterBtnClicked();
    void RedditBtnClicked();
    void ShareBtnClicked();
    void CloseBtnClicked();

private:
    void Awake() override;
    void Start() override;

    Handle<engine::Object> mainPrefabContainer;
};

} // namespace TOVRENNA_FILES::Scripts
