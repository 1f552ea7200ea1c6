#pragma once

#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

// The fixed menus, each in display order. The service holds nothing, so whoever wants a list makes one and asks it;
// none looks at the life, and the screen that asks trims its own copy.
class InteractionsStructureDataService {
public:
    // The Actions screen and the activities behind it.
    MenuEntries GetInteractions_ActionsMainScene() const;
    MenuEntries GetInteractions_CityActionsMainScene() const;
    MenuEntries GetInteractions_ActionsHealthcareMenu() const;
    MenuEntries GetInteractions_GoingOutMenu() const;
    MenuEntries GetInteractions_SelfDevelopmentMenu() const;
    MenuEntries GetInteractions_SalonAndWellnessMenu() const;
    MenuEntries GetInteractions_LoveAndFriendsMenu() const;
    MenuEntries GetInteractions_AdoptChild() const;
    MenuEntries GetInteractions_LegalAndGovernmentMenu() const;
    MenuEntries GetInteractions_ActionsPersonalMenu() const;
    MenuEntries GetInteractions_ActionsTravelMenu() const;
    MenuEntries GetInteractions_ActionsOutlawMenu() const;
    MenuEntries GetInteractions_ActionsBank() const;

    // Shops, the character screen, the city and prison.
    MenuEntries GetInteractions_ShoppingMenu() const;
    MenuEntries GetInteractions_PetsMenu() const;
    MenuEntries GetInteractions_ShopClothesMenu() const;
    MenuEntries GetInteractions_ShopMenu_BusinessItems() const;
    MenuEntries GetInteractions_ActionsCharacterInventoryView() const;
    MenuEntries GetInteractions_CityMenu() const;
    MenuEntries GetInteractions_Prison() const;

    // Fame, social media, the community pages and royalty.
    MenuEntries GetInteractions_ActionsFameMenu() const;
    MenuEntries GetInteractions_SocialMedia() const;
    MenuEntries GetInteractions_ActionsSocialMedia() const;
    MenuEntries GetInteractions_CommunitySocial() const;
    MenuEntries GetInteractions_ActionsRoyaltyMenu() const;

    // Jobs and schools.
    MenuEntries GetInteractions_FullTimeWork() const;
    MenuEntries GetInteractions_PartTimeWork() const;
    MenuEntries GetInteractions_School() const;
    MenuEntries GetInteractions_College() const;
    MenuEntries GetInteractions_ActiveClubsList() const;
    MenuEntries GetInteractions_SchoolGroupsList() const;

    // The ways into a career, and its actions once there.
    MenuEntries GetInteractions_ArmyMenu() const;
    MenuEntries GetInteractions_WarlordMenu() const;
    MenuEntries GetInteractions_LawEnforcementMenu() const;
    MenuEntries GetInteractions_ActorMenu() const;
    MenuEntries GetInteractions_MafiaMenu() const;
    MenuEntries GetInteractions_MusicianMenu() const;
    MenuEntries GetInteractions_PoliticianMenu() const;
    MenuEntries GetInteractions_ProfessionActor() const;
    MenuEntries GetInteractions_ProfessionMusician() const;
    MenuEntries GetInteractions_ProfessionSportsperson() const;
    MenuEntries GetInteractions_ProfessionArmy() const;

    // The private military company.
    MenuEntries GetInteractions_ProfessionWarlord() const;
    MenuEntries GetInteractions_Warlord_ManageCompany() const;
    MenuEntries GetInteractions_Warlord_WarlordOperations() const;
    MenuEntries GetInteractions_Warlord_Personnel() const;
    MenuEntries GetInteractions_Warlord_EquipmentMenu() const;
    MenuEntries GetInteractions_Warlord_FacilitiesMenu() const;
    MenuEntries GetInteractions_Warlord_BaseHQ() const;
    MenuEntries GetInteractions_Warlord_Market() const;
    MenuEntries GetInteractions_Warlord_MarketBuildFacility() const;
    MenuEntries GetInteractions_Warlord_Client() const;
    MenuEntries GetInteractions_Warlord_Contract() const;
    MenuEntries GetInteractions_Warlord_Rival() const;
    MenuEntries GetInteractions_Warlord_Equipment() const;
    MenuEntries GetInteractions_Warlord_Facility() const;

    // One thing that the player owns.
    MenuEntries GetInteractions_VehicleCar() const;
    MenuEntries GetInteractions_Boat() const;
    MenuEntries GetInteractions_Aircraft() const;
    MenuEntries GetInteractions_AssetHouse() const;
    MenuEntries GetInteractions_Item() const;

    // A business and its parts.
    MenuEntries GetInteractions_BusinessMenu() const;
    MenuEntries GetInteractions_Business() const;
    MenuEntries GetInteractions_BusinessManageCompany() const;
    MenuEntries GetInteractions_BusinessReports() const;
    MenuEntries GetInteractions_BusinessProduct() const;
    MenuEntries GetInteractions_BusinessItemActions() const;
    MenuEntries GetInteractions_BusinessOfficeActions() const;
    MenuEntries GetInteractions_BusinessEmployeesList() const;
    MenuEntries GetInteractions_BusinessOfficeEquipment() const;
    MenuEntries GetInteractions_BusinessOffices() const;
    MenuEntries GetInteractions_SharesAndInvestors() const;
};

// The sports, as a hobby and as a career.
class InteractionsStructureDataService2 {
public:
    MenuEntries GetInteractions_SportClubsMenu() const;
    MenuEntries GetInteractions_SportspersonMenu() const;
};

template <class>
struct MenuBuilderService;
template <class Service>
struct MenuBuilderService<MenuEntries (Service::*)() const> {
    using Type = Service;
};

// A builder as a plain function, for the tables that pick a list by its screen: each call makes its own service.
template <auto Build>
MenuEntries MenuOf()
{
    return (typename MenuBuilderService<decltype(Build)>::Type().*Build)();
}

} // namespace TOVRENNA_FILES::Scripts
