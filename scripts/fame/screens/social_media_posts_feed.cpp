#include "scripts/fame/screens/social_media_posts_feed.h"

#include "engine/core/text.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

void SocialMediaPostsFeedListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<SocialMediaPostsFeedListView>(ViewPrefabPath, true, PlatformUID);
}

void SocialMediaPostsFeedListView::Awake()
{
    BaseInitialize();
    Find("Share").OnTap(ShareScreen);
    Find("Close").OnTap([this] { CloseAtOnce(); });
    SocialMediaManager::MendDamagedRecords();
    platformInUse = SocialMediaManager::AccountOf(platformUID);
    if (platformInUse) {
        allPosts = platformInUse->Posts();
        const std::string name(engine::NameOf(platformInUse->PlatformType()));
        Root().Set("title", std::string(ShownName(platformInUse->PlatformType())) + " Feed");
        AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(name) + "_feed");
    }
    // The rows keep their own list, which a row bound as the screen is taken apart still finds whole.
    const std::string icon = platformInUse ? platformInUse->IconPath() : std::string();
    Find("Posts").SetRows(static_cast<int>(allPosts.size()), [posts = allPosts, icon](Widget cell, int index) {
        if (index < static_cast<int>(posts.size()))
            cell.SetText(posts[index]->Text()).SetImage(icon);
    });
}

} // namespace TOVRENNA_FILES::Scripts
