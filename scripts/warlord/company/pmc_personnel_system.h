#pragma once

#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/records/pmc_forces.h"

namespace TOVRENNA_FILES::Scripts {

class PMCMissionOrContract;
class PrivateMilitaryCompany;

// The members of one company: their making, pay, loyalty, losses and care. Made for the company at each use.
class PMCPersonnelSystem {
public:
    static constexpr int HealingCostPerUnit = 100;
    static constexpr int BoostMoraleCostPerUnit = 100;
    static constexpr int BoostSkillCostPerUnit = 100;

    explicit PMCPersonnelSystem(Ref<PrivateMilitaryCompany> company) : company(std::move(company)) {}

    // A new member's skill, morale, salary and story for the role.
    PersonnelStats GeneratePersonnelStats(PersonnelType role) const;
    // Adults of working roles, 20 to 39, each a person of the player's city. The company is not changed.
    std::vector<Ref<PMCPersonnel>> GenerateRandomPersonnelCharacters(int count, bool needsAvatars) const;
    std::string GetRankByLevel(int level) const;

    // "Ann Lee (Heavy Gunner), Bo Ray (Sniper)".
    std::string NamesList(const std::vector<Ref<PMCPersonnel>>& members) const;

    void IncreaseMoraleForPersonnelAfterEvent(int amount) const;
    void DecreaseMoraleForPersonnelAfterEvent(int amount) const;

    // True, with a popup, when a member of low morale refuses to go.
    bool CheckIfAssignedPersonnelHasLowMoraleAndRejectsOrders(const std::vector<Ref<PMCPersonnel>>& members) const;

    // The year: salaries, members who leave for a rival, and retirement at 65.
    void ProcessPaymentOfSalariesForPersonnel() const;
    void CheckIfPersonnelNotLoyalAndGonnaLeave() const;
    void CheckIfNeedToRetire(const Ref<PMCPersonnel>& member) const;

    // A member dies and stays on the list with the role Dead. Nothing happens for an identity that no member has.
    void KillPersonnelCharacter(const std::string& identity, const std::string& reason) const;
    void RemovePersonnelCharacter(const Ref<PMCPersonnel>& member, bool isSaved) const;
    float GetTotalHealthOfAllPersonnel(const std::vector<Ref<TovrennaCharacter>>& people) const;

    // One member's care, paid for by the caller.
    void HealPersonnelCharacter(const Ref<PMCPersonnel>& member, int amount) const;
    void TrainPersonnelCharacter(const Ref<PMCPersonnel>& member, int amount) const;
    void BoostMoralePersonnelCharacter(const Ref<PMCPersonnel>& member, int amount) const;
    std::string GetTrainingResultText(PersonnelType role) const;
    std::string GetBoostMoraleText(PersonnelType role) const;

    // Group care: the caller pays the summary's total first, then every member that the summary listed is treated,
    // none skipped for want of money that has already been paid.
    // Group training adds 3 to 5 points to each.
    PMCGroupSummary GenerateGroupHealingSummary() const;
    PMCGroupSummary GenerateGroupMoraleBoostSummary() const;
    PMCGroupSummary GenerateGroupTrainingSummary() const;
    void HealAllPersonnel() const;
    void BoostMoraleAllPersonnel() const;
    void TrainAllPersonnel() const;

private:
    enum class VoidReason { Unpaid, Disloyal };
    void VoidLeaseContractsOf(const std::vector<Ref<PMCPersonnel>>& lost, VoidReason reason) const;

    Ref<PrivateMilitaryCompany> company;
};

} // namespace TOVRENNA_FILES::Scripts
