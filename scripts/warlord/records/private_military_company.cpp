/*
 * Does the sums behind a company: booking income, valuing its assets, ranking its reputation and
 * looking up what an arrival adds to strength and morale. The lookups index tables by enumeration
 * value, so a table and its enumeration must change together. The player's company and its rivals
 * share the helpers for living members and mean morale. Living members and working items are
 * filtered anew on each call, so no second list has to be kept in step. The constructors that take
 * arguments place the base in the player's city and therefore need a current life.
 */
#include "scripts/warlord/records/private_military_company.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "scripts/character/person.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The zero defaults are the answer for a type that has no row.
struct Gain {
    int strength = 0;
    int morale = 0;
};

// Each table follows the order of its enumeration.
constexpr Gain GainByRole[] = {{2, 2}, {3, 2}, {4, 2}, {2, 1}, {3, 2}, {5, 3}, {6, 3}, {1, 1}, {2, 1}};
constexpr Gain GainByEquipment[] = {{3, 2}, {5, 3}, {4, 2}, {8, 4}, {10, 5}, {12, 6}, {6, 3}, {9, 4}, {7, 3}, {50, 50}};
constexpr Gain GainByFacility[] = {{10, 5}, {5, 4}, {7, 3}, {3, 6}, {6, 5}, {5, 3},
                                   {4, 2},  {3, 2}, {2, 1}, {3, 2}, {1, 10}};

// Size is deduced from the array, so a longer table needs no change here. With the nine rows of
// GainByRole, value 8 gives 2 and 1, while 9 gives 0 and 0. A negative value turns into a huge row
// number and also gives zeros.
template <class Type, size_t Size>
Gain GainOf(Type type, const Gain (&table)[Size])
{
    const auto row = static_cast<size_t>(type);
    return row < Size ? table[row] : Gain();
}

// The list is new but its Refs lead to the same members, so changing a member through it changes
// the company's. Each member must already have a person attached.
std::vector<Ref<PMCPersonnel>> LivingAmong(const std::vector<Ref<PMCPersonnel>>& members)
{
    return engine::Where(members,
                         [](const auto& member) { return member->Character()->CharacterPersonalData()->IsAlive(); });
}

double MeanMorale(const std::vector<Ref<PMCPersonnel>>& members)
{
    double total = 0;
    for (const auto& member : members)
        total += member->Morale();
    return members.empty() ? 0 : total / static_cast<double>(members.size());
}

} // namespace

