#pragma once

#include "scripts/popups/main_popup/answers_panel.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/name_entry_panel.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// The window of every question and life event. It is a stack of panels, each of which shows itself only when the
// record has something for it. Fights and careers play out in it step by step, with panels of their own.
class MainPopupView : public BasePopupView {
public:
    explicit MainPopupView(MainPopupController controller) : controller(std::move(controller)) {}

    const Ref<MainPopup>& GetMainPopupData() const { return controller.Model.MainPopupData; }

    // Shows the record's present texts and answers; or takes the answers away, from the record too.
    void SetContents();
    void SetupButtons();
    void CleanResetButtons();

    // The index is the answer's place in the record, from 0 to 3.
    void MainButtonClicked(int indexBtn);

    // A fight's first two answers play it out in the popup, which stays open; running away ends the scene. True
    // when the popup stays.
    bool CheckFightSetup(int indexBtn);
    void FightSceneSetup();

    void HideMainText();
    void HideAvatarHolder();

    // A titled button in place of the question, for a value that is picked elsewhere.
    void SetupButtonInput(std::string_view title, std::string_view label, Action clicked);
    std::string GetButtonInputText() const;

    // The fight's own log, in place of the texts: it opens with the scene's first line and scrolls to each new one.
    void InitializeStoryLogScrollPanel(ActivityInteractionSceneType scene);
    void AddTextToStoryLog(std::string text);
    const std::vector<std::string>& StoryLogLines() const { return storyLog; }

    // Counts the seconds down to 0, or stops counting without consequence.
    void ToggleSetupTimer(bool isNeeded, int seconds);
    bool IsCountingDown() const { return isCountingDown; }

    void CloseWindow();
    void CloseWindowWithActionStudio();
    void CloseWindowWithDelay(float seconds = 3);

private:
    void Start() override;
    void SetupLayout();
    void SetupCutscene();
    void CheerIfDeserved();
    void FollowTheFight();
    void RefreshScrollView();
    Routine ScrollToBottom();
    Routine CountDown(int seconds);
    void TimeIsUp();

    MainPopupController controller;
    AnswersPanel answers;
    NameEntryPanel nameEntry;
    std::vector<std::string> storyLog;
    engine::Task scrolling, countdown;
    bool isCountingDown = false;
};

} // namespace TOVRENNA_FILES::Scripts
