// Addressing someone from an account: a famous person, one of the player's people or an online user, in public or by
// direct message. The popup offers people and approaches; the choice is read after the cutscene.
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/fame/account/people_kit.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;
using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;

std::string PickOf(const engine::TextTable* texts)
{
    static const engine::TextTable oneEmptyText{std::string()};
    return SharedRandom().Pick(texts && !texts->empty() ? *texts : oneEmptyText);
}

TextForms::TextForms(std::string_view raw, const Ref<TovrennaCharacter>& person)
    : shown(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, raw, person)),
      story(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw, person))
{}

TextForms& TextForms::Fill(std::string_view placeholder, std::string_view value)
{
    shown = engine::Replace(shown, placeholder, value);
    story = engine::Replace(story, placeholder, value);
    return *this;
}

bool IsAnsweredByTheFamous(const SocialMediaPlatform& account)
{
    const bool reachesThem = account.FollowersCount() >= 50'001 && SharedRandom().Next(1, 100) < 11;
    const auto fame = InteractionSteps::Player()->CharacterFameData();
    if (!fame || !fame->IsFamous())
        return reachesThem;
    const bool isHeard =
        ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(SocialMediaManager::PopularityLevel());
    return reachesThem || isHeard;
}

PeopleInteraction::PeopleInteraction(std::string idOfContent, const PeopleWay& way)
    : AccountInteraction(std::move(idOfContent)), way(way)
{}

