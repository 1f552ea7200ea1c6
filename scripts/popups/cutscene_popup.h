#pragma once

#include "scripts/popups/model/popups.h"
#include "scripts/popups/panels/cutscene_panel.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct CutscenePopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/CutscenePopup";
    static constexpr const char* ViewPrefabPath_TwoButton = "Prefabs/UI/UIPopupPrefabs/ActionCutsceneTwoButtonPopup";

    Ref<CutscenePopup> CutscenePopupData;
};

// Shows the head of the cutscene queue.
class CutscenePopupController {
public:
    CutscenePopupController();
    // A controller of the record given, which leaves the queue as it is.
    explicit CutscenePopupController(CutscenePopupModel model) : Model(std::move(model)) {}

    // Spawns the two-button template when the caller asks for it, or when the cutscene is of a kind that waits for an
    // answer. An empty queue opens nothing.
    void SetupControllerAndSpawnView(bool isTwoButtonPopup = false) const;

    CutscenePopupModel Model;
};

class InteractionOutlawMurder;

// The caption of an interaction that is playing out. Most end by themselves and are followed by their result; a
// robbery, a murder, a hunt and having sex wait for one of two answers.
class CutscenePopupView : public BasePopupView {
public:
    // Shows the record of the controller last handed over with SetViewController.
    CutscenePopupView();

    // The controller hand-over slot, written just before the view is spawned.
    static void SetViewController(const CutscenePopupController& controller);

    // For the 3D stage, which claims the panel if it has a scene to play in it.
    static inline Event<Ref<CutscenePopup>, CutscenePanel> OnInteractionExecuteCutscene;
    static inline Event<> OnCutsceneExit;
    static inline Event<> MurderMainButtonOneClick;

    // The murder waiting for "Shoot" or "Leave": the murder's choice of victim sets it before its cutscene opens.
    static Ref<InteractionOutlawMurder>& InteractionOutlawMurderTemp();

    // The two answers, by the kind of the interaction: a murder or a robbery is carried out or given up, and having
    // sex opens its mini-game with or without protection.
    void MainBtnOneClicked();
    void MainBtnTwoClicked();

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetupButtons();
    // Runs the record's result and closes; ShowResultPopup then opens the follow-up popup, ClosePopup nothing more.
    Routine ShowResultPopup(float seconds);
    Routine ClosePopup(float seconds);
    void ShowPopupHaveSexAfterButton(bool isSafeSexEnabled);
    void ShowSupportingPopupWithoutDelay();
    void EndHunt();
    bool TakeAnswer();

    // This view's controller, taken from the hand-over slot as the view is made; the record is its model's.
    CutscenePopupController _viewController;
    const Ref<CutscenePopup>& popup;
    // The parts of the template, found once at the start; the buttons are in the two-button template only.
    Widget titleTxt, iconImg, mainTxt, mainButtonOne, mainButtonTwo;
    bool isAnswered = false;
};

} // namespace TOVRENNA_FILES::Scripts
