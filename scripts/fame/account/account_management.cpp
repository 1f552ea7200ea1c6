// What the player does to an account itself: its badge and its ads, bought followers, its name, its feed, its end.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/screens/social_media_posts_feed.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/input/main_one_input_popup.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

// The actions on an account stand in a namespace of their own (docs/architecture.md).
namespace Interactions {
namespace {

using enum InteractionType;
using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;

// A character without a fame record counts as not famous; the null test comes first because
// IsFamous is read through that pointer.
bool IsPlayerFamous()
{
    const auto fame = InteractionSteps::Player()->CharacterFameData();
    return fame && fame->IsFamous();
}

// An application that a famous player, or an account with enough followers, wins at once. {0} is the platform.
struct Application {
    const char* icon;
    // Pointers to members let one class template read and set a different flag for each
    // application. This one is read before the dialog, so an account that already has the flag is
    // not asked.
    bool (SocialMediaPlatform::*isDone)() const;
    void (SocialMediaPlatform::*grant)(bool);
    const char* doneTitle;
    const char* doneText;
    const char* question;
    const char* questionText;
    // The lowest follower count that wins, itself included: at 1,000 an account with 1,000
    // followers succeeds and one with 999 fails, unless the player is famous.
    int64_t threshold;
    const char* wonTitle;
    const char* wonText;
    const char* wonStory;
    const char* lostTitle;
    const char* lostText;
    const char* lostStory;
    const char* suffix;
};

// Passed by reference as a template argument, which needs an object of static storage such as this
// one. The values follow the field order of Application, and many neighbours share the type const
// char*, so two swapped texts would still compile.
constexpr Application Monetization = {
    "Icons/QuestionIcons/027-money",
    &SocialMediaPlatform::IsMonetized,
    &SocialMediaPlatform::SetIsMonetized,
    "Already Monetized",
    "Your social media {0} account is already monetized with ads.",
    "Videos Monetization",
    "Do you want to apply for a monetization of your {0} videos with ads?",
    1'000,
    "Success",
    "Your social media {0} account is now monetized with ads.",
    "My social media {0} account is now monetized with ads.",
    "Fail",
    "Your social media {0} account was not monetized with ads.",
    "My social media {0} account was not monetized with ads.",
    "_monetize",
};

// Asks for ten times the followers that Monetization does. Its losing texts give too few followers
// as the reason, which fits because a famous player cannot lose.
constexpr Application Verification = {
    "Icons/Interactions/icon_interaction_socialmedia_verified",
    &SocialMediaPlatform::IsVerified,
    &SocialMediaPlatform::SetIsVerified,
    "Already Verified",
    "Your social media account with {0} is already verified.",
    "Get Verified",
    "Do you want to apply for a verification badge for your {0} account?",
    10'000,
    "Verification Complete",
    "Your social media account with {0} is verified.",
    "My social media account with {0} was verified.",
    "Not Approved",
    "Your social media account with {0} was not verified. Needs more followers to be verified.",
    "My social media account with {0} was not verified. Needs more followers to be verified.",
    "_verify",
};

// The engine layer: the confirm dialog makes its two-button template itself, stacks it over every open view and
// removes it with the answer, so the action keeps no dialog instance and gives it no parent transform (an action is
// handed a character, not a transform); the icon is the application's own constant, not a copy kept per action.
template <const Application& application>
class InteractionSocialMediaApplication : public AccountInteraction {
public:
    using AccountInteraction::AccountInteraction;

