// The menu entries of the warlord's company. Those without an icon are in no menu of actions.
#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// clang-format off
struct InteractionConstantDataWarlord : Catalogue {
    // The name of the enclosing struct begins with InteractionConstantData, without the s that the
    // structs of the people's and the town's entries have after Interaction, so a search for their
    // prefix misses it. Each entry in it opens at 18, those of the nested groups included, and a
    // new one has to repeat the 18, as no group passes an age on to its entries.
    static constexpr Entry InteractionStartPrivateMilitaryCompany{
        "Start Private Military Company", InteractionType::UniqueProfession_Warlord_StartPrivateMilitaryCompany, "Icons/OccupationIcons/occupationIcon_army_soldier", 18};
    // The label is cut to PMC, while the type spells the name out. The icon is also that of the
    // Market's Purchase, so a new picture under that path changes both entries.
    static constexpr Entry InteractionPurchasePrivateMilitaryCompany{
        "Purchase PMC", InteractionType::UniqueProfession_Warlord_PurchasePrivateMilitaryCompany, "Icons/Interactions/icon_interaction_warlord_market_purchase", 18};
    static constexpr Entry InteractionPersonnel{
        "Personnel", InteractionType::UniqueProfession_Warlord_Personnel, "Icons/Interactions/icon_interaction_warlord_personnel", 18};
    // Several entries at this level have a nested struct further down for the actions of their
    // group: Base HQ goes with BaseHQ, Personnel with Personnel and Market with Market. Others
    // match less exactly, as Clients with Client, Rival PMCs with Rival, and Weapons & Equipment
    // with Equipment. Only the names show the link, so renaming one side does not stop the build
    // but hides the match.
    static constexpr Entry InteractionBaseHQ{
        "Base HQ", InteractionType::UniqueProfession_Warlord_BaseHQ, "Icons/Interactions/icon_interaction_warlord_base", 18};
    static constexpr Entry InteractionMissionsAndContracts{
        "Missions & Contracts", InteractionType::UniqueProfession_Warlord_MissionsAndContracts, "Icons/Interactions/icon_interaction_warlord_missions_and_contracts", 18};
    static constexpr Entry InteractionClients{
        "Clients", InteractionType::UniqueProfession_Warlord_Clients, "Icons/Interactions/icon_interaction_warlord_clients", 18};
    static constexpr Entry InteractionMarket{
        "Market", InteractionType::UniqueProfession_Warlord_Market, "Icons/Interactions/icon_interaction_warlord_market", 18};
    static constexpr Entry InteractionWeaponsAndEquipment{
        "Weapons & Equipment", InteractionType::UniqueProfession_Warlord_WeaponsAndEquipment, "Icons/Interactions/icon_interaction_warlord_weapons_and_equipment", 18};
    static constexpr Entry InteractionRivalPMCs{
        "Rival PMCs", InteractionType::UniqueProfession_Warlord_RivalPMCs, "Icons/Interactions/icon_interaction_warlord_rivals", 18};
    static constexpr Entry InteractionWarlordOperations{
        "Warlord Operations", InteractionType::UniqueProfession_Warlord_WarlordOperations, "", 18};
    static constexpr Entry InteractionManageCompany{
        "Manage Company", InteractionType::UniqueProfession_Warlord_ManageCompany, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_companySettings", 18};

    // A nested struct here only adds a scope. It has no base and needs no object, and it finds
    // Entry by looking outwards through the scopes around it. The scope lets a member's name be
    // used again in another group, so an entry is reached by its full path, such as
    // InteractionConstantDataWarlord::ManageCompany::InteractionSellCompany.
    struct ManageCompany {
        static constexpr Entry InteractionCloseDown{
            "Close Down", InteractionType::UniqueProfession_Warlord_ManageCompany_CloseDown, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_closeCompany", 18};
        static constexpr Entry InteractionSellCompany{
            "Sell Company", InteractionType::UniqueProfession_Warlord_ManageCompany_SellCompany, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany", 18};
        static constexpr Entry InteractionMakeInvestment{
            "Make Investment", InteractionType::UniqueProfession_Warlord_ManageCompany_MakeInvestment, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_makeInvestment", 18};
        // The character's entries have an InteractionFinances too, with the same label. That one
        // has the type CharacterAndInventory_Finances and opens at 5, this one is the company's
        // and opens at 18. The label cannot tell them apart, so compare types.
        static constexpr Entry InteractionFinances{
            "Finances", InteractionType::UniqueProfession_Warlord_ManageCompany_Finances, "", 18};
    };

    // The operations list holds the nuke and the capture, whose records are those of Equipment and Rival; the group
    // itself has none of its own.
    struct WarlordOperations {};

    // Training, healing and raising morale each come twice, once with Group in the name and once
    // without. The two of a pair share an icon but not a type, so a change to how one works does
    // not reach the other. Recruitment and Fire have no such twin.
    struct Personnel {
        static constexpr Entry InteractionRecruitment{
            "Recruitment", InteractionType::UniqueProfession_Warlord_Personnel_Recruitment, "Icons/Interactions/icon_interaction_warlord_recruitment", 18};
        static constexpr Entry InteractionGroupTraining{
            "Group Training", InteractionType::UniqueProfession_Warlord_Personnel_GroupTraining, "Icons/Interactions/icon_interaction_warlord_personnel_training", 18};
        static constexpr Entry InteractionGroupHealing{
            "Group Healing", InteractionType::UniqueProfession_Warlord_Personnel_GroupHealing, "Icons/Interactions/icon_interaction_warlord_personnel_heal", 18};
        // The words change places between the two of this pair: GroupMoraleBoost here and
        // BoostMorale below. A search for either form finds only one of them.
        static constexpr Entry InteractionGroupMoraleBoost{
            "Group Morale Boost", InteractionType::UniqueProfession_Warlord_Personnel_GroupMoraleBoost, "Icons/Interactions/icon_interaction_warlord_personnel_boost_morale", 18};
        static constexpr Entry InteractionTraining{
            "Training", InteractionType::UniqueProfession_Warlord_Personnel_Training, "Icons/Interactions/icon_interaction_warlord_personnel_training", 18};
        static constexpr Entry InteractionHeal{
            "Heal", InteractionType::UniqueProfession_Warlord_Personnel_Heal, "Icons/Interactions/icon_interaction_warlord_personnel_heal", 18};
        // Fire here is dismissal, as the icon's path with its fired shows, and has nothing to do
        // with weapons.
        static constexpr Entry InteractionFire{
            "Fire", InteractionType::UniqueProfession_Warlord_Personnel_Fire, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_fired", 18};
        static constexpr Entry InteractionBoostMorale{
            "Boost Morale", InteractionType::UniqueProfession_Warlord_Personnel_BoostMorale, "Icons/Interactions/icon_interaction_warlord_personnel_boost_morale", 18};
    };

    // What is done with a hostage stands here, but the Captured Hostages entry stands under
    // BaseHQ::Facility with a type of that group. A change to how hostages work has to look at
    // both places. Recruit is also separate from the Recruitment of Personnel and has its own
    // type.
    struct CapturedHostageNPC {
        static constexpr Entry InteractionRecruit{
            "Recruit", InteractionType::UniqueProfession_Warlord_CapturedHostageNPC_Recruit, "Icons/Interactions/icon_interaction_warlord_hostage_recruit", 18};
        static constexpr Entry InteractionKill{
            "Kill", InteractionType::UniqueProfession_Warlord_CapturedHostageNPC_Kill, "Icons/Interactions/icon_interaction_warlord_hostage_kill", 18};
        static constexpr Entry InteractionRelease{
            "Release", InteractionType::UniqueProfession_Warlord_CapturedHostageNPC_Release, "Icons/Interactions/icon_interaction_warlord_hostage_release", 18};
        // The icon is that of Ask For Cash among the people's entries, so a new picture under that
        // path changes both.
        static constexpr Entry InteractionRansom{
            "Ransom", InteractionType::UniqueProfession_Warlord_CapturedHostageNPC_Ransom, "Icons/Interactions/icon_interaction_ask_for_money", 18};
    };

    struct Contract {
        static constexpr Entry InteractionAssignPersonnel{
            "Assign Personnel", InteractionType::UniqueProfession_Warlord_Contract_AssignPersonnel, "", 18};
        static constexpr Entry InteractionExecute{
            "Execute", InteractionType::UniqueProfession_Warlord_Contract_Execute, "Icons/Interactions/icon_interaction_warlord_contract_execute", 18};
        // One entry and one type stand for both the cancelling and the recall, so code that gets
        // this type cannot tell which of the two the player had in mind.
        static constexpr Entry InteractionCancelAndRecall{
            "Cancel & Recall", InteractionType::UniqueProfession_Warlord_Contract_CancelAndRecall, "", 18};
        static constexpr Entry InteractionStatus{
            "Status", InteractionType::UniqueProfession_Warlord_Contract_Status, "", 18};
    };

    struct Client {
        // The label says Contracts Delivered, but the type is only Client_Contracts. It belongs to
        // a client and is separate from the Contract group above, whose types begin with
        // Warlord_Contract_.
        static constexpr Entry InteractionContracts{
            "Contracts Delivered", InteractionType::UniqueProfession_Warlord_Client_Contracts, "Icons/Interactions/icon_interaction_warlord_client_contracts", 18};
    };

    struct Rival {
        static constexpr Entry InteractionSabotage{
            "Sabotage", InteractionType::UniqueProfession_Warlord_Rival_Sabotage, "", 18};
        static constexpr Entry InteractionBattleAttack{
            "Battle Attack", InteractionType::UniqueProfession_Warlord_Rival_BattleAttack, "Icons/Interactions/icon_interaction_warlord_battle", 18};
        static constexpr Entry InteractionCollectIntelligence{
            "Collect Intelligence", InteractionType::UniqueProfession_Warlord_Rival_CollectIntelligence, "Icons/Interactions/icon_interaction_warlord_rival_collect_intelligence", 18};
        // The operations list uses this same record, so a new label, icon or age here shows there
        // as well as among the actions against a rival.
        static constexpr Entry InteractionCaptureAndDetain{
            "Capture & Detain", InteractionType::UniqueProfession_Warlord_Rival_CaptureAndDetain, "Icons/Interactions/icon_interaction_warlord_rival_capture_and_detain", 18};
        static constexpr Entry InteractionAssetAcquisition{
            "Asset Acquisition", InteractionType::UniqueProfession_Warlord_Rival_AssetAcquisition, "Icons/Interactions/icon_interaction_warlord_rival_asset_acquisition", 18};
    };

    struct Equipment {
        static constexpr Entry InteractionUse{"Use", InteractionType::UniqueProfession_Warlord_Equipment_Use, "", 18};
        // The nuke has a type of its own, so a case for Equipment_Use does not cover it. As with
        // the capture, the operations list uses this record, and an edit reaches both lists.
        static constexpr Entry InteractionUseNuke{
            "Use Nuke", InteractionType::UniqueProfession_Warlord_Equipment_UseNuke, "Icons/Interactions/icon_interaction_warlord_use_nuke", 18};
        // Four entries share this icon: Repair and Group Repair here, and Maintain and Group
        // Maintenance under BaseHQ::Facility. Refuel and Group Refuel share another. Only the
        // label and the type tell the single action from the group's.
        static constexpr Entry InteractionRepair{
            "Repair", InteractionType::UniqueProfession_Warlord_Equipment_Repair, "Icons/Interactions/icon_interaction_warlord_equipment_maintain", 18};
        static constexpr Entry InteractionRefuel{
            "Refuel", InteractionType::UniqueProfession_Warlord_Equipment_Refuel, "Icons/Interactions/icon_interaction_get_fuel", 18};
        static constexpr Entry InteractionGroupRepair{
            "Group Repair", InteractionType::UniqueProfession_Warlord_Equipment_GroupRepair, "Icons/Interactions/icon_interaction_warlord_equipment_maintain", 18};
        static constexpr Entry InteractionGroupRefuel{
            "Group Refuel", InteractionType::UniqueProfession_Warlord_Equipment_GroupRefuel, "Icons/Interactions/icon_interaction_get_fuel", 18};
        // The icon is that of Sell Company, but the type is Equipment_Sell. Taking one type for
        // the other would mix up the sale of equipment with that of the whole company.
        static constexpr Entry InteractionSell{
            "Sell", InteractionType::UniqueProfession_Warlord_Equipment_Sell, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany", 18};
        static constexpr Entry InteractionAssign{
            "Assign", InteractionType::UniqueProfession_Warlord_Equipment_Assign, "", 18};
    };

    struct Market {
        static constexpr Entry InteractionPurchase{
            "Purchase", InteractionType::UniqueProfession_Warlord_Market_Purchase, "Icons/Interactions/icon_interaction_warlord_market_purchase", 18};
        // The type is Market_BuildFacility, though the member and the label say only Build. Build
        // Facility under BaseHQ has the same icon and the type Base_BuildFacility, so building can
        // be asked for through two types, and code that handles building has to know both.
        static constexpr Entry InteractionBuild{
            "Build", InteractionType::UniqueProfession_Warlord_Market_BuildFacility, "Icons/Interactions/icon_interaction_warlord_base_build_facility", 18};
    };

    // The types in this group begin with Warlord_Base_, without the HQ of the struct's name. Only
    // the entry that stands for the whole group, InteractionBaseHQ above, has BaseHQ in its type.
    struct BaseHQ {
        static constexpr Entry InteractionVisitBase{
            "Visit Base", InteractionType::UniqueProfession_Warlord_Base_VisitBase, "", 18};
        static constexpr Entry InteractionBuildFacility{
            "Build Facility", InteractionType::UniqueProfession_Warlord_Base_BuildFacility, "Icons/Interactions/icon_interaction_warlord_base_build_facility", 18};
        static constexpr Entry InteractionUpgradeFacility{
            "Upgrade Facility", InteractionType::UniqueProfession_Warlord_Base_UpgradeFacility, "", 18};
        // Upkeep has three types: this one for the base, and Maintain and Group Maintenance in the
        // Facility group below. None of them stands in for another.
        static constexpr Entry InteractionMaintenance{
            "Maintenance", InteractionType::UniqueProfession_Warlord_Base_Maintenance, "", 18};
        static constexpr Entry InteractionDefenseManagement{
            "Defense Management", InteractionType::UniqueProfession_Warlord_Base_DefenseManagement, "", 18};
        static constexpr Entry InteractionFacilities{
            "Facilities", InteractionType::UniqueProfession_Warlord_Base_Facilities, "Icons/Interactions/icon_interaction_warlord_base_facilities", 18};

        // The group lies two scopes down, so its entries are reached as
        // InteractionConstantDataWarlord::BaseHQ::Facility::InteractionDestroy, and their types
        // carry both names, as in Base_Facility_Destroy. The Facilities entry above belongs to
        // BaseHQ itself and is not part of this group.
        struct Facility {
            static constexpr Entry InteractionMaintain{
                "Maintain", InteractionType::UniqueProfession_Warlord_Base_Facility_Maintain, "Icons/Interactions/icon_interaction_warlord_equipment_maintain", 18};
            static constexpr Entry InteractionGroupMaintenance{
                "Group Maintenance", InteractionType::UniqueProfession_Warlord_Base_Facility_GroupMaintenance, "Icons/Interactions/icon_interaction_warlord_equipment_maintain", 18};
            static constexpr Entry InteractionDestroy{
                "Destroy", InteractionType::UniqueProfession_Warlord_Base_Facility_Destroy, "Icons/Interactions/icon_interaction_warlord_base_facility_destroy", 18};
            static constexpr Entry InteractionCapturedHostages{
                "Captured Hostages", InteractionType::UniqueProfession_Warlord_Base_Facility_CapturedHostages, "", 18};
        };
    };
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
