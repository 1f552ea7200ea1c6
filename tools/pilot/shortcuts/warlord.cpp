#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/warlord/base/warlord_base_scene.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "tools/pilot/arranged_company.h"
#include "tools/pilot/shortcut.h"
#include "tools/pilot/shortcuts/save_and_show.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given company: a warlord's company some years on, with a base, members of several roles, one of them fallen,
// equipment of every kind, clients, offers of the three kinds and two rivals, one of them eliminated.
const Shortcut Company("company", [](Words) {
    const auto player = CharacterService::GET_MainCharacterData();
    player->CharacterFinancesData()->SetBankBalance(3'000'000);
    using enum FacilityType;
    const auto company =
        ArrangeCompany({CommandCenter, Barracks, Infirmary, RepairBay, FuelDepot, TrainingGrounds}, 1'500'000);
    company->Base()->Facilities().back()->SetCondition(8);
    ArrangeMember(*company, PersonnelType::Soldier, "Ana", 70, 55, GenderType::Female);
    ArrangeMember(*company, PersonnelType::Sniper, "Ben", 45, 80);
    ArrangeMember(*company, PersonnelType::Soldier, "Cal", 90, 35)->Character()->CharacterStatsData()->SetHealth(30);
    ArrangeMember(*company, PersonnelType::HeavyGunner, "Dee", 15, 60, GenderType::Female)->SetIsAvailable(false);
    const auto fallen = ArrangeMember(*company, PersonnelType::Pilot, "Eli");
    fallen->Character()->CharacterPersonalData()->SetIsAlive(false);
    fallen->SetPreviousRoleType(PersonnelType::Pilot);
    fallen->SetRoleType(PersonnelType::Dead);
    fallen->SetDeathReason("Shot down over the border");
    ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Bull", 40, 70);
    ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 100, 20);
    ArrangeEquipment(*company, EquipmentType::TruckPickupWithGun, "Rattler", 12, 100)->SetIsBroken(true);
    const auto ministry = ArrangeClient(*company, "Ministry of Coastal Affairs", FactionType::Government);
    const auto mining = ArrangeClient(*company, "Korvane Mining", FactionType::Corporation);
    const auto rebels = ArrangeClient(*company, "Free Hills Front", FactionType::RebelGroup);
    using Kind = PMCContractViewType;
    ArrangeOffer(*company, Kind::ActiveMission, "Harbour Hostages", ministry, 70, {{PersonnelType::Soldier, 2}});
    ArrangeOffer(*company, Kind::ActiveMission, "Quarry Standoff", mining, 20, {{PersonnelType::Engineer, 1}});
    ArrangeOffer(*company, Kind::PassiveContract, "Ore Convoy", mining, 35, {{PersonnelType::Soldier, 1}});
    ArrangeOffer(*company, Kind::PassiveContract, "Ridge Supply Run", rebels, 90);
    ArrangeOffer(*company, Kind::LeaseContract, "Port Security", ministry, 25, {{PersonnelType::Soldier, 1}}, 3);
    ArrangeRival(*company, "Granite Lance", 35, 19);
    const auto fallenRival = ArrangeRival(*company, "Blue Harrow", 50, 60);
    fallenRival->SetStatus(RivalStatus::Eliminated);
    fallenRival->SetEliminationReason("Nuked");
    company->Reputation()->IncreaseReputationValue(45);
    company->Reputation()->IncreaseStrengthValue(55);
    SaveAndShow();
});

// given company-arsenal: beside the company above, a jail holding one captive, an intelligence centre, an armoury
// and a nuclear bomb in good order.
const Shortcut Arsenal("company-arsenal", [](Words) {
    const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    using enum FacilityType;
    const auto jail = ArrangeFacility(*company, CaptiveJail);
    ArrangeFacility(*company, IntelCenter);
    ArrangeFacility(*company, Armory);
    const auto captive = ArrangeMember(*company, PersonnelType::Scout, "Oren", 30, 40);
    company->Personnel().pop_back();
    captive->SetCapturedData(true, "Granite Lance");
    jail->Personnel().push_back(captive);
    const auto bomb = ArrangeEquipment(*company, EquipmentType::NukeBomb, "Sunset", 100, 100);
    bomb->SetCategoryType(EquipmentCategoryType::Ammo);
    CharacterService().SaveMainCharacterDataToFile();
});

// given company-veteran: the company above 53 years on, with 27 contracts done, every member's morale spent and an
// assassination on the board, which a sniper can take.
const Shortcut Veteran("company-veteran", [](Words) {
    const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    company->SetYearsActive(53);
    for (const auto& member : company->Personnel())
        member->SetMorale(0);
    const auto& client = company->Clients().front();
    const auto& names = WarlordContentData::ActiveMissionNames.at(PMCActiveMissionType::TankBattle);
    for (int done = 0; done < 27; ++done) {
        const auto contract =
            ArrangeOffer(*company, PMCContractViewType::ActiveMission, names[done % names.size()], client, 40);
        std::erase(company->AllAvailableMissionsAndContracts(), contract);
        std::erase(company->ActiveMissionsAvailable(), contract);
        contract->SetStatus(done % 4 == 3 ? PMCContractStatus::Failed : PMCContractStatus::Completed);
        company->FinishedContracts().push_back(contract);
    }
    const auto offer = ArrangeOffer(*company, PMCContractViewType::ActiveMission, "Wind and Range", client, 55,
                                    {{PersonnelType::Sniper, 1}}, 0, {}, PMCActiveMissionType::Assassination);
    CharacterService().SaveMainCharacterDataToFile();
});

// open warlord-base: the scene that holds the base, which places it for a warlord and leaves it empty for anyone else.
const Shortcut Base("warlord-base", [](Words) { WarlordBaseScene::Open(); });

// open warlord-base-hq: the Base HQ's way into the town's scene, where the base stands beyond the town.
const Shortcut BaseInTown("warlord-base-hq", [](Words) { InteractionWarlordBaseHQ::ProcessAndLoadWarlordBase(); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
