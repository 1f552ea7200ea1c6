// The company's yearly steps.
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/company/pmc_market_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/pmc_rival_company_system.h"
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Shared by the staff and the captives in ProcessPersonnelYearlyChange. It uses the person without
// testing for null or for life, so the caller must have settled both. The age goes up first, so
// the steps after it work on a person who is already a year older.
void AgeAYear(const Ref<TovrennaCharacter>& person)
{
    CharacterStatsDataService stats;
    CharacterService().AgeUpCharacter(person);
    CharacterService().DropFertilityStatForFemaleCharacterGradually(person);
    stats.RandomizeCharacterStatsLittleChange(person);
    stats.RandomizeCharacterRelationshipWithMainCharacterStatLittleChange(person);
}

} // namespace

// The order decides who gets paid. Lease income is handled before any salary, so it can help to
// cover them, and the staff come before the player, who is paid from whatever the staff salaries
// leave. The yearly update is queued last, after all three steps have run.
void PrivateMilitaryCompany::ProcessYearlyFinances()
{
    if (Finances_->BankAccountBusiness() < 0 && !HasWarningAboutBankruptcyShown_)
        HasWarningAboutBankruptcyShown_ = true;
    const Ref<PrivateMilitaryCompany> self(this);
    PMCMissionOrContractSystem(self).ProcessYearlyLeaseContractsIncome();
    PMCPersonnelSystem(self).ProcessPaymentOfSalariesForPersonnel();
    ProcessPaymentOfSalaryForPlayer();
    WarlordYearlyPopupsDataService().EnqueuePopupData_PMCYearlyFinancesUpdate();
}

// Pays the whole salary or nothing. With 4,000 in the account and a salary of 5,000 the account is
// left alone and a popup tells the player; with exactly 5,000 the salary is paid and the account
// ends at 0. An unpaid salary is not noted here for a later year.
void PrivateMilitaryCompany::ProcessPaymentOfSalaryForPlayer()
{
    const int64_t salary = Finances_->PlayerYearlySalary();
    if (Finances_->BankAccountBusiness() < salary) {
        SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
            {.title = "Your Salary",
             // "Your", "was" and "the PMC": the line as first written had slipped on all three.
             .text = "Your salary has not been paid as there was not enough money in the PMC bank account.",
             .icon = "Icons/QuestionIcons/082-angry"});
        return;
    }
    Finances_->DecreaseBankAccountBusiness(salary);
    FinancesDataService().AddMoneyToCharacter(CharacterService::GET_MainCharacterData(), salary, true);
}

// Ages the living staff, then the captives in the jail, and checks loyalty once at the end.
void PrivateMilitaryCompany::ProcessPersonnelYearlyChange()
{
    RelationshipService relationships;
    const auto alive = AlivePersonnel();
    // This leaves the whole method, not just the staff loop: with no living staff, the captives
    // and the loyalty check are not reached either.
    if (alive.empty())
        return;
    const PMCPersonnelSystem staff(Ref<PrivateMilitaryCompany>(this));
    for (const auto& member : alive) {
        const auto& person = member->Character();
        // The list was taken before the loop began, so life is tested again here and a member who
        // died during an earlier turn is passed over.
        if (!person->CharacterPersonalData()->IsAlive())
            continue;
        member->IncrementYearsServed();
        AgeAYear(person);
        relationships.MakeAllLovingCharacterCheckAndSet(person->CharacterRelationshipsData());
        // Comes last for each member, so that the retirement check sees the new age and the added
        // year of service.
        staff.CheckIfNeedToRetire(member);
    }
    // Without a jail the loop is skipped. It walks a copy of the jail's list, so a change to the
    // real list during a turn cannot invalidate the iteration.
    if (const auto jail = PMCFacilitySystem(Base_).FindFacility(FacilityType::CaptiveJail))
        for (const auto& held : std::vector(jail->Personnel())) {
            const auto& person = held->Character();
            if (!person || !person->CharacterPersonalData()->IsAlive())
                continue;
            AgeAYear(person);
            // Captives lose health on top of the ageing they share with the staff; they gain no
            // year of service and get no retirement check.
            CharacterService().DropHealthGradually(person);
            relationships.MakeAllLovingCharacterCheckAndSet(person->CharacterRelationshipsData());
        }
    // Runs after both loops, so loyalty is judged on this year's changed stats and after the
    // retirements.
    staff.CheckIfPersonnelNotLoyalAndGonnaLeave();
}

void PrivateMilitaryCompany::ProcessEquipmentYearlyChange()
{
    for (const auto& item : OperatingEquipments()) {
        item->IncrementYearsUsed();
        item->DecreaseCondition(SharedRandom().Next(1, 4));
        // Below 1 covers both zero and a negative result: an item worn from 2 to 0 is marked
        // broken, one left at 1 is not. The mark is only set here, never cleared.
        if (item->Condition() < 1)
            item->SetIsBroken(true);
    }
}

