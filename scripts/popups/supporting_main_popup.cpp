#include "scripts/popups/supporting_main_popup.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/panels/detail_lines_panel.h"
#include "scripts/popups/panels/stat_rings_panel.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/contracts/warlord_passive_contract_scenario.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

// Takes the head of the queue as it is made (PassData).
SupportingMainPopupController::SupportingMainPopupController()
{
    const auto& queue = QueuesDispatcher::GetSupportPopupQueue();
    if (queue.empty())
        return;
    const bool isMainPopup = static_cast<bool>(queue.front().As<MainPopup>());
    engine::Log(std::string("resultPopup.GetType().Name: ") + (isMainPopup ? "MainPopup" : "SupportPopup"));
    if (isMainPopup)
        MainPopupController().SetupControllerAndSpawnView();
    else
        Model.SupportPopupData = QueuesDispatcher::DequeueSupportPopupQueue().As<SupportPopup>();
}

// A mend of an obvious fault: without a record of its own the view would stand blank for two seconds before destroying
// itself (DestroyWithDelay), over the main popup that the queue held instead, and take the taps meant for that popup's
// answers. Without a record, no view is opened.
void SupportingMainPopupController::SetupControllerAndSpawnView() const
{
    // The engine layer: our view layer builds a view with arguments, so the view is given its controller as it is
    // made, where a view made from a template alone would pick it up from a static slot
    // (_viewControllerStaticTransitionalOnly); neither that slot nor SetViewController, which would write it, has a
    // place here.
    if (Model.SupportPopupData)
        UIViewService::SpawnUIView<SupportingMainPopupView>(Model.ViewPrefabPath, true, *this);
}

void SupportingMainPopupController::ProcessActionConsequence() const
{
    if (Model.SupportPopupData)
        Model.SupportPopupData->ExecuteActionConsequence();
}

SupportingMainPopupView::SupportingMainPopupView(SupportingMainPopupController controller)
    : _mainScreenView(MainScreenView::Instance()), _gameManager(GameManager::Instance()),
      _viewController(std::move(controller))
{}

// The template's parts are found as the view is made, once its component is on the template's object.
void SupportingMainPopupView::Awake()
{
    supPopupObj = Root();
    detailsStackViewHolderObj = Find("Lines");
    supPopupProgressBarsPanelObj = Find("Rings");
    SetInitialView();
}

void SupportingMainPopupView::Start()
{
    // The engine layer: no fixed drawing order of its own (20000 in place of the stacking counter), as every view is
    // raised above all that were opened before it (UIViewService), so this one already covers them, and a screen or
    // popup opened while it shows comes above it rather than out of sight beneath.
    BaseInitialize(0.15f);
    for (const char* button : {"Close", "Ok"})
        Find(button).OnTap([this] { CloseSupportBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });

    if (const Ref<SupportPopup>& record = _viewController.Model.SupportPopupData) {
        const SupportPopup& popup = *record;
        supPopupObj.Set("title", popup.MainTitle()).SetText(popup.MainText());
        // The icon is read as the main popup reads its own, an obvious fault mended: a follow-up carries its
        // question's icon by the short name that the question content uses, which loaded as it stands would name no
        // picture at all, and "clear" is the content's word for no icon, as it is in the story log.
        const bool hasIcon = !popup.IconImageName().empty() && popup.IconImageName() != "clear";
        supPopupObj.SetImage(hasIcon ? PopupIconPath(popup.IconImageName()) : "");
        if (!popup.TextLines().empty())
            SetupViewAndContentLineDetails(engine::Count(popup.TextLines()));
        if (!popup.ProgressBars().empty())
            SetupViewAndContentProgressBars(engine::Count(popup.ProgressBars()));
    } else {
        StartRoutine(DestroyWithDelay());
    }
    const std::string& scene = engine::World::SceneName();
    _isNotInMainScene = std::ranges::any_of(
        std::initializer_list<std::string_view>{"City", "House", "Prison", "Business", "Bank", "Shop", "FightClub"},
        [&](std::string_view word) { return engine::Contains(scene, word); });
}

void SupportingMainPopupView::SetInitialView()
{
    supPopupProgressBarsPanelObj.SetVisible(false);
}

