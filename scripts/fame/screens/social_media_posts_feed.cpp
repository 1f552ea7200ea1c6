#include "scripts/fame/screens/social_media_posts_feed.h"

#include "engine/core/text.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

void SocialMediaPostsFeedListController::SetupControllerAndSpawnView() const
{
    SocialMediaPostsFeedListView::SetViewController(*this);
    UIViewService::SpawnUIView<SocialMediaPostsFeedListView>(Model.ViewPrefabPath, true);
}

void SocialMediaPostsFeedListView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void SocialMediaPostsFeedListView::Start()
{
    InitData();
    SetupCells();
}

void SocialMediaPostsFeedListView::InitData()
{
    _platformInUse = SocialMediaManager::AccountOf(_viewController ? _viewController->Model.PlatformUID : "");
    if (!_platformInUse)
        return;
    _allPosts = &_platformInUse->Posts();
    Root().Set("title", std::string(ShownName(_platformInUse->PlatformType())) + " Feed");
    AnalyticsWrapperService::LogAnalyticsEvent(
        "social_" + engine::ToLower(engine::NameOf(_platformInUse->PlatformType())) + "_feed");
}

void SocialMediaPostsFeedListView::SetupCells()
{
    // A row reads its post through the account it holds, which a row bound as the screen is taken apart still
    // finds whole.
    const int count = _allPosts ? static_cast<int>(_allPosts->size()) : 0;
    Find("Posts").SetRows(count, [account = _platformInUse](Widget cell, int index) {
        const auto& posts = account->Posts();
        if (index < static_cast<int>(posts.size()))
            cell.SetText(posts[index]->Text()).SetImage(account->IconPath());
    });
}

// The close sound is the main screen's, heard only over the main screen found as the feed opened; the feed goes at
// once, without a fade.
void SocialMediaPostsFeedListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

// The picture goes to the main screen's screenshot manager (ScreenshotCaptured) and is then shared; without a main
// screen nothing is shared.
void SocialMediaPostsFeedListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

} // namespace TOVRENNA_FILES::Scripts
