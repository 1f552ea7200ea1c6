/*
 * Turns the old life into a warlord's and plays its company through fifty yearly steps before
 * saving it. The upkeep runs ahead of each step and once more after the last, so neither money nor
 * members run out on the way. It recruits through the current character's warlord data, so the
 * company has to be attached to the life before the first upkeep.
 */
#include "tools/bench/warlord_life.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "tools/bench/old_life.h"

namespace TOVRENNA_FILES::Scripts {

// Tops up the ranks first and resets everyone afterwards, so recruits end up with the same age and
// loyalty as the members who were already there.
void KeepTheCompanyWhole(PrivateMilitaryCompany& company)
{
    company.Finances()->SetBankAccountBusiness(1'000'000'000);
    auto members = company.AlivePersonnel();
    // Recruits are generated for the current life's company but join the one passed in, so both
    // must be the same.
    const PMCPersonnelSystem personnel(CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData());
    // Only the living count: with 57 alive, three recruits join. More than sixty are left as they
    // are.
    while (members.size() < 60) {
        for (const auto& member : personnel.GenerateRandomPersonnelCharacters(1, false)) {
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

Ref<PrivateMilitaryCompany> BeginWarlordLife()
{
    const auto life = BeginOldLife();
    life->CharacterPersonalData()->SetAge(70);
    auto company = New<PrivateMilitaryCompany>("Grey Wolf Brigade", "Hold The Line, Always",
                                               "Icons/UniqueProfession/Warlord/PMCLogos/"
                                               "pmc_logo_Chevron_04_Silver_tovrenna",
                                               1'000'000'000, 100'000);
    life->SetUniqueProfessionWarlordData(company);
    OccupationDataService().AddUniqueProfessionToOccupationData(
        life, New<UniqueProfessionWarlord>("Warlord", 100'000, WarlordSystem::OccupationIcon, "", company->Name()),
        ProfessionType::Warlord);
    // The warlord has led the company all those years.
    life->CharacterOccupationData()->SetYearsActive(50);
    company->SetEquipments(PMCEquipmentSystem(company).GenerateRandomEquipment(company, 40));
    company->GenerateMissionsAndContractsForYear(company);
    // Each year's popups are dropped at once, so fifty years of them do not pile up.
    for (int year = 0; year < 50; ++year) {
        KeepTheCompanyWhole(*company);
        WarlordSystem().ProcessYearlyAlgorithms_UniqueProfessionWarlord();
        QueuesDispatcher::ClearMainPopupQueue();
    }
    // The last step may have cost money, members or condition, so this repairs the company before
    // it is saved.
    KeepTheCompanyWhole(*company);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    return company;
}

} // namespace TOVRENNA_FILES::Scripts
