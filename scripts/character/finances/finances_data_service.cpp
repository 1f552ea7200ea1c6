/*
 * Moves money in and out of the accounts of people and businesses, and works out income, tax,
 * debts and net worth. Most changes touch one figure in a person's CharacterFinances and then,
 * when the caller asks, request a save of the life in play. The Take methods check the balance
 * first, and show a popup and return false when it falls short; the Remove methods deduct without
 * asking. ProcessYearlyFinances runs a person's year: taxed income, twelve months of outflow, the
 * player's houses, then net worth. Its tax uses the rate kept in the finances, which
 * CalculateTaxPerIncome sets beforehand.
 */
#include "scripts/character/finances/finances_data_service.h"

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/popups/model/popups.h"
#include "scripts/property/house/house_service.h"
#include "scripts/relationships/kin.h"
#include "scripts/warlord/records/private_military_company.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Decimal;
using Person = Ref<TovrennaCharacter>;

// Part-time wages and child maintenance both count a year as this many weeks.
// CalculateChildMaintenance divides by it and later multiplies by it, so the two steps there must
// use the same number.
constexpr int PaidWeeksAYear = 48;
constexpr const char* NoMoneyIcon = "Icons/Other/icon_nomoney";
// Every refusal here reads "You don't have enough money ...": "You have not enough money" was a slip in the shown
// lines, and every other refusal for money in the game reads so.
constexpr const char* BusinessIsShort = "You don't have enough money in your business bank account.";

// The rate holds for the whole salary, from just above the bracket before it up to its own limit. A salary with a
// fraction between two limits (50,000.5) takes the rate of the bracket above: dropping it to the lowest rate of 10, as
// a test of whole bounds alone would, taxed a higher salary at half the rate of a lower one, or less.
struct TaxBracket {
    // The highest salary in the bracket, itself included: a British salary of exactly 12,500 still
    // takes 10.
    int64_t limit;
    // Whole percent. ProcessYearlyTaxAndReturnFinalIncome turns it into hundredths, so 20 becomes
    // 0.20.
    int rate;
    int partTimeRate;
};

