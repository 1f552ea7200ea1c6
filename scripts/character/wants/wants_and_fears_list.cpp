#include "scripts/character/wants/wants_and_fears_list.h"

#include "engine/core/log.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

void WantsAndFearsListView::SetViewController(const WantsAndFearsListController& controller)
{
    _viewController.emplace(controller);
}

void WantsAndFearsListView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    canvas = Root();
    panel = Find("Body");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void WantsAndFearsListView::Start()
{
    InitData();
    SetupCells();
    StartRoutine(CoroutineToShowCells());
}

Routine WantsAndFearsListView::CoroutineToShowCells()
{
    co_await engine::Seconds(0.2f);
}

// The screenshot goes to the main screen's holder, and without a main screen there is nothing to share.
void WantsAndFearsListView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void WantsAndFearsListView::CellClicked(int index, SectionType sectionType) const
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("Index clicked: " + std::to_string(index));
    engine::Log(std::string("Section Type clicked: ") +
                (sectionType == SectionType::Assigned ? "Assigned" : "Unassigned"));
}

void WantsAndFearsListView::CloseBtnClicked()
{
    // The close sound is the main screen's, and only heard when that screen was found as the list opened.
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void WantsAndFearsListController::SetupControllerAndSpawnView() const
{
    WantsAndFearsListView::SetViewController(*this);
    UIViewService::SpawnUIView<WantsAndFearsListView>(Model.ViewPrefabPath, true);
}

} // namespace TOVRENNA_FILES::Scripts
