#include "scripts/main_screen/power_mode/power_mode_views.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/person.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/input/main_inputs_popup.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

void CloseBtnClicked(engine::Object& view)
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    view.Destroy();
}

std::string MoneyWantsOf(const TovrennaCharacter& person)
{
    std::string names;
    if (const auto wishes = person.CharacterFearsAndWantsData())
        for (const auto& want : wishes->Wants())
            if (want->Type() == WantsAndFearsData::Wants::WantType::Money)
                for (const auto& goal : want->WantGoalMonies())
                    names += goal->Name();
    return names;
}

} // namespace

// The screen finds its portrait and five value texts by name once as it wakes, and fills them at once (SetupView). The
// engine layer: the canvas and root (canvas, mainPrefabContainer) are the view's own object, and the caption and title
// (_themeTxt, _titleTxt) are the template's texts, which nothing changes; filling at once stands in for the first
// update.
void PowerModeView::Awake()
{
    BaseInitialize();
    _mainScreenView = engine::World::Find<MainScreenView>();
    avatarImg = Find("Portrait");
    _detailLineOneValueTxt = Find("FullName");
    _detailLineTwoValueTxt = Find("Relation");
    _detailLineThreeValueTxt = Find("Gender");
    _detailLineFourValueTxt = Find("Age");
    _detailLineFiveValueTxt = Find("Wants");
    SetupView();
    Find("ChangeName").OnTap([this] { ChangeNameBtnClicked(); });
    Find("ChangeStats").OnTap([this] { ChangeStatsBtnClicked(); });
    Find("ChangeLook").OnTap([this] { ChangeLookBtnClicked(); });
    Find("ChangeWantsFears").OnTap([] { engine::Log("ChangeWantsFearsBtnClicked"); });
    Find("PowerSave").OnTap([] { engine::Log("SaveBtnClicked"); });
    Find("SaveAttributesStats").OnTap([this] { SaveAttributesStatsBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(Owner()); });
}

void PowerModeView::OnEnable()
{
    TovrennaEventsDispatcher::PowerModeView_OnUpdateUI.Subscribe(WhileEnabled(), [this] { SetupView(); });
}

void PowerModeView::SaveAttributesStatsBtnClicked()
{
    PowerModeController(person).ProcessAndSaveAttributes();
    CloseBtnClicked(Owner());
}

// "Power Mode" and "Edit life of" are the template's caption and title, which nothing changes. A person with no
// portrait file yet shows a stand-in face while the portrait queue makes one: our portraits are drawn on later frames
// in place of the avatar rig's baked picture, so a missing file is one not made yet (engine layer).
void PowerModeView::SetupView()
{
    SetupAvatar(person, avatarImg);
    _detailLineOneValueTxt.SetText(person->FullName());
    _detailLineTwoValueTxt.SetText(
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()));
    _detailLineThreeValueTxt.SetText(engine::NameOf(person->Gender()));
    _detailLineFourValueTxt.SetText(std::to_string(person->Age()));
    _detailLineFiveValueTxt.SetText(MoneyWantsOf(*person));
}

void PowerModeView::SetupAvatar(const Ref<TovrennaCharacter>& character, Widget image)
{
    ShowPortrait(character, image);
}

void PowerModeView::ChangeNameBtnClicked()
{
    MainInputsPopupController(person, MainInputsPopupType::NameChangeOtherCharacter).SetupControllerAndSpawnView();
}

void PowerModeView::ChangeStatsBtnClicked()
{
    PowerModeController(person).SetupControllerAndSpawnView(true, false, false);
}

void PowerModeView::ChangeLookBtnClicked()
{
    CharacterVisualCustomizerView::HandOver(person, CharacterVisualCustomizerType::Full);
    // The look editor is reached through the service on the object tagged "InteractionServiceObj".
    InteractionsService::OnTaggedObject().LoadSceneWithLoader(
        SharedConstants::SceneNames::ViewCharacterVisualCustomizerScene);
}

// The stack puts every new screen above those opened before it, so the editor keeps no fixed sort order of its own
// (1010) to be over the screen that opened it (engine layer). Its rows are the list's own, bound by name as they come
// into sight (InitData and SetupCells; _cellTemplate, _cell, _buttonsHolder, _subtitleTxt), and a row's slider tells
// its row and cell rather than the stat's number and the cell's index.
void AttributesEditView::Awake()
{
    _mainScreenView = engine::World::Find<MainScreenView>();
    mainPrefabContainer = Owner();
    scrollViewPanel = Find("Attributes");
    _attributeStats = &controller.GetListViewContent();
    controller.SetInitialValuesFromCharacterStats();
    const PowerModeModel& model = controller.Model();
    Root().Set("editing", model.IsEditing()).Set("subtitle", model.CharacterInUse->FullName());
    scrollViewPanel.SetRows(static_cast<int>(_attributeStats->size()),
                            [this](Widget cell, int index) { BindCell(cell, _attributeStats->at(index)); });
    Find("Reset").OnTap([this] { ResetAttributesStatsBtnClicked(); });
    Find("Save").OnTap([this] { SaveAttributesStatsBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void AttributesEditView::BindCell(Widget cell, AttributeStat& stat)
{
    cell.Set("stat", stat.Title);
    cell.Find("Icon").SetImage(stat.IconPath);
    cell.Find("Description").SetText(stat.Description);
    const Widget slider = cell.Find(fmt::format("{}Slider", stat.Title)).SetValue(stat.Value);
    const auto sliderValueChanged = [this, cell, slider, &stat] { SliderValueChanged(cell, stat, slider.Value()); };
    slider.OnChanged(sliderValueChanged);
    sliderValueChanged();
}

void AttributesEditView::SliderValueChanged(Widget cell, const AttributeStat& stat, double value)
{
    engine::Log(fmt::format("{}", value));
    controller.SetValueOfAttribute(value, stat);
    cell.Find("Percent").SetText(PercentText(stat.Value));
    StatState(cell, stat);
}

void AttributesEditView::StatState(Widget cell, const AttributeStat& stat) const
{
    cell.Find("Level").SetText(stat.LevelWord());
}

void AttributesEditView::ResetAttributesStatsBtnClicked()
{
    engine::Log("ResetAttributesStatsBtnClicked");
    controller.SetInitialValuesFromCharacterStats();
    ResetAllCellValues();
}

// Every row's value goes back into its text and its slider as the row is bound again.
void AttributesEditView::ResetAllCellValues() const
{
    scrollViewPanel.RefreshRows();
}

void AttributesEditView::SaveAttributesStatsBtnClicked()
{
    engine::Log("SaveAttributesStatsBtnClicked");
    controller.ProcessAndSaveAttributes();
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
    SupportPopup().LoadAndShowSupportPopupInfo("Success", "Stats changed and saved successfully!");
    CloseBtnClicked();
}

void AttributesEditView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    if (mainPrefabContainer)
        mainPrefabContainer->Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