void PeopleInteraction::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    const auto popup = MainPopup::Create(
        {.type = PopupType::DefaultPopup,
         .scene = ActivityInteractionSceneType::SocialMediaOrFameInteractWithNPC,
         .theme = way.theme,
         .title = way.title,
         .text = way.text,
         .question = "What do you do?",
         .icon = way.icon},
        {{.label = "Ok", .stats = {0, 0, 0, 0, 0}, .run = [self = Ref(this)] { self->StartCutscene(); }},
         {.label = "Cancel", .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->Show();
}

void PeopleInteraction::StartCutscene()
{
    PlayCutscene({.type = way.type,
                  .title = way.cutsceneTitle,
                  .icon = way.icon,
                  .scenario = "AS_SO_InteractionSocialMedia",
                  .playerGesture = Timed(BodyGestureType::UsePhoneTyping)});
}

void PeopleInteraction::ContinueWithRow(const ChosenOption& option)
{
    _indexOfContent = option.index;
    const OptionTable& options = OptionsOf(way.type);
    const int price = _indexOfContent >= 0 && _indexOfContent < static_cast<int>(options.size())
                          ? options[static_cast<size_t>(_indexOfContent)].price
                          : 0;
    if (Pay(price))
        StartCutscene();
}

bool PeopleInteraction::IsChoiceAllowed() const
{
    const std::string& name = Target().InteractionTargetName;
    const bool isForAdults =
        SocialMediaManager::IsFlirt(name) || std::ranges::any_of(OptionsOf(way.type), [&](const Option& option) {
            return option.adultsOnly && option.name == name;
        });
    if (isForAdults && !AgeRules::IsAdult(Player()->Age())) {
        Refuse("Adults Only", "That is not for someone of your age.");
        return false;
    }
    return true;
}

void PeopleInteraction::FinishWithAnswer(const SocialMediaPlatform& account, const std::string& title,
                                         const std::string& icon, const TextForms& text, const TextForms& answer) const
{
    if (IsAnsweredByTheFamous(account))
        return QueueFinalResult(title, icon, text.shown + "\n\n " + answer.shown, text.story + " " + answer.story);
    const std::string silence = PickOf(&Famous::SocialMediaCelebrityNoResponseShort);
    QueueFinalResult(title, icon, text.shown + "\n\n Response: " + silence, text.story + " Response: " + silence);
}

// The actions on an account stand in a namespace of their own (docs/architecture.md).
namespace Interactions {
namespace {

using DirectMessages = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionDirectMessages;

constexpr const char* NoResponse = "No response.";

constexpr PeopleWay FamousWay = {SocialMedia_Famous,
                                 "Famous",
                                 "Interact With Famous People",
                                 "You have an opportunity to interact with someone famous.",
                                 "Icons/Interactions/icon_interaction_fame",
                                 "Interact With Famous"};
constexpr PeopleWay DirectMessageWay = {SocialMedia_DirectMessage,
                                        "Social Media",
                                        "Direct Message",
                                        "Communicate with someone on social media.",
                                        "Icons/Interactions/icon_interaction_socialmedia_direct_messages",
                                        "Direct Message"};
constexpr PeopleWay OthersWay = {SocialMedia_InteractWithOthers,
                                 "Interact",
                                 "Interact With Others",
                                 "You have an opportunity to interact with someone.",
                                 "Icons/Interactions/icon_interaction_socialmedia_troll",
                                 "Interact With Others"};

// Whatever is done to a famous person is seen by their fans; an answer comes only to the big or the famous.
class InteractionSocialMediaFamous : public PeopleInteraction, public IActionContinuable {
public:
    explicit InteractionSocialMediaFamous(std::string id) : PeopleInteraction(std::move(id), FamousWay) {}

    void ContinueInteraction(const std::string& id) override
    {
        if (const auto handed = OptionOf(id))
            ContinueWithRow(*handed);
    }

    void CompleteAndResultInteraction() override
    {
        const auto account = Account();
        if (!account || !IsChoiceAllowed())
            return;
        const std::string icon(SocialMediaManager::IconOf(account->PlatformType()));
        // The platform's title first, which an action with words of its own replaces by its title; then the text and
        // the reply.
        std::string title = PresentationTitleOf(account->PlatformType());
        std::string raw;
        if (const Famous::Action* action = Famous::Find(Target().InteractionTargetName)) {
            title = PickOf(action->titles);
            raw = PickOf(action->texts);
        } else {
            raw = PickOf(nullptr);
        }
        TextForms text(raw);
        text.Fill("$_celebrity", Target().NPCTargetName);
        TextForms reply(PickOf(&Famous::SocialMediaCelebrityReplies));
        reply.Fill("$_NAME", Target().NPCTargetName);
        FinishWithAnswer(*account, title, icon, text, reply);
        LogEvent("_famous");
    }
};

Ref<TovrennaCharacter> RelationOf(std::string_view identity)
{
    if (identity.empty())
        return {};
    for (const Ref<TovrennaCharacter>& person : InteractionSteps::Player()->RelationshipsList())
        if (person && person->IdentityString() == identity)
            return person;
    return {};
}

// A message to one of the player's people, or to a stranger known by a user name, with the answer that came.
class InteractionSocialMediaDirectMessages : public PeopleInteraction, public IActionContinuable {
public:
    explicit InteractionSocialMediaDirectMessages(std::string id) : PeopleInteraction(std::move(id), DirectMessageWay)
    {}

    void ContinueInteraction(const std::string& id) override
    {
        if (const auto handed = OptionOf(id))
            ContinueWithRow(*handed);
    }

    void CompleteAndResultInteraction() override
    {
        const auto account = Account();
        if (!account || !IsChoiceAllowed())
            return;
        const std::string icon(SocialMediaManager::IconOf(account->PlatformType()));
        const Ref<TovrennaCharacter> person = RelationOf(Target().NPCTargetUID);
        // The platform's title first, which a kind with words of its own replaces by its title; then the reply and
        // the text.
        std::string title = PresentationTitleOf(account->PlatformType());
        const DirectMessages::Kind* kind = DirectMessages::Find(Target().InteractionTargetName);
        if (kind)
            title = PickOf(kind->titles);
        TextForms reply(PickOf(&DirectMessages::DirectMessagesReplies), person);
        TextForms text(PickOf(kind ? kind->texts : nullptr), person);
        // A user name has no record to name it, so it stands as it is.
        if (!person) {
            reply.Fill("$_NAME", Target().NPCTargetName);
            text.Fill("$_NAME", Target().NPCTargetName);
        }
        text.Fill("$_celebrity", Target().NPCTargetName);
        text.shown = engine::Replace(text.shown, "$_REPLY_DM", reply.shown);
        text.story = engine::Replace(text.story, "$_REPLY_DM", reply.story);
        QueueFinalResult(title, icon, text.shown, text.story);
        LogEvent("_dm");
    }
};

// Said in public to one of the player's people or a user: nobody answers, but a repost or a callout is a post.
class InteractionSocialMediaInteractWithOthers : public PeopleInteraction, public IActionContinuable {
public:
    explicit InteractionSocialMediaInteractWithOthers(std::string id) : PeopleInteraction(std::move(id), OthersWay) {}

    void ContinueInteraction(const std::string& id) override
    {
        if (const auto handed = OptionOf(id))
            ContinueWithRow(*handed);
    }

    void CompleteAndResultInteraction() override
    {
        const auto account = Account();
        if (!account || !IsChoiceAllowed())
            return;
        const std::string icon(SocialMediaManager::IconOf(account->PlatformType()));
        const std::string platform = PlatformName();
        const std::string& approach = Target().InteractionTargetName;
        // The platform's title is drawn first, and an approach with words of its own replaces it by its title.
        std::string title = PresentationTitleOf(account->PlatformType());
        std::string raw;
        // Every approach of this list has its words among those to the famous, and takes them. Were only a like, a
        // repost and a callout to have words, the other sixteen approaches would tell the player nothing of what they
        // did: a popup and a story line reading "No response." alone, a plainly wrong result, mended here.
        if (const Famous::Action* action = Famous::Find(approach)) {
            title = PickOf(action->titles);
            raw = PickOf(action->texts);
        } else {
            raw = PickOf(nullptr);
        }
        TextForms text(raw);
        text.Fill("$_celebrity", Target().NPCTargetName);
        const std::string shown = text.shown + "\n\n " + NoResponse;
        std::string story = text.story + " " + NoResponse;

        std::vector<PopupLine> lines;
        if (approach == "Repost" || approach == "Callout") {
            // The post's kind is the row chosen from the option list, the first when the pick lists led here.
            const OptionTable& options = OptionsOf(SocialMedia_InteractWithOthers);
            const size_t row = std::clamp<size_t>(static_cast<size_t>(std::max(_indexOfContent, 0)), 0,
                                                  options.empty() ? 0 : options.size() - 1);
            const std::string kind = options.empty() ? std::string() : options[row].name;
            const auto result =
                account->GeneratePostResultText(account->FollowersCount(), platform, kind,
                                                SocialMediaManager::PopularityLevel(), account->IsVerified());
            story += fmt::format(" Likes {0}, followers {1}{2}.{3}", result.likesOrViews, "+",
                                 engine::FormatGrouped(result.followersChange), result.viralText);
            lines = {{"Likes:", std::to_string(result.likesOrViews)},
                     {"Followers:", "+" + std::to_string(result.followersChange)}};
            const auto likes = engine::SaturatingCast<int32_t>(static_cast<double>(result.likesOrViews));
            account->Posts().push_back(New<SMPost>(story, kind, platform, likes, result.followersChange, "+"));
        }
        QueueFinalResult(title, icon, shown, story, std::move(lines));
        LogEvent("_others");
    }
};

// Listed nowhere; it only says so in the log.
class InteractionSocialMediaFollowers : public AccountInteraction {
public:
    using AccountInteraction::AccountInteraction;

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { engine::Log("Followers"); }
    void CompleteAndResultInteraction() override {}
};

template <class Interaction>
void StartOnAccount(const InteractionRequest& request)
{
    Ref<BaseInteractionWithCharacter>(New<Interaction>(request.id))->ExecuteInteractionWith(request.character);
}

const InteractionRows rows(InteractionMenu::SocialMediaAccount,
                           {{SocialMedia_Famous, StartOnAccount<InteractionSocialMediaFamous>},
                            {SocialMedia_DirectMessage, StartOnAccount<InteractionSocialMediaDirectMessages>},
                            {SocialMedia_InteractWithOthers, StartOnAccount<InteractionSocialMediaInteractWithOthers>},
                            {SocialMedia_Followers, StartOnAccount<InteractionSocialMediaFollowers>}});

} // namespace
} // namespace Interactions

Ref<AccountInteraction> NewAccountInteraction(InteractionType type, std::string accountId)
{
    using enum InteractionType;
    switch (type) {
    case SocialMedia_Famous: return New<Interactions::InteractionSocialMediaFamous>(std::move(accountId));
    case SocialMedia_InteractWithYouTubers: return NewYouTubersInteraction(std::move(accountId));
    case SocialMedia_DirectMessage:
        return New<Interactions::InteractionSocialMediaDirectMessages>(std::move(accountId));
    case SocialMedia_InteractWithOthers:
        return New<Interactions::InteractionSocialMediaInteractWithOthers>(std::move(accountId));
    case SocialMedia_Followers: return New<Interactions::InteractionSocialMediaFollowers>(std::move(accountId));
    case SocialMedia_Promotion: return NewPromotionInteraction(std::move(accountId));
    default: return NewPostingInteraction(type, std::move(accountId));
    }
}

} // namespace TOVRENNA_FILES::Scripts
