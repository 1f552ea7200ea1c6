// A warlord of 70 on the old life whose company has run fifty years, with sixty members, forty items and the
// offers of every year on its board: the company's yearly step, and the life's save.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/queues_dispatcher.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Members never leave in these years: the account is deep, and the loyalty check finds everyone loyal.
void KeepTheCompanyWhole(PrivateMilitaryCompany& company)
{
    company.Finances()->SetBankAccountBusiness(1'000'000'000);
    auto members = company.AlivePersonnel();
    while (members.size() < 60) {
        for (const auto& member : PMCPersonnelSystem::GenerateRandomPersonnelCharacters(1, false)) {
            member->Character()->CharacterStatsData()->SetLoyalty(100);
            company.Personnel().push_back(member);
        }
        members = company.AlivePersonnel();
    }
    for (const auto& member : members) {
        member->Character()->CharacterPersonalData()->SetAge(30);
        member->Character()->CharacterStatsData()->SetLoyalty(100);
    }
    for (const auto& item : company.Equipments())
        item->SetCondition(100);
}

Ref<PrivateMilitaryCompany> BeginWarlord()
{
    const auto life = BeginOldLife();
    life->CharacterPersonalData()->SetAge(70);
    auto company = New<PrivateMilitaryCompany>("Grey Wolf Brigade", "Hold The Line, Always",
                                               "Icons/UniqueProfession/Warlord/PMCLogos/"
                                               "pmc_logo_Chevron_04_Silver_tovrenna",
                                               1'000'000'000, 100'000);
    life->SetUniqueProfessionWarlordData(company);
    OccupationDataService::AddUniqueProfessionToOccupationData(
        life, New<UniqueProfessionWarlord>("Warlord", 100'000, WarlordSystem::OccupationIcon, "", company->Name()),
        ProfessionType::Warlord);
    company->SetEquipments(PMCEquipmentSystem::GenerateRandomEquipment(company, 40));
    company->GenerateMissionsAndContractsForYear();
    for (int year = 0; year < 50; ++year) {
        KeepTheCompanyWhole(*company);
        WarlordSystem::ProcessYearlyAlgorithms_UniqueProfessionWarlord();
        QueuesDispatcher::ClearMainPopupQueue();
    }
    KeepTheCompanyWhole(*company);
    CharacterService::SaveMainCharacterDataToFile();
    SkipFirstRunScreens();
    StartGame();
    Settle(3);
    ClearScreens();
    Settle(1);
    return CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
}

void YearStep(benchmark::State& state)
{
    const auto company = BeginWarlord();
    state.counters["offers"] = static_cast<double>(company->AllAvailableMissionsAndContracts().size());
    state.counters["members"] = static_cast<double>(company->AlivePersonnel().size());
    state.counters["items"] = static_cast<double>(company->Equipments().size());
    for (auto _ : state) {
        WarlordSystem::ProcessYearlyAlgorithms_UniqueProfessionWarlord();
        state.PauseTiming();
        QueuesDispatcher::ClearMainPopupQueue();
        KeepTheCompanyWhole(*CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData());
        state.ResumeTiming();
    }
    engine::World::Shutdown();
}

void SaveWarlord(benchmark::State& state)
{
    const auto company = BeginWarlord();
    for (auto _ : state) {
        company->Finances()->IncreaseBankAccountBusiness(1);
        CharacterService::SaveMainCharacterDataToFile();
        engine::World::Step(1.f / 60);
        engine::SaveStore::Flush();
    }
    engine::World::Shutdown();
}

BENCHMARK(YearStep)->Name("YearStep/Warlord")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWarlord)->Name("SaveLife/Warlord")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
