// A check that the saved life holds no scene left half-done, as a kill inside the city, an office or a mission may
// leave it, and the life that a restart opened; the kill-and-restart proof runs them after each restart.
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_product.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/warlord/records/private_military_company.h"
#include "tools/pilot/shortcut.h"

#include <fmt/core.h>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// Only a unit of a contract still running may be away from the base.
void CheckUnitsAway(const PrivateMilitaryCompany& company, std::vector<std::string>& faults)
{
    std::vector<Ref<PMCPersonnel>> members;
    std::vector<Ref<PMCEquipment>> items;
    for (const auto& job : company.LeaseContractsInProgress())
        if (job && job->Status() == PMCContractStatus::InProgress)
            for (const auto& unit : job->DeployedUnits())
                if (unit) {
                    members.push_back(unit->Personnel());
                    items.push_back(unit->Equipment());
                }
    for (const auto& member : company.Personnel())
        if (member && !member->IsAvailable() && member->RoleType() != PersonnelType::Dead &&
            !engine::Has(members, member))
            faults.push_back(fmt::format("{} is away with no contract running",
                                         member->Character()->CharacterPersonalData()->FirstName()));
    for (const auto& item : company.Equipments())
        if (item && !item->IsAvailable() && !engine::Has(items, item))
            faults.push_back(fmt::format("{} is away with no contract running", item->Name()));
    for (const auto& job : company.FinishedContracts())
        if (job && engine::Has(company.AllAvailableMissionsAndContracts(), job))
            faults.push_back(fmt::format("{} is both finished and on offer", job->Name()));
}

// What a day's customers took is booked as sold when they pay, so the units sold match the customers who paid.
void CheckSalesDay(const BusinessData& business, std::vector<std::string>& faults)
{
    int64_t sold = 0;
    for (const auto& product : business.BusinessProductsList())
        if (product)
            sold += product->DayUnitsSold();
    if (sold != business.CustomersDayNumber())
        faults.push_back(fmt::format("{} booked {} units sold today and {} paid for", business.CompanyName(), sold,
                                     business.CustomersDayNumber()));
}

// open scene-check: fails, naming each, when the life as the game opened it after a kill inside a scene holds that
// scene half-applied.
const Shortcut SceneCheck("scene-check", [](Words) {
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life)
        return;
    std::vector<std::string> faults;
    if (const auto& company = life->UniqueProfessionWarlordData())
        CheckUnitsAway(*company, faults);
    for (const auto& business : BusinessDataService().PlayerBusinesses())
        if (business)
            CheckSalesDay(*business, faults);
    if (!faults.empty())
        throw std::runtime_error("the saved life holds a scene half-applied: " + engine::Join(faults, "; "));
});

// open life-in-hand: prints the identity and age of the life that the game opened, for the kill-and-restart proof to
// compare with how far the life had come before the kill.
const Shortcut LifeInHand("life-in-hand", [](Words) {
    const auto& life = CharacterService::GET_MainCharacterData();
    if (life && !life->FirstName().empty())
        fmt::print("life in hand: {} {}\n", life->IdentityString(), life->Age());
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
