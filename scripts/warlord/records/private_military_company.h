#pragma once

#include "engine/core/date_time.h"
#include "engine/core/decimal.h"
#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/warlord/records/pmc_contracts.h"
#include "scripts/warlord/records/pmc_forces.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

class PrivateMilitaryCompany;

// An entry of a company's books.
class TransactionRecord : public engine::Record {
    RECORD(TransactionRecord, engine::Record);
    PROPERTY(engine::Decimal, Amount);
    PROPERTY(std::string, Category);
    PROPERTY(std::string, Type);
    PROPERTY(engine::DateTime, Timestamp);

public:
    TransactionRecord() = default;
    TransactionRecord(engine::Decimal amount, std::string category, std::string type, engine::DateTime timestamp);
};

// A company's account, which is apart from its owner's money and may go below zero.
class PMCFinances : public engine::Record {
    RECORD(PMCFinances, engine::Record);
    PROPERTY(int64_t, BankAccountBusiness);
    PROPERTY(int64_t, InvestmentTotal);
    PROPERTY(int64_t, PlayerYearlySalary);
    PROPERTY(engine::Decimal, TotalIncome);
    PROPERTY(engine::Decimal, ContractEarnings);
    PROPERTY(engine::Decimal, OtherIncome);
    PROPERTY(engine::Decimal, Salaries);
    PROPERTY(engine::Decimal, MaintenanceCosts);
    PROPERTY(engine::Decimal, AmmoAndSupplies);
    PROPERTY(engine::Decimal, InfrastructureCosts);
    PROPERTY(int64_t, FacilitiesValue);
    PROPERTY(int64_t, EquipmentValue);
    PROPERTY(int64_t, NetWorth);
    PROPERTY(std::vector<Ref<TransactionRecord>>, TransactionHistory);

public:
    void IncreaseBankAccountBusiness(int64_t amount) { BankAccountBusiness_ += amount; }
    void DecreaseBankAccountBusiness(int64_t amount) { BankAccountBusiness_ -= amount; }
    void IncreaseInvestmentTotal(int64_t amount) { InvestmentTotal_ += amount; }
    void IncreaseTotalIncome(engine::Decimal amount) { TotalIncome_ += amount; }
    void DecreaseTotalIncome(engine::Decimal amount) { TotalIncome_ -= amount; }

    // Pays into the account and books it. The source "Contract" has a total of its own.
    void AddIncome(int64_t amount, const std::string& source);
    void RecordTransaction(engine::Decimal amount, std::string category, std::string type);

    // The facilities, the living members' salaries, the unbroken equipment and the account.
    int64_t GetNetWorth(const Ref<PrivateMilitaryCompany>& company) const;
};

// How well a company is regarded, and how hard it can fight, each from 0 to 100.
class PMCReputation : public engine::Record {
    RECORD(PMCReputation, engine::Record);
    PROPERTY(int, ReputationValue);
    PROPERTY(int, StrengthValue);

public:
    void IncreaseReputationValue(int amount) { ReputationValue_ = std::min(ReputationValue_ + amount, 100); }
    void DecreaseReputationValue(int amount) { ReputationValue_ = std::max(ReputationValue_ - amount, 0); }
    void IncreaseStrengthValue(int amount) { StrengthValue_ = std::min(StrengthValue_ + amount, 100); }
    void DecreaseStrengthValue(int amount) { StrengthValue_ = std::max(StrengthValue_ - amount, 0); }

    std::string Rank() const { return GetPMCRank(ReputationValue_); }
    static std::string GetPMCRank(int reputation);

    // What a member, an item or a facility adds to the company's strength, and to everyone's morale when it arrives.
    static int GetStrengthChangeValue(PersonnelType role);
    static int GetStrengthChangeValue(EquipmentType type);
    static int GetStrengthChangeValue(FacilityType type);
    static int GetMoraleIncrease(PersonnelType role);
    static int GetMoraleIncrease(EquipmentType type);
    static int GetMoraleIncrease(FacilityType type);
};

NAMED_ENUM(RivalStatus, Active, Eliminated);

// A company that competes with the player's. One that is eliminated stays on the list.
class PMCRivalCompany : public engine::Record {
    RECORD(PMCRivalCompany, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, MottoSlogan);
    PROPERTY(int, YearsActive);
    PROPERTY(int, FinishedContractsNum);
    PROPERTY(std::string, LogoImagePath);
    PROPERTY(bool, IsAggressive);
    PROPERTY(bool, IsAllied);
    PROPERTY(bool, HasIntelBeenRevealed);
    PROPERTY(RivalStatus, Status);
    PROPERTY(std::string, EliminationReason);
    GUARDED_PROPERTY(Ref<PMCBase>, Base, New<PMCBase>());
    GUARDED_PROPERTY(Ref<PMCFinances>, Finances, New<PMCFinances>());
    PROPERTY(std::vector<Ref<PMCPersonnel>>, Personnel);
    PROPERTY(std::vector<Ref<PMCEquipment>>, Equipments);
    PROPERTY(std::vector<Ref<PMCMissionOrContract>>, AllAvailableMissionsAndContracts);
    PROPERTY(std::vector<Ref<PMCMissionOrContract>>, FinishedContracts);
    PROPERTY(std::vector<Ref<PMCClient>>, Clients);
    PROPERTY(std::vector<Ref<PMCCompetition>>, Competitions);
    GUARDED_PROPERTY(Ref<PMCReputation>, Reputation, New<PMCReputation>());

public:
    PMCRivalCompany() = default;
    PMCRivalCompany(std::string name, std::string motto, std::string logoPath, bool isAggressive);

