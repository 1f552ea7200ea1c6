#include "scripts/character/wants/ai_npc_service.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/person.h"
#include "scripts/character/wants/wants_and_fears_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace Wants = WantsAndFearsData::Wants;

void AINPCService::AssignGoalPerAge(const Ref<TovrennaCharacter>& character)
{
    if (!character->CharacterFearsAndWantsData())
        return;
    const auto [name, amount] = SharedRandom().Pick(Wants::WantsOfMoney);
    const auto want = New<WantsData>();
    want->SetType(Wants::WantType::Money);
    want->WantGoalMonies().push_back(New<Goal>(name, amount, Wants::GenerateDesireLevel()));
    character->CharacterFearsAndWantsData()->Wants().push_back(want);
}

void AINPCService::ProcessCharactersRelationshipsGoals(const Ref<TovrennaCharacter>& character)
{
    if (!character->IsAlive())
        return;
    if (!character->CharacterFearsAndWantsData())
        character->SetCharacterFearsAndWantsData(New<FearsAndWantsData>());
    ProcessChecksGoal(character);
}

void AINPCService::ProcessChecksGoal(const Ref<TovrennaCharacter>& character)
{
    if (!character->CharacterFearsAndWantsData())
        return;
    for (const auto& want : character->CharacterFearsAndWantsData()->Wants()) {
        if (want->Type() != Wants::WantType::Money)
            continue;
        if (Ref<Goal> goal; CheckIfAchievedGoalMoney(character, want, goal))
            AchieveGoalMoney(character, goal);
        else
            WorkToAchieveGoalMoney(character);
    }
}

bool AINPCService::CheckIfAchievedGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<WantsData>& wantsData,
                                            Ref<Goal>& outWantGoalMoney)
{
    outWantGoalMoney = engine::FindFirst(wantsData->WantGoalMonies(), std::not_fn(&Goal::HasAchieved));
    if (!outWantGoalMoney || outWantGoalMoney->ResultValue() >= character->CharacterFinancesData()->BankBalance())
        return false;
    outWantGoalMoney->SetHasAchieved(true);
    return true;
}

void AINPCService::AchieveGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<Goal>& wantGoalMoney)
{
    MainStoryDataService::AddTextToStoryline(character->FirstName() + " successfully achieved his goal: " +
                                                 engine::FormatMoney("$", wantGoalMoney->ResultValue()) + ".",
                                             MainStoryDataService::NoIcon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void AINPCService::WorkToAchieveGoalMoney(const Ref<TovrennaCharacter>& character)
{
    const CurrentOccupationData& occupation = *character->CharacterOccupationData();
    if (character->CharacterStatsData()->Discipline() <= 50 || occupation.IsFullTimeJobActive() ||
        occupation.IsEducationActive())
        return;
    LifeEventService::MakeCharacter_GetFullTimeWork(character);
    CharacterService::SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
