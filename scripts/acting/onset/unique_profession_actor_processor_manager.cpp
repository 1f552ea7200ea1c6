/*
 * Runs one acting scene as a string of timed turns inside a popup. Starting a scene stores the
 * popup view, clears the old state and schedules the first turn; each turn draws a random
 * scenario, fills the popup's text and four answers, and a pressed answer comes back here to be
 * judged and to schedule the next turn. Too many mistakes end the scene from here, while a win
 * arrives through the finish event. Both ends meet in one delayed result step that changes skill
 * and role performance. All delayed work carries a generation number, so a reset or an end
 * silently cancels whatever still waits.
 */
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/skills_data.h"
#include "scripts/stage/action_studio.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Kind = ActorActionOnSetScenarioType;
constexpr const char* ActionIcon = "Icons/Interactions/icon_interaction_actor_action";

// Weighted kinds offer options that carry a number, which decides right or wrong and adds to a
// running total. The other kind offers plain texts that are compared with the main text.
bool IsWeighted(Kind kind)
{
    return kind == Kind::EmotionResponse || kind == Kind::ImprovisedReaction;
}

// Exactly these two values count as right: an option of weight 4 is a mistake although it lies
// between them.
bool IsRightWeight(int weight)
{
    return weight == 3 || weight == 5;
}

} // namespace

// The view reports the end of a scene through this event. It is the sole way a success gets in,
// since the code here passes nothing but false when it ends a scene itself.
void UniqueProfessionActorProcessorManager::OnEnable()
{
    MainPopupController::ScenarioActorOnSetFinished.Subscribe(
        WhileEnabled(), [this](bool success) { LoadAndShowFinishPopup(success); });
}

// Clears what belongs to one scene but keeps the scenario kind, the view and the stage, which the
// next turns still need. Raising the generation also cancels a result popup that is still waiting.
void UniqueProfessionActorProcessorManager::ResetData()
{
    DropPendingTurns();
    _isFinishedActing = _isSuccess = false;
    _mainText.clear();
    _choice.clear();
    for (int button = 1; button <= 4; ++button) {
        ButtonChoice(button).clear();
        ChoiceOption(button).reset();
    }
    _mistakesMade = _choiceWeight = _choicesWeightTotal = 0;
}

// A turn is dropped by moving on to the next generation, never by stopping it: the turn that drops the others may
// be one of them.
void UniqueProfessionActorProcessorManager::DropPendingTurns()
{
    ++generation;
}

// Returns a reference, so callers both read and fill the slot through it. Buttons count from 1,
// and any other number, such as 0 or 9, lands on the fourth slot, so input from outside has to be
// range-checked first.
std::string& UniqueProfessionActorProcessorManager::ButtonChoice(int button)
{
    switch (button) {
    case 1: return _buttonChoice1;
    case 2: return _buttonChoice2;
    case 3: return _buttonChoice3;
    default: return _buttonChoice4;
    }
}

std::optional<JsonModel::ActorOnSetChoiceOption>& UniqueProfessionActorProcessorManager::ChoiceOption(int button)
{
    switch (button) {
    case 1: return _choiceOption1;
    case 2: return _choiceOption2;
    case 3: return _choiceOption3;
    default: return _choiceOption4;
    }
}

// The generation is copied when the action is scheduled and compared when it comes due. Scheduled
// at generation 7, an action runs if the counter is still 7; after a reset has made it 8, it wakes
// up and does nothing.
void UniqueProfessionActorProcessorManager::DelayAction(Action action, float seconds)
{
    After(seconds, [this, action = std::move(action), due = generation] {
        if (due == generation)
            action();
    });
}

// Without a stage the scene plays on and just goes without the director's reaction.
void UniqueProfessionActorProcessorManager::React(DirectorReactionType reaction)
{
    if (ActionStudio* stage = _actionStudio.Get()) {
        stage->AnimateDirector(reaction);
        stage->SetTextAndIconForDirectorReaction(reaction);
    }
}

void UniqueProfessionActorProcessorManager::FirstTimeTriggerPopupToLoadNewData(MainPopupView& view)
{
    StartActingOnSet(view, false);
}

void UniqueProfessionActorProcessorManager::FirstTimeTriggerPopupToLoadNewDataJustText(MainPopupView& view)
{
    StartActingOnSet(view, true);
}

