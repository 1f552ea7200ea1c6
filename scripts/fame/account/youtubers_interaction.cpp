// A top video creator, addressed from an account: the creator reacts in their own way, when they react at all.
#include "engine/core/text.h"
#include "scripts/content/social_media_texts_2.h"
#include "scripts/fame/account/people_kit.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

namespace TOVRENNA_FILES::Scripts {

// The actions on an account stand in a namespace of their own (docs/architecture.md).
namespace Interactions {
namespace {

using enum InteractionType;

constexpr const char* YouTubersIcon = "Icons/Interactions/icon_interaction_socialmedia_youtubers";

// The video site is the game's own, Vidora, and its creators "Vidora stars": no real site is named.
constexpr PeopleWay YouTubersWay = {SocialMedia_InteractWithYouTubers,
                                    "Interact",
                                    "Interact With Vidora Stars",
                                    "You have an opportunity to interact with famous Vidora stars.",
                                    YouTubersIcon,
                                    "Interact With Vidora Stars"};

class InteractionSocialMediaInteractWithYouTubers : public PeopleInteraction {
public:
    explicit InteractionSocialMediaInteractWithYouTubers(std::string id)
        : PeopleInteraction(std::move(id), YouTubersWay)
    {}

    void CompleteAndResultInteraction() override
    {
        _indexOfContent = Target().InteractionTargetIndex;
        const auto account = Account();
        if (!account || !IsChoiceAllowed())
            return;
        const VideoCreatorAction* action = VideoCreatorActionNamed(Target().InteractionTargetName);
        const std::string& creator = Target().NPCTargetName;
        const std::string title = engine::Replace(PickOf(action ? action->titles : nullptr), "$_YOUTUBER", creator);
        TextForms text(PickOf(action ? action->texts : nullptr));
        text.Fill("$_YOUTUBER", creator);
        TextForms reaction(PickOf(action ? action->reactions : nullptr));
        reaction.Fill("$_YOUTUBER", creator);
        FinishWithAnswer(*account, title, YouTubersIcon, text, reaction);
        LogEvent("_others");
    }
};

void Start(const InteractionRequest& request)
{
    Ref<BaseInteractionWithCharacter>(New<InteractionSocialMediaInteractWithYouTubers>(request.id))
        ->ExecuteInteractionWith(request.character);
}

const InteractionRows rows(InteractionMenu::SocialMediaAccount, {{SocialMedia_InteractWithYouTubers, Start}});

} // namespace
} // namespace Interactions

Ref<AccountInteraction> NewYouTubersInteraction(std::string accountId)
{
    return New<Interactions::InteractionSocialMediaInteractWithYouTubers>(std::move(accountId));
}

} // namespace TOVRENNA_FILES::Scripts
