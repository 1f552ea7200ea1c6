/*
 * Builds the menus of the private military company, from the career's top list down to the actions
 * on one client, contract, rival, piece of equipment or facility. The rows come from nested groups
 * of a single catalogue, apart from one written in place. A row carries only an interaction type
 * and not the list behind it, so adding a row here does not by itself open a deeper menu. Each
 * list is built afresh on every call.
 */
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/warlord_entries.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;
using WarlordEntries = InteractionConstantDataWarlord;

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionWarlord() const
{
    return {
        WarlordEntries::InteractionBaseHQ,        WarlordEntries::InteractionMissionsAndContracts,
        WarlordEntries::InteractionPersonnel,     WarlordEntries::InteractionWeaponsAndEquipment,
        WarlordEntries::InteractionClients,       WarlordEntries::InteractionRivalPMCs,
        WarlordEntries::InteractionManageCompany,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_ManageCompany() const
{
    // The salary row is written out because its type is a business one rather than a warlord one.
    // Whatever handles Business_ChangeMainCharacterSalary therefore gets requests from this menu
    // as well, and a change there must suit both. Its age of 18 is stated here, while the rows
    // below bring theirs from the catalogue.
    return {
        {"Change Your Salary", Business_ChangeMainCharacterSalary, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_salary"},
        WarlordEntries::ManageCompany::InteractionMakeInvestment,
        WarlordEntries::ManageCompany::InteractionSellCompany,
        WarlordEntries::ManageCompany::InteractionCloseDown,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_WarlordOperations() const
{
    // Gathers entries from two groups, equipment and rival. Capture and detain is the same entry
    // as in the rival menu, so one edit changes it in both places.
    return {
        WarlordEntries::Equipment::InteractionUseNuke,
        WarlordEntries::Rival::InteractionCaptureAndDetain,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Personnel() const
{
    return {
        WarlordEntries::Personnel::InteractionRecruitment,
        WarlordEntries::Personnel::InteractionGroupHealing,
        WarlordEntries::Personnel::InteractionGroupMoraleBoost,
        WarlordEntries::Personnel::InteractionGroupTraining,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_EquipmentMenu() const
{
    // Group entries for repair and refuel, distinct from the single-item ones in the Equipment
    // list below. Changing one pair does not change the other.
    return {
        WarlordEntries::InteractionMarket,
        WarlordEntries::Equipment::InteractionGroupRepair,
        WarlordEntries::Equipment::InteractionGroupRefuel,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_FacilitiesMenu() const
{
    // The group counterpart of the maintain row in the Facility list. Destroying has no group row
    // and is offered only for one facility.
    return {
        WarlordEntries::BaseHQ::Facility::InteractionGroupMaintenance,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_BaseHQ() const
{
    return {
        WarlordEntries::BaseHQ::InteractionFacilities,
        WarlordEntries::BaseHQ::InteractionBuildFacility,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Market() const
{
    return {
        WarlordEntries::Market::InteractionPurchase,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_MarketBuildFacility() const
{
    // Kept apart from the Market list, which offers purchase, so a screen gets either buying or
    // building and never both from one call.
    return {
        WarlordEntries::Market::InteractionBuild,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Client() const
{
    return {
        WarlordEntries::Client::InteractionContracts,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Contract() const
{
    return {
        WarlordEntries::Contract::InteractionExecute,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Rival() const
{
    // The order puts the attack first. Only capture and detain is repeated elsewhere, in the
    // operations list.
    return {
        WarlordEntries::Rival::InteractionBattleAttack,
        WarlordEntries::Rival::InteractionCollectIntelligence,
        WarlordEntries::Rival::InteractionCaptureAndDetain,
        WarlordEntries::Rival::InteractionAssetAcquisition,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Equipment() const
{
    return {
        WarlordEntries::Equipment::InteractionRepair,
        WarlordEntries::Equipment::InteractionRefuel,
        WarlordEntries::Equipment::InteractionSell,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Facility() const
{
    // The two actions on a single facility, taken from the group nested inside BaseHQ.
    return {
        WarlordEntries::BaseHQ::Facility::InteractionMaintain,
        WarlordEntries::BaseHQ::Facility::InteractionDestroy,
    };
}

} // namespace TOVRENNA_FILES::Scripts
