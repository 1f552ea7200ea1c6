#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/popups/model/action_studio_model.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// Each platform keeps the actions of its own kind of content.
void KeepPlatformsActions(MenuEntries& actions, SocialMediaType platform)
{
    using enum InteractionType;
    switch (platform) {
    case SocialMediaType::Instagram:
    case SocialMediaType::Facebook:
    case SocialMediaType::TwitterX:
        return RemoveActions(actions, {SocialMedia_PostVideoYouTube, SocialMedia_PostVideoTikTok,
                                       SocialMedia_InteractWithYouTubers, SocialMedia_Monetization});
    case SocialMediaType::TikTok:
        return RemoveActions(actions, {SocialMedia_Post, SocialMedia_PostVideoYouTube, SocialMedia_InteractWithOthers,
                                       SocialMedia_Famous, SocialMedia_InteractWithYouTubers, SocialMedia_DirectMessage,
                                       SocialMedia_Monetization});
    case SocialMediaType::YouTube:
        return RemoveActions(actions, {SocialMedia_Post, SocialMedia_PostVideoTikTok, SocialMedia_InteractWithOthers,
                                       SocialMedia_Famous, SocialMedia_DirectMessage});
    case SocialMediaType::Twitch:
    case SocialMediaType::OnlyFans: return;
    }
}

// The first account whose identity the opener's id holds. An account without an identity would be held by every id,
// and shown for any account opened, an obvious fault mended: it matches none.
Ref<SocialMediaPlatform> AccountIn(const std::string& openerId)
{
    const auto media = CharacterService::GET_MainCharacterData()->CharacterSocialMediaData();
    if (!media)
        return {};
    for (const Ref<SocialMediaPlatform>& account : media->SocialMediaPlatforms())
        if (!account->UID().empty() && engine::Contains(openerId, account->UID()))
            return account;
    return {};
}

} // namespace

// Takes the whole list and asks for the backdrop.
void DynamicDetailsActionsView::InitData_AssetsSocialMedia()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_SocialMedia();
    sheet.backdrop = ActionStudioCutsceneData{ActionStudioCutsceneType::SocialMedia,
                                              StageScenarios::InteractionSocialMedia, _viewController->Model.UIDInUse};
}

// The account's titles and five lines, no rings, and only the actions of its platform.
void DynamicDetailsActionsView::SetupView_AssetsSocialMedia()
{
    engine::Log("assetUID: " + _viewController->Model.UIDInUse);
    const Ref<SocialMediaPlatform> account = AccountIn(_viewController->Model.UIDInUse);
    if (!account)
        return;

    const SocialMediaType platform = account->PlatformType();
    const std::string key(engine::NameOf(platform));
    // The titles show the platform by the game's own invented name, not by its member name: the game names no real
    // firm. The analytics event keeps the member name.
    const std::string name(ShownName(platform));
    const bool isVideo = platform == SocialMediaType::YouTube || platform == SocialMediaType::TikTok;
    sheet.icon = account->IconPath();
    sheet.mainTitle = name;
    sheet.title = name + (account->IsVerified() ? " Account (Verified)" : " Account");
    sheet.lines = {{"Username:", account->Username()},
                   {"Status:", fmt::format("Active ({} years)", account->YearsActive())},
                   {platform == SocialMediaType::YouTube ? "Subscribers:" : "Followers:",
                    engine::FormatGrouped(account->FollowersCount())},
                   {isVideo ? "Videos:" : "Posts:", engine::FormatGrouped(engine::Count(account->Posts()))},
                   {isVideo ? "Views:" : "Likes:",
                    engine::FormatGrouped(isVideo ? account->ViewsCount() : account->LikesCount())}};
    sheet.rings.clear();
    KeepPlatformsActions(_interactionsStructureData, platform);
    AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(key) + "_view");
    sheet.execute = [uid = account->UID()](InteractionType type) {
        if (SocialMediaManager::AccountOf(uid))
            InteractionsService::Instance().ExecuteInteractionActivity_SocialMedia(type, uid);
    };
}

// Without such an account there is no screen, nor a backdrop for one: a sheet of stand-in titles over actions that
// would act on no account is an obvious fault, mended.
std::optional<DetailsSheet> DescribeSocialMedia(const DynamicDetailsActionsModel& model)
{
    if (!AccountIn(model.UIDInUse))
        return std::nullopt;
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
