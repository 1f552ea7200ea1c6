/*
 * Plays a branching scenario inside the main popup. The node in play is written into the popup's
 * record, a button press raises a shared event with the button's number, and a progress call with
 * that number runs the choice's action and moves to a successor, after which the popup can be
 * loaded again. Active missions and passive contracts each have their own current node and their
 * own load and progress methods, but share the step counter and the last button index.
 */
#include "scripts/popups/scenario/popup_interactive_scenario_flow.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/records/pmc_contracts.h"

namespace TOVRENNA_FILES::Scripts {

void PopupInteractiveScenarioFlow::WireButtons(MainPopup& popup)
{
    // Each button's action holds a counted reference, so the scenario stays alive as long as the
    // popup's record can still call it.
    const Ref<PopupInteractiveScenarioFlow> self(this);
    popup.SetExecutableActionButton(0, [self] { self->ExecuteInteraction_1(); });
    popup.SetExecutableActionButton(1, [self] { self->ExecuteInteraction_2(); });
    popup.SetExecutableActionButton(2, [self] { self->ExecuteInteraction_3(); });
    // All four are wired even when the node offers fewer choices, so the progress methods must
    // cope with a number that has no action or successor.
    popup.SetExecutableActionButton(3, [self] { self->ExecuteInteraction_4(); });
}

void PopupInteractiveScenarioFlow::LoadDataIntoPopup(MainPopup& popup)
{
    engine::Log("Step 2: " + std::to_string(stepProgress));
    // Without a node, the record, its buttons and the step counter all stay untouched.
    if (!currentNode)
        return;
    popup.SetMainText(currentNode->Description());
    popup.SetSupportQuestion(currentNode->SupportingQuestion());
    // Buttons beyond the node's choices keep what the record held.
    for (int index = 0; index < MainPopup::MaxAnswers && index < engine::Count(currentNode->Choices()); ++index)
        popup.SetButtonAnswer(index, currentNode->Choices()[index]);
    WireButtons(popup);
    // Counts loads rather than presses, so showing the same node twice adds two.
    ++stepProgress;
}

void PopupInteractiveScenarioFlow::LoadDataIntoPopupPassiveContract(MainPopup& popup)
{
    engine::Log("Step 2: " + std::to_string(stepProgress));
    if (!currentNodePassiveContract)
        return;
    popup.SetMainText(currentNodePassiveContract->Description);
    const auto& choices = currentNodePassiveContract->Choices;
    for (int index = 0; index < MainPopup::MaxAnswers && index < engine::Count(choices); ++index)
        popup.SetButtonAnswer(index, choices[index]);
    WireButtons(popup);
    ++stepProgress;
}

void PopupInteractiveScenarioFlow::LoadDataIntoPopupProgressUpdates(MainPopup& popup)
{
    // The empty test protects the random pick below, which needs at least one text to index.
    if (!currentNodePassiveContract || currentNodePassiveContract->ProgressUpdates.empty())
        return;
    const auto& updates = currentNodePassiveContract->ProgressUpdates;
    // Only the main text changes: the buttons are not rewired and the step counter does not move,
    // as this is no new decision.
    popup.SetMainText(updates[engine::EngineRandom().Next(engine::Count(updates))]);
}

// The one step of ExecuteInteraction_1 to _4, which logs "Executing Interaction 1" and the rest.
void PopupInteractiveScenarioFlow::RaiseButton(int number)
{
    engine::Log("Executing Interaction " + std::to_string(number));
    // The event is static and so common to all scenarios. A press does not step anything by
    // itself; a subscriber has to call the matching progress method.
    InteractiveScenarioButtonClicked.Raise(number);
}

void PopupInteractiveScenarioFlow::ProgressScenario(int buttonNumber)
{
    // Stored from 0, so button 3 is kept as 2, and stored even when there is no node.
    stepProgressButtonClicked = buttonNumber - 1;
    if (!currentNode)
        return;
    // This copy keeps the node and its action list alive while the action runs, since the action
    // may replace the current node and drop its last other owner.
    const Node node = currentNode;
    const int index = buttonNumber - 1;
    if (index >= 0 && index < engine::Count(node->Actions()) && node->Actions()[index])
        node->Actions()[index]();
    // The step is taken from the node in play once the action has run, which may have moved the scenario elsewhere:
    // stepping on from the pressed node would overwrite that jump with a successor of a step no longer in play, and
    // the reload would show a node the mission has left, an obvious fault mended.
    const Node now = currentNode;
    if (!now || now->NextNodes().empty())
        return;
    // Button 2 leads to index 1. If the node has only one successor, that index is out of range
    // and the node stays in play.
    if (index >= 0 && index < engine::Count(now->NextNodes()))
        currentNode = now->NextNodes()[index];
}

void PopupInteractiveScenarioFlow::ProgressScenarioPassiveContract(int buttonNumber)
{
    stepProgressButtonClicked = buttonNumber - 1;
    if (!currentNodePassiveContract)
        return;
    const ContractNode node = currentNodePassiveContract;
    const int index = buttonNumber - 1;
    if (index >= 0 && index < engine::Count(node->Actions) && node->Actions[index])
        node->Actions[index]();
    // The step does not depend on the button: number 4 on a node with two actions runs nothing,
    // yet the contract still goes on.
    if (!node->NextNodes.empty())
        currentNodePassiveContract = node->NextNodes.front();
}

void PopupInteractiveScenarioFlow::TriggerPopupToLoadNewData()
{
    MainPopupView* view = engine::World::Find<MainPopupView>();
    _mainPopupViewInUse = view;
    if (!view)
        return;
    // The record is filled before the view sets up its buttons and next data, so that the view
    // works from the new step. This loads the active mission's node, not a passive contract's.
    LoadDataIntoPopup(*view->GetMainPopupData());
    view->SetupButtons();
    view->SetupNextDataForInteractiveScenarioPopup();
}

// The parameters are taken by value because the routine outlives the call that starts it. An empty
// action just waits.
Routine PopupInteractiveScenarioFlow::DelayAction(Action action, float seconds)
{
    co_await engine::Seconds(seconds);
    if (action)
        action();
}

void PopupInteractiveScenarioFlow::ResetStepProgress()
{
    stepProgress = 0;
    // The processor may hold the last reference to this flow.
    const Ref<PopupInteractiveScenarioFlow> self(this);
    if (auto* processor = UniqueProfessionWarlordProcessorManager::Instance())
        processor->ResetContractInUse();
}

void PopupInteractiveScenarioFlow::CloseFinishPopupAndClean()
{
    // The reset may release the last reference to this flow, so no member may be touched after it.
    // The event below is static and needs none.
    ResetStepProgress();
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
}

void PopupInteractiveScenarioFlow::Dispose()
{
    // The base has nothing to release; derived scenarios override this for what they hold.
    engine::Log("Dispose: base");
}

} // namespace TOVRENNA_FILES::Scripts