// Shared start of both scene forms. The view and the stage are stored before the reset, which
// leaves them alone, and the first turn is scheduled after it: scheduled earlier, it would carry
// the old generation and be dropped.
void UniqueProfessionActorProcessorManager::StartActingOnSet(MainPopupView& view, bool justText)
{
    _actionStudio = ActionStudio::Instance();
    _mainPopupViewInUse = &view;
    ResetData();
    React(DirectorReactionType::SittingAndPointing);
    DelayAction(
        [this, justText] {
            // The view is fetched again when the delay is over, because the popup may have gone in
            // the meantime.
            MainPopupView* view = _mainPopupViewInUse.Get();
            if (!view || _isFinishedActing || !LoadDataIntoPopup(view->GetMainPopupData()))
                return;
            // In the text-only form the answers are held back, so that the player has to memorise
            // the line before ShowButtons brings them up.
            if (!justText)
                view->SetupButtons();
            justText ? view->SetupNextDataForInteractiveScenarioPopupJustText()
                     : view->SetupNextDataForInteractiveScenarioPopup();
        },
        justText ? 1.f : SecondsBetweenTurns);
}

// Draws a scenario for the current kind and writes it into the popup. False tells the caller to
// leave the view alone, either because the scene was called off or because there is no popup to
// fill.
bool UniqueProfessionActorProcessorManager::LoadDataIntoPopup(const Ref<MainPopup>& popup)
{
    LoadJsonService catalogues;
    std::string question;
    std::vector<std::string> texts;
    std::vector<std::optional<JsonModel::ActorOnSetChoiceOption>> options;
    switch (_actorActionOnSetScenarioType) {
    case Kind::EmotionResponse: {
        _actorOnSetEmotionResponse = catalogues.LoadJSON_ActorOnSetEmotionResponse();
        // Scenarios without choices go before the draw, as they would give a turn that cannot be
        // answered. If none is left, the break leaves both lists empty and the check below the
        // switch ends the scene.
        std::erase_if(_actorOnSetEmotionResponse, [](const auto& scenario) { return scenario.choices.empty(); });
        if (_actorOnSetEmotionResponse.empty())
            break;
        // The pick is held as a copy, so shuffling its choices leaves the loaded catalogue in its
        // order. The catalogue is loaded anew each turn, so the same scenario can come up twice in
        // a scene.
        auto scenario = SharedRandom().Pick(_actorOnSetEmotionResponse);
        _mainText = scenario.directorAsks;
        question = "How are you going to act?";
        ListExtensions::Shuffle(scenario.choices);
        for (const auto& option : scenario.choices)
            options.emplace_back(option);
        break;
    }
    case Kind::ImprovisedReaction: {
        _actorOnSetImprovisedReaction = catalogues.LoadJSON_ActorOnSetImprovisedReaction();
        std::erase_if(_actorOnSetImprovisedReaction, [](const auto& scenario) { return scenario.choices.empty(); });
        if (_actorOnSetImprovisedReaction.empty())
            break;
        auto scenario = SharedRandom().Pick(_actorOnSetImprovisedReaction);
        _mainText = "NPC says: '" + scenario.npcSays + "'";
        question = "How are you going to react?";
        ListExtensions::Shuffle(scenario.choices);
        for (const auto& option : scenario.choices)
            options.emplace_back(option);
        break;
    }
    case Kind::RememberLines: {
        _actorOnSetRememberLines = catalogues.LoadJSON_ActorOnSetRememberLines();
        std::erase_if(_actorOnSetRememberLines, [](const auto& scenario) { return scenario.choices.empty(); });
        if (_actorOnSetRememberLines.empty())
            break;
        auto scenario = SharedRandom().Pick(_actorOnSetRememberLines);
        // The line shown is also the yardstick: IsCorrect later searches this same text for the
        // chosen answer.
        _mainText = scenario.lineToRemember;
        question = "What was the line text?";
        ListExtensions::Shuffle(scenario.choices);
        texts = scenario.choices;
        break;
    }
    }
    if (options.empty() && texts.empty()) {
        engine::Log("The scene on set has no scenarios to play: it is called off");
        CallOff();
        return false;
    }
    // The shuffled order decides the buttons: index 0 goes to button 1, index 3 to button 4, and
    // choices from the fifth on are not offered. Weighted kinds keep the whole option next to its
    // label, since judging needs the weight.
    for (size_t index = 0; index < 4; ++index) {
        const int button = static_cast<int>(index) + 1;
        if (IsWeighted(_actorActionOnSetScenarioType) && index < options.size()) {
            ChoiceOption(button) = options[index];
            ButtonChoice(button) = options[index]->text;
        } else if (!IsWeighted(_actorActionOnSetScenarioType) && index < texts.size()) {
            ButtonChoice(button) = texts[index];
        }
    }
    if (!popup)
        return false;
    popup->SetMainText(_mainText);
    popup->SetSupportQuestion(question);
    using Manager = UniqueProfessionActorProcessorManager;
    // Answers run functions without arguments, so the button number is carried by the choice of
    // method: entry 0 is button 1.
    static constexpr void (Manager::*Buttons[])() = {&Manager::ExecuteInteraction_1, &Manager::ExecuteInteraction_2,
                                                     &Manager::ExecuteInteraction_3, &Manager::ExecuteInteraction_4};
    std::vector<PopupAnswer> answers;
    // The manager is looked up when the answer is pressed instead of being captured, so an answer
    // that outlives it does nothing.
    for (int button = 0; button < 4; ++button)
        answers.push_back({.label = ButtonChoice(button + 1), .run = [action = Buttons[button]] {
                               if (auto* manager = engine::World::Find<Manager>())
                                   (manager->*action)();
                           }});
    popup->SetAnswers(std::move(answers));
    return true;
}

