#pragma once

#include "scripts/fame/records/social_media_data.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/interactions/catalogue/option_tables.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// What the actions on one of the player's accounts share. Each looks its account up afresh, by the key it was
// opened with, so that an account cancelled meanwhile is simply not found and nothing happens.
// Which of the stage's figures an action poses, and whether it goes on from a chosen option, each action says itself:
// the posting, buying, promotion and people actions pose the player (PlayerFigureGestures), and those of them that an
// option list can continue are ContinuableAccountInteraction or implement IActionContinuable; the cancel, feed,
// username, followers, monetization and verification actions are neither.
class AccountInteraction : public BaseInteractionWithCharacter {
public:
    // The key starts empty, the base is made, and then the key is taken.
    explicit AccountInteraction(std::string idOfContent) { _idOfContent = std::move(idOfContent); }

    // A post's headline on the account's platform, drawn from that platform's own titles.
    static std::string PostTitleOf(SocialMediaType platform);
    // The headline that the actions with people give a platform: its post titles, but none at all for OnlyFans.
    static std::string PresentationTitleOf(SocialMediaType platform);

protected:
    Ref<SocialMediaPlatform> Account() const;
    // The platform's saved name, which formulas and analytics key on.
    std::string PlatformName() const;
    // The platform's name as the player reads it.
    std::string ShownPlatformName() const;

    // "social_" + the platform in lower case + the suffix.
    void LogEvent(std::string_view suffix) const;

    // The result popup is queued and the story line written with texts that are final: nothing in them is read as a
    // placeholder again. Then the screen is refreshed, achievements checked and the action closed.
    static void QueueFinalResult(std::string title, std::string icon, std::string text, std::string story,
                                 std::vector<PopupLine> lines = {}, std::vector<PopupBar> bars = {});

    // The option that the index stands for, or none. An index beyond the table stands for its last row (a mend of an
    // obvious fault, said at the site). The age rule: an option for adults only is refused to a minor, who is told so,
    // and the action then ends, having changed nothing.
    const Option* OptionAt(InteractionType type, int index) const;

    std::string _idOfContent;
    int _indexOfContent = 0;
};

// An action on the account that opens the option list and goes on from the option chosen there.
class ContinuableAccountInteraction : public AccountInteraction, public IActionContinuable {
public:
    using AccountInteraction::AccountInteraction;

protected:
    void OfferOptions(InteractionType type);

    // Pay, unless the parents do.
    bool PayForOption() const { return Handed().paidByParents || Pay(Handed().price); }
};

// An action on the account made as its row makes it, for the ways in that no menu offers: an action with people,
// Followers, or an option action whose choice is then handed to it. Empty for a type that is none of these.
Ref<AccountInteraction> NewAccountInteraction(InteractionType type, std::string accountId);
Ref<AccountInteraction> NewPostingInteraction(InteractionType type, std::string accountId);
Ref<AccountInteraction> NewPromotionInteraction(std::string accountId);

} // namespace TOVRENNA_FILES::Scripts
