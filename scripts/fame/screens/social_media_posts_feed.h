#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class SMPost;
class SocialMediaPlatform;

class SocialMediaPostsFeedListController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SocialMediaPostsFeedListView";
    explicit SocialMediaPostsFeedListController(std::string platformUID) : PlatformUID(std::move(platformUID)) {}
    void SetupControllerAndSpawnView() const;

    std::string PlatformUID;
};

// Every post of one account, the oldest first, to read only. Rows are made as they scroll into sight.
class SocialMediaPostsFeedListView : public BaseView {
public:
    explicit SocialMediaPostsFeedListView(std::string platformUID) : platformUID(std::move(platformUID)) {}

private:
    void Awake() override;

    std::string platformUID;
    Ref<SocialMediaPlatform> platformInUse;
    std::vector<Ref<SMPost>> allPosts;
};

} // namespace TOVRENNA_FILES::Scripts
