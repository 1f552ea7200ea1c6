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
        Root().Set("title", name + " Feed");
        AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(name) + "_feed");
    }
    Find("Posts").SetRows(static_cast<int>(allPosts.size()), [this](Widget cell, int index) {
        cell.SetText(allPosts.at(index)->Text()).SetImage(platformInUse->IconPath());
    });
}

} // namespace TOVRENNA_FILES::Scripts
