#include "scripts/popups/life_events/fight_scenario.h"

#include "engine/core/log.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

// A pupil is challenged by a classmate of the drawn gender; when the class has none alive, nobody challenges
// them that year rather than a stranger walking into the school.
Person ChooseOpponent()
{
    const GenderType gender = SharedRandom().Next(2) == 0 ? GenderType::Male : GenderType::Female;
    return HasClass() ? AnyOf(Classmates(gender)) : RelationshipService::CreateStranger(gender);
}

void ReduceRelationship(const Person& opponent)
{
    opponent->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(SharedRandom().Next(20, 35));
    opponent->CharacterStatsData()->DecreaseHappiness(SharedRandom().Next(5, 11));
    Player()->CharacterStatsData()->DecreaseHappiness(SharedRandom().Next(5, 11));
    CharacterService::SaveMainCharacterDataToFile();
}

// A top fighter is never knocked out.
void Fight(const Person& opponent, bool isTopFighter)
{
    Player()->CharacterStatsData()->IncreaseCourage(SharedRandom().Next(1, 5));
    ReduceRelationship(opponent);
    if (FightManager* fight = FightManager::Active())
        fight->AttackNPC(isTopFighter);
}

// The stage's fight manager follows the popup's fight from the moment it is shown, and its end clears the stage.
void SetTheStage(const Person& opponent)
{
    ActionStudio* studio = ActionStudio::Instance();
    if (!studio)
        return;
    studio->ToggleActivateFightManagerScript(true);
    studio->GetFightManagerObj().Get<FightManager>()->ShowFightScene(opponent);
}

void ExecuteInteractionPositive(const Person& opponent)
{
    Fight(opponent, false);
}

void ExecuteInteractionFightAndWin(const Person& opponent)
{
    Fight(opponent, true);
}

void ExecuteInteractionRunAway()
{
    Player()->CharacterStatsData()->DecreaseCourage(SharedRandom().Next(1, 5));
    CharacterService::SaveMainCharacterDataToFile();
}

} // namespace

void FightScenario::ShowPopupDataFight(const Person& chosenCharacterFromOutside)
{
    const Person opponent = chosenCharacterFromOutside ? chosenCharacterFromOutside : ChooseOpponent();
    if (!opponent)
        return;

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
                   .stats = {1, 0, 0, 2},
                   .run = [opponent] { ExecuteInteractionPositive(opponent); }},
                  {.label = "Fight & Win",
                   .consequence = About(opponent, "I had a fight with {fullName} and I showed my Top Fighter skills."),
                   .stats = {1, 0, 1, 0},
                   .run = [opponent] { ExecuteInteractionFightAndWin(opponent); }},
                  {.label = "Run away",
                   .consequence = About(opponent, "I didn't want to fight with {fullName}."),
                   .stats = {-1, 0, -1, 0},
                   .run = ExecuteInteractionRunAway}});

    const CharacterStatsData& stats = *opponent->CharacterStatsData();
    popup->SetProgressBars(
        {{opponent->IsMale() ? "His Health" : "Her Health", stats.Health()}, {"Athleticism", stats.Athleticism()}});
    popup->SetExecutableActionHappened([opponent] { SetTheStage(opponent); });
    engine::Log("CREATED: " + opponent->FirstName());
}

void ArgumentScenario::ShowPopupDataArgument()
{
    const Person classmate = AnyOf(Classmates(OtherGender(Player()->Gender())));
    if (!classmate)
        return;
    Announce({.type = PopupType::FirstKiss,
              .scene = ActivityInteractionSceneType::FirstKiss,
              .theme = "Classmate\n" + classmate->FullName(),
              .title = "Disagreement",
              .text = About(classmate, "You have an argument with a {boy} from your class named {fullName}."),
              .question = WhatDoYouDo,
              .character = classmate},
             ArgueOrNot(classmate, "Insist", "Back away"))
        ->SetProgressBars(LooksAndIntellect(classmate));
}

} // namespace TOVRENNA_FILES::Scripts
