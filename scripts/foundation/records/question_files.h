#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// The folder of a question file.
NAMED_ENUM(QuestionsJSONType, AgePeriods, LifeSituations, BusinessSituations, ProfessionSituations);

// The question files, each under its file name.
NAMED_ENUM(QuestionsServiceType, AP_0_NewBornQuestionsData, AP_1_InfancyQuestionsData, AP_2_EarlyChildhoodQuestionsData,
           AP_3_MiddleChildhoodQuestionsData, AP_4_LateChildhoodQuestionsData, AP_5_TeenagerQuestionsData,
           AP_6_LateTeenQuestionsData, AP_7_EarlyAdulthoodQuestionsData, AP_8_MidlifeQuestionsData,
           AP_9_MatureAdulthoodQuestionsData, AP_10_LateAdulthoodQuestionsData, AP_11_BonusAbove100QuestionsData,
           CollegeQuestionsData, HomeQuestionsData, PrisonQuestionsData, SchoolHighQuestionsData,
           SchoolMiddleQuestionsData, SchoolPrimaryQuestionsData, StreetQuestionsData, WorkQuestionsData,
           WarlordQuestionsData, ActorQuestionsData, MusicianQuestionsData, Expanded_Business_Questions_Adult_Toys,
           Expanded_Business_Questions_Arcade, Expanded_Business_Questions_ArtistLabel,
           Expanded_Business_Questions_Bakery, Expanded_Business_Questions_Bar,
           Expanded_Business_Questions_Beauty_Supplies_Store, Expanded_Business_Questions_BeautySalon,
           Expanded_Business_Questions_BookStore, Expanded_Business_Questions_Brewery,
           Expanded_Business_Questions_Car_Manufacturer, Expanded_Business_Questions_CarDealership,
           Expanded_Business_Questions_ClothingStore, Expanded_Business_Questions_CoffeeShop,
           Expanded_Business_Questions_Consumer_Electronics_Store, Expanded_Business_Questions_Distillery,
           Expanded_Business_Questions_Esports_Team_Management, Expanded_Business_Questions_FastFoodRestaurant,
           Expanded_Business_Questions_Food_Truck, Expanded_Business_Questions_FurnitureStore,
           Expanded_Business_Questions_GiftShop, Expanded_Business_Questions_Gym,
           Expanded_Business_Questions_Health_Food_Store, Expanded_Business_Questions_Hot_Dog_Stand,
           Expanded_Business_Questions_JewelryStore, Expanded_Business_Questions_LawFirm,
           Expanded_Business_Questions_Lingerie_Store, Expanded_Business_Questions_LiquorStore,
           Expanded_Business_Questions_Manufacturing, Expanded_Business_Questions_Marijuana_Dispensary,
           Expanded_Business_Questions_MechanicShop, Expanded_Business_Questions_MovieProduction,
           Expanded_Business_Questions_Musical_Instrument_Store, Expanded_Business_Questions_NightClub,
           Expanded_Business_Questions_Pet_Supplies, Expanded_Business_Questions_RealtorAgency,
           Expanded_Business_Questions_Restaurant, Expanded_Business_Questions_Robotics,
           Expanded_Business_Questions_Semiconductor_Industry, Expanded_Business_Questions_Shop,
           Expanded_Business_Questions_SoftwareCompany, Expanded_Business_Questions_SpaceExploration,
           Expanded_Business_Questions_Sporting_Goods_Store, Expanded_Business_Questions_SportTeamManagement,
           Expanded_Business_Questions_Supermarket, Expanded_Business_Questions_Survival_Items_Store,
           Expanded_Business_Questions_TravelAgency, Expanded_Business_Questions_Wholesale);

} // namespace TOVRENNA_FILES::Scripts
