#include "scripts/popups/supporting_main_popup.h"

#include "engine/core/log.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/panels/detail_lines_panel.h"
#include "scripts/popups/panels/stat_rings_panel.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/contracts/warlord_passive_contract_scenario.h"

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

// Mended: without a record of its own the view would stand blank for two seconds before destroying itself
// (DestroyWithDelay), over the main popup that the queue held instead, and take the taps meant for that popup's
// answers. Without a record, no view is opened.
void SupportingMainPopupController::SetupControllerAndSpawnView() const
{
    // Our view layer builds a view with arguments, so the view is given its controller as it is made, where a view
    // made from a template alone would pick it up from a static slot (_viewControllerStaticTransitionalOnly).
    if (Model.SupportPopupData)
        UIViewService::SpawnUIView<SupportingMainPopupView>(Model.ViewPrefabPath, true, *this);
}

void SupportingMainPopupController::ProcessActionConsequence() const
{
    if (Model.SupportPopupData)
        Model.SupportPopupData->ExecuteActionConsequence();
}

void SupportingMainPopupView::Start()
{
    // No fixed drawing order of its own (20000 in place of the stacking counter): every view is raised above all that
    // were opened before it (UIViewService), so this one already covers them, and a screen or popup opened while it
    // shows comes above it rather than out of sight beneath.
    BaseInitialize(0.15f);
    for (const char* button : {"Close", "Ok"})
        Find(button).OnTap([this] { CloseSupportBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });

    const SupportPopup& popup = *controller.Model.SupportPopupData;
    // The icon is read as the main popup reads its own, an obvious fault mended: a follow-up carries its question's
    // icon by the short name that the question content uses, which loaded as it stands would name no picture at all,
    // and "clear" is the content's word for no icon, as it is in the story log.
    const bool hasIcon = popup.IconImageName() != "clear";
    Root().Set("title", popup.MainTitle()).SetText(popup.MainText());
    Root().SetImage(hasIcon ? PopupIconPath(popup.IconImageName()) : "");
    // The panels start hidden and show as many lines and bars as the result has, filled, with the change that led to
    // each bar (SetInitialView, SetupViewAndContentLineDetails, ToggleDetailsStackViewHolderObj,
    // SetupViewAndContentProgressBars, SetupSupportProgressBars). The icon is a path set as it is (SetupPopupIcon).
    // More than the five lines that a result holds shows no lines at all: the kit's line has no texts of its own, so
    // the one template line left standing would be an empty row under the text.
    DetailLinesPanel(Find("Lines")).Show(popup.TextLines());
    StatRingsPanel(Find("Rings"), Rings(), StatRingsPanel::Style::Result).Show(popup.ProgressBars());
}

void SupportingMainPopupView::CloseSupportBtnClicked()
{
    if (Owner().IsDoomed())
        return;
    VibrationService::VibrateHaptic();
    Owner().Destroy();
    CheckHowProperlyClose();
}

void SupportingMainPopupView::ShowShare()
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        SharingService::SharePicture();
}

void SupportingMainPopupView::CheckHowProperlyClose() const
{
    const PopupType type = controller.Model.SupportPopupData->Type();
    if (type == PopupType::ContractOutcomePopup) {
        const bool success = controller.Model.SupportPopupData->MainTitle().find("Success") != std::string::npos;
        WarlordPassiveContractScenario::ContinueProgress.Raise(success);
        return;
    }
    if (type == PopupType::ContractFailedTimerOutcomePopup) {
        MainPopupController::MissionOrContractTimerFailed.Raise();
        return;
    }

    engine::Guarded("a popup's consequence", [&] { controller.ProcessActionConsequence(); });

    // A result returns the player to the main screen; a notice leaves everything as it was. The open screens are
    // closed through the event on which the game manager destroys every one on its list, as the Done of a mission's
    // result does, so that the screens that close themselves at once on it close alike.
    const bool isResult = type != PopupType::InfoPopup;
    if (isResult) {
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
        TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    }
    // The next popup is asked for through the main popup's event: in the main scene the main screen answers it with
    // CheckIfNeedToShowAnotherPopup(false), and the 3D scene's HUD answers it too, a mend of a queue that would stall
    // there for the rest of a visit. A notice that the queue held ahead of a main popup asks for that popup as it
    // closes, another obvious fault mended: the main popup it held up would otherwise wait for the next year.
    if (isResult || controller.Model.IsHoldingUpMainPopup)
        MainPopupController::OnMainSceneCheckIfNeedToShowAnotherPopup.Raise();
    if (type == PopupType::CityHappeningDialoguePopup)
        TovrennaEventsDispatcher::CityHappening_OnContinueProgression.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
