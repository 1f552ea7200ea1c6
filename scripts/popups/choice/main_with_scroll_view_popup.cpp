#include "scripts/popups/choice/main_with_scroll_view_popup.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/activities/legal_changes.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using ChoosingType = MainWithScrollViewPopupModel::ChoosingType;

struct KindTexts {
    const char* title;
    const char* question;
    const char* icon;
    const char* detailTitle;
    const char* listTitle;
    const char* button;
    const char* noticeTitle;
    const char* noticeText;
    const char* confirmation;
};

constexpr KindTexts GenderTexts{"Change Gender",
                                "What gender do you want to switch to?",
                                "Icons/Actions/icon_change_gender",
                                "Your Gender:",
                                "Choose a gender",
                                "Choose new gender",
                                "Choose Gender",
                                "Please choose a gender.",
                                "Do you want to change your gender?"};

constexpr KindTexts SexualityTexts{"Change Sexuality",
                                   "What sexuality do you want to switch to?",
                                   "Icons/Actions/icon_change_sexuality",
                                   "Your Sexuality:",
                                   "Choose a sexuality",
                                   "Choose new sexuality",
                                   "Choose Sexuality",
                                   "Please choose a sexuality.",
                                   "Do you want to change your sexual orientation?"};

const KindTexts* TextsOf(ChoosingType kind)
{
    switch (kind) {
    case ChoosingType::GenderChange: return &GenderTexts;
    case ChoosingType::SexualityChange: return &SexualityTexts;
    case ChoosingType::Emigrate: return nullptr;
    }
    return nullptr;
}

// A minor's sexuality is never asked or shown, whoever opens the popup: the age rule holds over it. The menu offers
// the change from 18 only, so a player never meets this.
bool IsAskedOfAMinor(ChoosingType kind)
{
    return kind == ChoosingType::SexualityChange &&
           !AgeRules::IsAdult(CharacterService::GET_MainCharacterData()->Age());
}

} // namespace

MainWithScrollViewPopupModel::MainWithScrollViewPopupModel(ChoosingType type, int canvasSortOrder)
    : Type(type), CanvasSortOrder(canvasSortOrder)
{}

MainWithScrollViewPopupController::MainWithScrollViewPopupController(ChoosingType choosingType, int canvasSortOrder)
    : Model(choosingType, canvasSortOrder)
{}

// The engine layer: our engine hands a component its arguments as it is made, so the view is given its controller
// then, as every screen of ours is, in place of a class-wide slot that the view reads when it starts (_viewController).
void MainWithScrollViewPopupController::SetupControllerAndSpawnView() const
{
    if (IsAskedOfAMinor(Model.Type))
        return;
    UIViewService::SpawnUIView<MainWithScrollViewPopupView>(Model.ViewPrefabPath, true, *this);
}

MainWithScrollViewPopupView::MainWithScrollViewPopupView(MainWithScrollViewPopupController controller)
    : _viewController(std::move(controller)), _genderList{"Male",        "Female",     "Cisgender",
                                                          "Genderqueer", "Non-Binary", "Transgender"},
      _sexualityList{"Heterosexual", "Asexual", "Bisexual", "Homosexual"}
{}

// The engine layer: our kit's popup frame draws the title, the question and the icon from three properties of its root,
// and its detail line shows a label and its value, so the title, icon and question fields hold the root and the two
// detail fields hold the one line.
void MainWithScrollViewPopupView::Awake()
{
    _mainPrefabContainer = &Owner();
    _titleTxt = _icon = _mainTxt = Root();
    _oneMainBtn = Find("Confirm");
    _twoMainBtn = Find("Cancel");
    _detailTitleTxt = _detailValueTxt = Find("Detail");
    _titleScrollViewTxt = Find("ListTitle");
    _scrollViewPanel = Find("Options");
}

// The engine layer: the order is raised by one and kept, but the canvas takes the next order of the views' stack
// instead, since in our engine the notice and the confirm dialog that the popup opens over itself take the stack's next
// order too, and under a popup lifted to 101 they would stand hidden beneath it.
void MainWithScrollViewPopupView::Start()
{
    BaseInitialize();
    auto& model = _viewController.Model;
    ++model.CanvasSortOrder;
    const KindTexts* texts = TextsOf(model.Type);
    if (!texts)
        return;
    const auto person = CharacterService::GET_MainCharacterData()->CharacterPersonalData();
    _titleTxt.Set("title", texts->title);
    _mainTxt.SetText(texts->question);
    _icon.SetImage(texts->icon);
    Find("Details").SetVisible(true);
    _detailTitleTxt.Set("label", texts->detailTitle);
    _detailValueTxt.SetText(model.Type == ChoosingType::GenderChange ? person->GenderString() : person->Sexuality());
    _titleScrollViewTxt.SetText(texts->listTitle);
    _oneMainBtn.SetText(texts->button).OnTap([this] {
        if (!_mainPrefabContainer->IsDoomed())
            ChooseBtnClicked();
    });
    _twoMainBtn.SetText("Cancel").OnTap([this] { TwoBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    LoadData();
    SetScrollViewStrings();
}

void MainWithScrollViewPopupView::LoadData()
{
    _stringsList = _viewController.Model.Type == ChoosingType::GenderChange ? _genderList : _sexualityList;
}

// The engine layer: a row of our kit draws its own tick mark from whether it is selected and has no third picture to
// hide, so the view keeps the ticked row in place of a list of tick images (_ticksImages), and each row is bound
// selected or not.
void MainWithScrollViewPopupView::SetScrollViewStrings()
{
    _scrollViewPanel.SetRows(static_cast<int>(_stringsList.size()), [this](Widget row, int index) {
        row.SetText(_stringsList.at(index)).SetSelected(_tickedIndex == index).OnTap([this, index] {
            CellClickedWithString(index, _stringsList);
        });
    });
}

void MainWithScrollViewPopupView::CellClickedWithString(int index, const std::vector<std::string>& data)
{
    _tickedIndex = index;
    _scrollViewText = data.at(index);
    _scrollViewPanel.RefreshRows();
}

void MainWithScrollViewPopupView::ChooseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    const KindTexts* texts = TextsOf(_viewController.Model.Type);
    if (!texts)
        return;
    if (_scrollViewText.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo(texts->noticeTitle, texts->noticeText);
    _confirmDialog = ConfirmDialogUI::AskWithHaptic({.Title = texts->title,
                                                     .Message = texts->confirmation,
                                                     .icon = texts->icon,
                                                     .PositiveButtonText = "Yes",
                                                     .NegativeButtonText = "No",
                                                     .PositiveButtonClickAction = [this] { ApplyChoice(); }},
                                                    _mainPrefabContainer->Parent());
}

void MainWithScrollViewPopupView::ApplyChoice()
{
    if (_viewController.Model.Type == ChoosingType::GenderChange)
        New<InteractionPersonalChangeGender>()->ProcessChangeGender(_scrollViewText);
    else
        New<InteractionPersonalChangeSexuality>()->ProcessChangeSexuality(_scrollViewText);
    if (_confirmDialog)
        _confirmDialog->Owner().Destroy();
    _mainPrefabContainer->Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
