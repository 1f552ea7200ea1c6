#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class SocialMediaPlatform;

class SocialMediaListController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SocialMediaListView";
    void SetupControllerAndSpawnView() const;

    // The platforms that the screen offers, in its order. They are shown only, never kept.
    static std::vector<Ref<SocialMediaPlatform>> GetListViewContent();
};

// The player's accounts, then the platforms not joined yet. An account leads to its details, an offline one to an
// appeal, and a platform to signing up. What it shows is fixed when it opens.
class SocialMediaListView : public BaseView {
private:
    void Awake() override;
    void InitData();
    void SetupCells();
    void CellClicked(int index, const std::string& uid) const;
    static void AskForAppeal(const Ref<SocialMediaPlatform>& account);

    std::vector<Ref<SocialMediaPlatform>> platformsAll;
    std::vector<Ref<SocialMediaPlatform>> platformsActive;
};

} // namespace TOVRENNA_FILES::Scripts