// Ends a scene without a result: no popup, no gain and no loss. The reset comes first, so that no
// waiting turn reaches the closing view.
void UniqueProfessionActorProcessorManager::CallOff()
{
    ResetData();
    if (MainPopupView* view = _mainPopupViewInUse.Get())
        view->CloseWindowWithActionStudio();
}

// The condition is ordered on purpose: loading comes last because it changes the scene's state and
// may call it off, and the view is tested before it is used.
void UniqueProfessionActorProcessorManager::TriggerPopupToLoadNewData()
{
    MainPopupView* view = _mainPopupViewInUse.Get();
    if (!view || _isFinishedActing || !LoadDataIntoPopup(view->GetMainPopupData()))
        return;
    view->SetupButtons();
    view->SetupNextDataForInteractiveScenarioPopup();
}

void UniqueProfessionActorProcessorManager::TriggerPopupToLoadNewDataForRememberLinesJustText()
{
    MainPopupView* view = _mainPopupViewInUse.Get();
    if (!view || _isFinishedActing || !LoadDataIntoPopup(view->GetMainPopupData()))
        return;
    view->SetupNextDataForInteractiveScenarioPopupJustText();
}

void UniqueProfessionActorProcessorManager::ShowTimerAgain()
{
    if (MainPopupView* view = _mainPopupViewInUse.Get(); view && !_isFinishedActing)
        view->ToggleSetupTimer(true, SecondsToRemember);
}

// Second half of a memory turn: the answers appear and the line disappears together, as a line
// left on screen would give the answer away.
void UniqueProfessionActorProcessorManager::ShowButtons()
{
    MainPopupView* view = _mainPopupViewInUse.Get();
    if (!view || _isFinishedActing)
        return;
    view->SetupButtons();
    view->HideMainText();
    view->SetupNextDataForInteractiveScenarioPopupJustSupportingText();
}

void UniqueProfessionActorProcessorManager::ExecuteInteraction(int button)
{
    engine::Log("Executing Interaction " + std::to_string(button));
    CheckIfChoiceIsCorrect(button);
}

bool UniqueProfessionActorProcessorManager::IsCorrect(int button) const
{
    if (button < 1 || button > 4)
        return false;
    if (IsWeighted(_actorActionOnSetScenarioType)) {
        const auto& option = ChoiceOption(button);
        return option && IsRightWeight(option->weight);
    }
    // A button that never got a line holds nothing, and nothing is found in every line: it is never the right one.
    // Counting it right made an empty button win every turn, an obvious fault mended.
    const std::string& text = ButtonChoice(button);
    return !text.empty() && engine::Contains(_mainText, text);
}

// Judges an answer, schedules the next turn and lets the director react. The mistake check stands
// last because it needs the count that this answer may just have raised.
void UniqueProfessionActorProcessorManager::CheckIfChoiceIsCorrect(int button)
{
    if (button < 1 || button > 4)
        return;
    _choice = ButtonChoice(button);
    const bool correct = IsCorrect(button);
    if (IsWeighted(_actorActionOnSetScenarioType)) {
        const auto& option = ChoiceOption(button);
        _choiceWeight = option ? option->weight : 0;
        engine::Log("Choice weight: " + std::to_string(_choiceWeight));
        _choicesWeightTotal += _choiceWeight;
    }
    // Once the scene has ended, an answer brings no further turn, reaction or mistake.
    if (_isFinishedActing)
        return;

    // The next turn is scheduled before it is known whether this answer ends the scene. If it
    // does, the end moves the generation on and the turn is dropped.
    if (IsWeighted(_actorActionOnSetScenarioType)) {
        DelayAction([this] { TriggerPopupToLoadNewData(); });
    } else {
        DelayAction([this] { ShowTimerAgain(); });
        DelayAction([this] { TriggerPopupToLoadNewDataForRememberLinesJustText(); });
    }
    MainPopupView* view = _mainPopupViewInUse.Get();
    const DirectorReactionType reaction =
        correct ? DirectorReactionType::SittingClap : DirectorReactionType::SittingDisapproval;
    if (correct) {
        if (view)
            view->IncrementStepProgress();
    } else {
        if (view)
            view->ShakeProgressBar();
        ++_mistakesMade;
    }
    if (ActionStudio* stage = _actionStudio.Get())
        stage->AnimateCharactersOnSet();
    React(reaction);
    CheckIfDirectorTiredOfYourMistakes();
}

