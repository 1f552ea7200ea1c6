/*
 * Moves work and schooling on by a year and answers whether a change is due: retirement, a new way
 * of life, a promotion or a dismissal. The yearly steps take any person and change the occupation
 * record, counting years and letting performance and pressure drift. The checks judge the player
 * alone, change no record and leave the consequences to their caller. Those that draw at random
 * may answer differently when asked twice.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_popups.h"
#include "scripts/occupation/occupation_steps.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

using Chance = ProbabilityAndRandomizerService;

constexpr int RetirementAge = 66;
constexpr int ForcedRetirementAge = 76;

// Until then nobody is judged by their work, for better or worse.
constexpr int YearsOfProbation = 3;

bool HasMainOccupation(const CurrentOccupationData& occupation)
{
    return occupation.IsEducationActive() || occupation.IsFullTimeJobActive();
}

// Both the person's flag and the job's own have to be on. A person whose flag was cleared may
// still have jobs listed, and these then stand still.
std::vector<Ref<PartTimeJobData>> ActivePartTimeJobs(const CurrentOccupationData& occupation)
{
    return engine::Where(occupation.PartTimeJobs(),
                         [&](const auto& job) { return occupation.IsPartTimeJobActive() && job->IsActive(); });
}

// A coin, then a step of 0 to 5, handed to the record's own raise or drop, which keeps the bounds it keeps.
template <class Record>
void Drift(Record& record, void (Record::*raise)(double), void (Record::*drop)(double))
{
    const bool rises = Chance().GetRandom5050Chance();
    const int step = SharedRandom().Next(6);
    (record.*(rises ? raise : drop))(step);
}

// The age must be equal, not merely reached: a player who works on past 66 is not due again until
// 76.
bool IsDueToRetireAt(int age)
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    return !occupation.IsBusinessActive() && Player()->Age() == age &&
           occupation.OccupationTitle() != OccupationTitles::Pensioner;
}

// A warlord is exempt only under that exact title, and an actor only with the colon: a title
// holding "Actor:" is exempt, plain "Actor" is judged like other work.
bool AnswersToNobody(const CurrentOccupationData& occupation)
{
    const std::string& title = occupation.OccupationTitle();
    if (occupation.ProfessionType() == ProfessionType::Warlord)
        return title == "Warlord";
    return occupation.ProfessionType() == ProfessionType::Actor &&
           (engine::Contains(title, "Actor:") || engine::Contains(title, "Actress:"));
}

} // namespace

void OccupationDataService::IncreaseYearAtCurrentOccupation(const Person& character)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    if (HasMainOccupation(occupation))
        occupation.IncrementYearsActive();
    for (const auto& job : ActivePartTimeJobs(occupation))
        job->IncrementYearsActive();
}

void OccupationDataService::RandomizeCharacterOccupationProgressStatsLittleChange(const Person& character)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    if (HasMainOccupation(occupation)) {
        // The two draws are independent, so performance can rise while pressure falls. A
        // performance of 98 with a step up of 5 makes 103 and is stored as 100.
        Drift(occupation, &CurrentOccupationData::IncreasePerformance, &CurrentOccupationData::DecreasePerformance);
        Drift(occupation, &CurrentOccupationData::IncreasePressure, &CurrentOccupationData::DecreasePressure);
    }
    for (const auto& job : ActivePartTimeJobs(occupation)) {
        Drift(*job, &PartTimeJobData::IncreasePerformanceValue, &PartTimeJobData::DecreasePerformanceValue);
        Drift(*job, &PartTimeJobData::IncreasePressureValue, &PartTimeJobData::DecreasePressureValue);
    }
}

// A warlord, by profession or by title, is left out here but not at 76, where only an active
// business or being a pensioner already stands in the way.
bool OccupationDataService::CheckOccupationTimeToBecomePensioner()
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    return !occupation.IsBusinessActive() && occupation.ProfessionType() != ProfessionType::Warlord &&
           occupation.OccupationTitle() != "Warlord" && IsDueToRetireAt(RetirementAge);
}

bool OccupationDataService::CheckOccupationTimeToBeForcedToBecomePensioner()
{
    return IsDueToRetireAt(ForcedRetirementAge);
}

// A child of 5 is left out, that being the first school age; 6 is the earliest age that passes.
bool OccupationDataService::CheckOccupationTimeToBeJustRichOrJoblessOrCelebrity()
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    return !occupation.IsBusinessActive() && !occupation.IsPartTimeJobActive() && !HasMainOccupation(occupation) &&
           Player()->Age() > 5;
}

// It takes a living boss and a full-time job. The boss's goodwill can be enough from the start,
// while performance and professionalism count only from three years on; whoever is noticed still
// needs one number out of five.
bool OccupationDataService::CheckOccupationTimeToGetPromotedAtWork()
{
    const auto player = Player();
    if (!player || !player->CharacterOccupationData())
        return false;
    const CurrentOccupationData& occupation = *player->CharacterOccupationData();
    const Person boss = LivingBossOf(occupation);
    if (!boss || !occupation.IsFullTimeJobActive())
        return false;

    const double bossRelationship = boss->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
    engine::Log(fmt::format("boss relationship to main char: {}", bossRelationship));
    const auto impresses = [](double statValue) { return Chance().GetRandomChanceBoolOutOf100TargetHigh(statValue); };
    const bool isNoticed =
        impresses(bossRelationship) ||
        (occupation.YearsActive() >= YearsOfProbation &&
         (impresses(occupation.PerformanceTotalValue()) || impresses(player->CharacterStatsData()->Professionalism())));
    return isNoticed && SharedRandom().Next(5) == 2;
}

// Nothing is drawn until the job, the exemption and the probation are settled. Then the
// performance draw and a one-in-five draw must both go against the player.
bool OccupationDataService::CheckOccupationTimeToBeFiredAtWork()
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    if (!occupation.IsFullTimeJobActive() || AnswersToNobody(occupation) || occupation.YearsActive() < YearsOfProbation)
        return false;
    return Chance().GetRandomChanceBoolOutOf100TargetLow(occupation.PerformanceTotalValue()) &&
           SharedRandom().Next(5) == 1;
}

// Reported for sex at work: an adult's news only, under the game's age rule, which no minor's story may break.
void OccupationDataService::ReportToManager()
{
    if (!AgeRules::IsAdult(Player()))
        return;
    QueueUrgent({.type = PopupType::SimplePopup,
                 .theme = "Job",
                 .title = "Reported",
                 .text = "You have been reported to your manager for having sex at work.",
                 .icon = OccupationIcons::Trouble},
                {{.label = "Ok", .stats = Cheer(-5)}});
}

// Empty when no boss is alive, which callers have to test for. The dead may still be in the list
// and are passed over.
OccupationDataService::Person OccupationDataService::LivingBossOf(const CurrentOccupationData& occupation)
{
    return engine::FindFirst(occupation.FacultyOrManagementCharacters(), [](const Person& person) {
        return person->IsAlive() && person->RelationType() == RelationshipType::Boss;
    });
}

} // namespace TOVRENNA_FILES::Scripts