    void IncrementYearsActive() { ++YearsActive_; }
    void IncreaseFinishedContractsNum(int amount) { FinishedContractsNum_ += amount; }

    // A rival's morale is the mean over all its members, living or not.
    std::vector<Ref<PMCPersonnel>> AlivePersonnel() const;
    double OverallMorale() const;
};

// The warlord's company, or one that is for sale, in which case Misc says why.
class PrivateMilitaryCompany : public engine::Record {
    RECORD(PrivateMilitaryCompany, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Name);
    PROPERTY(std::string, MottoSlogan);
    PROPERTY(std::string, LogoImagePath);
    PROPERTY(int, YearsActive);
    GUARDED_PROPERTY(Ref<PMCBase>, Base, New<PMCBase>());
    GUARDED_PROPERTY(Ref<PMCFinances>, Finances, New<PMCFinances>());
    PROPERTY(std::vector<Ref<PMCPersonnel>>, Personnel);
    PROPERTY(std::vector<Ref<PMCEquipment>>, Equipments);
    PROPERTY(std::vector<Ref<PMCEquipment>>, EquipmentsForSaleOnMarket);
    PROPERTY(std::vector<Ref<PMCMissionOrContract>>, AllAvailableMissionsAndContracts);
    PROPERTY(std::vector<Ref<PMCMissionOrContract>>, ActiveMissionsAvailable);
    PROPERTY(std::vector<Ref<PMCMissionOrContract>>, PassiveContractsAvailable);
    // A company founded or offered for sale holds both lease lists from the start; a file saved before there were
    // leases leaves them absent, and the company's details screen gives them to it.
    LIST_OR_ABSENT_PROPERTY(Ref<PMCMissionOrContract>, LeaseContractsAvailable);
    LIST_OR_ABSENT_PROPERTY(Ref<PMCMissionOrContract>, LeaseContractsInProgress);
    PROPERTY(std::vector<Ref<PMCMissionOrContract>>, FinishedContracts);
    PROPERTY(std::vector<Ref<PMCClient>>, Clients);
    PROPERTY(std::vector<Ref<PMCRivalCompany>>, RivalCompanies);
    GUARDED_PROPERTY(Ref<PMCReputation>, Reputation, New<PMCReputation>());
    PROPERTY(bool, HasWarningAboutBankruptcyShown);
    // The reason a company for sale is sold; a founded company has none, and keeps it null in the file.
    TEXT_OR_ABSENT_PROPERTY(Misc);

public:
    PrivateMilitaryCompany() = default;
    PrivateMilitaryCompany(std::string name, std::string motto, std::string logoPath, int64_t funds,
                           int64_t playerYearlySalary);

    void IncrementYearsActivePMC() { ++YearsActive_; }
    // The player's company keeps no count of finished contracts (a rival's record has one): this keeps nothing.
    void SetFinishedContractsNum(int) {}

    // The living members, their mean morale (0 without any), and the items that are not broken.
    std::vector<Ref<PMCPersonnel>> AlivePersonnel() const;
    double OverallMorale() const;
    std::vector<Ref<PMCEquipment>> OperatingEquipments() const;

    // The steps of the company's year, which the warlord's yearly step runs in order.
    void ProcessYearlyFinances();
    void ProcessPaymentOfSalaryForPlayer();
    void ProcessPersonnelYearlyChange();
    void ProcessEquipmentYearlyChange();
    void DecreaseConditionOfBaseFacilities();
    void GenerateRivalsActivity();
    void GenerateNewRivalsIfNeeded();

    // This year's offers, market and facilities to build, drawn by the services of the company given, which is this
    // company: the one being founded, bought or run. The lists are written here. The list of all offers is not emptied
    // first: offers of earlier years that were not taken stay in it, and every offer there is priced again.
    void GenerateMissionsAndContractsForYear(const Ref<PrivateMilitaryCompany>& company);
    void GenerateLeaseContractsForYear(const Ref<PrivateMilitaryCompany>& company);
    void GenerateEquipmentForSaleForYear(const Ref<PrivateMilitaryCompany>& company);
    void GenerateFacilitiesToBuildForYear(const Ref<PrivateMilitaryCompany>& company);
    // An absent list adds nothing.
    void SetAllAvailableContracts(const Ref<PrivateMilitaryCompany>& company,
                                  const std::vector<Ref<PMCMissionOrContract>>* active,
                                  const std::vector<Ref<PMCMissionOrContract>>* passive,
                                  const std::vector<Ref<PMCMissionOrContract>>* lease);
};

} // namespace TOVRENNA_FILES::Scripts
