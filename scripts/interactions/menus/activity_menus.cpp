/*
 * Builds the fixed lists of choices for the player's general activities, from the city menu down
 * to health, going out, self-development, travel, crime and the bank. The methods copy ready-made
 * entries out of catalogue classes, reached through the aliases below, into a new list. An entry's
 * own details are therefore edited in its catalogue, while membership and order are edited here.
 * No list depends on an argument or on stored state, so the methods can be called in any order,
 * and any narrowing to the player's situation has to happen after the list is returned.
 */
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/activity_entries.h"
#include "scripts/interactions/catalogue/people_entries.h"
#include "scripts/interactions/catalogue/town_entries.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;
using CommercialEntries = InteractionsConstantDataCommercial;
using HealthcareEntries = InteractionsConstantDataHealthcareMenu;
using InteractiveScenesEntries = InteractionsConstantDataInteractiveScenes;
using LegalAndGovernmentEntries = InteractionsConstantDataLegalAndGovernment;
using LeisureEntries = InteractionsConstantDataLeisureMenu;
using LoveAndFriendsEntries = InteractionsConstantDataLoveAndFriends;
using MainEntries = InteractionsConstantDataActionsMenu;
using OtherCharacterEntries = InteractionsConstantDataOtherCharacter;
using OutlawEntries = InteractionsConstantDataOutlaw;
using SalonAndWellnessEntries = InteractionsConstantDataSalonAndWellness;
using SelfDevelopmentEntries = InteractionsConstantDataSelfDevelopment;
using SportClubsEntries = InteractionsConstantDataSportClubs;
using TravelEntries = InteractionsConstantDataTravel;

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsMainScene() const
{
    // The entries are copied into a list returned by value, so a caller that adds or drops rows
    // does not change what the next call returns.
    return {
        InteractiveScenesEntries::InteractionHome,
        InteractiveScenesEntries::InteractionEvents,
    };
}

// These thirteen entries all come from MainEntries and stand for whole menus rather than single
// deeds. Nothing here ties an entry to the method that builds its menu, so adding a row does not
// by itself give the player anything to open behind it.
MenuEntries InteractionsStructureDataService::GetInteractions_CityActionsMainScene() const
{
    return {
        MainEntries::InteractionLoveAndFriendsMenu,
        MainEntries::InteractionShoppingMenu,
        MainEntries::InteractionLeisureMenu,
        MainEntries::InteractionHealthcareMenu,
        MainEntries::InteractionSelfDevelopmentMenu,
        MainEntries::InteractionSalonAndWellnessMenu,
        MainEntries::InteractionTravelMenu,
        MainEntries::InteractionPetsMenu,
        MainEntries::InteractionCommercialMenu,
        MainEntries::InteractionOutlawMenu,
        MainEntries::InteractionLegalAndGovernmentMenu,
        MainEntries::InteractionSocialMediaMenu,
        MainEntries::InteractionFameMenu,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsHealthcareMenu() const
{
    // The order written here is the order of the returned list, so moving a line moves the choice.
    return {
        HealthcareEntries::InteractionVisitDoctor,
        HealthcareEntries::InteractionCureAddiction,
        HealthcareEntries::InteractionPlasticSurgery,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_GoingOutMenu() const
{
    // The rows are written in pairs only to save space; the list reads left to right and then
    // down, so the coffee shop is first, fast food second and the restaurant third.
    return {
        LeisureEntries::InteractionCoffeeShop, LeisureEntries::InteractionFastFood,
        LeisureEntries::InteractionRestaurant, LeisureEntries::InteractionCinema,
        LeisureEntries::InteractionTheater,    LeisureEntries::InteractionBar,
        LeisureEntries::InteractionNightclub,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_SelfDevelopmentMenu() const
{
    // Eight entries are activities and the ninth, from MainEntries, stands for a further menu.
    // Sport clubs are reached from here, as the city menu has no entry for them.
    return {
        SelfDevelopmentEntries::InteractionMeditate,      SelfDevelopmentEntries::InteractionExerciseRun,
        SelfDevelopmentEntries::InteractionReadBook,      SelfDevelopmentEntries::InteractionGym,
        SelfDevelopmentEntries::InteractionDance,         SelfDevelopmentEntries::InteractionDrawArt,
        SelfDevelopmentEntries::InteractionActingLessons, SelfDevelopmentEntries::InteractionMusicLessons,
        MainEntries::InteractionSportClubsMenu,
    };
}

MenuEntries InteractionsStructureDataService2::GetInteractions_SportClubsMenu() const
{
    return {
        SportClubsEntries::InteractionSportClubSoccer,     SportClubsEntries::InteractionSportClubFootball,
        SportClubsEntries::InteractionSportClubBasketball, SportClubsEntries::InteractionSportClubBaseball,
        SportClubsEntries::InteractionSportClubHockey,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_SalonAndWellnessMenu() const
{
    return {
        SalonAndWellnessEntries::InteractionHaircut,      SalonAndWellnessEntries::InteractionNailsSalon,
        SalonAndWellnessEntries::InteractionWaxingSalon,  SalonAndWellnessEntries::InteractionTanningSalon,
        SalonAndWellnessEntries::InteractionSwimmingPool, SalonAndWellnessEntries::InteractionSaunaAndSpa,
        SalonAndWellnessEntries::InteractionMassage,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_LoveAndFriendsMenu() const
{
    // The adoption entry is borrowed from the catalogue for other characters.
    // GetInteractions_AdoptChild and the actions on people use the same constant, so editing it
    // there changes it in all these places.
    return {
        LoveAndFriendsEntries::InteractionFindFriendsApp,
        LoveAndFriendsEntries::InteractionDatingApp,
        LoveAndFriendsEntries::InteractionHookupApp,
        OtherCharacterEntries::InteractionAdoptChild,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_AdoptChild() const
{
    // The braces make a list of one, so the result has the same type as a longer menu and can be
    // handled by the same code.
    return {
        OtherCharacterEntries::InteractionAdoptChild,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_LegalAndGovernmentMenu() const
{
    return {
        LegalAndGovernmentEntries::InteractionChangeName,
        LegalAndGovernmentEntries::InteractionChangeSexuality,
        LegalAndGovernmentEntries::InteractionChangeGender,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsPersonalMenu() const
{
    // The personal menu is the legal menu under a second name. A row added to or removed from the
    // legal menu changes here too; a row wanted in only one of them needs this method to have its
    // own list.
    return GetInteractions_LegalAndGovernmentMenu();
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsTravelMenu() const
{
    // Both kinds of move are offered together, whatever the player's present city or country,
    // because no state is read here.
    return {
        TravelEntries::InteractionMoveToNewCity,
        TravelEntries::InteractionEmigrate,
        TravelEntries::InteractionCamping,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsOutlawMenu() const
{
    return {
        OutlawEntries::InteractionPickpocket,
        OutlawEntries::InteractionScam,
        OutlawEntries::InteractionMurder,
        OutlawEntries::InteractionHacking,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsBank() const
{
    // The loan entry comes from the commercial catalogue, so there is no separate bank catalogue
    // to look for when changing it.
    return {
        CommercialEntries::InteractionApplyLoan,
    };
}

} // namespace TOVRENNA_FILES::Scripts
