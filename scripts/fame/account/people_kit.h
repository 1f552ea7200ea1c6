#pragma once

#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/social/social_media_manager.h"

namespace TOVRENNA_FILES::Scripts {

// A text drawn from the list; no list, or an empty one, is the list of one empty text, which takes its draw too.
std::string PickOf(const engine::TextTable* texts);

// The popup and story forms of a text, each then with its placeholders filled.
struct TextForms {
    std::string shown;
    std::string story;

    explicit TextForms(std::string_view raw, const Ref<TovrennaCharacter>& person = {});
    TextForms& Fill(std::string_view placeholder, std::string_view value);
};

// A famous person or a creator answers a big account now and then, and a celebrity as often as their popularity says.
bool IsAnsweredByTheFamous(const SocialMediaPlatform& account);

// What the people popup says, and the cutscene that its "Ok" starts.
struct PeopleWay {
    InteractionType type;
    const char* theme;
    const char* title;
    const char* text;
    const char* icon;
    const char* cutsceneTitle;
};

// An action that opens the popup of the two pick lists. The person and approach picked there are read when the
// cutscene ends.
class PeopleInteraction : public AccountInteraction, public PlayerFigureGestures {
public:
    PeopleInteraction(std::string idOfContent, const PeopleWay& way);

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;

protected:
    static const SocialMediaChosenTarget& Target() { return SocialMediaManager::Target(); }

    // The approach chosen last, unless it is one for adults and the player is not: then the action ends unchanged.
    // The age rule: nothing suggestive is done by a minor, so a flirt or another approach for adults that reaches the
    // outcome without the people popup's own refusal (an option handed on by the dispatcher, or a target left from
    // another popup) is refused here with a notice.
    bool IsChoiceAllowed() const;

    // A row chosen from the approach's option list, should one lead here: its price is taken and the moment on the
    // phone plays as after the pick lists.
    void ContinueWithRow(const ChosenOption& option);

    // The famous answer with their reply; the silent are shown with "Response:" and a short line.
    void FinishWithAnswer(const SocialMediaPlatform& account, const std::string& title, const std::string& icon,
                          const TextForms& text, const TextForms& answer) const;

private:
    void StartCutscene();

    const PeopleWay& way;
};

Ref<AccountInteraction> NewYouTubersInteraction(std::string accountId);

} // namespace TOVRENNA_FILES::Scripts
