/*
 * Builds the records of clients, their contracts and their rivalries, and holds the rules that
 * change them. A rivalry event enters through the client, which finds or opens the matching
 * rivalry; that rivalry then stores the event, moves its score and works out its status again.
 * Trust and contract risk stand apart from this path: trust is a clamped running value, and the
 * risk band is worked out from the stored number on each request.
 */
#include "scripts/warlord/records/pmc_contracts.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(PMCDecisionChoice, "JsonModel+WarlordPassiveContract+Choice");
DEFINE_RECORD(PMCDecisionPause, "JsonModel+WarlordPassiveContract+DecisionPause");
DEFINE_RECORD(PMCPassiveContract, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCPassiveContract");
DEFINE_RECORD(PMCLeaseContract, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCLeaseContract");
DEFINE_RECORD(PMCMissionOrContract, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCMissionOrContract");
DEFINE_RECORD(ClientRivalryEvent, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.ClientRivalryEvent");
DEFINE_RECORD(PMCCompetition, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCCompetition");
DEFINE_RECORD(PMCClient, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCClient");

// The three lists share one type, so a call that swaps successes and failures still compiles; keep
// the order.
PMCDecisionChoice::PMCDecisionChoice(std::vector<std::string> choiceTexts,
                                     std::vector<std::string> choiceOutcomeSuccesses,
                                     std::vector<std::string> choiceOutcomeFailures)
    : ChoiceTexts_(std::move(choiceTexts)), ChoiceOutcomeSuccesses_(std::move(choiceOutcomeSuccesses)),
      ChoiceOutcomeFailures_(std::move(choiceOutcomeFailures))
{}

// Moving the list hands over references, not copies of the choices, so a later change to a choice
// shows wherever that same record is held.
PMCDecisionPause::PMCDecisionPause(std::vector<std::string> descriptionHappenings,
                                   std::vector<Ref<PMCDecisionChoice>> choices)
    : DescriptionHappenings_(std::move(descriptionHappenings)), Choices_(std::move(choices))
{}

PMCPassiveContract::PMCPassiveContract(std::vector<std::string> descriptionBriefings,
                                       std::vector<std::string> generalProgressUpdates,
                                       std::vector<Ref<PMCDecisionPause>> decisionPauses,
                                       std::vector<std::string> finalOutcomeSuccesses,
                                       std::vector<std::string> finalOutcomesFailures)
    : DescriptionBriefings_(std::move(descriptionBriefings)),
      GeneralProgressUpdates_(std::move(generalProgressUpdates)), DecisionPauses_(std::move(decisionPauses)),
      FinalOutcomeSuccesses_(std::move(finalOutcomeSuccesses)), FinalOutcomesFailures_(std::move(finalOutcomesFailures))
{}

PMCLeaseContract::PMCLeaseContract(std::vector<std::string> descriptionBriefings,
                                   std::vector<std::string> yearlyProgressUpdates,
                                   std::vector<std::string> finalOutcomeSuccesses,
                                   std::vector<std::string> finalOutcomesFailures)
    : DescriptionBriefings_(std::move(descriptionBriefings)), YearlyProgressUpdates_(std::move(yearlyProgressUpdates)),
      FinalOutcomeSuccesses_(std::move(finalOutcomeSuccesses)), FinalOutcomesFailures_(std::move(finalOutcomesFailures))
{}

// The image path comes before the description here, while a client takes them the other way round;
// both are strings, so a swap compiles unnoticed. The status, trust value, current year and
// deployed units are not passed in and keep their initial values, so HasDeployedUnits() is false
// on a new job.
PMCMissionOrContract::PMCMissionOrContract(std::string name, PMCActiveMissionType activeMissionType,
                                           PMCPassiveContractType passiveContractType,
                                           PMCLeaseContractType leaseContractType, PMCContractViewType contractViewType,
                                           std::string imagePath, std::string description, int64_t rewardValue,
                                           int reputationValue, float riskLevel, Ref<PMCClient> client,
                                           PersonnelCounts requiredPersonnel, EquipmentCounts requiredEquipment,
                                           Ref<PMCPassiveContract> passiveContract, Ref<PMCLeaseContract> leaseContract,
                                           int yearsDurationTotal)
    : Name_(std::move(name)), Description_(std::move(description)), ImagePath_(std::move(imagePath)),
      ContractViewType_(contractViewType), ActiveMissionType_(activeMissionType),
      PassiveContractType_(passiveContractType), LeaseContractType_(leaseContractType), RewardValue_(rewardValue),
      YearsDurationTotal_(yearsDurationTotal), ReputationValue_(reputationValue), RiskLevel_(riskLevel),
      Client_(std::move(client)), PassiveContract_(std::move(passiveContract)),
      LeaseContract_(std::move(leaseContract)), RequiredPersonnel_(requiredPersonnel),
      RequiredEquipment_(requiredEquipment)
{}

ClientRivalryEvent::ClientRivalryEvent(engine::DateTime timestamp, std::string description, int impact)
    : Timestamp_(timestamp), Description_(std::move(description)), Impact_(impact)
{}

// The score given here does not set the status; that waits for AddEvent or UpdateStatus.
PMCCompetition::PMCCompetition(Ref<PMCClient> otherClient, int rivalryScore)
    : OtherClient_(std::move(otherClient)), RivalryScore_(rivalryScore)
{}

// A new client starts with a trust of 10, is available, and has no contracts or rivalries yet.
PMCClient::PMCClient(std::string name, std::string description, std::string imagePath, FactionType faction)
    : Name_(std::move(name)), Description_(std::move(description)), ImagePath_(std::move(imagePath)), Faction_(faction)
{}

// Both limits belong to the lower band: 30 is Low, 30.5 and 60 are Medium, 61 is High. IsHighRisk
// has its own limit of 75, so a risk of 70 is High here while IsHighRisk answers false.
PMCContractRiskType PMCMissionOrContract::GetRiskLevel() const
{
    if (RiskLevel_ <= 30)
        return PMCContractRiskType::Low;
    return RiskLevel_ <= 60 ? PMCContractRiskType::Medium : PMCContractRiskType::High;
}

void PMCClient::IncreaseTrustLevel(float amount)
{
    // A negative amount lowers trust, which is how DecreaseTrustLevel works. What passes a limit
    // is lost: 10 less 25 gives 0, and adding 5 then gives 5, not -10.
    TrustLevel_ = std::clamp(TrustLevel_ + amount, 0.f, 100.f);
    engine::Log(fmt::format("Trust level with '{}' updated to {}.", Name_, TrustLevel_));
}

// The event must not be null, since its impact is read at once. The score moves before the status
// is worked out, or the status would lag one event behind. The score itself has no limits and may
// fall below 0.
void PMCCompetition::AddEvent(const Ref<ClientRivalryEvent>& event)
{
    Events_.push_back(event);
    RivalryScore_ += event->Impact();
    UpdateStatus();
}

void PMCCompetition::UpdateStatus()
{
    // The tests run from the worst band upward, each relying on the ones before it, so their order
    // matters. A score of 29 is ViciousEnemies, 30 BitterEnemies, 40 Rival and 60 Neutral.
    if (RivalryScore_ < 30)
        Status_ = RivalryStatus::ViciousEnemies;
    else if (RivalryScore_ < 40)
        Status_ = RivalryStatus::BitterEnemies;
    else if (RivalryScore_ < 60)
        Status_ = RivalryStatus::Rival;
    else
        Status_ = RivalryStatus::Neutral;
}

void PMCClient::AddContract(const Ref<PMCMissionOrContract>& contract)
{
    // Adding a contract already listed leaves the list and its order as they were.
    if (!engine::Has(Contracts_, contract))
        Contracts_.push_back(contract);
}

// Only this client's list is touched; the other client's view of the rivalry needs a call of its
// own.
void PMCClient::RecordRivalryEvent(const Ref<PMCClient>& other, std::string description, int impact)
{
    auto rivalry = engine::FindFirst(Competitions_, [&](const auto& known) { return known->OtherClient() == other; });
    // The new rivalry joins the list before the event is added, so later events between the two
    // find it and build on its score. A first impact of -15 takes 50 to 35, which is
    // BitterEnemies; a second of -10 gives 25, ViciousEnemies.
    if (!rivalry)
        rivalry = Competitions_.emplace_back(New<PMCCompetition>(other, 50));
    rivalry->AddEvent(New<ClientRivalryEvent>(engine::Clock::Now(), std::move(description), impact));
}

} // namespace TOVRENNA_FILES::Scripts
