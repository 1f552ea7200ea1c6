#include "scripts/popups/cutscene_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/minigames/intimacy/sex_mini_game.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/outlaw_acts.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/format.h>
#include <optional>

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

// The view's static controller slot, and the murder waiting for its decision. Both are the engine layer's run-wide
// state rather than static members of the view, so that a game restarted within one process holds no act of the life
// before it.
struct Handovers {
    std::optional<CutscenePopupController> _viewControllerStaticTransitionalOnly;
    Ref<InteractionOutlawMurder> murder;
};

Handovers& Handed()
{
    return engine::RunWide<Handovers>();
}

} // namespace

CutscenePopupController::CutscenePopupController()
{
    if (!QueuesDispatcher::GetCutscenePopupQueue().empty())
        Model.CutscenePopupData = QueuesDispatcher::DequeueCutscenePopupQueue();
}

void CutscenePopupController::SetupControllerAndSpawnView(bool isTwoButtonPopup) const
{
    if (!Model.CutscenePopupData)
        return;
    // The caller's flag asks for the two buttons. A mend of an obvious fault: a kind the view waits on gets them even
    // when its caller does not ask, as only the two-button template has the buttons to answer with; the robbery's
    // caller never asked, so its cutscene waited for ever on one button.
    const bool twoButtons = isTwoButtonPopup || DecisionOf(*Model.CutscenePopupData);
    CutscenePopupView::SetViewController(*this);
    UIViewService::SpawnUIView<CutscenePopupView>(twoButtons ? Model.ViewPrefabPath_TwoButton : Model.ViewPrefabPath,
                                                  true);
}

// The view takes its record out of the slot. A mend of an obvious fault: a slot that kept the last controller would
// hold its record, with the person and the act in it, for the rest of the run, and the files of that person would
// outlive the life they were in.
CutscenePopupView::CutscenePopupView()
    : _viewController(
          Handed()._viewControllerStaticTransitionalOnly.value_or(CutscenePopupController(CutscenePopupModel{}))),
      popup(_viewController.Model.CutscenePopupData)
{
    Handed()._viewControllerStaticTransitionalOnly.reset();
}

void CutscenePopupView::SetViewController(const CutscenePopupController& controller)
{
    Handed()._viewControllerStaticTransitionalOnly = controller;
}

Ref<InteractionOutlawMurder>& CutscenePopupView::InteractionOutlawMurderTemp()
{
    return Handed().murder;
}

void CutscenePopupView::Awake()
{
    BaseInitialize(0.15f);
}

// The canvas already stands at the stacking index of its spawn: the spawner gives it its sorting order as it places it
// in the window, where the engine sorts canvases (see the popup base), so the start does not set it again.
void CutscenePopupView::Start()
{
    // The title and the icon are the popup card's own; the text and the answers are the template's parts.
    titleTxt = iconImg = Root();
    const auto part = [this](std::string_view name) { return Root().Has(name) ? Find(name) : Widget(); };
    mainTxt = part("MainText");
    mainButtonOne = part("Answer0");
    mainButtonTwo = part("Answer1");
    SetupButtons();
    titleTxt.Set("title", popup->MainTitle());
    iconImg.SetImage(PopupIconPath(popup->IconImageName()));
    // An empty text keeps the template's own.
    if (!popup->MainText().empty() && mainTxt)
        mainTxt.SetText(popup->MainText());

    if (!DecisionOf(*popup)) {
        if (IsMusicReport(*popup)) {
            StartRoutine(ClosePopup(popup->HideDelay()));
        } else {
            engine::Log(fmt::format("_viewController.Model.CutscenePopupData.HideDelay: {}", popup->HideDelay()));
            StartRoutine(ShowResultPopup(popup->HideDelay()));
        }
    }
    // The engine layer: the stage draws its scene into the popup's own panel, which is handed to it with the record.
    OnInteractionExecuteCutscene.Raise(popup, CutscenePanel(Find("Stage"), CutscenePanel::Size::Tall));
}

void CutscenePopupView::OnDisable()
{
    OnCutsceneExit.Raise();
}

