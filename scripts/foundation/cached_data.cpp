/*
 * Finds, for the type of a question file, the list in the shared state that holds that file's
 * questions. Nothing is read or parsed here: the caller gets the address of a member, looks inside
 * to see whether it is filled, and can fill or empty it through the same pointer. The lists fall
 * into four groups, by age band, life situation, profession and type of business, and no two cases
 * share a list.
 */
#include "scripts/foundation/cached_data.h"

namespace TOVRENNA_FILES::Scripts {

// The pointer leads to the member itself, not to a copy, so what is written through it is seen by
// the next call for the same file. It is good only while this state object lives. Null and empty
// mean different things: null says that the file has no list here, while an empty list is a valid
// place to put questions.
CachedDataState::Questions* CachedDataState::Of(QuestionsServiceType file)
{
    using enum QuestionsServiceType;
    // All the lists have one type, so a case that returned the wrong member would still compile,
    // and one file's questions would land in another's list. A new file needs both a member in the
    // header and a case here.
    switch (file) {
    // The number after AP_ counts the bands and is not an age: AP_5 gives the list for 12 to 17,
    // and AP_6 goes on from 18. The bands meet without gap or overlap from 0 to 100. No age is
    // looked at here, so the caller must already have chosen the file that fits.
    case AP_0_NewBornQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_0;
    case AP_1_InfancyQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_1_2;
    case AP_2_EarlyChildhoodQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_3_5;
    case AP_3_MiddleChildhoodQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_6_8;
    case AP_4_LateChildhoodQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_9_11;
    case AP_5_TeenagerQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_12_17;
    case AP_6_LateTeenQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_18_22;
    case AP_7_EarlyAdulthoodQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_23_34;
    case AP_8_MidlifeQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_35_49;
    case AP_9_MatureAdulthoodQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_50_79;
    case AP_10_LateAdulthoodQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_AGE_80_100;
    // The life situations have lists apart from the age bands, and school has three of them, so
    // filling or emptying one school's list leaves the other two as they were.
    case HomeQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_HOME;
    case StreetQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_STREET;
    case SchoolPrimaryQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_SCHOOL_PRIMARY;
    case SchoolMiddleQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_SCHOOL_MIDDLE;
    case SchoolHighQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_SCHOOL_HIGH;
    case CollegeQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_COLLEGE;
    case WorkQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_WORK;
    case WarlordQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_LS_WARLORD;
    case ActorQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_PROFESSION_ACTOR;
    case MusicianQuestionsData: return &CACHED_QUESTIONS_DATA_JSON_PROFESSION_MUSICIAN;
    // From here on the ending of the enumerator and that of the member are the same, underscores
    // included: Adult_Toys gives BUSINESS_Adult_Toys, and ArtistLabel gives BUSINESS_ArtistLabel.
    // Keeping to this makes a wrong pairing easy to spot.
    case Expanded_Business_Questions_Adult_Toys: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Adult_Toys;
    case Expanded_Business_Questions_Arcade: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Arcade;
    case Expanded_Business_Questions_ArtistLabel: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_ArtistLabel;
    case Expanded_Business_Questions_Bakery: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Bakery;
    case Expanded_Business_Questions_Bar: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Bar;
    case Expanded_Business_Questions_Beauty_Supplies_Store:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Beauty_Supplies_Store;
    case Expanded_Business_Questions_BeautySalon: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_BeautySalon;
    case Expanded_Business_Questions_BookStore: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_BookStore;
    case Expanded_Business_Questions_Brewery: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Brewery;
    case Expanded_Business_Questions_Car_Manufacturer: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Car_Manufacturer;
    case Expanded_Business_Questions_CarDealership: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_CarDealership;
    case Expanded_Business_Questions_ClothingStore: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_ClothingStore;
    case Expanded_Business_Questions_CoffeeShop: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_CoffeeShop;
    case Expanded_Business_Questions_Consumer_Electronics_Store:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Consumer_Electronics_Store;
    case Expanded_Business_Questions_Distillery: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Distillery;
    // A separate list from SportTeamManagement further down, despite the similar name.
    case Expanded_Business_Questions_Esports_Team_Management:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Esports_Team_Management;
    case Expanded_Business_Questions_FastFoodRestaurant: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_FastFoodRestaurant;
    case Expanded_Business_Questions_Food_Truck: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Food_Truck;
    case Expanded_Business_Questions_FurnitureStore: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_FurnitureStore;
    case Expanded_Business_Questions_GiftShop: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_GiftShop;
    case Expanded_Business_Questions_Gym: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Gym;
    case Expanded_Business_Questions_Health_Food_Store: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Health_Food_Store;
    case Expanded_Business_Questions_Hot_Dog_Stand: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Hot_Dog_Stand;
    case Expanded_Business_Questions_JewelryStore: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_JewelryStore;
    case Expanded_Business_Questions_LawFirm: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_LawFirm;
    case Expanded_Business_Questions_Lingerie_Store: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Lingerie_Store;
    case Expanded_Business_Questions_LiquorStore: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_LiquorStore;
    case Expanded_Business_Questions_Manufacturing: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Manufacturing;
    case Expanded_Business_Questions_Marijuana_Dispensary:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Marijuana_Dispensary;
    case Expanded_Business_Questions_MechanicShop: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_MechanicShop;
    case Expanded_Business_Questions_MovieProduction: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_MovieProduction;
    case Expanded_Business_Questions_Musical_Instrument_Store:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Musical_Instrument_Store;
    case Expanded_Business_Questions_NightClub: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_NightClub;
    case Expanded_Business_Questions_Pet_Supplies: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Pet_Supplies;
    case Expanded_Business_Questions_RealtorAgency: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_RealtorAgency;
    // Fast food has its own case above, so this list does not serve as a fallback for it; likewise
    // Shop below does not stand in for GiftShop or CoffeeShop.
    case Expanded_Business_Questions_Restaurant: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Restaurant;
    case Expanded_Business_Questions_Robotics: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Robotics;
    case Expanded_Business_Questions_Semiconductor_Industry:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Semiconductor_Industry;
    case Expanded_Business_Questions_Shop: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Shop;
    case Expanded_Business_Questions_SoftwareCompany: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_SoftwareCompany;
    case Expanded_Business_Questions_SpaceExploration: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_SpaceExploration;
    case Expanded_Business_Questions_Sporting_Goods_Store:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Sporting_Goods_Store;
    case Expanded_Business_Questions_SportTeamManagement:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_SportTeamManagement;
    case Expanded_Business_Questions_Supermarket: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Supermarket;
    case Expanded_Business_Questions_Survival_Items_Store:
        return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Survival_Items_Store;
    case Expanded_Business_Questions_TravelAgency: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_TravelAgency;
    case Expanded_Business_Questions_Wholesale: return &CACHED_QUESTIONS_DATA_JSON_BUSINESS_Wholesale;
    // Reached by any type without a case, so callers must test the result before using it. Because
    // of this default, a compiler's usual switch warning may stay silent about an enumerator that
    // was left out.
    default: return nullptr;
    }
}

} // namespace TOVRENNA_FILES::Scripts
