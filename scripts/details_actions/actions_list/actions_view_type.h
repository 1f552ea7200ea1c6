#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// Which menu an actions list shows.
NAMED_ENUM(ActionsViewType, Actions, HealthcareMenu, Gym, TravelMenu, FameMenu, RoyaltyMenu, SocialMedia,
           CommercialMenu, CoffeeShop, Pub, Bar, DrivingSchool, FastFood, HairDresser, Library, NightClub, PersonalMenu,
           IllegalWork, ArmyMenu, WarlordMenu, LawEnforcementMenu, ActorMenu, MafiaMenu, ModelMenu, MusicianMenu,
           PoliticianMenu, SportspersonMenu, ScientistMenu, Occupation_SchoolActiveClubs, Occupation_SchoolGroups,
           ShopClothesMenu, ShopMenu_BusinessItems, BusinessMenu, BusinessMenuManageCompany, BusinessMenuReports,
           OutlawMenu, ShoppingMenu, PetsMenu, LeisureMenu, SelfDevelopmentMenu, SportClubsMenu, SalonAndWellnessMenu,
           LoveAndFriendsMenu, LegalAndGovernmentMenu, CommunitySocial, AdoptChild,
           UniqueProfessionWarlordManageCompany, UniqueProfessionWarlordOperations);

} // namespace TOVRENNA_FILES::Scripts
