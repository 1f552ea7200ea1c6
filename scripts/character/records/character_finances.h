#pragma once

#include "engine/core/decimal.h"
#include "engine/core/ordered_map.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Something of which one has an amount.
class IResource {
public:
    virtual int64_t GetResource() const = 0;
    virtual void AddResource(int64_t amount) = 0;
    virtual void RemoveResource(int64_t amount) = 0;

protected:
    ~IResource() = default;
};

// An amount in whole units, with a currency symbol. Amounts are never converted.
class Money : public engine::Record, public IResource {
    RECORD(Money, engine::Record);
    GUARDED_PROPERTY(int64_t, Value);
    GUARDED_PROPERTY(std::string, Currency);

public:
    // Features make money with a value and a currency; the empty one is only for the save store, which makes a record
    // before it fills it in from the file.
    Money() = default;
    Money(int64_t value, std::string currency);

    int64_t GetResource() const override;
    void AddResource(int64_t amount) override;
    void RemoveResource(int64_t amount) override;
};

// What each dependant, a person or a pet, adds to the monthly outflow, by IdentityString.
using DependantExpenses = engine::OrderedMap<std::string, engine::Decimal>;

// A person's money. Any amount may go below zero here: the floors belong to FinancesDataService.
class CharacterFinances : public engine::Record {
    RECORD(CharacterFinances, engine::Record);
    PROPERTY(int64_t, AssetsWorth);
    PROPERTY(int64_t, BankBalance);
    PROPERTY(int64_t, IncomeTotal); // a year, besides work
    PROPERTY(int64_t, MonthlyOutflow);
    PROPERTY(int64_t, Liabilities); // apart from mortgages
    PROPERTY(int64_t, NetWorth);
    PROPERTY(int, TaxRate); // percent
    // Counted only by its increment; the dependants' expenses are changed through the dictionary itself.
    GUARDED_PROPERTY(int, TimesBankLoanTakeCount);
    GUARDED_PROPERTY(DependantExpenses, OtherCharacterRelatedExpenses);
    GUARDED_PROPERTY(Ref<Money>, AssetsWorthMoney);

public:
    CharacterFinances();

    void IncreaseAssetsWorth(int64_t amount);
    void DecreaseAssetsWorth(int64_t amount);
    void IncreaseBankBalance(int64_t amount);
    void DecreaseBankBalance(int64_t amount);
    void IncreaseMonthlyOutflow(int64_t amount);
    void DecreaseMonthlyOutflow(int64_t amount);
    void IncreaseLiabilities(int64_t amount);
    void IncrementTimesBankLoanTakeCount() { ++TimesBankLoanTakeCount_; }
    void IncreaseAssetsWorthMoney(const Ref<Money>& money);
};

} // namespace TOVRENNA_FILES::Scripts