    // Finds the account, stops if the flag is already set and otherwise asks; Apply does the rest
    // once the player confirms. Nothing about the account changes before that.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        account = Account();
        if (!account)
            return;
        const std::string name = ShownPlatformName();
        const auto fill = [&](const char* pattern) { return fmt::format(fmt::runtime(pattern), name); };
        // The inner parentheses are needed: a call binds tighter than .* and would otherwise be
        // applied to the member pointer itself.
        if (((*account).*application.isDone)())
            return SupportPopup().LoadAndShowSupportPopupInfo(application.doneTitle, fill(application.doneText),
                                                              application.icon);
        // The confirming callback holds a Ref to the action, which keeps it and the account it
        // found alive until the answer; the declining one needs neither and captures nothing.
        ConfirmDialogUI::Ask({.Title = application.question,
                              .Message = fill(application.questionText),
                              .icon = application.icon,
                              .PositiveButtonClickAction = [self = Ref(this)] { self->Apply(); },
                              .NegativeButtonClickAction =
                                  [] {
                                      VibrationService::Instance().VibrateHaptic();
                                      Close();
                                  }});
    }

private:
    void Apply()
    {
        VibrationService::Instance().VibrateHaptic();
        const std::string name(ShownName(account->PlatformType()));
        const auto fill = [&](const char* pattern) { return fmt::format(fmt::runtime(pattern), name); };
        // Decided at the answer, not when the dialog opened, so fame and followers are read as
        // they stand now. A verification with 9,999 followers fails and one with 10,000 succeeds.
        // The result selects the texts below, and a loss leaves the account's flag untouched.
        isSuccess = IsPlayerFamous() || account->FollowersCount() >= application.threshold;
        if (isSuccess)
            ((*account).*application.grant)(true);
        SupportPopup().LoadAndShowSupportPopupInfo(isSuccess ? application.wonTitle : application.lostTitle,
                                                   fill(isSuccess ? application.wonText : application.lostText),
                                                   application.icon);
        CloseOpenViews();
        MainStoryDataService().AddTextToStoryline(fill(isSuccess ? application.wonStory : application.lostStory),
                                                  application.icon, true);
        GameManager::ClearUIViewsToShowFromReturnBtn();
        Close();
        // Uses NameOf where the texts use ShownName, so the event does not depend on the wording
        // shown to the player.
        AnalyticsWrapperService::LogAnalyticsEvent(
            "social_" + engine::ToLower(engine::NameOf(account->PlatformType())) + application.suffix);
    }

