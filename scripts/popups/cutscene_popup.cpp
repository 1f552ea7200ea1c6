#include "scripts/popups/cutscene_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Decision {
    InteractionType kind;
    const char* labels[2];
};

constexpr Decision Decisions[] = {
    {InteractionType::Outlaw_Robbery, {"Give me money", "Leave"}},
    {InteractionType::Outlaw_Murder, {"Shoot", "Leave"}},
    {InteractionType::Travel_Hunting, {"Shoot Left", "Shoot Right"}},
    {InteractionType::NPC_HaveSex, {"Do it safely", "Just do it"}},
};

const Decision* DecisionOf(const CutscenePopup& popup)
{
    const auto found = std::ranges::find(Decisions, popup.InteractionCategory(), &Decision::kind);
    return found == std::end(Decisions) ? nullptr : found;
}

bool IsMusicReport(const CutscenePopup& popup)
{
    return engine::IsOneOf(popup.InteractionCategory(), {InteractionType::UniqueProfession_Musician_RecordingStudio,
                                                         InteractionType::UniqueProfession_Musician_Tour});
}

} // namespace

CutscenePopupController::CutscenePopupController()
{
    if (!QueuesDispatcher::GetCutscenePopupQueue().empty())
        Model.CutscenePopupData = QueuesDispatcher::DequeueCutscenePopupQueue();
}

void CutscenePopupController::SetupControllerAndSpawnView() const
{
    if (!Model.CutscenePopupData)
        return;
    // The template follows the interaction's kind rather than a flag of the caller: the view waits for an answer
    // exactly for these kinds, and only the two-button template has the buttons to give one. A robbery shown on the
    // one-button template would wait for ever; it now gets its two buttons.
    const bool isTwoButtonPopup = DecisionOf(*Model.CutscenePopupData);
    UIViewService::SpawnUIView<CutscenePopupView>(
        isTwoButtonPopup ? Model.ViewPrefabPath_TwoButton : Model.ViewPrefabPath, true, *this);
}

void CutscenePopupView::Start()
{
    BaseInitialize(0.15f);
    if (const Decision* decision = DecisionOf(*popup)) {
        for (const int index : {0, 1})
            Find("Answer" + std::to_string(index)).SetText(decision->labels[index]).OnTap([this, index] {
                MainButtonClicked(index);
            });
    } else {
        if (!IsMusicReport(*popup))
            engine::Log(fmt::format("_viewController.Model.CutscenePopupData.HideDelay: {}", popup->HideDelay()));
        StartRoutine(ShowResultPopup(popup->HideDelay()));
    }

    Root().Set("title", popup->MainTitle()).SetImage(PopupIconPath(popup->IconImageName()));
    // The templates' body text is empty, so an empty text is hidden rather than kept, and takes no room.
    Find("MainText").SetText(popup->MainText()).SetVisible(!popup->MainText().empty());
    OnInteractionExecuteCutscene.Raise(popup, CutscenePanel(Find("Stage"), CutscenePanel::Size::Tall));
}

void CutscenePopupView::OnDisable()
{
    OnCutsceneExit.Raise();
}

// Both buttons come here (MainBtnOneClicked, MainBtnTwoClicked). What an answer does is the callback that the
// interaction gave the record, so the murder waiting for the decision and the mini-game's choice of protection are held
// by those callbacks (InteractionOutlawMurderTemp, ShowPopupHaveSexAfterButton), not by the view.
void CutscenePopupView::MainButtonClicked(int index)
{
    const InteractionType kind = popup->InteractionCategory();
    // "Shoot" with no murder waiting for the decision does nothing, and the popup stays.
    if (kind == InteractionType::Outlaw_Murder && index == 0 && !popup->HasAnswer(0))
        return;
    if (std::exchange(isAnswered, true))
        return;
    engine::Guarded("a cutscene's answer", [&] { popup->ExecuteAnswer(index); });

    if (kind == InteractionType::Outlaw_Murder && index == 0) {
        Find("Answers").SetVisible(false);
        MurderMainButtonOneClick.Raise();
        StartRoutine(ShowResultPopup(2));
    } else if (kind == InteractionType::Travel_Hunting) {
        // A hunt's popup has no closing timer, so either shot leads on to its result rather than leaving the player
        // in front of a popup that never goes away.
        StartRoutine(ShowResultPopup(0));
    } else {
        Finish(kind != InteractionType::NPC_HaveSex);
    }
}

// Runs the record's result (its ExecutableActionResult), then closes; a cutscene without a follow-up only closes, as
// ClosePopup would.
Routine CutscenePopupView::ShowResultPopup(float seconds)
{
    if (seconds > 0)
        co_await engine::Seconds(seconds);
    engine::Guarded("a cutscene's result", [&] { popup->ExecuteActionResult(); });

    // A recording and a tour open their own reports.
    Finish(!IsMusicReport(*popup));
}

// Closes, and opens the follow-up at once (ShowSupportingPopupWithoutDelay).
void CutscenePopupView::Finish(bool isFollowedUp)
{
    Owner().Destroy();
    if (isFollowedUp)
        SupportingMainPopupController().SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
