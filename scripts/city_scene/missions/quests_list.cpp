#include "scripts/city_scene/missions/quests_list.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/missions/quest_services.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_bottom_panel_ui.h"

namespace TOVRENNA_FILES::Scripts {

void QuestsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<QuestsListView>(Model.ViewPrefabPath, true);
}

void QuestsListView::Awake()
{
    BaseInitialize();
    _quests = QuestServices::Instance().GetListOfAllQuests();
    InitData();
    SetupCells();
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

// One row a quest, in the list's order, under the title and icon the town knows it by.
void QuestsListView::SetupCells()
{
    Find("Quests").SetRows(static_cast<int>(_cellViews.size()), [this](Widget cell, int index) {
        const CellView& quest = _cellViews.at(index);
        cell.SetText(QuestServices::TitleOf(quest.title))
            .Set("subtitle", quest.description)
            .SetImage(QuestServices::IconOf(quest.title));
        cell.OnTap([this, index] { CellClicked(index); });
    });
}

// The haptic tap and the main screen's close sound; the view gives up its place in the stack and goes.
void QuestsListView::CloseBtnClicked()
{
    CloseAtOnce();
}

// The haptic tap, then the screen's picture taken and offered to share, as the main screen does.
void QuestsListView::ShowShare()
{
    ShareScreen();
}

void QuestsListView::InitData()
{
    for (const auto& [id, description] : _quests)
        _cellViews.push_back({.title = id, .iconPath = "", .description = description, .isDone = false});
}

void QuestsListView::CellClicked(int index)
{
    VibrationService::VibrateHaptic();
    if (index < 0 || index >= static_cast<int>(_cellViews.size()))
        return;
    ConfirmDialogUI::AskWithHaptic({.Title = "Quest",
                                    .Message = "Do you want to start this quest?",
                                    .icon = "Icons/QuestionIcons/171-exclamation-2",
                                    .PositiveButtonClickAction = [id = _cellViews[index].title] {
                                        Globals().IS_COMING_FROM_QUESTS_LIST = true;
                                        Globals().SELECTED_QUEST_ID = id;
                                        // The list and the actions menu go without a sound of their own;
                                        // each gives up its place in the stack, an obvious fault mended: two
                                        // screens destroyed without it would leave every later one stacked two
                                        // places too high.
                                        const auto close = [](UIView& view) {
                                            UIViewService::DecreaseViewSortOrderIndex();
                                            view.Owner().Destroy();
                                        };
                                        for (QuestsListView* list : engine::World::FindAll<QuestsListView>())
                                            close(*list);
                                        for (ActionsListView* actions : engine::World::FindAll<ActionsListView>())
                                            close(*actions);
                                        MainBottomPanelUI::ShowCity();
                                    }});
}

} // namespace TOVRENNA_FILES::Scripts