void SupportingMainPopupView::ToggleDetailsStackViewHolderObj(bool isActive)
{
    detailsStackViewHolderObj.SetVisible(isActive);
}

// More than the five lines that a result holds shows no lines at all: the kit's line has no texts of its own, so the
// one template line left standing would be an empty row under the text. The kit's layouts follow their rows by
// themselves, so no rebuild of the layout groups is asked for (RefreshLayoutGroupsImmediateAndRecursive).
void SupportingMainPopupView::SetupViewAndContentLineDetails(int lineCount)
{
    ToggleDetailsStackViewHolderObj(true);
    const auto& lines = _viewController.Model.SupportPopupData->TextLines();
    DetailLinesPanel(detailsStackViewHolderObj).Show(lineCount <= 5 ? lines : std::vector<PopupLine>{});
}

void SupportingMainPopupView::SetupViewAndContentProgressBars(int barCount)
{
    if (barCount < 1 || barCount > 4) {
        supPopupProgressBarsPanelObj.SetVisible(false);
        return;
    }
    supPopupProgressBarsPanelObj.SetVisible(true);
    SetupSupportProgressBars();
}

// The rings show the value cut toward zero, the change with its sign, and the colours of a result.
void SupportingMainPopupView::SetupSupportProgressBars()
{
    StatRingsPanel(supPopupProgressBarsPanelObj, Rings(), StatRingsPanel::Style::Result)
        .Show(_viewController.Model.SupportPopupData->ProgressBars());
}

void SupportingMainPopupView::SetupPopupIcon(std::string_view path, engine::Widget image)
{
    ImageService::LoadImageRaw(path, image);
}

Routine SupportingMainPopupView::DestroyWithDelay()
{
    co_await engine::Seconds(2);
    Owner().Destroy();
}

void SupportingMainPopupView::CloseSupportBtnClicked()
{
    if (Owner().IsDoomed())
        return;
    VibrationService::Instance().VibrateHaptic();
    CheckHowProperlyClose();
}

// The screenshot goes to the main screen's screenshot manager, which its ScreenshotCaptured receives, and the share
// sheet is opened with it once it is captured rather than at once with the one saved last: a mend of an obvious fault,
// as shared at once it would carry the previous share's picture, or none.
void SupportingMainPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void SupportingMainPopupView::CheckHowProperlyClose() const
{
    const Ref<SupportPopup>& record = _viewController.Model.SupportPopupData;
    if (!record) {
        Owner().Destroy();
        return;
    }
    const PopupType type = record->Type();
    if (type == PopupType::ContractOutcomePopup) {
        WarlordPassiveContractScenario::ContinueProgress.Raise(record->MainTitle().find("Success") !=
                                                               std::string::npos);
        Owner().Destroy();
        return;
    }
    if (type == PopupType::ContractFailedTimerOutcomePopup) {
        MainPopupController::MissionOrContractTimerFailed.Raise();
        Owner().Destroy();
        return;
    }

    engine::Guarded("a popup's consequence", [&] { _viewController.ProcessActionConsequence(); });

    // A result returns the player to the main screen; a notice leaves everything as it was. The open screens are
    // closed through the event on which the game manager destroys every one on its list, rather than by walking that
    // list here: a mend of an obvious fault, as the details screen destroyed from the list alone would not raise its
    // exit, and the action studio, which clears its stage on that exit, would leave its set standing behind the main
    // screen. On the event the details screen closes itself as it does everywhere else.
    const bool isResult = type != PopupType::InfoPopup;
    if (isResult) {
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
        TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    }
    // A notice that the queue held ahead of a main popup asks for that popup as it closes, an obvious fault mended:
    // the main popup it held up would otherwise wait for the next year. Away from the main screen the main popup's
    // event asks whoever shows popups there, the 3D scene's HUD, another mend: without it the queue would stall there
    // for a whole visit. No other scene listens to it.
    if (isResult || _viewController.Model.IsHoldingUpMainPopup) {
        if (!_isNotInMainScene && _mainScreenView)
            MainScreenView::CheckIfNeedToShowAnotherPopup(false);
        else
            MainPopupController::OnMainSceneCheckIfNeedToShowAnotherPopup.Raise();
    }
    if (type == PopupType::CityHappeningDialoguePopup)
        TovrennaEventsDispatcher::CityHappening_OnContinueProgression.Raise();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
