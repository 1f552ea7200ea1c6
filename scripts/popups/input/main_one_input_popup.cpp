#include "scripts/popups/input/main_one_input_popup.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/choice/answer_popup_view.h"
#include "scripts/popups/model/popups.h"

#include <cctype>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Receiver = MainOneInputPopupController::Receiver;

constexpr const char* UsernameIcon = "Icons/Interactions/icon_interaction_socialmedia_username";

// A name is kept as typed, however long: the screens elide it where a row has no room.
constexpr int NameLength = 10'000;

// Capitalised words with single blanks between them. Of ASCII only letters and the apostrophe are kept.
std::string AsProperName(std::string typed)
{
    std::erase_if(typed, [](unsigned char c) { return c < 0x80 && !std::isalpha(c) && c != ' ' && c != '\''; });
    std::string name;
    for (const std::string& word : engine::Split(typed, " ")) {
        if (!name.empty() && !name.ends_with(' '))
            name += ' ';
        name += engine::Capitalize(word);
    }
    return name;
}

class MainOneInputPopupView : public AnswerPopupView {
public:
    // What the kind of the popup decides (MainOneInputPopupType, InputPopupType) is written into the request by the
    // two openers, a pet's name or a user name, and the pet stays with the opener's receiver
    // (PetCharacterToInteractWith), so there is no model (MainOneInputPopupModel).
    struct Request {
        Heading heading;
        std::string currentTitle;
        std::string current;
        std::string inputTitle;
        bool isProperName = false;
    };

    MainOneInputPopupView(Request request, Receiver onNamed) : request(std::move(request)), onNamed(std::move(onNamed))
    {}

    static void Open(Request request, Receiver onNamed)
    {
        UIViewService::SpawnUIView<MainOneInputPopupView>("Prefabs/UI/UIPopupPrefabs/MainOneInputPopup", true,
                                                          std::move(request), std::move(onNamed));
    }

private:
    void Awake() override
    {
        Present(request.heading);
        AllowSharing();
        ShowDetail(request.currentTitle, request.current);
        Find("InputTitle").SetText(request.inputTitle);
        Find("Input").Set("maxLength", NameLength);
        if (request.isProperName)
            Find("Input").OnChanged([this] { TidyName(); });
    }

    // Writing to the field moves its cursor, so a name that is in order is left alone.
    void TidyName()
    {
        const std::string typed = Find("Input").GetText("text");
        if (const std::string name = AsProperName(typed); name != typed)
            Find("Input").Set("text", name);
    }

    void MainBtnClicked() override
    {
        // A name in the name mode has single blanks between its words and none at its ends; a user name is taken as
        // it was typed. Only an empty one is refused.
        const std::string typed = Find("Input").TypedText();
        const std::string name = request.isProperName ? engine::Trim(typed) : typed;
        if (name.empty())
            return Refuse("Choose a name", "Please choose a name.");
        onNamed(name);
        Owner().Destroy();
    }

    Request request;
    Receiver onNamed;
};

void ChangeUsername(SocialMediaPlatform& account, const std::string& name)
{
    // The notice and the story line name the platform by the game's own name for it, a slip in a shown text put
    // right: the game names no real firm, and the type's name is a real platform's.
    const std::string platform(ShownName(account.PlatformType()));
    account.SetUsername("@" + name);
    SupportPopup::Create(PopupType::SimplePopup, UsernameIcon, "New Username",
                         fmt::format("You've just changed your username to {} on your {} account.", name, platform))
        ->Show();
    MainStoryDataService::AddTextToStoryline(
        fmt::format("I've just changed my username to {} on my {} account.", name, platform), UsernameIcon, true);
    TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    // Reports know a platform by its own name, as every other social event gives it; only the player reads the shown
    // one.
    AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(engine::NameOf(account.PlatformType())) +
                                               "_usrnm");
}

} // namespace

void MainOneInputPopupController::NameChange(const Ref<PetCharacter>& pet, Receiver onNamed)
{
    MainOneInputPopupView::Open(
        {.heading = {"Change Name", "Change name of your pet.", "Icons/QuestionIcons/002-clipboard", "Change name"},
         .currentTitle = "Current Name:",
         .current = pet->Name(),
         .inputTitle = "New Name:",
         .isProperName = true},
        std::move(onNamed));
}

void MainOneInputPopupController::SocialMediaUsernameChange(std::string_view accountUID)
{
    const auto socialMedia = CharacterService::GET_MainCharacterData()->CharacterSocialMediaData();
    if (!socialMedia)
        return;
    const auto& accounts = socialMedia->SocialMediaPlatforms();
    const auto found = std::ranges::find_if(
        accounts, [&](const auto& account) { return engine::Contains(account->UID(), accountUID); });
    // An id that names no account of the player's opens nothing, an obvious fault mended: the popup would have offered
    // a rename whose confirm renames no one and tells nothing, a failure shown as a working form.
    if (found == accounts.end())
        return;
    MainOneInputPopupView::Open({.heading = {"Change Username", "Change @username of your social media account.",
                                             UsernameIcon, "Change username"},
                                 .currentTitle = "Current Username:",
                                 .current = (*found)->Username(),
                                 .inputTitle = "New Username:"},
                                [account = *found](const std::string& name) { ChangeUsername(*account, name); });
}

} // namespace TOVRENNA_FILES::Scripts
