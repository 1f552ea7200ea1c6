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

bool IsWeighted(Kind kind)
{
    return kind == Kind::EmotionResponse || kind == Kind::ImprovisedReaction;
}

bool IsRightWeight(int weight)
{
    return weight == 3 || weight == 5;
}

} // namespace

void UniqueProfessionActorProcessorManager::OnEnable()
{
    MainPopupController::ScenarioActorOnSetFinished.Subscribe(
        WhileEnabled(), [this](bool success) { LoadAndShowFinishPopup(success); });
}

void UniqueProfessionActorProcessorManager::ResetData()
{
    DropPendingTurns();
    isFinishedActing = isSuccess = false;
    mainText.clear();
    choice.clear();
    for (std::string& text : buttonChoices)
        text.clear();
    choiceOptions = {};
    mistakesMade = choiceWeight = choicesWeightTotal = 0;
}

// A turn is dropped by moving on to the next generation, never by stopping it: the turn that drops the others may
// be one of them.
void UniqueProfessionActorProcessorManager::DropPendingTurns()
{
    ++generation;
}

void UniqueProfessionActorProcessorManager::DelayAction(Action action, float seconds)
{
    After(seconds, [this, action = std::move(action), due = generation] {
        if (due == generation)
            action();
    });
}

void UniqueProfessionActorProcessorManager::React(DirectorReactionType reaction)
{
    if (ActionStudio* stage = actionStudio.Get()) {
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

void UniqueProfessionActorProcessorManager::StartActingOnSet(MainPopupView& view, bool justText)
{
    actionStudio = ActionStudio::Instance();
    mainPopupViewInUse = &view;
    ResetData();
    React(DirectorReactionType::SittingAndPointing);
    DelayAction(
        [this, justText] {
            MainPopupView* view = mainPopupViewInUse.Get();
            if (!view || isFinishedActing || !LoadDataIntoPopup(view->GetMainPopupData()))
                return;
            if (!justText)
                view->SetupButtons();
            justText ? view->SetupNextDataForInteractiveScenarioPopupJustText()
                     : view->SetupNextDataForInteractiveScenarioPopup();
        },
        justText ? 1.f : SecondsBetweenTurns);
}

bool UniqueProfessionActorProcessorManager::LoadDataIntoPopup(const Ref<MainPopup>& popup)
{
    std::string question;
    std::vector<std::string> texts;
    std::vector<std::optional<JsonModel::ActorOnSetChoiceOption>> options;
    switch (scenarioType) {
    case Kind::EmotionResponse: {
        auto scenarios = LoadJsonService::LoadJSON_ActorOnSetEmotionResponse();
        std::erase_if(scenarios, [](const auto& scenario) { return scenario.choices.empty(); });
        if (scenarios.empty())
            break;
        auto scenario = SharedRandom().Pick(scenarios);
        mainText = scenario.directorAsks;
        question = "How are you going to act?";
        ListExtensions::Shuffle(scenario.choices);
        for (const auto& option : scenario.choices)
            options.emplace_back(option);
        break;
    }
    case Kind::ImprovisedReaction: {
        auto scenarios = LoadJsonService::LoadJSON_ActorOnSetImprovisedReaction();
        std::erase_if(scenarios, [](const auto& scenario) { return scenario.choices.empty(); });
        if (scenarios.empty())
            break;
        auto scenario = SharedRandom().Pick(scenarios);
        mainText = "NPC says: '" + scenario.npcSays + "'";
        question = "How are you going to react?";
        ListExtensions::Shuffle(scenario.choices);
        for (const auto& option : scenario.choices)
            options.emplace_back(option);
        break;
    }
    case Kind::RememberLines: {
        auto scenarios = LoadJsonService::LoadJSON_ActorOnSetRememberLines();
        std::erase_if(scenarios, [](const auto& scenario) { return scenario.choices.empty(); });
        if (scenarios.empty())
            break;
        auto scenario = SharedRandom().Pick(scenarios);
        mainText = scenario.lineToRemember;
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
    for (size_t index = 0; index < 4; ++index) {
        if (IsWeighted(scenarioType) && index < options.size()) {
            choiceOptions[index] = options[index];
            buttonChoices[index] = options[index]->text;
        } else if (!IsWeighted(scenarioType) && index < texts.size()) {
            buttonChoices[index] = texts[index];
        }
    }
    if (!popup)
        return false;
    popup->SetMainText(mainText);
    popup->SetSupportQuestion(question);
    using Manager = UniqueProfessionActorProcessorManager;
    static constexpr void (Manager::*Buttons[])() = {&Manager::ExecuteInteraction_1, &Manager::ExecuteInteraction_2,
                                                     &Manager::ExecuteInteraction_3, &Manager::ExecuteInteraction_4};
    std::vector<PopupAnswer> answers;
    for (int button = 0; button < 4; ++button)
        answers.push_back({.label = buttonChoices[button], .run = [action = Buttons[button]] {
                               if (auto* manager = engine::World::Find<Manager>())
                                   (manager->*action)();
                           }});
    popup->SetAnswers(std::move(answers));
    return true;
}

void UniqueProfessionActorProcessorManager::CallOff()
{
    ResetData();
    if (MainPopupView* view = mainPopupViewInUse.Get())
        view->CloseWindowWithActionStudio();
}

void UniqueProfessionActorProcessorManager::TriggerPopupToLoadNewData()
{
    MainPopupView* view = mainPopupViewInUse.Get();
    if (!view || isFinishedActing || !LoadDataIntoPopup(view->GetMainPopupData()))
        return;
    view->SetupButtons();
    view->SetupNextDataForInteractiveScenarioPopup();
}

void UniqueProfessionActorProcessorManager::TriggerPopupToLoadNewDataForRememberLinesJustText()
{
    MainPopupView* view = mainPopupViewInUse.Get();
    if (!view || isFinishedActing || !LoadDataIntoPopup(view->GetMainPopupData()))
        return;
    view->SetupNextDataForInteractiveScenarioPopupJustText();
}

void UniqueProfessionActorProcessorManager::ShowTimerAgain()
{
    if (MainPopupView* view = mainPopupViewInUse.Get(); view && !isFinishedActing)
        view->ToggleSetupTimer(true, SecondsToRemember);
}

void UniqueProfessionActorProcessorManager::ShowButtons()
{
    MainPopupView* view = mainPopupViewInUse.Get();
    if (!view || isFinishedActing)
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
    if (IsWeighted(scenarioType)) {
        const auto& option = choiceOptions[button - 1];
        return option && IsRightWeight(option->weight);
    }
    // A button that never got a line holds nothing, and nothing is found in every line: it is never the right one.
    // Counting it right made an empty button win every turn, an obvious fault mended.
    const std::string& text = buttonChoices[button - 1];
    return !text.empty() && engine::Contains(mainText, text);
}

void UniqueProfessionActorProcessorManager::CheckIfChoiceIsCorrect(int button)
{
    if (button < 1 || button > 4)
        return;
    choice = buttonChoices[button - 1];
    const bool correct = IsCorrect(button);
    if (IsWeighted(scenarioType)) {
        const auto& option = choiceOptions[button - 1];
        choiceWeight = option ? option->weight : 0;
        engine::Log("Choice weight: " + std::to_string(choiceWeight));
        choicesWeightTotal += choiceWeight;
    }
    if (isFinishedActing)
        return;

    if (IsWeighted(scenarioType)) {
        DelayAction([this] { TriggerPopupToLoadNewData(); });
    } else {
        DelayAction([this] { ShowTimerAgain(); });
        DelayAction([this] { TriggerPopupToLoadNewDataForRememberLinesJustText(); });
    }
    MainPopupView* view = mainPopupViewInUse.Get();
    const DirectorReactionType reaction =
        correct ? DirectorReactionType::SittingClap : DirectorReactionType::SittingDisapproval;
    if (correct) {
        if (view)
            view->IncrementStepProgress();
    } else {
        if (view)
            view->ShakeProgressBar();
        ++mistakesMade;
    }
    if (ActionStudio* stage = actionStudio.Get())
        stage->AnimateCharactersOnSet();
    React(reaction);
    CheckIfDirectorTiredOfYourMistakes();
}

void UniqueProfessionActorProcessorManager::CheckIfDirectorTiredOfYourMistakes()
{
    if (isFinishedActing || mistakesMade < MistakesToLose)
        return;
    engine::Log("Director is tired of your mistakes");
    if (MainPopupView* view = mainPopupViewInUse.Get())
        view->FinishScenarioActorOnSetAndCloseWindowWithDelay(false);
    else
        LoadAndShowFinishPopup(false);
}

void UniqueProfessionActorProcessorManager::LoadAndShowFinishPopup(bool success)
{
    // A scene ends once. The end comes through a class-wide event that any acting popup may raise; raised again while
    // the first end waits, it would show the result twice and pay its gains twice, an obvious fault mended.
    if (isFinishedActing)
        return;
    isSuccess = success;
    isFinishedActing = true;
    // The turn that the last answer asked for would land on the closing popup.
    DropPendingTurns();
    DelayAction([this] { ShowFinishPopup(); });
}

void UniqueProfessionActorProcessorManager::ShowFinishPopup()
{
    engine::Log("FINISHED LoadAndShowFinishPopup");
    const int actingGain = SharedRandom().Next(3, 7);
    const int performanceGain = SharedRandom().Next(5, 14);
    const int performanceLoss = SharedRandom().Next(5, 9);
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    const auto& career = player->UniqueProfessionActorData();
    const Ref<ActingProject> project = career ? career->CurrentActingProject() : Ref<ActingProject>();
    auto& skills = *player->CharacterSkillsData();
    if (project) {
        if (isSuccess)
            project->IncreaseProjectRolePerformance(performanceGain);
        else
            project->DecreaseProjectRolePerformance(performanceLoss);
    }
    if (isSuccess)
        skills.IncreaseActing(actingGain);

    const std::string title = isSuccess ? "Cut! Congrats!" : "Cut! Take two!";
    std::string text = isSuccess ? "You’ve finished your scene on set. The director is pleased with your performance."
                                 : "You didn’t deliver on set. The director is disappointed with your performance.";
    const std::string story = isSuccess ? "I’ve finished my scene on set. The director was pleased with my performance."
                                        : "I didn’t deliver on set. The director was disappointed with my performance.";
    if (choicesWeightTotal >= 20)
        text += " The director says you did an outstanding job.";
    const double performance = project ? project->ProjectRolePerformance() : 0;
    auto popup = SupportPopup::Create(
        PopupContent{.type = PopupType::SimplePopup, .title = title, .text = text, .icon = ActionIcon},
        {{.title = "Acting",
          .value = skills.Acting(),
          .change = isSuccess ? static_cast<double>(actingGain) : PopupBar::HiddenChange},
         {.title = "Performance",
          .value = performance,
          .change = isSuccess ? static_cast<double>(performanceGain) : -static_cast<double>(performanceLoss)}});
    popup->SetExecutableActionConsequence([] { PopupQuestionService::LoadAndShowActorQuestionJsonPopup(); });
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    SupportingMainPopupController().SetupControllerAndSpawnView();
    ResetData();
    MainStoryDataService::AddTextToStoryline(story, ActionIcon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
