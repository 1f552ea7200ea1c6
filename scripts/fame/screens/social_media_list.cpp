#include "scripts/fame/screens/social_media_list.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"

#include <fmt/format.h>

#include <set>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Account = Ref<SocialMediaPlatform>;

struct CatalogueEntry {
    SocialMediaType type;
    const char* uid;
};

constexpr CatalogueEntry Catalogue[] = {
    {SocialMediaType::Facebook, "facebook"}, {SocialMediaType::Instagram, "instagram"},
    {SocialMediaType::YouTube, "youtube"},   {SocialMediaType::TwitterX, "twitterx"},
    {SocialMediaType::TikTok, "tiktok"},
};

// A cell's title and the appeal name the platform as the player knows it in this game, its own invented name, never a
// real firm's (ShownName); the enumerator's name stays what the accounts are saved and keyed by.
std::string TypeName(const SocialMediaPlatform& account)
{
    return ShownName(account.PlatformType());
}

} // namespace

void SocialMediaListController::SetupControllerAndSpawnView() const
{
    SocialMediaListView::SetViewController(*this);
    UIViewService::SpawnUIView<SocialMediaListView>(Model.ViewPrefabPath, true);
}

std::vector<Ref<SocialMediaPlatform>> SocialMediaListController::GetListViewContent() const
{
    std::vector<Account> platforms;
    for (const auto& [type, uid] : Catalogue)
        platforms.push_back(New<SocialMediaPlatform>(type, uid, std::string(SocialMediaManager::DescriptionOf(type)),
                                                     std::string(SocialMediaManager::IconOf(type))));
    return platforms;
}

void SocialMediaListView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void SocialMediaListView::Start()
{
    InitData();
    SetupCells();
}

void SocialMediaListView::InitData()
{
    // A life without a record gets an empty one, which is not saved here.
    _socialMediaData = Ref<SocialMediaData>(&SocialMediaManager::Record());
    _socialMediaPlatformsActive = &_socialMediaData->SocialMediaPlatforms();
    std::set<std::string> joined;
    for (const Account& account : *_socialMediaPlatformsActive)
        joined.insert(account->UID());
    _socialMediaPlatformsAll =
        engine::Where(_viewController.value_or(SocialMediaListController()).GetListViewContent(),
                      [&](const Account& platform) { return !joined.contains(platform->UID()); });
}

// The engine layer: each section is a named kit list under its own heading ("MineHeader" and "Mine", "AllHeader" and
// "All"), which makes a row per entry and binds its parts by name, in place of the header and cell templates reused for
// the first entries, copied for the rest and removed when there is no account. A hidden section takes no room, so
// without accounts only "All (5)" and its five platforms show, as the removed templates would leave it.
void SocialMediaListView::SetupCells()
{
    const int mine = engine::Count(*_socialMediaPlatformsActive);
    const int all = engine::Count(_socialMediaPlatformsAll);
    Find("MineHeader").SetVisible(mine > 0).SetText(fmt::format("My Accounts ({})", mine));
    Find("Mine").SetVisible(mine > 0).SetRows(mine, [this, accounts = _socialMediaData](Widget cell, int index) {
        const SocialMediaPlatform& account = *accounts->SocialMediaPlatforms().at(index);
        cell.SetText(fmt::format("{} ({})", TypeName(account), account.Username()))
            .SetImage(account.IconPath())
            .Set("subtitle", "Followers: " + engine::FormatGrouped(account.FollowersCount()))
            .Set("detail", account.IsActive() ? "Active" : "Offline")
            .Set("muted", !account.IsActive());
        cell.Find("Verified").SetVisible(account.IsVerified());
        cell.OnTap([this, index, uid = account.UID()] { CellClicked(index, uid); });
    });
    Find("AllHeader").SetVisible(all > 0).SetText(fmt::format("All ({})", all));
    Find("All").SetVisible(all > 0).SetRows(all, [this](Widget cell, int index) {
        const SocialMediaPlatform& platform = *_socialMediaPlatformsAll.at(index);
        cell.SetText(TypeName(platform))
            .SetImage(platform.IconPath())
            .Set("subtitle", fmt::format("Users: {}", SocialMediaManager::AudienceOf(platform.PlatformType())))
            .Set("detail", "Online");
        cell.OnTap([this, index, uid = platform.UID()] { CellClicked(index, uid); });
    });
}

// The close sound is the main screen's, heard only over the main screen found as the list opened; the list goes at
// once, without a fade, and leaves the Return history as it was.
void SocialMediaListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

// The picture goes to the main screen's screenshot manager (ScreenshotCaptured) and is then shared; without a main
// screen nothing is shared.
void SocialMediaListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void SocialMediaListView::CellClicked(int index, const std::string& uid) const
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log(fmt::format("Index clicked: {}", index));
    if (const Account account = SocialMediaManager::AccountOf(uid)) {
        if (account->IsActive())
            DynamicDetailsActionsController(DetailsViewType::SocialMedia, "", index, uid).SetupControllerAndSpawnView();
        else
            AskForAppeal(account);
        return;
    }
    if (index >= 0 && index < engine::Count(_socialMediaPlatformsAll))
        InteractionsService::Instance().ExecuteInteractionActivity_SocialMedia(
            _socialMediaPlatformsAll.at(index)->PlatformType(), uid);
}

// One appeal in five wins the account back; any number may be tried. The confirm dialog makes its own template,
// stacks it over every open view and removes it with the answer: our view stacking does that in place of a popup
// object placed under the screen's parent and kept until the answer.
void SocialMediaListView::AskForAppeal(const Account& account)
{
    const std::string name = TypeName(*account);
    ConfirmDialogUI::Ask({
        .Title = "Appeal Cancellation",
        .Message = "Do you want to appeal for a reinstatement of your " + name + " account?",
        .icon = account->IconPath(),
        .PositiveButtonClickAction =
            [account, name] {
                VibrationService::Instance().VibrateHaptic();
                const bool granted = SharedRandom().Next(1, 100) >= 80;
                if (granted)
                    account->SetIsActive(true);
                const std::string text =
                    "My social media account with " + name + (granted ? " is active." : " is offline.");
                SupportPopup().LoadAndShowSupportPopupInfo(granted ? "Appeal Complete" : "Appeal Fail", text,
                                                           account->IconPath());
                TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
                MainStoryDataService().AddTextToStoryline(text, account->IconPath(), true);
                GameManager::ClearUIViewsToShowFromReturnBtn();
                TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Raise();
                TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
            },
        .NegativeButtonClickAction =
            [] {
                VibrationService::Instance().VibrateHaptic();
                TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
            },
    });
}

} // namespace TOVRENNA_FILES::Scripts
