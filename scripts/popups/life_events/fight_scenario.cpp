#include "scripts/popups/life_events/fight_scenario.h"

#include "engine/core/log.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/popups/life_events/school_romance.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

// A pupil is challenged by a classmate of the drawn gender; when the class has none alive, nobody challenges them
// that year rather than a stranger walking into the school.
Person ChooseOpponent()
{
    const GenderType gender = SharedRandom().Next(2) == 0 ? GenderType::Male : GenderType::Female;
    return HasClass() ? AnyOf(Classmates(gender)) : RelationshipService().CreateStranger(gender);
}

// The stage is set as the popup opens rather than when it is queued: the stage shows one scene at a time, and a
// challenge queued behind other popups of the year would have its fight cleared by the scenes they set first, leaving
// "Fight" with nobody to fight. The fight's end clears the stage.
void SetTheStage(const Person& opponent)
{
    ActionStudio* studio = ActionStudio::Instance();
    if (studio)
        studio->ToggleActivateFightManagerScript(true);
    // The running scene's fight manager is the stage's own where there is a stage, found there even while the stage
    // waits to be shown; each step is skipped alone when its object is missing.
    FightManager* fight = studio ? studio->GetFightManagerObj().Get<FightManager>() : FightManager::Active();
    if (fight)
        fight->ShowFightScene(opponent);
}

} // namespace

FightScenario::FightScenario() : _characterToUse(New<TovrennaCharacter>()) {}

void FightScenario::ReduceRelationship() const
{
    _characterToUse->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(SharedRandom().Next(20, 35));
    _characterToUse->CharacterStatsData()->DecreaseHappiness(SharedRandom().Next(5, 11));
    Player()->CharacterStatsData()->DecreaseHappiness(SharedRandom().Next(5, 11));
    CharacterService().SaveMainCharacterDataToFile();
}

void FightScenario::Fight(bool isTopFighter) const
{
    Player()->CharacterStatsData()->IncreaseCourage(SharedRandom().Next(1, 5));
    ReduceRelationship();
    if (FightManager* fight = FightManager::Active())
        fight->AttackNPC(isTopFighter);
}

void FightScenario::ExecuteInteractionPositive() const
{
    Fight(false);
}

void FightScenario::ExecuteInteractionFightAndWin() const
{
    Fight(true);
}

void FightScenario::ExecuteInteractionRunAway()
{
    Player()->CharacterStatsData()->DecreaseCourage(SharedRandom().Next(1, 5));
    CharacterService().SaveMainCharacterDataToFile();
}

std::string FightScenario::ProcessReadyTextWithRelationshipTypeAndName(RelationshipType type,
                                                                       const Ref<TovrennaCharacter>& character,
                                                                       std::string_view text)
{
    return FirstKissScenario::ProcessReadyTextWithRelationshipTypeAndName(type, character, text);
}

void FightScenario::ShowPopupDataFight(const Person& chosenCharacterFromOutside)
{
    const Person opponent = chosenCharacterFromOutside ? chosenCharacterFromOutside : ChooseOpponent();
    if (!opponent)
        return;
    _characterToUse = opponent;

    const std::string taunt = PopupText(SharedRandom().Pick(InteractionDataTexts::FightChallengeTexts), opponent);
    const char* your = opponent->RelationType() == RelationshipType::Stranger ? "" : "your ";
    const Ref<MainPopup> popup =
        Announce({.type = PopupType::Fight,
                  .scene = ActivityInteractionSceneType::Fight,
                  .theme = opponent->FullName(),
                  .title = "Fight",
                  .text = fmt::format("You are being challenged to fight with {}{}.\n\n{}", your,
                                      About(opponent, "{relation}, {fullName}"), taunt),
                  .question = WhatDoYouDo,
                  .icon = "Icons/QuestionIcons/180-punch",
                  .scenario = StageScenarios::InteractionFight,
                  .character = opponent},
                 {{.label = "Fight",
                   .consequence = About(opponent, "I had a fight with {fullName}."),
                   .stats = {1, 0, 0, 2, 2},
                   .run = [self = *this] { self.ExecuteInteractionPositive(); }},
                  {.label = "Fight & Win",
                   .consequence = About(opponent, "I had a fight with {fullName} and I showed my Top Fighter skills."),
                   .stats = {1, 0, 1, 0, 0},
                   .run = [self = *this] { self.ExecuteInteractionFightAndWin(); }},
                  {.label = "Run away",
                   .consequence = About(opponent, "I didn't want to fight with {fullName}."),
                   .stats = {-1, 0, -1, 0, 0},
                   .run = ExecuteInteractionRunAway}});

    const CharacterStatsData& stats = *opponent->CharacterStatsData();
    popup->SetProgressBars(
        {{opponent->IsMale() ? "His Health" : "Her Health", stats.Health()}, {"Athleticism", stats.Athleticism()}});
    popup->SetExecutableActionHappened([opponent] { SetTheStage(opponent); });
    engine::Log("CREATED: " + opponent->FirstName());
}

ArgumentScenario::ArgumentScenario() : _characterToUse(New<TovrennaCharacter>()) {}

void ArgumentScenario::ShowPopupDataArgument()
{
    const Person classmate = AnyOf(Classmates(OtherGender(Player()->Gender())));
    if (!classmate)
        return;
    _characterToUse = classmate;
    std::vector<PopupAnswer> answers = ArgueOrNot(classmate, "Insist", "Back away");
    answers.front().run = [self = *this] { self.ExecuteInteractionPositive(); };
    Announce({.type = PopupType::FirstKiss,
              .scene = ActivityInteractionSceneType::FirstKiss,
              .theme = "Classmate\n" + classmate->FullName(),
              .title = "Disagreement",
              .text = About(classmate, "You have an argument with a {boy} from your class named {fullName}."),
              .question = WhatDoYouDo,
              .character = classmate},
             std::move(answers))
        ->SetProgressBars(LooksAndIntellect(classmate));
}

} // namespace TOVRENNA_FILES::Scripts