// Marks the last row of each table. CalculateTaxPerIncome stops at this value, so a table that
// lacked it could be read past its end.
constexpr int64_t NoLimit = std::numeric_limits<int64_t>::max();
// Limits must rise from row to row in both tables, since the search takes the first row that can
// hold the salary.
constexpr TaxBracket BritishBrackets[] = {{12'500, 10, 10}, {50'000, 20, 20}, {150'000, 40, 40}, {NoLimit, 45, 45}};
constexpr TaxBracket OtherBrackets[] = {{9'700, 10, 10},   {39'475, 12, 12},  {84'200, 22, 15}, {160'725, 24, 20},
                                        {204'100, 32, 25}, {510'300, 35, 35}, {NoLimit, 37, 37}};

// What a new person may have from an age on. Each amount is drawn below its bound; a bound of 0 is a plain 0 that
// takes no draw, so that the draws after a new person are those of the ranges alone.
struct Means {
    int age;
    // The debt is 0 or negative, and is the lower end of the draw for the bank balance. The bound
    // for worth serves two separate draws, assets and net worth.
    int deepestDebt, bank, worth, income, outflow, liabilities;
};

// Oldest first, because the first row whose age has been reached is taken: at 27 that is the row
// for 25, with a bank balance drawn from -10,000 up to 100,000. In rising order everyone aged 1 or
// more would get the last row's small sums.
constexpr Means MeansByAge[] = {
    {30, -100'000, 1'000'000, 1000, 1000, 1000, 1000},
    {25, -10'000, 100'000, 1000, 1000, 1000, 1000},
    {21, -5'000, 50'000, 1000, 1000, 1000, 1000},
    {18, -1'000, 5'000, 1000, 1000, 500, 0},
    {15, 0, 1000, 1000, 0, 500, 0},
    {10, 0, 500, 500, 0, 0, 0},
    {5, 0, 100, 100, 0, 0, 0},
    {1, 0, 10, 10, 0, 0, 0},
};

// What is saved is the life in play, whoever's money changed. The service only notes that a save
// is due, so several calls close together still lead to one write. Callers with more changes to
// come pass false and leave the save to a later step.
void SaveIf(bool isSaved)
{
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void Tell(std::string title, std::string text, std::string icon = "")
{
    SupportPopup::Create(PopupType::SimplePopup, std::move(icon), std::move(title), std::move(text))->Show();
}

// Only the main screen can show a main popup.
void TellOfShortfall(std::string textElsewhere)
{
    // The main popup is called with its default text, so textElsewhere is shown only in other
    // scenes.
    if (engine::Contains(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene))
        FinancesDataService().ShowNoMoneyPopupMain();
    else
        Tell("Not enough money", std::move(textElsewhere), NoMoneyIcon);
}

// Counts only the houses held in the one given way, and gives 0 for a person without property
// data. The amount comes through a plain function pointer, so the lambdas passed in cannot capture
// anything.
int64_t SumOverHouses(const Person& person, PropertyOwnerType heldAs, int64_t (*amountOf)(const HouseData&))
{
    int64_t sum = 0;
    if (const auto& property = person->CharacterPropertyData())
        for (const auto& house : property->HousesDataList())
            if (house->PropertyOwner() == heldAs)
                sum += amountOf(*house);
    return sum;
}

// Pay per hour times weekly hours times the paid weeks: 15 an hour for 20 hours a week makes 15 *
// 20 * 48 = 14,400.
Decimal YearlyWages(const PartTimeJobData& job)
{
    return job.IncomeOccupationPartTime() * job.HoursPerWeek() * PaidWeeksAYear;
}

// Someone with a job draws nothing from their businesses, and someone with neither has no income at all.
void PayIncome(const Person& person)
{
    FinancesDataService finances;
    // A salary of 0 tells the tax method to add up the person's job income itself; a salary of 1
    // or more is taxed on its own.
    const auto pay = [&](int64_t businessSalary) {
        const int64_t income = finances.ProcessYearlyTaxAndReturnFinalIncome(person, businessSalary);
        finances.AddMoneyToCharacter(person, income, false);
    };
    // A job stays on record through a prison term, but nobody is paid for the years inside: paying a full salary to a
    // prisoner who works no day of the year was a plain fault.
    const auto& crimes = person->CharacterCrimeData();
    // A person without a crime record counts as free.
    if (crimes && crimes->IsInPrison())
        return;
    const CurrentOccupationData& occupation = *person->CharacterOccupationData();
    const auto businesses = CharacterService::GET_MainCharacterData()->MainCharacterBusinessData();
    // One call covers both kinds of job, since the tax method sums full-time and part-time pay
    // together; a call for each kind would pay everything twice. Businesses are the other way
    // round: each salary is taxed and paid in a call of its own.
    if (occupation.IsFullTimeJobActive() || occupation.IsPartTimeJobActive())
        pay(0);
    else if (occupation.IsBusinessActive() && businesses)
        for (const auto& business : businesses->CurrentBusinesses())
            if (business->ShouldOwnerGetSalaryPaid())
                pay(business->BusinessFinances()->OwnerSalaryCost());
}

// Ends the monthly cost of one dependant, a person or a pet, found by identity. Once the entry is
// gone a second call does nothing, so the outflow is not lowered twice. No save is requested here.
void StopPayingFor(const std::string& dependant)
{
    const auto player = CharacterService::GET_MainCharacterData();
    auto& expenses = player->CharacterFinancesData()->OtherCharacterRelatedExpenses();
    if (const Decimal* expense = expenses.Find(dependant)) {
        // The amount has to be read before the entry is erased, as the pointer leads into the map.
        FinancesDataService().RemoveMonthlyOutflowFromCharacter(player, *expense, false);
        expenses.erase(dependant);
    }
}

} // namespace

void FinancesDataService::AddMoneyToCharacter(const Person& person, int64_t amount, bool isSaved)
{
    person->CharacterFinancesData()->IncreaseBankBalance(amount);
    UpdateNetWorthOfCharacter(person, isSaved);
}

// Makes no check of the balance; TakeMoneyFromCharacter is the one that can refuse. Unlike
// AddMoneyToCharacter, it does not call UpdateNetWorthOfCharacter.
void FinancesDataService::RemoveMoneyFromCharacter(const Person& person, int64_t amount, bool isSaved)
{
    person->CharacterFinancesData()->DecreaseBankBalance(amount);
    SaveIf(isSaved);
}

void FinancesDataService::AddMoneyToCurrentBusiness(int64_t amount, bool isSaved)
{
    if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData())
        business->BusinessFinances()->IncreaseBankAccountBusiness(amount);
    SaveIf(isSaved);
}

bool FinancesDataService::TakeMoneyFromCharacter(const Person& person, int64_t amount, bool isSaved)
{
    // A cost of 0 or less is never refused, even to someone in debt: with a balance of -500 and a
    // cost of 0 the call succeeds and takes nothing. The lower bound of 0 further down keeps a
    // negative cost from paying money in.
    if (amount > 0 && amount > person->CharacterFinancesData()->BankBalance()) {
        TellOfShortfall("You don't have enough money in your bank account.");
        return false;
    }
    RemoveMoneyFromCharacter(person, std::max<int64_t>(amount, 0), isSaved);
    return true;
}

bool FinancesDataService::TakeMoneyFromBusiness(const Ref<BusinessData>& business, int64_t amount, bool isSaved)
{
    if (!business) {
        Tell("Oops", "You don't have a business in place");
        return false;
    }
    // A balance equal to the amount is enough, and leaves the account at 0.
    if (business->BusinessFinances()->BankAccountBusiness() < amount) {
        Tell("Not enough money", BusinessIsShort, NoMoneyIcon);
        return false;
    }
    business->BusinessFinances()->DecreaseBankAccountBusiness(amount);
    SaveIf(isSaved);
    return true;
}

bool FinancesDataService::TakeMoneyFromPMC(const Ref<PMCFinances>& company, int64_t amount, bool isSaved)
{
    if (!company) {
        Tell("Oops", "You don't have a PMC business in place");
        return false;
    }
    if (company->BankAccountBusiness() >= amount) {
        company->DecreaseBankAccountBusiness(amount);
        SaveIf(isSaved);
        return true;
    }
    // The player's own money only decides which popup appears; none of it is moved. If 1,000 is
    // needed and the company has 200, a player with 1,500 is told to deposit more, while one with
    // 900 is told of the shortfall. Both cases return false.
    const int64_t ownMoney = CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance();
    if (ownMoney < amount)
        TellOfShortfall(BusinessIsShort);
    else
        Tell("Not enough money in PMC",
             "You don't have enough money in your PMC business bank account. Please deposit more money in PMC bank "
             "account.\n\nYour personal bank account: " +
                 GetLocalisedFormatFor(ownMoney),
             NoMoneyIcon);
    return false;
}

void FinancesDataService::ShowNoMoneyPopupMain(std::string text)
{
    MainPopup::Create({.type = PopupType::SimplePopup,
                       .theme = "Oops..",
                       .title = "No money",
                       .text = std::move(text),
                       .icon = NoMoneyIcon},
                      {{.label = "Ok"}})
        ->Show();
}

void FinancesDataService::AddMonthlyOutflowToCharacter(const Person& person, Decimal amount, bool isSaved)
{
    person->CharacterFinancesData()->IncreaseMonthlyOutflow(amount.ToInt64());
    SaveIf(isSaved);
}

// Converts the amount to a whole number just as AddMonthlyOutflowToCharacter does, so removing
// what was added cancels it exactly, fraction or not.
void FinancesDataService::RemoveMonthlyOutflowFromCharacter(const Person& person, Decimal amount, bool isSaved)
{
    CharacterFinances& finances = *person->CharacterFinancesData();
    finances.DecreaseMonthlyOutflow(amount.ToInt64());
    // Taking 300 off an outflow of 200 leaves 0, not a negative cost that would count as income in
    // the totals.
    finances.SetMonthlyOutflow(AtLeast0(finances.MonthlyOutflow()));
    SaveIf(isSaved);
}

void FinancesDataService::AddAssetWorthToCharacter(const Person& person, int64_t amount, bool isSaved)
{
    person->CharacterFinancesData()->IncreaseAssetsWorth(amount);
    SaveIf(isSaved);
}

void FinancesDataService::RemoveAssetWorthFromCharacter(const Person& person, Decimal amount, bool isSaved)
{
    CharacterFinances& finances = *person->CharacterFinancesData();
    finances.DecreaseAssetsWorth(amount.ToInt64());
    finances.SetAssetsWorth(AtLeast0(finances.AssetsWorth()));
    SaveIf(isSaved);
}

void FinancesDataService::RemoveCharacterRelatedExpensesFromMainCharacter(const Person& person)
{
    StopPayingFor(person->IdentityString());
}

void FinancesDataService::RemovePetCharacterRelatedExpensesFromMainCharacter(const Ref<PetCharacter>& pet)
{
    StopPayingFor(pet->IdentityString());
}

// Assets plus bank balance, less all debts: 300,000 and 20,000 with 250,000 still owed give
// 70,000. The result is stored, so this has to run again after any of those figures change.
void FinancesDataService::UpdateNetWorthOfCharacter(const Person& person, bool isSaved)
{
    CharacterFinances& finances = *person->CharacterFinancesData();
    // Mended: the sums stop at the ends of the range, where a fortune near its top would have wrapped round into a
    // debt.
    const int64_t owned = engine::SaturatingAdd(finances.AssetsWorth(), finances.BankBalance());
    finances.SetNetWorth(engine::SaturatingAdd(owned, -GetTotalLiabilities(person)));
    SaveIf(isSaved);
}

// What is left to pay on mortgages is added from the houses at each call and is not part of the
// stored liabilities; adding it there as well would count it twice.
int64_t FinancesDataService::GetTotalLiabilities(const Person& person)
{
    return person->CharacterFinancesData()->Liabilities() + GetTotalMortgageRemainingValue(person).ToInt64();
}

// Yearly income before tax. Rent from tenants counts for houses owned outright or on a mortgage,
// but not for houses the person rents. The taxed sum in ProcessYearlyTaxAndReturnFinalIncome
// leaves tenants' rent out.
Decimal FinancesDataService::GetTotalIncome(const Person& person)
{
    const CurrentOccupationData& occupation = *person->CharacterOccupationData();
    Decimal income = occupation.IncomeFromOccupation() + person->CharacterFinancesData()->IncomeTotal();
    for (const auto& job : occupation.PartTimeJobs())
        income += YearlyWages(*job);
    for (const auto heldAs : {PropertyOwnerType::Own, PropertyOwnerType::Mortgage})
        income += SumOverHouses(person, heldAs, [](auto& house) { return HouseService().YearlyRentFromTenant(house); });
    return income;
}

// The stored outflow does not hold housing costs, so rent and mortgage payments are added from the
// houses here.
Decimal FinancesDataService::GetTotalMonthlyExpenses(const Person& person)
{
    return person->CharacterFinancesData()->MonthlyOutflow() +
           SumOverHouses(person, PropertyOwnerType::Rent, [](auto& house) { return house.RentalPaymentPerMonth(); }) +
           SumOverHouses(person, PropertyOwnerType::Mortgage,
                         [](auto& house) { return house.MortgagePaymentPerMonth(); });
}

Decimal FinancesDataService::GetTotalMortgageRemainingValue(const Person& person)
{
    return SumOverHouses(person, PropertyOwnerType::Mortgage,
                         [](auto& house) { return house.MortgageValueRemaining(); });
}

// Net worth comes last because the outflow and the houses are dealt with after AddMoneyToCharacter
// last refreshed it. The calls made here on the finances pass no request to save.
void FinancesDataService::ProcessYearlyFinances(const Person& person)
{
    PayIncome(person);
    CharacterFinances& finances = *person->CharacterFinancesData();
    // Only the stored outflow is charged here. Rent and mortgages go through HouseService below,
    // and only for the player.
    finances.DecreaseBankBalance(12 * AtLeast0(finances.MonthlyOutflow()));
    if (Kin::IsPlayer(person)) {
        HouseService houses;
        houses.ProcessMyPropertyRentOutYearly();
        houses.ProcessMyPropertyRentOrMortgageYearly();
    }
    UpdateNetWorthOfCharacter(person, false);
}

// Returns the income after tax without paying it in; PayIncome does that. The rate is the stored
// one, whatever the income is this year.
int64_t FinancesDataService::ProcessYearlyTaxAndReturnFinalIncome(const Person& person, int64_t businessSalary)
{
    const CharacterFinances& finances = *person->CharacterFinancesData();
    const CurrentOccupationData& occupation = *person->CharacterOccupationData();
    // Summed wide, so that the largest incomes stop at the end of the range instead of wrapping round.
    Decimal income = businessSalary;
    // Below 1 means no business salary was given, so the total is built from other income, the
    // occupation and each part-time job. With a business salary none of these are added.
    if (businessSalary < 1) {
        income = Decimal(finances.IncomeTotal()) + occupation.IncomeFromOccupation().ToInt64();
        for (const auto& job : occupation.PartTimeJobs())
            income += YearlyWages(*job).ToInt64();
    }
    // An income of 50,000 at a rate of 20 pays 10,000 and returns 40,000. A negative rate counts
    // as 0, so tax can never add money. The tax is made a whole number before it is taken off.
    return (income - (income * Decimal(AtLeast0(finances.TaxRate()), 2)).ToInt64()).ToInt64();
}

// Only stores the rate; no money moves until the yearly run.
void FinancesDataService::CalculateTaxPerIncome(WorkType workType, const Person& person, Decimal yearlySalary)
{
    const bool isBritish = person->CharacterCountryData()->Country() == "United Kingdom";
    const TaxBracket* bracket = isBritish ? BritishBrackets : OtherBrackets;
    // Outside the United Kingdom a salary of 100,000 passes 9,700, 39,475 and 84,200 and stops at
    // 160,725: 24 percent for other work, 20 for a part-time job. The test for the last row keeps
    // even a salary above the int64_t range inside the table.
    while (bracket->limit != NoLimit && yearlySalary > bracket->limit)
        ++bracket;
    person->CharacterFinancesData()->SetTaxRate(workType == WorkType::PartTimeJob ? bracket->partTimeRate
                                                                                  : bracket->rate);
}

Ref<CharacterFinances> FinancesDataService::GenerateRandomFinancesPerAge(int age)
{
    const auto finances = New<CharacterFinances>();
    const auto* means = std::ranges::find_if(MeansByAge, [=](const Means& row) { return age >= row.age; });
    // Below the age of 1 no row fits, and the new finances are returned as made, without a single
    // draw.
    if (means == std::end(MeansByAge))
        return finances;
    const auto below = [](int bound) { return bound > 0 ? SharedRandom().Next(bound) : 0; };
    // The draws are taken into named values one after another, which fixes their order; moving one
    // changes the figures that the same random sequence gives.
    const int bank = SharedRandom().Next(means->deepestDebt, means->bank);
    const int worth = below(means->worth);
    const int income = below(means->income);
    const int outflow = below(means->outflow);
    const int liabilities = below(means->liabilities);
    // A draw of its own, not a sum of the figures above; UpdateNetWorthOfCharacter replaces it
    // with the real sum when it runs.
    const int netWorth = below(means->worth);
    finances->SetBankBalance(bank);
    finances->SetAssetsWorth(worth);
    finances->SetIncomeTotal(income);
    finances->SetMonthlyOutflow(outflow);
    finances->SetLiabilities(liabilities);
    finances->SetNetWorth(netWorth);
    return finances;
}

// Splits the money evenly among the player's living parents and siblings, and the player too when
// remembered. With 10,000, two heirs and a remembered player, each of the three gets 3,333, and
// the 1 left over goes to nobody.
FinancesDataService::Bequest FinancesDataService::InheritMoney(int money, double relationshipValue)
{
    Relations relations;
    const auto player = CharacterService::GET_MainCharacterData();
    const CharacterList heirs = engine::Where(player->RelationshipsList(), [&](const Person& person) {
        const RelationshipType kind = person->RelationType();
        return person->IsAlive() && (relations.IsCharacter_MyParent(kind) || relations.IsCharacter_MySibling(kind));
    });
    const bool isRemembered = relationshipValue >= 20;
    const int shares = engine::Count(heirs) + (isRemembered ? 1 : 0);
    // With no heirs and a player who is not remembered there are no shares, and the test avoids a
    // division by zero.
    const int share = shares > 0 ? money / shares : 0;
    if (isRemembered)
        player->CharacterFinancesData()->IncreaseBankBalance(share);

    std::vector<std::string> names;
    for (const Person& heir : heirs) {
        heir->CharacterFinancesData()->IncreaseBankBalance(share);
        names.push_back(heir->FirstName());
    }
    // The first value is the share per head, given even when the player receives none; the count
    // and the names cover the relatives only.
    return {share, engine::Count(heirs), engine::Join(names, ", ")};
}

// Twelve percent of each week's pay; from someone without any, whatever they can spare.
int FinancesDataService::CalculateChildMaintenance(Decimal yearlyIncome)
{
    // Whole division drops the rest: 50,000 a year gives 1,041 a week, and so 1,041 * 0.12 * 48,
    // about 5,996 a year.
    const int64_t weeklyPay = yearlyIncome.ToInt64() / PaidWeeksAYear;
    if (weeklyPay > 0)
        return engine::ToInt((weeklyPay * Decimal(12, 2) * PaidWeeksAYear).ToDouble());
    // Reached when a week's pay comes to less than 1. A random fraction of a sum between 2,400 and
    // 3,000 is asked for, which can be close to nothing.
    const double share = SharedRandom().NextDouble();
    return engine::ToInt(share * SharedRandom().Next(2400, 3000));
}

// Uses the currency of the life in play, whoever the amount belongs to.
std::string FinancesDataService::GetLocalisedFormatFor(int64_t amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

void FinancesDataService::UpdateLiabilities(int amount)
{
    CharacterService::GET_MainCharacterData()->CharacterFinancesData()->IncreaseLiabilities(amount);
    CharacterService().SaveMainCharacterDataToFile();
}

// Replaces the player's whole finances record, so a reference taken to the earlier record no
// longer reaches the figures in use.
void FinancesDataService::UpdateFinanceData(const Ref<CharacterFinances>& finances)
{
    CharacterService::GET_MainCharacterData()->SetCharacterFinancesData(finances);
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
