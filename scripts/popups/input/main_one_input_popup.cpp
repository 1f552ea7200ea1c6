#include "scripts/popups/input/main_one_input_popup.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/pets/interaction_pet_rename.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/choice/answer_popup_view.h"
#include "scripts/popups/model/popups.h"

#include <cctype>

namespace TOVRENNA_FILES::Scripts {
namespace {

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

// The first of the player's accounts whose id holds the one given, or none.
Ref<SocialMediaPlatform> AccountOf(std::string_view uid)
{
    const auto socialMedia = CharacterService::GET_MainCharacterData()->CharacterSocialMediaData();
    if (!socialMedia)
        return {};
    const auto& accounts = socialMedia->SocialMediaPlatforms();
    const auto found =
        std::ranges::find_if(accounts, [&](const auto& account) { return engine::Contains(account->UID(), uid); });
    return found != accounts.end() ? *found : Ref<SocialMediaPlatform>();
}

void ChangeUsername(SocialMediaPlatform& account, const std::string& name)
{
    // The notice and the story line name the platform by the game's own name for it, a slip in a shown text put
    // right: the game names no real firm, and the type's name is a real platform's.
    const std::string platform(ShownName(account.PlatformType()));
    account.SetUsername("@" + name);
    SupportPopup::Create(PopupType::SimplePopup, UsernameIcon, "New Username",
                         fmt::format("You've just changed your username to {} on your {} account.", name, platform))
        ->Show();
    MainStoryDataService().AddTextToStoryline(
        fmt::format("I've just changed my username to {} on my {} account.", name, platform), UsernameIcon, true);
    TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    // Reports know a platform by its own name, as every other social event gives it; only the player reads the shown
    // one.
    AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(engine::NameOf(account.PlatformType())) +
                                               "_usrnm");
}

// The controller comes with the view as it is made, the engine layer's form of the class-wide slot
// (_viewController, SetViewController) in which the original engine left it for the view to take up. So too the
// template's parts are found by their object names as the engine binds widgets, not kept in fields: the popup's own
// title, text, icon and button label (titleTxt, subtitleTxt, icon, btnTxt), "Detail" (_detailTitleTxt,
// _detailValueTxt), "InputTitle" (_oneTitleTxtFieldTxt), "Input" (_oneTxtField), "SharePicture" (sharePictureHolder),
// and the view's own object (mainPrefabContainer).
class MainOneInputPopupView : public AnswerPopupView {
public:
    explicit MainOneInputPopupView(MainOneInputPopupController controller) : _viewController(std::move(controller)) {}

private:
    void Awake() override
    {
        const MainOneInputPopupModel& model = _viewController.Model;
        if (IsNameMode()) {
            Present({"Change Name", "Change name of your pet.", "Icons/QuestionIcons/002-clipboard", "Change name"});
            ShowDetail("Current Name:", model.PetCharacterToInteractWith()->Name());
            Find("InputTitle").SetText("New Name:");
            Find("Input").OnChanged([this] { TidyName(); });
        } else {
            _platformInUse = AccountOf(model.UID());
            Present(
                {"Change Username", "Change @username of your social media account.", UsernameIcon, "Change username"});
            ShowDetail("Current Username:", _platformInUse->Username());
            Find("InputTitle").SetText("New Username:");
        }
        AllowSharing();
        Find("Input").Set("maxLength", NameLength);
    }

    bool IsNameMode() const { return _viewController.Model.InputPopupType() == MainOneInputPopupType::NameChange; }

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
        const std::string name = IsNameMode() ? engine::Trim(typed) : typed;
        if (name.empty())
            return Refuse("Choose a name", "Please choose a name.");
        if (IsNameMode())
            New<InteractionPetRename>()->ProcessInteraction(_viewController.Model.PetCharacterToInteractWith(), name);
        else
            ChangeUsername(*_platformInUse, name);
        Owner().Destroy();
    }

    MainOneInputPopupController _viewController;
    Ref<SocialMediaPlatform> _platformInUse;
};

} // namespace

void MainOneInputPopupController::SetupControllerAndSpawnView() const
{
    // An id that names no account of the player's opens nothing, an obvious fault mended: the popup would have offered
    // a rename whose confirm renames no one and tells nothing, a failure shown as a working form.
    if (Model.InputPopupType() == MainOneInputPopupType::SocialMediaUsernameChange && !AccountOf(Model.UID()))
        return;
    UIViewService::SpawnUIView<MainOneInputPopupView>(MainOneInputPopupModel::ViewPrefabPath, true, *this);
}

} // namespace TOVRENNA_FILES::Scripts
