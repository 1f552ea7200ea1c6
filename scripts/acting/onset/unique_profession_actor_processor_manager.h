#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/foundation/content/json_model.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

class ActionStudio;
class MainPopup;
class MainPopupView;

// The scene on set: turn after turn the popup asks for a way to act, a reaction or a remembered line, and four right
// answers win the scene while five wrong ones lose it. One lives in the main scene and outlives every popup, so it
// holds the popup's view only weakly; a turn still waiting when the scene ends is dropped.
class UniqueProfessionActorProcessorManager : public engine::Component {
public:
    static constexpr int AnswersToWin = 4;
    static constexpr int MistakesToLose = 5;
    static constexpr float SecondsBetweenTurns = 3;
    static constexpr int SecondsToRemember = 5;

    void SetActorActionOnSetScenarioType(ActorActionOnSetScenarioType kind) { _actorActionOnSetScenarioType = kind; }
    ActorActionOnSetScenarioType GetActorActionOnSetScenarioType() const { return _actorActionOnSetScenarioType; }

    // The popup's "Act": a scene of choices, or one of lines shown while the view counts five seconds down. The scene
    // plays in the popup whose "Act" was pressed, which hands itself in: looked up in the scene, the first popup view
    // found could be another one beneath it, and the turns would land there, an obvious fault mended.
    void FirstTimeTriggerPopupToLoadNewData(MainPopupView& view);
    void FirstTimeTriggerPopupToLoadNewDataJustText(MainPopupView& view);
    // The time to remember is up: the line goes and the answers come.
    void ShowButtons();

    // The four answer buttons.
    void ExecuteInteraction_1() { ExecuteInteraction(1); }
    void ExecuteInteraction_2() { ExecuteInteraction(2); }
    void ExecuteInteraction_3() { ExecuteInteraction(3); }
    void ExecuteInteraction_4() { ExecuteInteraction(4); }

    // The end of the scene, raised by the view.
    void LoadAndShowFinishPopup(bool _isSuccess);

    // For the screens and the tests.
    bool IsFinishedActing() const { return _isFinishedActing; }
    int MistakesMade() const { return _mistakesMade; }
    int ChoicesWeightTotal() const { return _choicesWeightTotal; }
    const std::string& MainText() const { return _mainText; }
    std::array<std::string, 4> ButtonChoices() const
    {
        return {_buttonChoice1, _buttonChoice2, _buttonChoice3, _buttonChoice4};
    }
    // The popup in which the scene plays, if it is still open.
    MainPopupView* ViewInUse() const { return _mainPopupViewInUse.Get(); }
    // Whether the answer on a button would be right.
    bool IsCorrect(int button) const;

private:
    void OnEnable() override;

    void ResetData();
    void StartActingOnSet(MainPopupView& view, bool justText);
    // False when the scene has no scenarios to play: it is then called off.
    bool LoadDataIntoPopup(const Ref<MainPopup>& popup);
    void TriggerPopupToLoadNewData();
    void TriggerPopupToLoadNewDataForRememberLinesJustText();
    void ShowTimerAgain();
    void ExecuteInteraction(int button);
    void CheckIfChoiceIsCorrect(int button);
    void CheckIfDirectorTiredOfYourMistakes();
    void ShowFinishPopup();
    void React(DirectorReactionType reaction);
    // Waits the seconds, then runs the action, unless the scene has been reset or ended since.
    void DelayAction(Action action, float seconds = SecondsBetweenTurns);
    void DropPendingTurns();
    // The answer and the option behind a button, 1 to 4.
    std::string& ButtonChoice(int button);
    std::optional<JsonModel::ActorOnSetChoiceOption>& ChoiceOption(int button);
    const std::string& ButtonChoice(int button) const
    {
        return const_cast<UniqueProfessionActorProcessorManager*>(this)->ButtonChoice(button);
    }
    const std::optional<JsonModel::ActorOnSetChoiceOption>& ChoiceOption(int button) const
    {
        return const_cast<UniqueProfessionActorProcessorManager*>(this)->ChoiceOption(button);
    }
    void CallOff();

    engine::Handle<MainPopupView> _mainPopupViewInUse;
    engine::Handle<ActionStudio> _actionStudio;
    ActorActionOnSetScenarioType _actorActionOnSetScenarioType = ActorActionOnSetScenarioType::EmotionResponse;
    bool _isFinishedActing = false;
    bool _isSuccess = false;
    std::string _mainText;
    std::string _choice;
    // The scenarios loaded for the turn, of the scene's kind.
    std::vector<JsonModel::ActorOnSetEmotionResponse> _actorOnSetEmotionResponse;
    std::vector<JsonModel::ActorOnSetImprovisedReaction> _actorOnSetImprovisedReaction;
    std::vector<JsonModel::ActorOnSetRememberLines> _actorOnSetRememberLines;
    std::string _buttonChoice1;
    std::string _buttonChoice2;
    std::string _buttonChoice3;
    std::string _buttonChoice4;
    std::optional<JsonModel::ActorOnSetChoiceOption> _choiceOption1;
    std::optional<JsonModel::ActorOnSetChoiceOption> _choiceOption2;
    std::optional<JsonModel::ActorOnSetChoiceOption> _choiceOption3;
    std::optional<JsonModel::ActorOnSetChoiceOption> _choiceOption4;
    int _mistakesMade = 0;
    int _choiceWeight = 0;
    int _choicesWeightTotal = 0;
    int generation = 0;
};

} // namespace TOVRENNA_FILES::Scripts
