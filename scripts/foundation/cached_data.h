#pragma once

#include "engine/core/run_wide.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/records/question_files.h"

#include <deque>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

class QuestionDataModel;

// The content that has been read, so that each file is parsed once in a run: the question lists, the interview
// questions, the name lists, the nations table and the achievements. A question list is empty until the question
// engine fills it, and is emptied again when the character outgrows it; the others, once filled, last for the run.
//
// The holder is `CachedData()`, the one instance of this state: our engine keeps what a run shares in one object made
// on its first use (engine::RunWide), which a test resets to restart the game within one process, where the static
// fields of a holder class would last until the process ends. The fields keep their names. It stands in the game's one
// namespace, with no inner one for the shared state (docs/architecture.md).
struct CachedDataState {
    using Questions = std::vector<Ref<QuestionDataModel>>;

    // By age band, from the newborn's to the oldest's.
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_0;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_1_2;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_3_5;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_6_8;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_9_11;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_12_17;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_18_22;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_23_34;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_35_49;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_50_79;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_80_100;

    // By life situation.
    Questions CACHED_QUESTIONS_DATA_JSON_LS_HOME;
    Questions CACHED_QUESTIONS_DATA_JSON_LS_STREET;
    Questions CACHED_QUESTIONS_DATA_JSON_LS_SCHOOL_PRIMARY;
    Questions CACHED_QUESTIONS_DATA_JSON_LS_SCHOOL_MIDDLE;
    Questions CACHED_QUESTIONS_DATA_JSON_LS_SCHOOL_HIGH;
    Questions CACHED_QUESTIONS_DATA_JSON_LS_COLLEGE;
    Questions CACHED_QUESTIONS_DATA_JSON_LS_WORK;
    Questions CACHED_QUESTIONS_DATA_JSON_LS_WARLORD;

    // By unique profession.
    Questions CACHED_QUESTIONS_DATA_JSON_PROFESSION_ACTOR;
    Questions CACHED_QUESTIONS_DATA_JSON_PROFESSION_MUSICIAN;

    // About other people.
    Questions CACHED_QUESTIONS_DATA_JSON_FRIENDS;
    Questions CACHED_QUESTIONS_DATA_JSON_MYKIDS;
    Questions CACHED_QUESTIONS_DATA_JSON_SIBLINGS;
    Questions CACHED_QUESTIONS_DATA_JSON_PARENTS;
    Questions CACHED_QUESTIONS_DATA_JSON_PARTNER;

    // By type of business, one list for each type, though only some types have questions of their own.
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Adult_Toys;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Arcade;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_ArtistLabel;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Bakery;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Bar;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Beauty_Supplies_Store;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_BeautySalon;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_BookStore;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Brewery;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Car_Manufacturer;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_CarDealership;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_ClothingStore;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_CoffeeShop;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Consumer_Electronics_Store;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Distillery;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Esports_Team_Management;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_FastFoodRestaurant;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Food_Truck;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_FurnitureStore;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_GiftShop;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Gym;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Health_Food_Store;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Hot_Dog_Stand;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_JewelryStore;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_LawFirm;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Lingerie_Store;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_LiquorStore;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Manufacturing;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Marijuana_Dispensary;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_MechanicShop;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_MovieProduction;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Musical_Instrument_Store;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_NightClub;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Pet_Supplies;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_RealtorAgency;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Restaurant;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Robotics;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Semiconductor_Industry;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Shop;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_SoftwareCompany;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_SpaceExploration;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Sporting_Goods_Store;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_SportTeamManagement;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Supermarket;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Survival_Items_Store;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_TravelAgency;
    Questions CACHED_QUESTIONS_DATA_JSON_BUSINESS_Wholesale;

    // The job interview's questions, empty until the first interview reads a file that has some.
    std::vector<JsonModel::JobInterviewQuestion> CACHED_QUESTIONS_JOB_INTERVIEW;

    // The name lists read in this run, one entry per file in the order read, which LoadJsonNationalityService finds
    // again by the country its records name. The entries are handed out by reference, so they never move.
    std::deque<std::vector<JsonModel::FirstNamesData>> CACHED_FIRSTNAMES_MALE_DATA;
    std::deque<std::vector<JsonModel::FirstNamesData>> CACHED_FIRSTNAMES_FEMALE_DATA;
    std::deque<std::vector<JsonModel::LastNamesData>> CACHED_LASTNAMES_DATA;

    // The nations table, filled by the first that needs it, the country service or the country picker.
    std::vector<Ref<JsonModel::NationalityData>> CACHED_NATIONS_DATA;

    // The achievements' definitions, absent until the first check of a run (or the read ahead of the year) reads them.
    std::optional<JsonModel::AchievementsList> ACHIEVEMENTS_DATA;

    // The list that holds the questions of that file, or none for a file that is not kept here.
    Questions* Of(QuestionsServiceType file);
};

inline CachedDataState& CachedData()
{
    return engine::RunWide<CachedDataState>();
}

} // namespace TOVRENNA_FILES::Scripts
