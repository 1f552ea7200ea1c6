#include "scripts/city_scene/missions/quests_list.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/missions/quest_services.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_bottom_panel_ui.h"

namespace TOVRENNA_FILES::Scripts {

QuestsListController::QuestsListController() : Model() {}

void QuestsListController::SetupControllerAndSpawnView() const
{
    QuestsListView::SetViewController(*this);
    UIViewService::SpawnUIView<QuestsListView>(Model.ViewPrefabPath, true);
}

void QuestsListView::SetViewController(const QuestsListController& controller)
{
    _viewController.emplace(controller);
}

QuestsListView::QuestsListView() : _quests(QuestServices::Instance().GetListOfAllQuests()) {}

// The canvas has its place in the stack from the spawn, which set it from the counter as the view was made.
void QuestsListView::Awake()
{
    BaseInitialize();
    _mainScreenView = engine::World::Find<MainScreenView>();
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void QuestsListView::Start()
{
    InitData();
    SetupCells();
}

// One row a quest, in the list's order, under the title and icon the town knows it by. The kit's list makes its rows
// from the template as they come into sight, in place of copies of a first cell: so an empty list shows no row at all,
// where a copied list would leave its template cell standing unchanged and unwired.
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

// The close sound is the main screen's, heard only when the list lies over it. A view is spawned as the root of its
// own template, so the view's object is the whole screen, the container that goes on close.
void QuestsListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

// The picture is taken and shown in the main screen's share holder, then shared; without the main screen, nothing.
void QuestsListView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void QuestsListView::InitData()
{
    for (const auto& [id, description] : _quests)
        _cellViews.emplace_back(id, "", description, false);
}

void QuestsListView::CellClicked(int index)
{
    VibrationService::Instance().VibrateHaptic();
    // A row past the list would read past its records: an obvious fault, so such a tap asks nothing.
    if (index < 0 || index >= static_cast<int>(_cellViews.size()))
        return;
    ConfirmDialogUI::AskWithHaptic({.Title = "Quest",
                                    .Message = "Do you want to start this quest?",
                                    .icon = "Icons/QuestionIcons/171-exclamation-2",
                                    .PositiveButtonClickAction = [id = _cellViews[index].title] {
                                        Globals().IS_COMING_FROM_QUESTS_LIST = true;
                                        Globals().SELECTED_QUEST_ID = id;
                                        // The list and the actions menu, found by their views (our screens
                                        // are not named after their templates' clones), go without a sound of
                                        // their own;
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
                                        if (const auto bar = MainBottomPanelUI::Instance())
                                            bar->ShowCity();
                                    }});
}

} // namespace TOVRENNA_FILES::Scripts