// The murder waits for this popup's decision only. A mend of an obvious fault: once the popup has gone, the slot lets
// the victim go too, where it would keep a person of an ended life for the rest of the run.
void CutscenePopupView::OnDestroy()
{
    if (popup && popup->InteractionCategory() == InteractionType::Outlaw_Murder)
        Handed().murder = nullptr;
}

void CutscenePopupView::SetupButtons()
{
    const Decision* decision = DecisionOf(*popup);
    if (!decision)
        return;
    // Labels only on the buttons that the template has.
    if (mainButtonOne)
        mainButtonOne.SetText(decision->labels[0]).OnTap([this] { MainBtnOneClicked(); });
    if (mainButtonTwo)
        mainButtonTwo.SetText(decision->labels[1]).OnTap([this] { MainBtnTwoClicked(); });
}

// One answer a popup. A mend of an obvious fault: a second tap in the frame before the popup goes would carry the act
// out twice.
bool CutscenePopupView::TakeAnswer()
{
    return !std::exchange(isAnswered, true);
}

void CutscenePopupView::MainBtnOneClicked()
{
    using enum InteractionType;
    switch (popup->InteractionCategory()) {
    case Outlaw_Murder: {
        // "Shoot" with no murder waiting for the decision does nothing, and the popup stays.
        const Ref<InteractionOutlawMurder> murder = InteractionOutlawMurderTemp();
        if (!murder || !TakeAnswer())
            return;
        engine::Guarded("a murder", [&] { murder->ProceedToMurder(); });
        // The shot is taken, and "Leave" would now add a change of mind to a murder already done, a second outcome
        // for one act: an obvious fault, mended by taking one answer only. The answers go with it for the two seconds
        // before the result, rather than stand there doing nothing when tapped.
        Find("Answers").SetVisible(false);
        MurderMainButtonOneClick.Raise();
        StartRoutine(ShowResultPopup(2));
        return;
    }
    case Outlaw_Robbery:
        if (!TakeAnswer())
            return;
        engine::Guarded("a robbery", [&] { InteractionOutlawService().ProceedToRob(popup->CharacterForPopup()); });
        ShowSupportingPopupWithoutDelay();
        return;
    case NPC_HaveSex: return ShowPopupHaveSexAfterButton(true);
    case Travel_Hunting: return EndHunt();
    default: return;
    }
}

void CutscenePopupView::MainBtnTwoClicked()
{
    using enum InteractionType;
    switch (popup->InteractionCategory()) {
    case NPC_HaveSex: return ShowPopupHaveSexAfterButton(false);
    case Outlaw_Murder:
    case Outlaw_Robbery:
        if (!TakeAnswer())
            return;
        engine::Guarded("giving up a crime", [&] {
            InteractionOutlawService().ExecuteInteractionOutlaw_WhenDecideNotToDoCrime(popup->CharacterForPopup());
        });
        ShowSupportingPopupWithoutDelay();
        return;
    case Travel_Hunting: return EndHunt();
    default: return;
    }
}

// Even no delay waits for the next frame: the popup's start runs to its end, and the stage has its scene, first.
Routine CutscenePopupView::ShowResultPopup(float seconds)
{
    co_await engine::Seconds(seconds);
    engine::Guarded("a cutscene's result", [&] { popup->ExecuteActionResult(); });
    ShowSupportingPopupWithoutDelay();
}

// A recording and a tour open their own reports.
Routine CutscenePopupView::ClosePopup(float seconds)
{
    co_await engine::Seconds(seconds);
    engine::Guarded("a cutscene's result", [&] { popup->ExecuteActionResult(); });
    Owner().Destroy();
}

// A hunt's popup has no closing timer, so either shot leads on to its result rather than leaving the player in front of
// a popup that never goes away.
void CutscenePopupView::EndHunt()
{
    if (TakeAnswer())
        StartRoutine(ShowResultPopup(0));
}

// The mini-game opens only for two adults; its controller holds that rule.
void CutscenePopupView::ShowPopupHaveSexAfterButton(bool isSafeSexEnabled)
{
    if (!TakeAnswer())
        return;
    Owner().Destroy();
    SexMiniGameController(isSafeSexEnabled, popup->CharacterForPopup()).SetupControllerAndSpawnView();
}

void CutscenePopupView::ShowSupportingPopupWithoutDelay()
{
    Owner().Destroy();
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