void PrivateMilitaryCompany::DecreaseConditionOfBaseFacilities()
{
    // Each facility draws its own wear. Unlike the equipment, a worn-out facility gets no broken
    // mark here.
    for (const auto& facility : Base_->Facilities())
        facility->DecreaseCondition(SharedRandom().Next(2, 5));
}

void PrivateMilitaryCompany::GenerateRivalsActivity()
{
    const PMCRivalCompanySystem rivals(Ref<PrivateMilitaryCompany>(this));
    // A copy is walked so that the yearly step of one rival may alter the company's list without
    // upsetting the loop.
    for (const auto& rival : std::vector(RivalCompanies_))
        rivals.GenerateYearChangeRivalCompany(rival);
}

void PrivateMilitaryCompany::GenerateNewRivalsIfNeeded()
{
    PMCRivalCompanySystem(Ref<PrivateMilitaryCompany>(this)).GenerateNewRivalCompaniesIfNeeded();
}

void PrivateMilitaryCompany::GenerateMissionsAndContractsForYear(const Ref<PrivateMilitaryCompany>& company)
{
    const PMCMissionOrContractSystem jobs(company);
    ActiveMissionsAvailable_ = jobs.GetGeneratedActiveMissions();
    PassiveContractsAvailable_ = jobs.GetGeneratedPassiveContracts();
    LeaseContractsAvailable_ = jobs.GetGeneratedLeaseContracts();
    // The lease list is read through a dereference, so it must hold a value by now; the assignment
    // above sees to that.
    company->SetAllAvailableContracts(company, &ActiveMissionsAvailable_, &PassiveContractsAvailable_,
                                      &*LeaseContractsAvailable_);
}

void PrivateMilitaryCompany::GenerateLeaseContractsForYear(const Ref<PrivateMilitaryCompany>& company)
{
    LeaseContractsAvailable_ = PMCMissionOrContractSystem(company).GetGeneratedLeaseContracts();
    // The null lists leave the missions and passive contracts out of this renewal.
    company->SetAllAvailableContracts(company, nullptr, nullptr, &*LeaseContractsAvailable_);
}

void PrivateMilitaryCompany::GenerateEquipmentForSaleForYear(const Ref<PrivateMilitaryCompany>& company)
{
    company->EquipmentsForSaleOnMarket_.clear();
    EquipmentsForSaleOnMarket_ = PMCMarketSystem(company).GetGeneratedEquipmentsForSaleOnMarket();
}

void PrivateMilitaryCompany::GenerateFacilitiesToBuildForYear(const Ref<PrivateMilitaryCompany>& company)
{
    Base_->SetFacilitiesToBuild(PMCMarketSystem(company).GetGeneratedFacilitiesToBuild());
}

// Appends the lists that are not null, then prices the whole merged list, so offers already in it
// get a fresh reward too.
void PrivateMilitaryCompany::SetAllAvailableContracts(const Ref<PrivateMilitaryCompany>& company,
                                                      const std::vector<Ref<PMCMissionOrContract>>* active,
                                                      const std::vector<Ref<PMCMissionOrContract>>* passive,
                                                      const std::vector<Ref<PMCMissionOrContract>>* lease)
{
    const PMCMissionOrContractSystem jobs(company);
    for (const auto* list : {active, passive, lease})
        if (list)
            AllAvailableMissionsAndContracts_.insert(AllAvailableMissionsAndContracts_.end(), list->begin(),
                                                     list->end());
    for (const auto& offer : AllAvailableMissionsAndContracts_) {
        const int64_t unitsCost = jobs.GetValueOfUnitsRequired(offer, company);
        // The upper bound is the next float above 1.1, which lets 1.1 itself be drawn even if the
        // range excludes its end.
        const float factor = engine::EngineRandom().Range(0.9f, std::nextafter(1.1f, 2.f));
        // The factor scales only the risk part, not the fixed 10,000. Risk level 1 gives 46,000 to
        // 54,000; with units costing 30,000 and a factor of 1, the reward is 80,000.
        const float risk = 10000.f + offer->RiskLevel() * 40000.f * factor;
        const int64_t reward = unitsCost + static_cast<int>(engine::RoundHalfToEven(risk));
        offer->SetRewardValue(reward);
        engine::Log(fmt::format("Units Cost: ${}. Reward: ${}. Difference: ${}. Type: {}. Years: {}",
                                engine::FormatGrouped(unitsCost), engine::FormatGrouped(reward),
                                engine::FormatGrouped(reward - unitsCost), engine::NameOf(offer->ContractViewType()),
                                offer->YearsDurationTotal()));
    }
}

} // namespace TOVRENNA_FILES::Scripts
