#pragma once

#include "engine/core/decimal.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/occupation_types.h"

namespace TOVRENNA_FILES::Scripts {

class BusinessData;
class CharacterFinances;
class PetCharacter;
class PMCFinances;
class TovrennaCharacter;

// The service through which money moves. Saving saves the current life, whoever's money changed.
class FinancesDataService {
public:
    // Adding and removing never fail, and may leave a debt. Only adding brings the net worth up to date.
    void AddMoneyToCharacter(const Ref<TovrennaCharacter>& person, int64_t amount, bool isSaved);
    void RemoveMoneyFromCharacter(const Ref<TovrennaCharacter>& person, int64_t amount, bool isSaved);
    void AddMoneyToCurrentBusiness(int64_t amount, bool isSaved);

    // A payment that the account cannot cover changes nothing, tells the player so and gives false.
    bool TakeMoneyFromCharacter(const Ref<TovrennaCharacter>& person, int64_t amount, bool isSaved);
    bool TakeMoneyFromBusiness(const Ref<BusinessData>& business, int64_t amount, bool isSaved);
    bool TakeMoneyFromPMC(const Ref<PMCFinances>& company, int64_t amount, bool isSaved);
    void ShowNoMoneyPopupMain(std::string text = "You don't have enough money to make this purchase.");

    // Running costs and assets never fall below zero. None of these touches the net worth.
    void AddMonthlyOutflowToCharacter(const Ref<TovrennaCharacter>& person, engine::Decimal amount, bool isSaved);
    void RemoveMonthlyOutflowFromCharacter(const Ref<TovrennaCharacter>& person, engine::Decimal amount, bool isSaved);
    void AddAssetWorthToCharacter(const Ref<TovrennaCharacter>& person, int64_t amount, bool isSaved);
    void RemoveAssetWorthFromCharacter(const Ref<TovrennaCharacter>& person, engine::Decimal amount, bool isSaved);

    // The player stops paying for a dependant.
    void RemoveCharacterRelatedExpensesFromMainCharacter(const Ref<TovrennaCharacter>& person);
    void RemovePetCharacterRelatedExpensesFromMainCharacter(const Ref<PetCharacter>& pet);

    // The totals, with what houses bring in and cost. Income is by the year and before tax.
    void UpdateNetWorthOfCharacter(const Ref<TovrennaCharacter>& person, bool isSaved);
    int64_t GetTotalLiabilities(const Ref<TovrennaCharacter>& person);
    engine::Decimal GetTotalIncome(const Ref<TovrennaCharacter>& person);
    engine::Decimal GetTotalMonthlyExpenses(const Ref<TovrennaCharacter>& person);
    engine::Decimal GetTotalMortgageRemainingValue(const Ref<TovrennaCharacter>& person);

    // A year of wages and costs, and for the player of rent and mortgages. Saves nothing.
    void ProcessYearlyFinances(const Ref<TovrennaCharacter>& person);

    // What is left after tax of an owner's salary or, when there is none, of all that the person earns.
    int64_t ProcessYearlyTaxAndReturnFinalIncome(const Ref<TovrennaCharacter>& person, int64_t businessSalary);

    // Sets the person's tax rate for a new salary.
    void CalculateTaxPerIncome(WorkType workType, const Ref<TovrennaCharacter>& person, engine::Decimal yearlySalary);

    Ref<CharacterFinances> GenerateRandomFinancesPerAge(int age);

    // Shares money out among the player's living parents and siblings, and the player too when well enough liked.
    struct Bequest {
        int share;
        int heirs;
        std::string names;
    };
    Bequest InheritMoney(int money, double relationshipValue);
    int CalculateChildMaintenance(engine::Decimal yearlyIncome);

    // "$1,500", in the player's currency.
    std::string GetLocalisedFormatFor(int64_t amount);

    // Both change the player's finances and save.
    void UpdateLiabilities(int amount);
    void UpdateFinanceData(const Ref<CharacterFinances>& finances);
};

} // namespace TOVRENNA_FILES::Scripts