    // The account found as the action began, and whether the application won, until the answer is given.
    Ref<SocialMediaPlatform> account;
    bool isSuccess = false;

public:
    void CompleteAndResultInteraction() override {}
};

constexpr const char* PurchaseIcon = "Icons/Interactions/icon_interaction_warlord_market_purchase";

// One size of purchase. The number is what the account gains and the text is what the player
// reads, so the two have to be changed together.
struct FollowerPackage {
    int64_t followers;
    // Starts with a space because it is appended straight after a full stop.
    const char* ending;
};

// Indexed by the position of the chosen option, so the order here has to match the rows of the
// option list: position 2 adds 5,000 followers and shows the text for 5,000.
constexpr FollowerPackage Packages[] = {{500, " +500 Followers."},
                                        {1'000, " +1,000 Followers."},
                                        {5'000, " +5,000 Followers."},
                                        {10'000, " +10,000 Followers."}};

// Bought followers are cheap, and a good conscience is the best guard against the ban that often follows.
class InteractionSocialMediaBuyFollowers : public ContinuableAccountInteraction, public PlayerFigureGestures {
public:
    using ContinuableAccountInteraction::ContinuableAccountInteraction;

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(SocialMedia_BuyFollowers); }

    // Takes up the choice made in the list. The position is kept because
    // CompleteAndResultInteraction finds the package by it; the followers are added there, not
    // here.
    void ContinueInteraction(const std::string& id) override
    {
        const auto handed = OptionOf(id);
        if (!handed)
            return;
        const ChosenOption& option = *handed;
        _indexOfContent = option.index;
        // The order matters: || stops at the first true, so an action done too often is turned
        // away before any payment is attempted.
        if (DoneTooOften(SocialMedia_BuyFollowers) || !PayForOption())
            return;
        PlayCutscene({.type = SocialMedia_BuyFollowers,
                      .title = "Buy Followers",
                      .icon = PurchaseIcon,
                      .scenario = "AS_SO_InteractionSocialMedia",
                      .playerGesture = {BodyGestureType::UsePhoneTyping, false}});
    }

    void CompleteAndResultInteraction() override
    {
        // Looked up again, as the account may have gone since the list was opened; without it no
        // action is recorded, no stat changes and no follower is added.
        const auto account = Account();
        if (!account)
            return;
        RecordAction(SocialMedia_BuyFollowers);
        const StatChanges changes = ChangeStats(Player(), {{CharacterStatsDataType::Happiness, 1, 3}});
        const std::string title = SharedRandom().Pick(Texts::InteractionBuyFollowers::BuyFollowersTitles);
        // Guards both reads of Packages. A position outside 0 to 3 adds no followers and leaves
        // the ending empty, so the result text stops at "You have purchased followers."
        const bool known = _indexOfContent >= 0 && _indexOfContent < static_cast<int>(std::size(Packages));
        const std::string ending = known ? Packages[_indexOfContent].ending : "";
        if (known)
            account->IncreaseFollowers(Packages[_indexOfContent].followers);

        // Two draws decide the ban. The first is made against the player's Karma, and its result
        // picks the range of the second, which bans on a 1: the wider range up to 7 after a
        // success, the narrower one up to 3 after a failure, where a 1 is more likely.
        const bool isClean = ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(
            Player()->CharacterStatsData()->Karma());
        const bool isBanned = isClean ? SharedRandom().Next(0, 7) == 1 : SharedRandom().Next(0, 3) == 1;
        const std::string name = ShownPlatformName();
        // A ban is handed over as onClosed instead of being carried out here, so that the purchase
        // is told first. The callback captures the account, the shown name and the key by value
        // and not the action, so it does not depend on the action still existing.
        Finish({.title = title,
                .text = "You have purchased followers." + ending,
                .story = "I have purchased followers." + ending,
                .icon = PurchaseIcon,
                .bars = {changes.Bar(CharacterStatsDataType::Happiness)},
                .onClosed =
                    isBanned ? Action([account, name, key = PlatformName()] { Ban(account, name, key); }) : Action()});
        LogEvent("_buyf");
    }

private:
    // Works from its arguments alone: name goes into the texts for the player, key into the event.
    // The account is switched off but not taken out of the record's list here, unlike in a
    // cancellation.
    static void Ban(const Ref<SocialMediaPlatform>& account, const std::string& name, const std::string& key)
    {
        account->SetIsActive(false);
        QueuesDispatcher::EnqueueSupportPopupQueue(
            SupportPopup::Create(PopupType::InfoPopup, "", "Banned", "Your " + name + " account has been banned."));
        SupportingMainPopupController().SetupControllerAndSpawnView();
        MainStoryDataService().AddTextToStoryline("My " + name + " account has been banned.", PurchaseIcon, true);
        RefreshScreen();
        AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(key) + "_ban");
    }
};

constexpr const char* DeleteIcon = "Icons/Interactions/icon_interaction_socialmedia_delete_account";

// The account goes, with all it had; the platform may be joined again from nothing. Its confirm dialog is made,
// stacked and removed by the dialog itself, as for the applications above, so no dialog instance is kept here.
class InteractionSocialMediaCancelAccount : public AccountInteraction {
public:
    using AccountInteraction::AccountInteraction;

    // A missing account ends the action without a dialog. CancelAccount relies on that: it can be
    // reached only through the dialog and reads the account without testing it.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        account = Account();
        if (!account)
            return;
        ConfirmDialogUI::Ask({.Title = "Cancel Account",
                              .Message = "Do you want to cancel your account with " + ShownPlatformName() +
                                         "?\n\n(This will reset your account's progress data)",
                              .icon = DeleteIcon,
                              .PositiveButtonClickAction = [self = Ref(this)] { self->CancelAccount(); },
                              .NegativeButtonClickAction =
                                  [] {
                                      VibrationService::Instance().VibrateHaptic();
                                      Close();
                                  }});
    }

private:
    // Can be const although it changes the account, because the Ref itself stays the same. The
    // figures are gathered first, so that the popup and the story report the account as it was
    // before it was switched off and removed.
    void CancelAccount() const
    {
        VibrationService::Instance().VibrateHaptic();
        const std::string name(ShownName(account->PlatformType()));
        const auto count = [](int64_t value) { return engine::FormatGrouped(value); };
        const int64_t posts = static_cast<int64_t>(account->Posts().size());
        // YouTube and TikTok are summed up by views and videos, the others by likes and posts,
        // while Subscribers is for YouTube alone. A TikTok account with 3 posts thus shows Views,
        // "Videos: 3" and Followers.
        const bool isVideo =
            engine::IsOneOf(account->PlatformType(), {SocialMediaType::YouTube, SocialMediaType::TikTok});
        const std::string reach =
            isVideo ? "Views: " + count(account->ViewsCount()) : "Likes: " + count(account->LikesCount());
        const std::string works = (isVideo ? "Videos: " : "Posts: ") + count(posts);
        const std::string audience =
            (account->PlatformType() == SocialMediaType::YouTube ? "Subscribers: " : "Followers: ") +
            count(account->FollowersCount());

        SupportPopup().LoadAndShowSupportPopupInfo("End Of The Line",
                                                   "You cancelled your social media account with " + name + ".\n\n" +
                                                       reach + "\n" + works + "\n" + audience,
                                                   DeleteIcon);
        CloseOpenViews();
        account->SetIsActive(false);
        // Removes every entry equal to this account. The member Ref still holds the object, which
        // the analytics call below needs for its platform.
        std::erase(SocialMediaManager::Record().SocialMediaPlatforms(), account);
        MainStoryDataService().AddTextToStoryline(
            fmt::format("I cancelled my social media account with {}. {}. {}. {}.", name, reach, works, audience),
            DeleteIcon, true);
        GameManager::ClearUIViewsToShowFromReturnBtn();
        AnalyticsWrapperService::LogAnalyticsEvent(
            "social_" + engine::ToLower(engine::NameOf(account->PlatformType())) + "_cancel");
        // Raised after the account has left the record, so a listener that reads the list no
        // longer finds it.
        TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Raise();
        Close();
    }

    // The account found as the action began, until the answer is given.
    Ref<SocialMediaPlatform> account;

public:
    void CompleteAndResultInteraction() override {}
};

using InteractionSocialMediaVerification = InteractionSocialMediaApplication<Verification>;
using InteractionSocialMediaMonetization = InteractionSocialMediaApplication<Monetization>;

// The feed opens the account's list of posts; nothing else happens.
class InteractionSocialMediaFeed : public AccountInteraction {
public:
    using AccountInteraction::AccountInteraction;

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        SocialMediaPostsFeedListController(_idOfContent).SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override {}
};

// The new name is typed, stored and told by the input popup itself.
class InteractionSocialMediaUsername : public AccountInteraction {
public:
    using AccountInteraction::AccountInteraction;

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        MainOneInputPopupController(MainOneInputPopupType::SocialMediaUsernameChange, _idOfContent)
            .SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override {}
};

// Makes the action for one request and starts it. The temporary Ref is released at the end of this
// statement, so an action that waits for an answer must be held elsewhere, as the Ref(this) in the
// dialog callbacks does.
template <class Interaction>
void StartOnAccount(const InteractionRequest& request)
{
    Ref<BaseInteractionWithCharacter>(New<Interaction>(request.id))->ExecuteInteractionWith(request.character);
}

// The classes above are in an unnamed namespace and cannot be named from other source files, so
// this table is what links each type to the code that starts it; a new action here needs its own
// row.
const InteractionRows rows(InteractionMenu::SocialMediaAccount,
                           {{SocialMedia_Verification, StartOnAccount<InteractionSocialMediaVerification>},
                            {SocialMedia_Monetization, StartOnAccount<InteractionSocialMediaMonetization>},
                            {SocialMedia_BuyFollowers, StartOnAccount<InteractionSocialMediaBuyFollowers>},
                            {SocialMedia_CancelAccount, StartOnAccount<InteractionSocialMediaCancelAccount>},
                            {SocialMedia_Feed, StartOnAccount<InteractionSocialMediaFeed>},
                            {SocialMedia_Username, StartOnAccount<InteractionSocialMediaUsername>}});

} // namespace
} // namespace Interactions

} // namespace TOVRENNA_FILES::Scripts
