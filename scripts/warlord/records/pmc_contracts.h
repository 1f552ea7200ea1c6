#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/warlord/records/warlord_types.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

class PMCClient;
class PMCUnit;
class TovrennaCharacter;

NAMED_ENUM(PMCContractStatus, Active, RequirementsNotMet, InProgress, Completed, Failed);
NAMED_ENUM(PMCContractRiskType, High, Medium, Low);
NAMED_ENUM(PMCActiveMissionType, None, HostageRescue, TankBattle, HelicopterEscape, Assassination, Sabotage, Defense,
           Escort, HelicopterExtraction, Reconnaissance, RivalBattleAttack);
NAMED_ENUM(PMCPassiveContractType, None, Escort, Negotiation, Intel, Logistics, Defense, Rescue, Sabotage, Cyber,
           Assassination, Stealth, Theft, Recovery, Interception, Battle, RivalAssetAcquisition, RivalCaptureAndDetain);
NAMED_ENUM(PMCLeaseContractType, None, Escort, Defense, Cyber, Security, BorderPatrol, Training, Battle, Intel,
           Reconnaissance);
NAMED_ENUM(PMCContractViewType, ActiveMission, PassiveContract, LeaseContract);
NAMED_ENUM(FactionType, Government, Corporation, RebelGroup, PrivateIndividual, NGO);
NAMED_ENUM(RivalryStatus, Neutral, Rival, BitterEnemies, ViciousEnemies);

// One option of a decision: its wordings, and the lines for either outcome.
class PMCDecisionChoice : public engine::Record {
    RECORD(PMCDecisionChoice, engine::Record);
    PROPERTY(std::vector<std::string>, ChoiceTexts);
    PROPERTY(std::vector<std::string>, ChoiceOutcomeSuccesses);
    PROPERTY(std::vector<std::string>, ChoiceOutcomeFailures);

public:
    PMCDecisionChoice() = default;
    PMCDecisionChoice(std::vector<std::string> choiceTexts, std::vector<std::string> choiceOutcomeSuccesses,
                      std::vector<std::string> choiceOutcomeFailures);
};

// A point at which a passive contract waits for the player to decide.
class PMCDecisionPause : public engine::Record {
    RECORD(PMCDecisionPause, engine::Record);
    PROPERTY(std::vector<std::string>, DescriptionHappenings);
    PROPERTY(std::vector<Ref<PMCDecisionChoice>>, Choices);

public:
    PMCDecisionPause() = default;
    PMCDecisionPause(std::vector<std::string> descriptionHappenings, std::vector<Ref<PMCDecisionChoice>> choices);
};

// The texts of a contract that is settled through decisions. Its lists, and a lease's below, are filled from the
// content's own lists: our records hold their lists as values, so they are copies, and since the content is read-only
// and never changes after it is read, a copy reads exactly as the content's list would. The decision pauses are the
// content's own records.
class PMCPassiveContract : public engine::Record {
    RECORD(PMCPassiveContract, engine::Record);
    PROPERTY(std::vector<std::string>, DescriptionBriefings);
    PROPERTY(std::vector<std::string>, GeneralProgressUpdates);
    PROPERTY(std::vector<Ref<PMCDecisionPause>>, DecisionPauses);
    PROPERTY(std::vector<std::string>, FinalOutcomeSuccesses);
    PROPERTY(std::vector<std::string>, FinalOutcomesFailures);

public:
    PMCPassiveContract() = default;
    PMCPassiveContract(std::vector<std::string> descriptionBriefings, std::vector<std::string> generalProgressUpdates,
                       std::vector<Ref<PMCDecisionPause>> decisionPauses,
                       std::vector<std::string> finalOutcomeSuccesses, std::vector<std::string> finalOutcomesFailures);
};

// The texts of a contract that runs for years.
class PMCLeaseContract : public engine::Record {
    RECORD(PMCLeaseContract, engine::Record);
    PROPERTY(std::vector<std::string>, DescriptionBriefings);
    PROPERTY(std::vector<std::string>, YearlyProgressUpdates);
    PROPERTY(std::vector<std::string>, FinalOutcomeSuccesses);
    PROPERTY(std::vector<std::string>, FinalOutcomesFailures);

public:
    PMCLeaseContract() = default;
    PMCLeaseContract(std::vector<std::string> descriptionBriefings, std::vector<std::string> yearlyProgressUpdates,
                     std::vector<std::string> finalOutcomeSuccesses, std::vector<std::string> finalOutcomesFailures);
};

using PersonnelCounts = engine::OrderedMap<PersonnelType, int>;
using EquipmentCounts = engine::OrderedMap<EquipmentType, int>;