DEFINE_RECORD(TransactionRecord, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.TransactionRecord");
DEFINE_RECORD(PMCFinances, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCFinances");
DEFINE_RECORD(PMCReputation, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCReputation");
DEFINE_RECORD(PMCRivalCompany, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCRivalCompany");
DEFINE_RECORD(PrivateMilitaryCompany,
              "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PrivateMilitaryCompany");

TransactionRecord::TransactionRecord(engine::Decimal amount, std::string category, std::string type,
                                     engine::DateTime timestamp)
    : Amount_(amount), Category_(std::move(category)), Type_(std::move(type)), Timestamp_(timestamp)
{}

// A payment of 500 from "Contract" adds 500 to the account, to TotalIncome and to
// ContractEarnings, then books one entry. The source must match exactly; other spellings count as
// OtherIncome.
void PMCFinances::AddIncome(int64_t amount, const std::string& source)
{
    BankAccountBusiness_ += amount;
    TotalIncome_ += amount;
    (source == "Contract" ? ContractEarnings_ : OtherIncome_) += amount;
    RecordTransaction(amount, source, "Income");
}

// This only writes the entry, stamped with the time of the call. Account and totals stay as they
// are, so the caller changes them separately.
void PMCFinances::RecordTransaction(engine::Decimal amount, std::string category, std::string type)
{
    TransactionHistory_.push_back(
        New<TransactionRecord>(amount, std::move(category), std::move(type), engine::Clock::Now()));
}

// The account is that of the company passed in, and the result is returned without updating
// NetWorth. An account of -2000, a facility of 5000, a salary of 300 and an item of 1500 give
// 4800.
int64_t PMCFinances::GetNetWorth(const Ref<PrivateMilitaryCompany>& company) const
{
    int64_t worth = company->Finances()->BankAccountBusiness();
    for (const auto& facility : company->Base()->Facilities())
        worth += facility->Value();
    for (const auto& member : company->AlivePersonnel())
        worth += member->Salary();
    for (const auto& item : company->OperatingEquipments())
        worth += item->Value();
    return worth;
}

std::string PMCReputation::GetPMCRank(int reputation)
{
    static constexpr std::pair<int, const char*> Ranks[] = {{5, "Unknown"},     {15, "Rookie"},    {30, "Mercenary"},
                                                            {45, "Recognized"}, {60, "Respected"}, {75, "Elite Force"},
                                                            {90, "Feared"}};
    // The first bound that is not exceeded wins, so the rows must stay in rising order. Bounds are
    // inclusive: 15 is "Rookie", 16 is "Mercenary", and 91 passes them all.
    for (const auto& [highest, title] : Ranks)
        if (reputation <= highest)
            return title;
    return "Legendary";
}

int PMCReputation::GetStrengthChangeValue(PersonnelType role)
{
    return GainOf(role, GainByRole).strength;
}

// Strength and morale come from the same row: the equipment type with value 3 gives 8 here and 4
// from GetMoraleIncrease.
int PMCReputation::GetStrengthChangeValue(EquipmentType type)
{
    return GainOf(type, GainByEquipment).strength;
}

int PMCReputation::GetStrengthChangeValue(FacilityType type)
{
    return GainOf(type, GainByFacility).strength;
}

int PMCReputation::GetMoraleIncrease(PersonnelType role)
{
    return GainOf(role, GainByRole).morale;
}

int PMCReputation::GetMoraleIncrease(EquipmentType type)
{
    return GainOf(type, GainByEquipment).morale;
}

int PMCReputation::GetMoraleIncrease(FacilityType type)
{
    return GainOf(type, GainByFacility).morale;
}

PMCRivalCompany::PMCRivalCompany(std::string name, std::string motto, std::string logoPath, bool isAggressive)
    : Name_(std::move(name)), MottoSlogan_(std::move(motto)), LogoImagePath_(std::move(logoPath)),
      IsAggressive_(isAggressive), Base_(PMCBase::InPlayersCity())
{}

std::vector<Ref<PMCPersonnel>> PMCRivalCompany::AlivePersonnel() const
{
    return LivingAmong(Personnel_);
}

double PMCRivalCompany::OverallMorale() const
{
    return MeanMorale(Personnel_);
}

PrivateMilitaryCompany::PrivateMilitaryCompany(std::string name, std::string motto, std::string logoPath, int64_t funds,
                                               int64_t playerYearlySalary)
    : Name_(std::move(name)), MottoSlogan_(std::move(motto)), LogoImagePath_(std::move(logoPath)),
      Base_(PMCBase::InPlayersCity()), LeaseContractsAvailable_(std::vector<Ref<PMCMissionOrContract>>()),
      LeaseContractsInProgress_(std::vector<Ref<PMCMissionOrContract>>())
{
    // The opening funds count as both balance and investment, but not as income: nothing is booked
    // and TotalIncome stays at zero.
    Finances_->SetBankAccountBusiness(funds);
    Finances_->SetInvestmentTotal(funds);
    Finances_->SetPlayerYearlySalary(playerYearlySalary);
}

std::vector<Ref<PMCPersonnel>> PrivateMilitaryCompany::AlivePersonnel() const
{
    return LivingAmong(Personnel_);
}

// Living members at 80 and 60 with a dead one at 10 give 70 here; the same list in a rival company
// gives 50.
double PrivateMilitaryCompany::OverallMorale() const
{
    return MeanMorale(AlivePersonnel());
}

std::vector<Ref<PMCEquipment>> PrivateMilitaryCompany::OperatingEquipments() const
{
    // The IsBroken flag alone decides, so a worn item at condition 0 is still included while the
    // flag is unset.
    return engine::Where(Equipments_, [](const auto& item) { return !item->IsBroken(); });
}

} // namespace TOVRENNA_FILES::Scripts
