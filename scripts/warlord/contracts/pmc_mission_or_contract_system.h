#pragma once

#include "scripts/warlord/records/pmc_contracts.h"
#include "scripts/warlord/records/pmc_forces.h"

#include <tuple>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

class PMCRivalCompany;
class PrivateMilitaryCompany;

using Requirements = std::pair<PersonnelCounts, EquipmentCounts>;
using Units = std::vector<Ref<PMCUnit>>;

// The jobs of one company: offers, requirements, settling, losses and leases. Made for the company at each use.
class PMCMissionOrContractSystem {
public:
    explicit PMCMissionOrContractSystem(Ref<PrivateMilitaryCompany> company) : company(std::move(company)) {}

    // The reads of the tables that the offers are drawn from, each done once a run, one at a time.
    static std::vector<Action> TableReads();

    // ---- Offers. The caller stores the lists and prices them (SetAllAvailableContracts).
    std::vector<Ref<PMCMissionOrContract>> GetGeneratedActiveMissions() const;
    std::vector<Ref<PMCMissionOrContract>> GetGeneratedPassiveContracts() const;
    std::vector<Ref<PMCMissionOrContract>> GetGeneratedLeaseContracts() const;

    struct ContractValues {
        int risk = 0;
        int64_t reward = 0;
        int reputation = 0;
    };
    ContractValues GenerateContractValues() const;
    int GenerateYearsDuration(int risk) const;
    // A client drawn from the clients table; empty when the table gives none.
    Ref<PMCClient> GenerateRandomClient() const;

    // Jobs aimed at one rival company, played at once and listed nowhere.
    Ref<PMCMissionOrContract> GetRivalAssetAcquisitionInteraction(const std::string& rivalUID) const;
    Ref<PMCMissionOrContract> GetRivalCaptureAndDetainInteraction(const std::string& rivalUID) const;
    Ref<PMCMissionOrContract> GetRivalBattleAttackInteraction(const std::string& rivalUID) const;

    // The price of the members and equipment that a job requires, drawn afresh, for the company that prices its
    // offers; the prices are the market's, so nothing of the company is read.
    int64_t GetValueOfUnitsRequired(const Ref<PMCMissionOrContract>& job,
                                    const Ref<PrivateMilitaryCompany>& company) const;

    // ---- Requirements.
    Requirements GenerateRequiredPersonnelOrEquipmentForActiveMission(const std::vector<std::string>& roles,
                                                                      const std::vector<std::string>& equipment,
                                                                      PMCActiveMissionType type) const;
    Requirements GenerateRequiredPersonnelOrEquipmentForPassiveContract(const std::vector<std::string>& roles,
                                                                        const std::vector<std::string>& equipment,
                                                                        int risk, PMCPassiveContractType type) const;
    Requirements GenerateRequiredPersonnelOrEquipmentForLeaseContract(int risk) const;

    // The job's own counts by role and by equipment type, not copies.
    std::pair<const PersonnelCounts&, const EquipmentCounts&>
    GetRequirementsTypesAndNumbersForMission(const PMCMissionOrContract& job) const;
    // The company's available members and working items that the job can take.
    std::pair<std::vector<Ref<PMCPersonnel>>, std::vector<Ref<PMCEquipment>>>
    GetRequirementsForMission(const Ref<PMCMissionOrContract>& job) const;
    // Whether the company has enough available units; otherwise what is missing, one line per kind.
    std::pair<bool, std::string> CheckIfPlayerHasRequiredPersonnelAndEquipment(const PersonnelCounts& personnel,
                                                                               const EquipmentCounts& equipment) const;
    // Whether the units picked match the job exactly; otherwise the first mismatch.
    std::pair<bool, std::string> CheckIfMissionOrContractRequirementsMet(const Units& units,
                                                                         const PersonnelCounts& personnel,
                                                                         const EquipmentCounts& equipment) const;
    // The texts of a job's requirement lines: "Soldier (2), Sniper (1)", or "None".
    static std::string PersonnelRequirementText(const PMCMissionOrContract& job);
    static std::string EquipmentRequirementText(const PMCMissionOrContract& job);

    // ---- Settling. A job already settled is left as it is.
    void CompleteContract(const Ref<PMCMissionOrContract>& job, const Units& units, bool isSuccess) const;
    void CalculateOutcomeForPersonnel(const Units& units, bool isSuccess) const;
    void RegisterContractToClient(const Ref<PMCMissionOrContract>& job) const;
    std::string GetTextOfWhatHappened(const Ref<PMCMissionOrContract>& job, bool isSuccess) const;

    // ---- Losses of a job, on the player's company.
    Units ExecuteConsequencesOfTheMission(const Units& units, float risk) const;
    std::pair<std::string, Units> FailedMissionOutcomeConsequences(const Units& units, float risk) const;
    void TakeSomeDamage(const Ref<PMCUnit>& unit, float risk) const;

    // ---- Leases.
    void StartLeaseContract(const Ref<PMCMissionOrContract>& job, const Units& units) const;
    void ToggleDeployedUnitsAvailability(const std::vector<Ref<PMCPersonnel>>& members,
                                         const std::vector<Ref<PMCEquipment>>& items, bool isAvailable) const;
    // Each lease in progress pays its year; one whose years are all paid queues its end.
    void ProcessYearlyLeaseContractsIncome() const;

    // ---- A fight between the player's company and a rival, told as a report.
    std::string GeneratePassiveContractOutcome(const Ref<PrivateMilitaryCompany>& company,
                                               const Ref<PMCRivalCompany>& rival) const;

private:
    Ref<PrivateMilitaryCompany> company;
};

} // namespace TOVRENNA_FILES::Scripts
