#pragma once

#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;
class SMPost;
class SocialMediaPlatform;

struct SocialMediaPostsFeedListModel {
    explicit SocialMediaPostsFeedListModel(std::string platformUID) : PlatformUID(std::move(platformUID)) {}

    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SocialMediaPostsFeedListView";
    // The account whose posts are shown.
    std::string PlatformUID;
};

// Hands itself to its view's class-wide slot, then spawns the view over what is open.
class SocialMediaPostsFeedListController {
public:
    explicit SocialMediaPostsFeedListController(std::string platformUID) : Model(std::move(platformUID)) {}
    void SetupControllerAndSpawnView() const;

    SocialMediaPostsFeedListModel Model;
};

// Every post of one account, the oldest first, to read only. Rows are made as they scroll into sight. What it shows
// is read once, on its first frame.
class SocialMediaPostsFeedListView : public BaseView {
public:
    static void SetViewController(const SocialMediaPostsFeedListController& viewController)
    {
        _viewController = viewController;
    }

    void InitData();
    void SetupCells();
    void CloseBtnClicked();
    void ShowShare() const;

private:
    void Awake() override;
    void Start() override;

    Handle<MainScreenView> _mainScreenView;
    // The account's own list of posts, held with the account; none until an account is found.
    std::vector<Ref<SMPost>>* _allPosts = nullptr;
    Ref<SocialMediaPlatform> _platformInUse;
    static inline std::optional<SocialMediaPostsFeedListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
