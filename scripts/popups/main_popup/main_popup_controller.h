#pragma once

#include "engine/ui/widget.h"
#include "scripts/popups/actions_processor.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/panels/cutscene_panel.h"

namespace TOVRENNA_FILES::Scripts {

struct MainPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/MainPopup";

    Ref<MainPopup> MainPopupData;
};

// Shows the main popup at the head of the queue, and does to the life what the pressed answer says.
class MainPopupController {
public:
    // Takes the head of the queue if it is a main popup.
    MainPopupController();

    // A follow-up popup at the head is shown first, and an empty queue opens nothing.
    void SetupControllerAndSpawnView() const;

    // What being displayed does, whatever the answer.
    void ExecuteHappenedAction() const;
    void SaveQKeyShown() const;

    // Puts the portrait of the person a popup is about into the view's image: a baby or a toddler is shown by the
    // picture of their first years.
    static void SetupAvatarImage(const Ref<TovrennaCharacter>& generalCharacter, engine::Widget img);

    void ProcessMainButtonClicked(int indexBtn, std::string_view textInTextField) const;

    // For an answer's callback that could not do its part: the answer writes no line and changes no stat.
    static void CallOffAnswer();

    // The result popup that belongs to an answer; empty when it has none.
    Ref<SupportPopup> FollowUpOf(int indexBtn) const;

    MainPopupModel Model;

private:
    // The answer index under which the happened actions run, which the actions processor maps to the happened
    // callback.
    int _happenedActionButtonIndex = ActionsProcessor::HappenedIndex;

public:
    // For the main screen.
    static inline Event<> OnMainSceneProgressBarStatsUpdate;
    static inline Event<> OnMainSceneCheckIfNeedToShowAnotherPopup;

    // For the 3D stage, which claims the panel if it has a scene to play in it.
    static inline Event<Ref<MainPopup>, CutscenePanel> OnMainSceneExecuteCutscene;
    static inline Event<> OnMainPopupButtonClicked;
    static inline Event<> MainPopupViewClosed;

    // For a fight inside the popup.
    static inline Event<> OnMainButtonClicked;
    static inline Event<bool> MainPopupViewTextLogActivated;

    // For the careers that are played inside the popup.
    static inline Event<Ref<MainPopup>> ExecuteLoadDataIntoPopupPassiveContract;
    static inline Event<Ref<MainPopup>> ExecuteLoadDataIntoPopupPassiveContractProgressUpdates;
    static inline Event<> MissionOrContractStarted;
    static inline Event<> MissionOrContractFinished;
    static inline Event<bool> MissionOrContractFinishedWithResult;
    static inline Event<> MissionOrContractTimerFailed;
    static inline Event<bool> ScenarioActorOnSetFinished;
    static inline Event<int, int> SportsGameSimulationFinished;

private:
    void CheckPopupTypeExecutionButtons(std::string_view textInTextField) const;
    void CreateActivityInMain(const PopupAnswerContent& answer) const;
};

// A popup's icon as a full path: a bare name lies under "Icons/QuestionIcons/".
std::string PopupIconPath(std::string_view iconImageName);

} // namespace TOVRENNA_FILES::Scripts
