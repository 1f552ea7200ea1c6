/*
 * Chooses the question set that fits the player's age, school, work, relatives or business and
 * hands it to QuestionsService, which draws the question. The sets live in lists shared through
 * CachedData and are read from JSON when first needed. An empty list means "not read", so clearing
 * a list is all it takes to forget it, and the next use reads it again. Age and occupation
 * questions first clear the outgrown lists and only then fetch their own; that order must stay.
 * Business questions also depend on the business UID in Globals, which has to be set before the
 * draw.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/popups/questions/json_questions_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/questions/questions_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum QuestionsServiceType;
using Questions = QuestionsService::Questions;

struct AgeBand {
    // Inclusive: the list is still kept at this age and is forgotten from the next year on.
    int oldest;
    QuestionsServiceType file;
};

struct AgeSet {
    // Inclusive, and a band starts right after the one before it, so the rows must stay in
    // ascending order.
    int oldest;
    QuestionsServiceType file;
    // Names the field without needing the CachedDataState object, which is supplied at the moment
    // of use; that lets the table be a constant.
    Questions CachedDataState::*cache;
};

// The question set of each age, by the oldest age of its band.
constexpr AgeSet AgeSets[] = {
    {0, AP_0_NewBornQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_0},
    {3, AP_1_InfancyQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_1_2},
    {5, AP_2_EarlyChildhoodQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_3_5},
    {8, AP_3_MiddleChildhoodQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_6_8},
    {11, AP_4_LateChildhoodQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_9_11},
    {17, AP_5_TeenagerQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_12_17},
    {22, AP_6_LateTeenQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_18_22},
    {34, AP_7_EarlyAdulthoodQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_23_34},
    {49, AP_8_MidlifeQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_35_49},
    {79, AP_9_MatureAdulthoodQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_50_79},
    {100, AP_10_LateAdulthoodQuestionsData, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_80_100},
};

// The age from which each cache counts as outgrown, up to 100. These bands are the emptying's own, a year behind the
// draw's at the infancy set, which is therefore emptied at 3 and read again for that year.
constexpr std::pair<int, Questions CachedDataState::*> OutgrownFrom[] = {
    {1, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_0},
    {3, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_1_2},
    {6, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_3_5},
    {9, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_6_8},
    {12, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_9_11},
    {18, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_12_17},
    {23, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_18_22},
    {35, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_23_34},
    {50, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_35_49},
    {80, &CachedDataState::CACHED_QUESTIONS_DATA_JSON_AGE_50_79},
};

// Forgetting goes by age alone, not by enrolment. Someone still in college at 24 has the college
// list cleared and read again at each college question, which costs a read but still yields the
// question.
constexpr AgeBand SchoolBands[] = {
    {10, SchoolPrimaryQuestionsData},
    {15, SchoolMiddleQuestionsData},
    {18, SchoolHighQuestionsData},
    {22, CollegeQuestionsData},
};

// Each type has one row. The lookup does not stop at a match, so a second row for the same type
// would ask a second question.
constexpr std::pair<BusinessType, QuestionsServiceType> BusinessFiles[] = {
    {BusinessType::CoffeeShop, Expanded_Business_Questions_CoffeeShop},
    {BusinessType::GiftShop, Expanded_Business_Questions_GiftShop},
    {BusinessType::FastFoodRestaurant, Expanded_Business_Questions_FastFoodRestaurant},
    {BusinessType::Restaurant, Expanded_Business_Questions_Restaurant},
    {BusinessType::Bakery, Expanded_Business_Questions_Bakery},
    {BusinessType::LiquorStore, Expanded_Business_Questions_LiquorStore},
    {BusinessType::JewelryStore, Expanded_Business_Questions_JewelryStore},
    {BusinessType::Supermarket, Expanded_Business_Questions_Supermarket},
    {BusinessType::BookStore, Expanded_Business_Questions_BookStore},
    {BusinessType::Manufacturing, Expanded_Business_Questions_Manufacturing},
    {BusinessType::CarDealership, Expanded_Business_Questions_CarDealership},
    {BusinessType::AdultToys, Expanded_Business_Questions_Adult_Toys},
    {BusinessType::ConsumerElectronicsStore, Expanded_Business_Questions_Consumer_Electronics_Store},
    {BusinessType::FoodTruck, Expanded_Business_Questions_Food_Truck},
    {BusinessType::HotDogStand, Expanded_Business_Questions_Hot_Dog_Stand},
    {BusinessType::MarijuanaDispensary, Expanded_Business_Questions_Marijuana_Dispensary},
    {BusinessType::PetSupply, Expanded_Business_Questions_Pet_Supplies},
    {BusinessType::Semiconductor, Expanded_Business_Questions_Semiconductor_Industry},
    {BusinessType::SportingGoods, Expanded_Business_Questions_Sporting_Goods_Store},
    {BusinessType::Survival, Expanded_Business_Questions_Survival_Items_Store},
    {BusinessType::RealtorAgency, Expanded_Business_Questions_RealtorAgency},
    {BusinessType::SoftwareCompany, Expanded_Business_Questions_SoftwareCompany},
};

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// Returns the shared list itself, so a later clearing empties it for whoever still holds the
// reference. The folder matters only when the file is read; the list is found by the file alone.
const Questions& SetOf(QuestionsServiceType file, QuestionsJSONType folder = QuestionsJSONType::LifeSituations)
{
    Questions* cache = CachedData().Of(file);
    if (!cache) {
        // Static because the function returns a reference, which must outlive the call.
        static const Questions none;
        engine::ReportFault(engine::Fault::Error,
                            fmt::format("no list keeps the questions of {}", engine::NameOf(file)));
        return none;
    }
    // A read that yields nothing leaves the list empty, so the next call tries the file again.
    if (cache->empty())
        *cache = JsonQuestionsService().LoadQuestionsDataFromJSON(file, folder);
    return *cache;
}

// At 16 the primary list (10) and the middle school list (15) are cleared, while high school (18)
// and college (22) stay. A file without a list is passed over silently, where SetOf reports it.
void ForgetOutgrown(std::span<const AgeBand> bands, int age)
{
    for (const AgeBand& band : bands)
        if (age > band.oldest)
            if (Questions* cache = CachedData().Of(band.file))
                cache->clear();
}

void AskAboutSomeone(const Questions& questions)
{
    QuestionsService().RandomizeQuestionDataAndEnqueuePopup_ConfiguredWithCharacter(questions, false);
}

void AskAboutOccupation(QuestionsServiceType file)
{
    // Must come before SetOf: at 23 the college list counts as outgrown, and clearing it after the
    // fetch would leave the draw an empty set.
    PopupQuestionService().ClearPreviousCachedLifeSituationsQuestionsDataJson(Player()->Age());
    AskAboutSomeone(SetOf(file));
}

// The first school has nothing before it to outgrow: only the later stages forget the sets left behind.
void AskAboutSchool(EducationType school, QuestionsServiceType file)
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    // Both tests are needed, since the stage alone does not tell whether the education is still
    // active.
    if (!occupation.IsEducationActive() || occupation.EducationType() != school)
        return;
    if (school == EducationType::PrimarySchool)
        AskAboutSomeone(SetOf(file));
    else
        AskAboutOccupation(file);
}

// A career's questions may be about a colleague, or about nobody.
void AskAboutCareer(QuestionsServiceType file)
{
    QuestionsService().RandomizeQuestionDataAndEnqueuePopup_ConfiguredWithCharacter(
        SetOf(file, QuestionsJSONType::ProfessionSituations), true);
}

// Asks only if at least one relative has the relation, is alive and active, and falls within the
// inclusive age limits; the defaults set no real limit. The person who passes is not handed on, so
// this decides whether to ask, not whom the question is about.
void AskAboutRelative(const char* fileName, Questions& cache, RelationshipTypeTest isRelation, int youngest = 0,
                      int oldest = std::numeric_limits<int>::max())
{
    const auto suits = [&](const Ref<TovrennaCharacter>& person) {
        return (Relations().*isRelation)(person->RelationType()) && person->IsAliveAndActive() &&
               person->Age() >= youngest && person->Age() <= oldest;
    };
    // Comes before the test for a suitable relative, so the file is read even in a year when
    // nobody suits.
    if (cache.empty())
        cache = JsonQuestionsService().LoadQuestionsDataFromJSON_OtherCharacters(fileName);
    if (std::ranges::any_of(Player()->RelationshipsList(), suits))
        AskAboutSomeone(cache);
}

} // namespace

namespace {

// Finds the first band whose oldest age is not below the given one: age 4 passes over 0 and 3 and
// stops at 5, the early childhood set. Ages above 100 have no set and give null. The pointer leads
// into the constant table, so it stays valid.
const AgeSet* SetOfAge(int age)
{
    // Without this a negative age would match the first row, since it is below 0.
    if (age < 0)
        return nullptr;
    const auto band = std::ranges::find_if(AgeSets, [&](const AgeSet& band) { return age <= band.oldest; });
    return band == std::end(AgeSets) ? nullptr : &*band;
}

// A cache is used when it holds a question; an empty one is read again.
const Questions& QuestionsOf(const AgeSet& band)
{
    // A reference, so that what is read here lands in the shared cache and not in a copy.
    Questions& cache = CachedData().*band.cache;
    if (cache.empty())
        cache = JsonQuestionsService().LoadQuestionsDataFromJSON(band.file, QuestionsJSONType::AgePeriods);
    return cache;
}

} // namespace

void PopupQuestionService::RandomizeAgeQuestionsData()
{
    const int age = Player()->Age();
    const AgeSet* band = SetOfAge(age);
    if (!band)
        return;
    // Must run before QuestionsOf: at 3 it empties the infancy set, which is the very one that age
    // draws from, and the fetch below then reads it anew. At 0 there is nothing to forget, as the
    // earliest limit is 1.
    if (age != 0)
        ClearPreviousCachedAgeQuestionsDataJson(age);
    QuestionsService().RandomizeQuestionData(QuestionsOf(*band));
}

// Calls QuestionsOf only for its effect of filling the cache. At 5 it reads the set for 6 to 8; at
// 7 that set is normally there already and nothing is read; at 100 there is no next band. It
// clears nothing, so the current set stays usable.
void PopupQuestionService::LoadNextAgeQuestions()
{
    if (const AgeSet* band = SetOfAge(Player()->Age() + 1))
        QuestionsOf(*band);
}

// Has no age limit of its own; the everyday draw keeps children below StreetAge away from it.
void PopupQuestionService::LoadPopupQuestionsData_CityStreet()
{
    QuestionsService().RandomizeQuestionData(SetOf(StreetQuestionsData));
}

void PopupQuestionService::LoadPopupQuestionsData_Home()
{
    QuestionsService().RandomizeQuestionData(SetOf(HomeQuestionsData));
}

void PopupQuestionService::LoadPopupQuestionsData_PrimarySchool()
{
    AskAboutSchool(EducationType::PrimarySchool, SchoolPrimaryQuestionsData);
}

void PopupQuestionService::LoadPopupQuestionsData_SecondarySchool()
{
    AskAboutSchool(EducationType::SecondarySchool, SchoolMiddleQuestionsData);
}

void PopupQuestionService::LoadPopupQuestionsData_HighSchool()
{
    AskAboutSchool(EducationType::HighSchool, SchoolHighQuestionsData);
}

// Unlike the three schools above, this does not check enrolment. The yearly draw reaches it only
// through the held college condition, and any other caller must make sure of that itself.
void PopupQuestionService::LoadPopupQuestionsData_College()
{
    AskAboutOccupation(CollegeQuestionsData);
}

void PopupQuestionService::LoadPopupQuestionsData_Work()
{
    AskAboutOccupation(WorkQuestionsData);
}

void PopupQuestionService::LoadPopupQuestionsData_Warlord()
{
    AskAboutOccupation(WarlordQuestionsData);
}

void PopupQuestionService::LoadPopupQuestionsData_Actor()
{
    AskAboutCareer(ActorQuestionsData);
}

void PopupQuestionService::LoadPopupQuestionsData_Musician()
{
    AskAboutCareer(MusicianQuestionsData);
}

// YoungChild in question_cast.cpp looks for the same ages. Widening the range only here would let
// questions through for children whom the "mychild" role cannot find.
void PopupQuestionService::RandomizeQuestionData_MyKids()
{
    AskAboutRelative("KidsQuestionsData", CachedData().CACHED_QUESTIONS_DATA_JSON_MYKIDS,
                     &Relations::IsCharacter_MyChild, 4, 9);
}

void PopupQuestionService::RandomizeQuestionData_Friends()
{
    AskAboutRelative("FriendQuestionsData", CachedData().CACHED_QUESTIONS_DATA_JSON_FRIENDS,
                     &Relations::IsCharacter_MyFriend);
}

// Siblings from 4 to 14 count, so a player whose only sibling is 15 gets no question.
void PopupQuestionService::RandomizeQuestionData_MySiblings()
{
    AskAboutRelative("SiblingScenariosQuestionsData", CachedData().CACHED_QUESTIONS_DATA_JSON_SIBLINGS,
                     &Relations::IsCharacter_MySibling, 4, 14);
}

// Does not look at the dating rule: the finder for "mypartner" applies it, so a question can pass
// this test and still find no partner to take part.
void PopupQuestionService::RandomizeQuestionData_Partner()
{
    AskAboutRelative("PartnerQuestionsData", CachedData().CACHED_QUESTIONS_DATA_JSON_PARTNER,
                     &Relations::IsCharacter_MyPartner);
}

void PopupQuestionService::RandomizeQuestionData_Parents()
{
    AskAboutRelative("ParentsQuestionsData", CachedData().CACHED_QUESTIONS_DATA_JSON_PARENTS,
                     &Relations::IsCharacter_MyParent);
}

// A type without a row asks nothing. Callers who come here directly must have set
// SHOWING_QUESTION_POPUP_BUSINESS_UID, or the "employee" role may find nobody.
void PopupQuestionService::LoadPopupQuestionsData_Business(BusinessType businessType)
{
    for (const auto& [type, file] : BusinessFiles)
        if (type == businessType)
            AskAboutSomeone(SetOf(file, QuestionsJSONType::BusinessSituations));
}

void PopupQuestionService::RandomizeBusinessSituationsQuestionData()
{
    const auto businesses = Player()->MainCharacterBusinessData();
    if (!businesses || businesses->CurrentBusinesses().empty())
        return;
    // Always the first business on the list; the others are not asked about here.
    const BusinessData& business = *businesses->CurrentBusinesses().front();
    // Set before the draw, because Employee finds the business by this UID and clears it once it
    // has found somebody.
    Globals().SHOWING_QUESTION_POPUP_BUSINESS_UID = business.BusinessUID();
    LoadPopupQuestionsData_Business(business.BusinessCategory());
}

void PopupQuestionService::ClearPreviousCachedAgeQuestionsDataJson(int age)
{
    // Past 100 nothing is cleared, and SetOfAge has no set for those ages either.
    if (age > 100)
        return;
    // Clears every set outgrown so far, not just the latest, so skipped years leave nothing
    // behind: at 12 the rows from 1, 3, 6, 9 and 12 all apply, and the teenage set is the first to
    // stay. The set for 80 to 100 has no row and is never cleared here.
    for (const auto& [from, cache] : OutgrownFrom)
        if (age >= from && !(CachedData().*cache).empty())
            (CachedData().*cache).clear();
}

void PopupQuestionService::ClearPreviousCachedLifeSituationsQuestionsDataJson(int age)
{
    ForgetOutgrown(SchoolBands, age);
    // The work list has no age at which it is outgrown; it goes only when someone of 23 or older
    // has no job. Lowering the title first makes the comparison ignore its capitals.
    if (age >= 23 && engine::ToLower(Player()->CharacterOccupationData()->OccupationTitle()) == "jobless")
        CachedData().CACHED_QUESTIONS_DATA_JSON_LS_WORK.clear();
}

} // namespace TOVRENNA_FILES::Scripts
