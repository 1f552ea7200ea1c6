#include "scripts/popups/choice/main_with_scroll_view_popup.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Receiver = MainWithScrollViewPopupController::Receiver;

struct IdentityChange {
    std::string title;
    std::string question;
    std::string icon;
    std::string button;
    std::string currentTitle;
    std::string current;
    std::string listTitle;
    std::vector<std::string> choices;
    std::string noticeTitle;
    std::string noticeText;
    std::string confirmation;
};

class MainWithScrollViewPopupView : public AnswerPopupView {
public:
    MainWithScrollViewPopupView(IdentityChange change, Receiver onChosen)
        : change(std::move(change)), onChosen(std::move(onChosen))
    {}

private:
    void Awake() override
    {
        Present({change.title, change.question, change.icon, change.button});
        ShowDetail(change.currentTitle, change.current);
        Find("ListTitle").SetText(change.listTitle);
        Find("Cancel").OnTap([this] { CloseBtnClicked(); });
        // The list's rows (SetScrollViewStrings), bound as they come into sight.
        SetScrollView(change.choices.size(), [this](Widget row, int index) { row.SetText(change.choices.at(index)); });
    }

    void MainBtnClicked() override
    {
        if (!Ticked())
            return Refuse(change.noticeTitle, change.noticeText);
        const auto accept = [this] {
            onChosen(change.choices.at(*Ticked()));
            Owner().Destroy();
        };
        ConfirmDialogUI::AskWithHaptic({.Title = change.title,
                                        .Message = change.confirmation,
                                        .icon = change.icon,
                                        .PositiveButtonClickAction = accept},
                                       &Owner());
    }

    IdentityChange change;
    Receiver onChosen;
};

// The popup covers whatever was opened before it, as every view does, so it keeps no sorting order of its own
// (CanvasSortOrder) and no model (MainWithScrollViewPopupModel).
void Open(IdentityChange change, Receiver onChosen)
{
    UIViewService::SpawnUIView<MainWithScrollViewPopupView>("Prefabs/UI/UIPopupPrefabs/MainWithScrollViewPopup", true,
                                                            std::move(change), std::move(onChosen));
}

} // namespace

void MainWithScrollViewPopupController::GenderChange(Receiver onChosen)
{
    Open({.title = "Change Gender",
          .question = "What gender do you want to switch to?",
          .icon = "Icons/Actions/icon_change_gender",
          .button = "Choose new gender",
          .currentTitle = "Your Gender:",
          .current = CharacterService::GET_MainCharacterData()->CharacterPersonalData()->GenderString(),
          .listTitle = "Choose a gender",
          .choices = {"Male", "Female", "Cisgender", "Genderqueer", "Non-Binary", "Transgender"},
          .noticeTitle = "Choose Gender",
          .noticeText = "Please choose a gender.",
          .confirmation = "Do you want to change your gender?"},
         std::move(onChosen));
}

void MainWithScrollViewPopupController::SexualityChange(Receiver onChosen)
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!AgeRules::IsAdult(player->Age()))
        return;
    Open({.title = "Change Sexuality",
          .question = "What sexuality do you want to switch to?",
          .icon = "Icons/Actions/icon_change_sexuality",
          .button = "Choose new sexuality",
          .currentTitle = "Your Sexuality:",
          .current = player->CharacterPersonalData()->Sexuality(),
          .listTitle = "Choose a sexuality",
          .choices = {"Heterosexual", "Asexual", "Bisexual", "Homosexual"},
          .noticeTitle = "Choose Sexuality",
          .noticeText = "Please choose a sexuality.",
          .confirmation = "Do you want to change your sexual orientation?"},
         std::move(onChosen));
}

} // namespace TOVRENNA_FILES::Scripts
