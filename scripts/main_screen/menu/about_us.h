#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class AboutUsController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/AboutUsMenuView";
    void SetupControllerAndSpawnView() const;
};

// Shares the game, and leads to the terms and the privacy policy.
class AboutUsView : public BaseView {
public:
    // The support button's tap: a haptic, then one of the game's share messages with the maker's page, no picture.
    void ShowShare();

private:
    void Awake() override;
};

// Leads to the maker's pages.
class CommunityView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/CommunityView";

private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
