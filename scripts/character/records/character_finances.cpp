/*
 * Raises and lowers a person's sums of money, as whole 64-bit amounts. Money and CharacterFinances
 * both go through the local Add and Subtract, so one rule for the ends of the range covers them. A
 * change to one sum leaves the others as they were: raising AssetsWorth moves neither NetWorth nor
 * AssetsWorthMoney.
 */
#include "scripts/character/records/character_finances.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(Money, "TOVRENNA_FILES.Scripts.Character.Finances.Money");
DEFINE_RECORD(CharacterFinances, "TOVRENNA_FILES.Scripts.Character.Model.CharacterFinances");

namespace {

// A fortune at the end of the range stays there instead of turning into a debt.
void Add(int64_t& total, int64_t amount)
{
    total = engine::SaturatingAdd(total, amount);
}

void Subtract(int64_t& total, int64_t amount)
{
    // The lowest int64_t has no positive counterpart and negating it would overflow, so it is
    // raised by one first. Other amounts pass unchanged: 30 is added as -30, and -30 as 30.
    Add(total, -std::max(amount, -std::numeric_limits<int64_t>::max()));
}

} // namespace

Money::Money(int64_t value, std::string currency) : Value_(value), Currency_(std::move(currency)) {}

int64_t Money::GetResource() const
{
    engine::Log(fmt::format("Resource: {}", Value_));
    return Value_;
}

void Money::AddResource(int64_t amount)
{
    // Logged before the change, so the line shows the old value: 20 added to 100 reads "100+20".
    engine::Log(fmt::format("Added Resource: {}+{}", Value_, amount));
    Add(Value_, amount);
}

void Money::RemoveResource(int64_t amount)
{
    engine::Log(fmt::format("Removed Resource: {}-{}", Value_, amount));
    Subtract(Value_, amount);
}

// Starts with a zero amount in place, so that IncreaseAssetsWorthMoney has an object to add to.
CharacterFinances::CharacterFinances() : AssetsWorthMoney_(New<Money>(0, "$")) {}

void CharacterFinances::IncreaseAssetsWorth(int64_t amount)
{
    Add(AssetsWorth_, amount);
}

void CharacterFinances::DecreaseAssetsWorth(int64_t amount)
{
    Subtract(AssetsWorth_, amount);
}

void CharacterFinances::IncreaseBankBalance(int64_t amount)
{
    Add(BankBalance_, amount);
}

void CharacterFinances::DecreaseBankBalance(int64_t amount)
{
    Subtract(BankBalance_, amount);
}

void CharacterFinances::IncreaseMonthlyOutflow(int64_t amount)
{
    Add(MonthlyOutflow_, amount);
}

void CharacterFinances::DecreaseMonthlyOutflow(int64_t amount)
{
    Subtract(MonthlyOutflow_, amount);
}

void CharacterFinances::IncreaseLiabilities(int64_t amount)
{
    Add(Liabilities_, amount);
}

void CharacterFinances::IncreaseAssetsWorthMoney(const Ref<Money>& money)
{
    // Only the number is taken over; AssetsWorthMoney_ keeps its own currency symbol.
    AssetsWorthMoney_->AddResource(money->Value());
}

} // namespace TOVRENNA_FILES::Scripts
