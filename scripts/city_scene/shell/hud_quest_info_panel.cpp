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
    businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (_cellViews.empty())
        mainHolder.SetVisible(false);
}

void HUDQuestInfoPanel::SetupQuestTutorial()
{
    businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!businessData || businessData->BusinessQuestTutorialList().empty()) {
        // The rows kept are the tasks of a list that is now empty. An obvious fault mended: kept, they would come back
        // with the panel when the furniture editor gives the office its HUD again, naming tasks that are gone.
        _cellViews.clear();
        mainHolder.SetVisible(false);
        return;
    }
    engine::Log(
        fmt::format("++++ 4 businessData.businessQuestTutorial: {}", businessData->BusinessQuestTutorialList().size()));
    engine::Log(fmt::format("++++ 1 _cellViews.count: {}", _cellViews.size()));
    mainHolder.SetVisible(!heldHidden);
    _cellViews.clear();
    for (const Ref<BusinessQuest>& quest : businessData->BusinessQuestTutorialList())
        if (quest)
            InitCells(businessData->CompanyName(), quest->Text(), quest->IconImgPath(), false);
    engine::Log(fmt::format("++++ 2 _cellViews.count: {}", _cellViews.size()));
    SetupTableCells();
}

void HUDQuestInfoPanel::InitCells(std::string headerTxt, std::string cellTxt, std::string iconPath, bool isDone)
{
    if (std::ranges::find(_headers, headerTxt) == _headers.end())
        _headers.push_back(headerTxt);
    _cellViews.emplace_back(std::move(headerTxt), std::move(cellTxt), std::move(iconPath), isDone);
}

// The first header is the header row's; the second gets a row of its own among the tasks, and later ones none. Under
// each header come the tasks whose header its text holds.
void HUDQuestInfoPanel::SetupTableCells()
{
    if (!scrollViewPanel)
        return;
    std::vector<Row> rows;
    for (size_t index = 0; index < _headers.size(); ++index) {
        const std::string& heading = _headers[index];
        if (index == 0) {
            headerText.SetText(heading);
            header.OnTap([this] { HeaderCellClicked(); });
        } else if (index == 1)
            rows.push_back({.isHeader = true, .cell = CellView(heading, heading, "", false)});
        for (const CellView& cell : _cellViews)
            if (heading.find(cell.headerTxt) != std::string::npos)
                rows.push_back({.cell = cell});
    }
    // Every sale asks again, through the office's figures, which follow the business's numbers; rows that would come
    // out as they are stay, and so does the panel. An obvious fault mended: made anew they would blank the panel for
    // a second in the frame of every payment.
    if (rows == rowsShown)
        return;
    rowsShown = std::move(rows);
    ShowRows();
    StartRoutine(RefreshLayout());
}

void HUDQuestInfoPanel::ShowRows()
{
    scrollViewPanel.SetRows(static_cast<int>(rowsShown.size()), [this](engine::Widget row, int index) {
        const Row& shown = rowsShown.at(index);
        row.Find("TaskText").SetText(shown.cell.cellTxt).Set("bold", shown.isHeader);
        if (shown.cell.cellIconImgPath.empty())
            row.Find("TaskIcon").SetVisible(false);
        else
            ImageService::LoadImageRaw(shown.cell.cellIconImgPath, row.Find("TaskIcon").SetVisible(true));
    });
}

Routine HUDQuestInfoPanel::RefreshLayout()
{
    co_await engine::Seconds(0.5f);
    mainHolder.SetVisible(false);
    co_await engine::Seconds(0.5f);
    mainHolder.SetVisible(!heldHidden && HasTasksShown());
}

// The office's HUD goes while its furniture is edited, and the panel with it. An obvious fault mended: the office's
// figures rebuild the panel at every sale, and shown then it would stand over the floor being furnished.
void HUDQuestInfoPanel::HoldHidden(bool held)
{
    heldHidden = held;
    mainHolder.SetVisible(!held && HasTasksShown());
}

// A tutorial stopped in the meantime, or a list whose every row is gone, brings the panel back no more. An obvious
// fault mended: the refresh's show, half a second after its hide, would otherwise put back a panel the player has just
// stopped, or one with no task left in it.
bool HUDQuestInfoPanel::HasTasksShown() const
{
    return !_cellViews.empty() && !rowsShown.empty();
}

void HUDQuestInfoPanel::DestroyAllCells()
{
    rowsShown.clear();
    if (scrollViewPanel)
        scrollViewPanel.SetRows(0, [](engine::Widget, int) {});
}

// The row of task i; the tasks themselves are the business's, which takes the task off its list.
void HUDQuestInfoPanel::DeleteCellIfNeeded(int cellIndex)
{
    if (cellIndex < 0 || cellIndex >= static_cast<int>(rowsShown.size()))
        return;
    rowsShown.erase(rowsShown.begin() + cellIndex);
    ShowRows();
    // With its last task done the tutorial is over. An obvious fault mended: left up, the panel would show a header
    // alone that offers to stop a tutorial which has ended.
    if (rowsShown.empty())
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
    VibrationService::Instance().VibrateHaptic();
    ConfirmDialogUI::Ask({.Title = "Stop Tutorial",
                          .Message = "Do you want to stop tutorial?",
                          .icon = "Icons/QuestionIcons/iconQuestions_high_05",
                          .PositiveButtonText = "Confirm",
                          .NegativeButtonText = "Cancel",
                          .PositiveButtonClickAction =
                              [self = Handle<HUDQuestInfoPanel>(this)] {
                                  VibrationService::Instance().VibrateHaptic();
                                  if (!self)
                                      return;
                                  if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData())
                                      business->ClearBusinessQuestTutorialList();
                                  self->_cellViews.clear();
                                  self->mainHolder.SetVisible(false);
                                  CharacterService().SaveMainCharacterDataToFile();
                              },
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

} // namespace TOVRENNA_FILES::Scripts
