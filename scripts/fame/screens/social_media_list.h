#pragma once

#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;
class SocialMediaData;
class SocialMediaPlatform;

struct SocialMediaListModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SocialMediaListView";
};

// Hands itself to its view's class-wide slot, then spawns the view over what is open.
class SocialMediaListController {
public:
    void SetupControllerAndSpawnView() const;

    // The platforms that the screen offers, in its order. They are shown only, never kept.
    std::vector<Ref<SocialMediaPlatform>> GetListViewContent() const;

    SocialMediaListModel Model;
};

// The player's accounts, then the platforms not joined yet. An account leads to its details, an offline one to an
// appeal, and a platform to signing up. What it shows is read once, on its first frame.
// The engine layer: the view service stacks the screen's canvas at the sort-order counter just raised as it spawns the
// template, and the lists are found by name, so the view keeps neither the canvas nor the list container (panel); the
// root (mainPrefabContainer) is the view's own object, which the close button destroys.
class SocialMediaListView : public BaseView {
public:
    static void SetViewController(const SocialMediaListController& viewController) { _viewController = viewController; }

    void InitData();
    void SetupCells();
    // The index is the cell's place in its own section; the uid is the account's or the platform's.
    void CellClicked(int index, const std::string& uid) const;
    void CloseBtnClicked();
    void ShowShare() const;

private:
    void Awake() override;
    void Start() override;
    static void AskForAppeal(const Ref<SocialMediaPlatform>& account);

    Handle<MainScreenView> _mainScreenView;
    std::vector<Ref<SocialMediaPlatform>> _socialMediaPlatformsAll;
    // The record's own list of accounts, held with the record it belongs to.
    Ref<SocialMediaData> _socialMediaData;
    std::vector<Ref<SocialMediaPlatform>>* _socialMediaPlatformsActive = nullptr;
    static inline std::optional<SocialMediaListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
