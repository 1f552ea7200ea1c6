#include "scripts/city_scene/shell/hud_quest_info_panel.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/vibration_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

void HUDQuestInfoPanel::Update()
{
    if (std::exchange(hasStarted, true))
        return;
    header.OnTap([this] { HeaderCellClicked(); });
    businessData = BusinessDataService::GetCurrentAccessingBusinessData();
    if (_cellViews.empty())
        mainHolder.SetVisible(false);
}

void HUDQuestInfoPanel::SetupQuestTutorial()
{
    businessData = BusinessDataService::GetCurrentAccessingBusinessData();
    if (!businessData || businessData->BusinessQuestTutorialList().empty()) {
        _cellViews.clear();
        mainHolder.SetVisible(false);
        return;
    }
    engine::Log(
        fmt::format("++++ 4 businessData.businessQuestTutorial: {}", businessData->BusinessQuestTutorialList().size()));
    engine::Log(fmt::format("++++ 1 _cellViews.count: {}", _cellViews.size()));
    const std::vector<CellView> shown = std::exchange(_cellViews, {});
    for (const Ref<BusinessQuest>& quest : businessData->BusinessQuestTutorialList())
        if (quest)
            InitCells(businessData->CompanyName(), quest->Text(), quest->IconImgPath(), false);
    engine::Log(fmt::format("++++ 2 _cellViews.count: {}", _cellViews.size()));
    // Every sale asks again; a list of tasks that has not changed keeps its rows, instead of making them anew and
    // blinking the panel off for a second in the frame of a payment.
    if (_cellViews == shown)
        return;
    mainHolder.SetVisible(!heldHidden);
    SetupTableCells();
}

void HUDQuestInfoPanel::InitCells(std::string headerTxt, std::string cellTxt, std::string iconPath, bool isDone)
{
    if (std::ranges::find(_headers, headerTxt) == _headers.end())
        _headers.push_back(headerTxt);
    _cellViews.push_back({std::move(headerTxt), std::move(cellTxt), std::move(iconPath), isDone});
}

// One header row, the company's, and one row per task under it; the rows come from the list's own template, which
// a finished task never takes away.
void HUDQuestInfoPanel::SetupTableCells()
{
    if (!rows)
        return;
    headerText.SetText(_headers.empty() ? std::string() : _headers.front());
    rows.SetRows(static_cast<int>(_cellViews.size()), [this](engine::Widget row, int index) {
        const CellView& cell = _cellViews.at(index);
        row.Find("TaskText").SetText(cell.cellTxt);
        if (cell.cellIconImgPath.empty())
            row.Find("TaskIcon").SetVisible(false);
        else
            ImageService::LoadImageRaw(cell.cellIconImgPath, row.Find("TaskIcon"));
    });
    StartRoutine(RefreshLayout());
}

Routine HUDQuestInfoPanel::RefreshLayout()
{
    co_await engine::Seconds(0.5f);
    mainHolder.SetVisible(false);
    co_await engine::Seconds(0.5f);
    mainHolder.SetVisible(!heldHidden && !_cellViews.empty());
}

void HUDQuestInfoPanel::HoldHidden(bool held)
{
    heldHidden = held;
    mainHolder.SetVisible(!held && !_cellViews.empty());
}

void HUDQuestInfoPanel::DestroyAllCells()
{
    _cellViews.clear();
    if (rows)
        rows.SetRows(0, [](engine::Widget, int) {});
}

void HUDQuestInfoPanel::DeleteCellIfNeeded(int cellIndex)
{
    if (cellIndex < 0 || cellIndex >= static_cast<int>(_cellViews.size()))
        return;
    _cellViews.erase(_cellViews.begin() + cellIndex);
    SetupTableCells();
    if (_cellViews.empty())
        mainHolder.SetVisible(false);
}

void HUDQuestInfoPanel::ShowQuestDoneIcon()
{
    if (businessData && !businessData->BusinessQuestTutorialList().empty())
        StartRoutine(QuestDoneBeat());
}

Routine HUDQuestInfoPanel::QuestDoneBeat()
{
    co_await engine::Seconds(0.1f);
    co_await engine::Seconds(1.3f);
}

void HUDQuestInfoPanel::HeaderCellClicked()
{
    VibrationService::VibrateHaptic();
    ConfirmDialogUI::Ask({.Title = "Stop Tutorial",
                          .Message = "Do you want to stop tutorial?",
                          .icon = "Icons/QuestionIcons/iconQuestions_high_05",
                          .PositiveButtonText = "Confirm",
                          .NegativeButtonText = "Cancel",
                          .PositiveButtonClickAction =
                              [self = Handle<HUDQuestInfoPanel>(this)] {
                                  VibrationService::VibrateHaptic();
                                  if (!self)
                                      return;
                                  if (const auto business = BusinessDataService::GetCurrentAccessingBusinessData())
                                      business->ClearBusinessQuestTutorialList();
                                  self->_cellViews.clear();
                                  self->mainHolder.SetVisible(false);
                                  CharacterService::SaveMainCharacterDataToFile();
                              },
                          .NegativeButtonClickAction = VibrationService::VibrateHaptic});
}

} // namespace TOVRENNA_FILES::Scripts
