/*
 * Gives people money goals, checks them against the bank balance and acts on the outcome.
 * AssignGoalPerAge adds the wants; ProcessCharactersRelationshipsGoals makes sure that a living
 * person has a record for them and passes on to ProcessChecksGoal, which takes each money want in
 * turn. CheckIfAchievedGoalMoney decides the branch: a goal just reached goes into the story, and
 * otherwise the person's discipline settles whether they look for work. The steps are logged along
 * the way.
 */
#include "scripts/character/wants/ai_npc_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/wants/wants_and_fears_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace Wants = WantsAndFearsData::Wants;

namespace {

constexpr const char* Separator = "============================";

const char* PlanOf(WantsAndFearsData::Wants::UrgencyDesireLevel urgency)
{
    using enum WantsAndFearsData::Wants::UrgencyDesireLevel;
    // UltraHigh has no case of its own and takes the default, which also means that a text is
    // returned for whatever value comes in.
    switch (urgency) {
    case None: return "do nothing";
    case Low: return "do something";
    case Medium: return "do something more";
    case High: return "do whats needed";
    default: return "do absolutely anything needed";
    }
}

} // namespace

// Needs the wants record to exist already and does nothing without it;
// ProcessCharactersRelationshipsGoals is what creates one. Each call appends another want, so
// repeated calls pile up and may draw the same amount twice.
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
    // A person seen for the first time gets an empty record, so the check that follows finds no
    // wants and has no effect yet.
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
        // Stays null when the want has no open goal. WorkToAchieveGoalMoney does not read its
        // goal, so null is fine there; AchieveGoalMoney does, but it runs only after a true
        // result, when a goal has been given out.
        Ref<Goal> goal;
        if (CheckIfAchievedGoalMoney(character, want, goal))
            AchieveGoalMoney(character, goal);
        else
            WorkToAchieveGoalMoney(character, goal);
    }
}

bool AINPCService::CheckIfAchievedGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<WantsData>& wantsData,
                                            Ref<Goal>& outWantGoalMoney)
{
    outWantGoalMoney = nullptr;
    const std::string& name = character->FirstName();
    const int64_t balance = character->CharacterFinancesData()->BankBalance();
    for (const Ref<Goal>& goal : wantsData->WantGoalMonies()) {
        engine::Log(Separator);
        engine::Log(fmt::format("{} bank account: ${}", name, balance));
        engine::Log(fmt::format("{} money want is: ${}", name, goal->ResultValue()));
        engine::Log(PlanOf(Wants::GetProcessUrgencyDesireLevel(goal->DesireLevel())));
        const auto report = [&](std::string_view result) {
            engine::Log(fmt::format("(GOAL) \nName: {} \nWant: {} \nHave: {} \nNeed: {} - {} = {} \nDesire: {} \n{}",
                                    name, goal->Name(), balance, balance, goal->ResultValue(),
                                    balance - goal->ResultValue(), goal->DesireLevel(), result));
        };
        if (goal->HasAchieved()) {
            report("Result: FINISH goal of money achieved before");
            engine::Log(Separator);
            continue;
        }
        outWantGoalMoney = goal;
        // The balance must exceed the goal: with $1,000 in the bank a goal of $1,000 is still
        // open, and $1,001 reaches it. Both branches return, so goals after the first open one
        // wait for a later check.
        if (goal->ResultValue() >= balance) {
            report("Result: FAIL goal of money not ready to be achieved");
            return false;
        }
        report("Result: SUCCESS goal of money achieved!");
        // The mark makes later checks skip this goal, so it goes into the story once, even if the
        // balance falls and rises again.
        goal->SetHasAchieved(true);
        return true;
    }
    return false;
}

void AINPCService::AchieveGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<Goal>& wantGoalMoney)
{
    MainStoryDataService().AddTextToStoryline(character->FirstName() + " successfully achieved his goal: " +
                                                  engine::FormatMoney("$", wantGoalMoney->ResultValue()) + ".",
                                              MainStoryDataService::NoIcon, true);
    // Raised after the story text is added, so that whoever listens finds it there.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// The lazy ask for money, and the disciplined find work if they have none.
void AINPCService::WorkToAchieveGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<Goal>&)
{
    const std::string& name = character->FirstName();
    engine::Log(fmt::format("{} RelationshipsList Count: {}", name, character->RelationshipsList().size()));
    const double discipline = character->CharacterStatsData()->Discipline();
    // A discipline of exactly 50 still counts as lazy; only above it does the person look for
    // work.
    if (discipline <= 50) {
        engine::Log(fmt::format("Plan: (Discipline {}%) goal Im going to ASK for money because I'm lazy.", discipline));
        return;
    }
    engine::Log(fmt::format("{}'s Plan: (Discipline {}%) goal Im going to find WORK because my discipline is good.",
                            name, discipline));
    const CurrentOccupationData& occupation = *character->CharacterOccupationData();
    if (occupation.IsFullTimeJobActive() || occupation.IsEducationActive()) {
        engine::Log(fmt::format("{}'s Result: I'm already working as: {} and my salary is: {}, but my goal still not "
                                "achieved.",
                                name, occupation.OccupationTitle(),
                                engine::FormatMoney("$", occupation.IncomeFromOccupation().ToNearestInt64())));
        return;
    }
    // The job is sought with the player's country code, not with that of the person who gets the
    // work.
    OccupationDataService().MakeCharacterOccupation_GetRandomFullTimeWork(
        character, CharacterService::GET_MainCharacterData()->CharacterCountryData()->CountryCode(), true);
    engine::Log(fmt::format("{}'s Result: I got new job as: {}, but my goal still not achieved.", name,
                            occupation.OccupationTitle()));
}

} // namespace TOVRENNA_FILES::Scripts
