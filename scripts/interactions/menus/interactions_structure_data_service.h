#pragma once

#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

// The fixed menus, each in display order. None looks at the life: the screen that asks trims its own copy.
class InteractionsStructureDataService {
public:
    // The Actions screen and the activities behind it.
    static MenuEntries GetInteractions_ActionsMainScene();
    static MenuEntries GetInteractions_CityActionsMainScene();
    static MenuEntries GetInteractions_ActionsHealthcareMenu();
    static MenuEntries GetInteractions_GoingOutMenu();
    static MenuEntries GetInteractions_SelfDevelopmentMenu();
    static MenuEntries GetInteractions_SalonAndWellnessMenu();
    static MenuEntries GetInteractions_LoveAndFriendsMenu();
    static MenuEntries GetInteractions_AdoptChild();
    static MenuEntries GetInteractions_LegalAndGovernmentMenu();
    static MenuEntries GetInteractions_ActionsPersonalMenu();
    static MenuEntries GetInteractions_ActionsTravelMenu();
    static MenuEntries GetInteractions_ActionsOutlawMenu();
    static MenuEntries GetInteractions_ActionsBank();

    // Shops, the character screen, the city and prison.
    static MenuEntries GetInteractions_ShoppingMenu();
    static MenuEntries GetInteractions_PetsMenu();
    static MenuEntries GetInteractions_ShopClothesMenu();
    static MenuEntries GetInteractions_ShopMenu_BusinessItems();
    static MenuEntries GetInteractions_ActionsCharacterInventoryView();
    static MenuEntries GetInteractions_CityMenu();
    static MenuEntries GetInteractions_Prison();

    // Fame, social media, the community pages and royalty.
    static MenuEntries GetInteractions_ActionsFameMenu();
    static MenuEntries GetInteractions_SocialMedia();
    static MenuEntries GetInteractions_ActionsSocialMedia();
    static MenuEntries GetInteractions_CommunitySocial();
    static MenuEntries GetInteractions_ActionsRoyaltyMenu();

    // Jobs and schools.
    static MenuEntries GetInteractions_FullTimeWork();
    static MenuEntries GetInteractions_PartTimeWork();
    static MenuEntries GetInteractions_School();
    static MenuEntries GetInteractions_College();
    static MenuEntries GetInteractions_ActiveClubsList();
    static MenuEntries GetInteractions_SchoolGroupsList();

    // The ways into a career, and its actions once there.
    static MenuEntries GetInteractions_ArmyMenu();
    static MenuEntries GetInteractions_WarlordMenu();
    static MenuEntries GetInteractions_LawEnforcementMenu();
    static MenuEntries GetInteractions_ActorMenu();
    static MenuEntries GetInteractions_MafiaMenu();
    static MenuEntries GetInteractions_MusicianMenu();
    static MenuEntries GetInteractions_PoliticianMenu();
    static MenuEntries GetInteractions_ProfessionActor();
    static MenuEntries GetInteractions_ProfessionMusician();
    static MenuEntries GetInteractions_ProfessionSportsperson();
    static MenuEntries GetInteractions_ProfessionArmy();

    // The private military company.
    static MenuEntries GetInteractions_ProfessionWarlord();
    static MenuEntries GetInteractions_Warlord_ManageCompany();
    static MenuEntries GetInteractions_Warlord_WarlordOperations();
    static MenuEntries GetInteractions_Warlord_Personnel();
    static MenuEntries GetInteractions_Warlord_EquipmentMenu();
    static MenuEntries GetInteractions_Warlord_FacilitiesMenu();
    static MenuEntries GetInteractions_Warlord_BaseHQ();
    static MenuEntries GetInteractions_Warlord_Market();
    static MenuEntries GetInteractions_Warlord_MarketBuildFacility();
    static MenuEntries GetInteractions_Warlord_Client();
    static MenuEntries GetInteractions_Warlord_Contract();
    static MenuEntries GetInteractions_Warlord_Rival();
    static MenuEntries GetInteractions_Warlord_Equipment();
    static MenuEntries GetInteractions_Warlord_Facility();

    // One thing that the player owns.
    static MenuEntries GetInteractions_VehicleCar();
    static MenuEntries GetInteractions_Boat();
    static MenuEntries GetInteractions_Aircraft();
    static MenuEntries GetInteractions_AssetHouse();
    static MenuEntries GetInteractions_Item();

    // A business and its parts.
    static MenuEntries GetInteractions_BusinessMenu();
    static MenuEntries GetInteractions_Business();
    static MenuEntries GetInteractions_BusinessManageCompany();
    static MenuEntries GetInteractions_BusinessReports();
    static MenuEntries GetInteractions_BusinessProduct();
    static MenuEntries GetInteractions_BusinessItemActions();
    static MenuEntries GetInteractions_BusinessOfficeActions();
    static MenuEntries GetInteractions_BusinessEmployeesList();
    static MenuEntries GetInteractions_BusinessOfficeEquipment();
    static MenuEntries GetInteractions_BusinessOffices();
    static MenuEntries GetInteractions_SharesAndInvestors();
};

// The sports, as a hobby and as a career.
class InteractionsStructureDataService2 {
public:
    static MenuEntries GetInteractions_SportClubsMenu();
    static MenuEntries GetInteractions_SportspersonMenu();
};

} // namespace TOVRENNA_FILES::Scripts
