#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/warlord_entries.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;
using WarlordEntries = InteractionConstantDataWarlord;

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionWarlord()
{
    return {
        WarlordEntries::InteractionBaseHQ,        WarlordEntries::InteractionMissionsAndContracts,
        WarlordEntries::InteractionPersonnel,     WarlordEntries::InteractionWeaponsAndEquipment,
        WarlordEntries::InteractionClients,       WarlordEntries::InteractionRivalPMCs,
        WarlordEntries::InteractionManageCompany,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_ManageCompany()
{
    return {
        {"Change Your Salary", Business_ChangeMainCharacterSalary, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_salary"},
        WarlordEntries::ManageCompany::InteractionMakeInvestment,
        WarlordEntries::ManageCompany::InteractionSellCompany,
        WarlordEntries::ManageCompany::InteractionCloseDown,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_WarlordOperations()
{
    return {
        WarlordEntries::Equipment::InteractionUseNuke,
        WarlordEntries::Rival::InteractionCaptureAndDetain,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Personnel()
{
    return {
        WarlordEntries::Personnel::InteractionRecruitment,
        WarlordEntries::Personnel::InteractionGroupHealing,
        WarlordEntries::Personnel::InteractionGroupMoraleBoost,
        WarlordEntries::Personnel::InteractionGroupTraining,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_EquipmentMenu()
{
    return {
        WarlordEntries::InteractionMarket,
        WarlordEntries::Equipment::InteractionGroupRepair,
        WarlordEntries::Equipment::InteractionGroupRefuel,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_FacilitiesMenu()
{
    return {
        WarlordEntries::BaseHQ::Facility::InteractionGroupMaintenance,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_BaseHQ()
{
    return {
        WarlordEntries::BaseHQ::InteractionFacilities,
        WarlordEntries::BaseHQ::InteractionBuildFacility,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Market()
{
    return {
        WarlordEntries::Market::InteractionPurchase,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_MarketBuildFacility()
{
    return {
        WarlordEntries::Market::InteractionBuild,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Client()
{
    return {
        WarlordEntries::Client::InteractionContracts,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Contract()
{
    return {
        WarlordEntries::Contract::InteractionExecute,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Rival()
{
    return {
        WarlordEntries::Rival::InteractionBattleAttack,
        WarlordEntries::Rival::InteractionCollectIntelligence,
        WarlordEntries::Rival::InteractionCaptureAndDetain,
        WarlordEntries::Rival::InteractionAssetAcquisition,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Equipment()
{
    return {
        WarlordEntries::Equipment::InteractionRepair,
        WarlordEntries::Equipment::InteractionRefuel,
        WarlordEntries::Equipment::InteractionSell,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Facility()
{
    return {
        WarlordEntries::BaseHQ::Facility::InteractionMaintain,
        WarlordEntries::BaseHQ::Facility::InteractionDestroy,
    };
}

} // namespace TOVRENNA_FILES::Scripts