// The view normally closes itself and reports the failure; when it is already gone, the result is
// started directly so that the scene still ends.
void UniqueProfessionActorProcessorManager::CheckIfDirectorTiredOfYourMistakes()
{
    if (_isFinishedActing || _mistakesMade < MistakesToLose)
        return;
    engine::Log("Director is tired of your mistakes");
    if (MainPopupView* view = _mainPopupViewInUse.Get())
        view->FinishScenarioActorOnSetAndCloseWindowWithDelay(false);
    else
        LoadAndShowFinishPopup(false);
}

void UniqueProfessionActorProcessorManager::LoadAndShowFinishPopup(bool success)
{
    // A scene ends once. The end comes through a class-wide event that any acting popup may raise; raised again while
    // the first end waits, it would show the result twice and pay its gains twice, an obvious fault mended.
    if (_isFinishedActing)
        return;
    _isSuccess = success;
    _isFinishedActing = true;
    // The turn that the last answer asked for would land on the closing popup.
    DropPendingTurns();
    // This must follow the drop above: scheduled before it, the result would carry the old
    // generation and be cancelled along with the turns.
    DelayAction([this] { ShowFinishPopup(); });
}

// Applies the outcome and shows it. A success raises both the acting skill and the role's
// performance; a failure lowers the performance and leaves the skill as it was.
void UniqueProfessionActorProcessorManager::ShowFinishPopup()
{
    engine::Log("FINISHED LoadAndShowFinishPopup");
    const int actingGain = SharedRandom().Next(3, 7);
    const int performanceGain = SharedRandom().Next(5, 14);
    const int performanceLoss = SharedRandom().Next(5, 9);
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    const auto& career = player->UniqueProfessionActorData();
    // Without a career or a current project the performance change is skipped and its bar starts
    // from 0, but a success still trains the skill.
    const Ref<ActingProject> project = career ? career->CurrentActingProject() : Ref<ActingProject>();
    auto& skills = *player->CharacterSkillsData();
    if (project) {
        if (_isSuccess)
            project->IncreaseProjectRolePerformance(performanceGain);
        else
            project->DecreaseProjectRolePerformance(performanceLoss);
    }
    if (_isSuccess)
        skills.IncreaseActing(actingGain);

    const std::string title = _isSuccess ? "Cut! Congrats!" : "Cut! Take two!";
    std::string text = _isSuccess ? "You’ve finished your scene on set. The director is pleased with your performance."
                                  : "You didn’t deliver on set. The director is disappointed with your performance.";
    const std::string story = _isSuccess
                                  ? "I’ve finished my scene on set. The director was pleased with my performance."
                                  : "I didn’t deliver on set. The director was disappointed with my performance.";
    // Four answers of weight 5 reach the mark exactly, while 5, 5, 5 and 3 make 18 and miss it.
    // Remembered lines add no weight, so a scene of them stays at 0.
    if (_choicesWeightTotal >= 20)
        text += " The director says you did an outstanding job.";
    // Read after the change, so the bar pairs the new value with the step that led to it.
    const double performance = project ? project->ProjectRolePerformance() : 0;
    auto popup = SupportPopup::Create(
        PopupContent{.type = PopupType::SimplePopup, .title = title, .text = text, .icon = ActionIcon},
        {{.title = "Acting",
          .value = skills.Acting(),
          .change = _isSuccess ? static_cast<double>(actingGain) : PopupBar::HiddenChange},
         {.title = "Performance",
          .value = performance,
          .change = _isSuccess ? static_cast<double>(performanceGain) : -static_cast<double>(performanceLoss)}});
    popup->SetExecutableActionConsequence([] { PopupQuestionService().LoadAndShowActorQuestionJsonPopup(); });
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    SupportingMainPopupController().SetupControllerAndSpawnView();
    // Resetting has to wait until here, because the texts and bars above depend on the success
    // flag and the weight total. The story line below is already a local copy.
    ResetData();
    MainStoryDataService().AddTextToStoryline(story, ActionIcon, true);
    // Raised last, when skill, performance and story have all been updated, so that a refresh
    // reads the final values.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