// A job, offered, running or settled: a mission played in the city, a passive contract, or a lease that pays yearly.
class PMCMissionOrContract : public engine::Record {
    RECORD(PMCMissionOrContract, engine::Record);

public:
    // The vocabularies of a job, by the record's own names for them; saved by name.
    using PMCContractStatus = Scripts::PMCContractStatus;
    using PMCContractRiskType = Scripts::PMCContractRiskType;
    using PMCActiveMissionType = Scripts::PMCActiveMissionType;
    using PMCPassiveContractType = Scripts::PMCPassiveContractType;
    using PMCLeaseContractType = Scripts::PMCLeaseContractType;
    using PMCContractViewType = Scripts::PMCContractViewType;

private:
    // Written by its constructor and its own writers below; the units sent, the status and the reward are the only
    // ones that others set.
    GUARDED_PROPERTY(std::string, UID, engine::NewGuid());
    GUARDED_PROPERTY(std::string, Name);
    GUARDED_PROPERTY(std::string, Description);
    GUARDED_PROPERTY(std::string, ImagePath);
    GUARDED_PROPERTY(PMCContractViewType, ContractViewType);
    GUARDED_PROPERTY(PMCActiveMissionType, ActiveMissionType);
    GUARDED_PROPERTY(PMCPassiveContractType, PassiveContractType);
    GUARDED_PROPERTY(PMCLeaseContractType, LeaseContractType);
    PROPERTY(int64_t, RewardValue);
    GUARDED_PROPERTY(int, YearsDurationTotal);
    GUARDED_PROPERTY(int, CurrentYearDuration);
    GUARDED_PROPERTY(int, ReputationValue);
    GUARDED_PROPERTY(int, TrustValue);
    GUARDED_PROPERTY(float, RiskLevel);
    PROPERTY(PMCContractStatus, Status);
    GUARDED_PROPERTY(Ref<PMCClient>, Client);
    GUARDED_PROPERTY(Ref<PMCPassiveContract>, PassiveContract);
    GUARDED_PROPERTY(Ref<PMCLeaseContract>, LeaseContract);

    // The units sent stay absent, and are saved as null, until the job is started or settled: an offer has sent
    // nobody. An absent list reads as empty; HasDeployedUnits() tells the two apart.
public:
    template <class = void>
    void SetDeployedUnits(std::vector<Ref<PMCUnit>> units)
    {
        DeployedUnits_ = std::move(units);
        ::engine::NoteChange(this);
    }
    const std::vector<Ref<PMCUnit>>& DeployedUnits() const
    {
        static const std::vector<Ref<PMCUnit>> none;
        return DeployedUnits_ ? *DeployedUnits_ : none;
    }
    bool HasDeployedUnits() const { return DeployedUnits_.has_value(); }

private:
    template <class Owner>
    static void DescribeProperty(::engine::RecordType& described, ::engine::Slot<__COUNTER__ - FirstSlot>)
    {
        described.Add<true>("DeployedUnits",
                            static_cast<decltype(Owner::DeployedUnits_) engine::Record::*>(&Owner::DeployedUnits_));
    }
    std::optional<std::vector<Ref<PMCUnit>>> DeployedUnits_;

    GUARDED_PROPERTY(PersonnelCounts, RequiredPersonnel);
    GUARDED_PROPERTY(EquipmentCounts, RequiredEquipment);

public:
    PMCMissionOrContract() = default;
    PMCMissionOrContract(std::string name, PMCActiveMissionType activeMissionType,
                         PMCPassiveContractType passiveContractType, PMCLeaseContractType leaseContractType,
                         PMCContractViewType contractViewType, std::string imagePath, std::string description,
                         int64_t rewardValue, int reputationValue, float riskLevel, Ref<PMCClient> client,
                         PersonnelCounts requiredPersonnel, EquipmentCounts requiredEquipment,
                         Ref<PMCPassiveContract> passiveContract, Ref<PMCLeaseContract> leaseContract,
                         int yearsDurationTotal);

    void IncreaseCurrentYearDuration() { ++CurrentYearDuration_; }

    // Risk runs from 0 to 100.
    bool IsHighRisk() const { return RiskLevel_ > 75; }
    PMCContractRiskType GetRiskLevel() const;
};

// Something that moved a rivalry's score. A grievance is negative.
class ClientRivalryEvent : public engine::Record {
    RECORD(ClientRivalryEvent, engine::Record);
    PROPERTY(engine::DateTime, Timestamp);
    PROPERTY(std::string, Description);
    PROPERTY(int, Impact);

public:
    ClientRivalryEvent() = default;
    ClientRivalryEvent(engine::DateTime timestamp, std::string description, int impact);
};

// One client's rivalry with another. The lower the score, the worse it is.
class PMCCompetition : public engine::Record {
    RECORD(PMCCompetition, engine::Record);
    PROPERTY(Ref<PMCClient>, OtherClient);
    PROPERTY(int, RivalryScore);
    GUARDED_PROPERTY(RivalryStatus, Status);
    GUARDED_PROPERTY(std::vector<Ref<ClientRivalryEvent>>, Events);

public:
    PMCCompetition() = default;
    PMCCompetition(Ref<PMCClient> otherClient, int rivalryScore);

    void AddEvent(const Ref<ClientRivalryEvent>& event);
    void UpdateStatus();
};

// A party that hires the company.
class PMCClient : public engine::Record {
    RECORD(PMCClient, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, ImagePath);
    PROPERTY(FactionType, Faction);
    GUARDED_PROPERTY(float, TrustLevel, 10);
    PROPERTY(bool, IsAvailable, true);
    PROPERTY(Ref<TovrennaCharacter>, Character);
    PROPERTY(std::vector<Ref<PMCCompetition>>, Competitions);
    PROPERTY(std::vector<Ref<PMCMissionOrContract>>, Contracts);

public:
    PMCClient() = default;
    PMCClient(std::string name, std::string description, std::string imagePath, FactionType faction);

    // A stand-in that carries only an identity: a rival company's, in an operation against it.
    explicit PMCClient(std::string uid) : UID_(std::move(uid)) {}

    // A contract is listed once.
    void AddContract(const Ref<PMCMissionOrContract>& contract);

    // Trust stays within 0 to 100.
    void IncreaseTrustLevel(float amount);
    void DecreaseTrustLevel(float amount) { IncreaseTrustLevel(-amount); }

    // Opens the rivalry, at a score of 50, if there is none yet.
    void RecordRivalryEvent(const Ref<PMCClient>& other, std::string description, int impact);
};

} // namespace TOVRENNA_FILES::Scripts
