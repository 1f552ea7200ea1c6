#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionWarlord()
{
    return {
        {"Base HQ", UniqueProfession_Warlord_BaseHQ, 18, "Icons/Interactions/icon_interaction_warlord_base"},
        {"Missions & Contracts", UniqueProfession_Warlord_MissionsAndContracts, 18,
         "Icons/Interactions/icon_interaction_warlord_missions_and_contracts"},
        {"Personnel", UniqueProfession_Warlord_Personnel, 18, "Icons/Interactions/icon_interaction_warlord_personnel"},
        {"Weapons & Equipment", UniqueProfession_Warlord_WeaponsAndEquipment, 18,
         "Icons/Interactions/icon_interaction_warlord_weapons_and_equipment"},
        {"Clients", UniqueProfession_Warlord_Clients, 18, "Icons/Interactions/icon_interaction_warlord_clients"},
        {"Rival PMCs", UniqueProfession_Warlord_RivalPMCs, 18, "Icons/Interactions/icon_interaction_warlord_rivals"},
        {"Manage Company", UniqueProfession_Warlord_ManageCompany, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_companySettings"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_ManageCompany()
{
    return {
        {"Change Your Salary", Business_ChangeMainCharacterSalary, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_salary"},
        {"Make Investment", UniqueProfession_Warlord_ManageCompany_MakeInvestment, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_makeInvestment"},
        {"Sell Company", UniqueProfession_Warlord_ManageCompany_SellCompany, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany"},
        {"Close Down", UniqueProfession_Warlord_ManageCompany_CloseDown, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_closeCompany"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_WarlordOperations()
{
    return {
        {"Use Nuke", UniqueProfession_Warlord_Equipment_UseNuke, 18,
         "Icons/Interactions/icon_interaction_warlord_use_nuke"},
        {"Capture & Detain", UniqueProfession_Warlord_Rival_CaptureAndDetain, 18,
         "Icons/Interactions/icon_interaction_warlord_rival_capture_and_detain"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Personnel()
{
    return {
        {"Recruitment", UniqueProfession_Warlord_Personnel_Recruitment, 18,
         "Icons/Interactions/icon_interaction_warlord_recruitment"},
        {"Group Healing", UniqueProfession_Warlord_Personnel_GroupHealing, 18,
         "Icons/Interactions/icon_interaction_warlord_personnel_heal"},
        {"Group Morale Boost", UniqueProfession_Warlord_Personnel_GroupMoraleBoost, 18,
         "Icons/Interactions/icon_interaction_warlord_personnel_boost_morale"},
        {"Group Training", UniqueProfession_Warlord_Personnel_GroupTraining, 18,
         "Icons/Interactions/icon_interaction_warlord_personnel_training"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_EquipmentMenu()
{
    return {
        {"Market", UniqueProfession_Warlord_Market, 18, "Icons/Interactions/icon_interaction_warlord_market"},
        {"Group Repair", UniqueProfession_Warlord_Equipment_GroupRepair, 18,
         "Icons/Interactions/icon_interaction_warlord_equipment_maintain"},
        {"Group Refuel", UniqueProfession_Warlord_Equipment_GroupRefuel, 18,
         "Icons/Interactions/icon_interaction_get_fuel"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_FacilitiesMenu()
{
    return {
        {"Group Maintenance", UniqueProfession_Warlord_Base_Facility_GroupMaintenance, 18,
         "Icons/Interactions/icon_interaction_warlord_equipment_maintain"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_BaseHQ()
{
    return {
        {"Facilities", UniqueProfession_Warlord_Base_Facilities, 18,
         "Icons/Interactions/icon_interaction_warlord_base_facilities"},
        {"Build Facility", UniqueProfession_Warlord_Base_BuildFacility, 18,
         "Icons/Interactions/icon_interaction_warlord_base_build_facility"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Market()
{
    return {
        {"Purchase", UniqueProfession_Warlord_Market_Purchase, 18,
         "Icons/Interactions/icon_interaction_warlord_market_purchase"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_MarketBuildFacility()
{
    return {
        {"Build", UniqueProfession_Warlord_Market_BuildFacility, 18,
         "Icons/Interactions/icon_interaction_warlord_base_build_facility"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Client()
{
    return {
        {"Contracts Delivered", UniqueProfession_Warlord_Client_Contracts, 18,
         "Icons/Interactions/icon_interaction_warlord_client_contracts"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Contract()
{
    return {
        {"Execute", UniqueProfession_Warlord_Contract_Execute, 18,
         "Icons/Interactions/icon_interaction_warlord_contract_execute"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Rival()
{
    return {
        {"Battle Attack", UniqueProfession_Warlord_Rival_BattleAttack, 18,
         "Icons/Interactions/icon_interaction_warlord_battle"},
        {"Collect Intelligence", UniqueProfession_Warlord_Rival_CollectIntelligence, 18,
         "Icons/Interactions/icon_interaction_warlord_rival_collect_intelligence"},
        {"Capture & Detain", UniqueProfession_Warlord_Rival_CaptureAndDetain, 18,
         "Icons/Interactions/icon_interaction_warlord_rival_capture_and_detain"},
        {"Asset Acquisition", UniqueProfession_Warlord_Rival_AssetAcquisition, 18,
         "Icons/Interactions/icon_interaction_warlord_rival_asset_acquisition"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Equipment()
{
    return {
        {"Repair", UniqueProfession_Warlord_Equipment_Repair, 18,
         "Icons/Interactions/icon_interaction_warlord_equipment_maintain"},
        {"Refuel", UniqueProfession_Warlord_Equipment_Refuel, 18, "Icons/Interactions/icon_interaction_get_fuel"},
        {"Sell", UniqueProfession_Warlord_Equipment_Sell, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Warlord_Facility()
{
    return {
        {"Maintain", UniqueProfession_Warlord_Base_Facility_Maintain, 18,
         "Icons/Interactions/icon_interaction_warlord_equipment_maintain"},
        {"Destroy", UniqueProfession_Warlord_Base_Facility_Destroy, 18,
         "Icons/Interactions/icon_interaction_warlord_base_facility_destroy"},
    };
}

} // namespace TOVRENNA_FILES::Scripts
