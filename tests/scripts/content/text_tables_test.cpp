/*
 * Holds the game's text tables to their written shape: how many lines each has, which placeholders
 * they may carry, and how they read as a popup and as the player's own story. AllTables states
 * what is expected of each listed table, and three tests walk that list, one of them turning
 * entries into both voices through Tell and cutting off quoted speech with Narration. The tests
 * after those pin rules of single tables, such as mirrored rows, fixed positions and sentence
 * counts. The tests share no changeable data, so they can run in any order, and a change to a text
 * usually needs a matching change here.
 */
#include "engine/core/text.h"
#include "engine/ui/rich_text.h"
#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/content/countries_storyline_data.h"
#include "scripts/content/general_model_data.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/content/pet_names.h"
#include "scripts/foundation/content/city_and_countries_data.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/occupation/texts/business_model_data.h"
#include "scripts/occupation/texts/business_product_reviews_data.h"
#include "scripts/occupation/texts/company_names_data.h"
#include "scripts/occupation/texts/occupation_interaction_texts.h"
#include "scripts/occupation/texts/outlaw_targets_data.h"
#include "scripts/stage/stage_cast.h"
#include "tests/support/engine_test.h"

#include <limits>
#include <ranges>
#include <regex>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

using General = GeneralTextsData::Data;
using Model = GeneralModelData::Data;
using News = CountriesStorylineData;
using Texts = InteractionDataTexts;
using World = TextsDataFile::Data;

// What a table's reader fills in.
enum Placeholders { Plain = 0, Voice = 1, Person = 2, Item = 4, Relation = 8 };

// One expectation about one table. The TABLE macro fills the members by position, so their order
// here must match the order of its arguments: name, entries, count, then the optional placeholders
// and repeats.
struct Table {
    // Points at the string literal that the macro makes from the table's expression, so it needs
    // no owner.
    const char* name;
    // Held by value because several tables are returned by functions or built by ColumnOf, and a
    // reference to such a temporary would dangle once the list is made.
    engine::TextTable entries;
    // The number of lines as written, repeated ones included.
    size_t count;
    // A sum of Placeholders bits, so Voice | Person is 1 + 2 = 3. It is an int because joining two
    // of these enumerators with | gives an int.
    int placeholders = Plain;
    // How many entries are surplus to the distinct ones, not how many texts occur twice: 126
    // entries with 2 repeats leave 124 distinct texts.
    size_t repeats = 0;
};

// Copies one side of a list of pairs into a table of its own, 0 for the first strings and 1 for
// the second, so that each side can be counted and checked like any other table.
template <int Column>
engine::TextTable ColumnOf(const std::vector<std::pair<std::string, std::string>>& rows)
{
    const auto column = std::views::elements<Column>(rows);
    // Iterators do not convert to strings, so the braces choose the constructor that takes a range
    // and not a list of two entries. The strings are copied here, while the view still has its
    // rows.
    return {column.begin(), column.end()};
}

engine::TextTable CountryNames()
{
    engine::TextTable names;
    // None is no country: NameOf answers it with a fallback name, which would add a 91st entry to
    // the 90 real ones.
    for (const auto code : engine::EnumValues<CountryCodeType>())
        if (code != CountryCodeType::None)
            names.emplace_back(CityAndCountriesData::NameOf(code));
    return names;
}

// What a happening asks of the player, as its offer and the city's list show it.
engine::TextTable HappeningDescriptions()
{
    engine::TextTable texts;
    for (const auto& happening : CityHappeningListModel::AllDefinitions())
        texts.emplace_back(happening.Description);
    return texts;
}

// The # takes the argument as it is spelled, so a failure names the table by its source
// expression, for example "World::Hobbies". The preprocessor splits arguments at each comma
// outside round brackets, so an entries expression with a bare comma, say between template
// arguments, would spill into the count.
#define TABLE(entries, ...) Table(#entries, entries, __VA_ARGS__)

// The list of expectations, built anew on each call. Adding or removing a line in a table means
// changing its count here, and a deliberate repeat must be declared as well. The flags must name
// each kind of placeholder that the lines use, since Tell leaves the others unfilled and
// ReadWellInBothVoices then finds their marks.
std::vector<Table> AllTables()
{
    return {
        TABLE(CountryNames(), 90),
        TABLE(HappeningDescriptions(), 10),
        TABLE(News::MainStoryEveryYearCountryAndCityHappenings(), 187),
        TABLE(News::MainStoryEveryYearWorldHappenings(), 183),
        TABLE(General::BusinessWarnings("€"), 2),
        TABLE(ColumnOf<0>(General::AfterSexTexts), 40),
        TABLE(ColumnOf<1>(General::AfterSexTexts), 40),
        TABLE(ColumnOf<0>(Texts::FamousPeopleDic), 142),
        TABLE(World::ShareTexts, 9),
        TABLE(World::WatchTV_preffix, 6),
        TABLE(World::WatchTV_suffix, 6),
        TABLE(World::WatchTV_babyShows, 126, Plain, 2),
        TABLE(World::WatchTV_kidShows, 50),
        TABLE(World::WatchTV_adultShows, 37),
        TABLE(World::WatchTV_oldShows, 71, Plain, 2),
        TABLE(World::ReasonsNoFather, 23),
        TABLE(World::ReasonsNoMother, 22),
        TABLE(World::TypesOfBooks, 58, Plain, 1),
        TABLE(World::Hobbies, 139, Plain, 1),
        TABLE(World::MusicInstruments, 44),
        TABLE(World::GlobalCountries, 196),
        TABLE(World::DeathReasonsBadKarma, 10),
        TABLE(World::DeathReasonsHighCraziness, 10),
        TABLE(World::DeathReasonsHealth, 53),
        TABLE(PetNames::CatNamesMale, 9),
        TABLE(PetNames::CatNamesFemale, 10),
        TABLE(PetNames::DogNamesMale, 9),
        TABLE(PetNames::DogNamesFemale, 12),
        TABLE(Model::SchoolTeachersTypes, 23),
        TABLE(Model::CollegeProfessorsTypes, 16),
        TABLE(Model::SchoolTypes, 5),
        TABLE(Model::CollegeAndUniversityDegrees, 68),
        TABLE(Model::MainStoryHowWasBornTexts, 31),
        TABLE(Model::PlayerBornGreetings_Bad, 20),
        TABLE(Model::PlayerBornGreetings_Normal, 20),
        TABLE(Model::PlayerBornGreetings_Good, 19),
        TABLE(CompanyNamesData::CompanyNames, 51),
        TABLE(OutlawTargetsData::OutlawTargetTitles, 43),
        TABLE(OccupationInteractionTexts::StudyMoreTitles, 6),
        TABLE(OccupationInteractionTexts::StudyMoreTexts, 11, Voice),
        TABLE(OccupationInteractionTexts::WorkMoreTitles, 7),
        TABLE(OccupationInteractionTexts::WorkMoreTexts, 11, Voice),
        TABLE(OccupationInteractionTexts::WorkMoreBossTexts, 10, Voice),
        TABLE(BusinessInteractionTexts::FireEmployeeTitles, 7),
        TABLE(BusinessInteractionTexts::FireEmployeeTexts, 12),
        TABLE(BusinessInteractionTexts::AppreciateEmployeeTitles, 5),
        TABLE(BusinessInteractionTexts::AppreciateEmployeeTexts, 11),
        TABLE(BusinessInteractionTexts::GiveRaiseEmployeeTitles, 6),
        TABLE(BusinessInteractionTexts::GiveRaiseEmployeeTexts, 10),
        TABLE(BusinessInteractionTexts::HireEmployeeTitles, 6),
        TABLE(BusinessInteractionTexts::HireEmployeeTexts, 11),
        TABLE(BusinessInteractionTexts::SellBusinessTitles, 7),
        TABLE(BusinessInteractionTexts::SellBusinessTexts, 10),
        TABLE(BusinessInteractionTexts::EmployeeCandidateBioTexts, 100),
        TABLE(BusinessInteractionTexts::EmployeeFinishWorkOnFeatureTexts, 22),
        TABLE(BusinessInteractionTexts::PlayerStartsBusinessTexts, 15),
        TABLE(BusinessModelData::BusinessSupplierNames, 100),
        TABLE(BusinessProductReviewsData::Review_Star_1_MockData, 10),
        TABLE(BusinessProductReviewsData::Review_Star_2_MockData, 10),
        TABLE(BusinessProductReviewsData::Review_Star_3_MockData, 10),
        TABLE(BusinessProductReviewsData::Review_Star_4_MockData, 10),
        TABLE(BusinessProductReviewsData::Review_Star_5_MockData, 10),
        TABLE(General::BusinessAdvices, 13),
        TABLE(General::AfterSexTitles, 8),
        TABLE(General::PredicateAfterSexTexts, 25),
        TABLE(General::ActInteraction_AskForMoney::AskForMoney_SuccessChat_MainChar_2, 12),
        TABLE(General::ActInteraction_AskForMoney::AskForMoney_SuccessTitles, 15),
        TABLE(General::ActInteraction_AskForMoney::AskForMoney_FailTitles, 9),
        TABLE(General::ActInteraction_AskForMoney::AskForMoney_SuccessTexts, 7, Relation),
        TABLE(General::ActInteraction_AskForMoney::AskForMoney_FailTexts, 9, Relation),
        TABLE(General::ActInteraction_GiveMoney::GiveMoneyAcceptedTitles, 20),
        TABLE(General::ActInteraction_GiveMoney::GiveMoneyAcceptedTexts, 10, Voice | Person),
        TABLE(General::ActInteraction_GiveMoney::GiveMoneyTooMuchTexts, 10, Voice | Person),
        TABLE(General::ActInteraction_Kiss::Kiss_SuccessTitles, 9),
        TABLE(General::ActInteraction_Kiss::Kiss_FailTitles, 10),
        TABLE(General::ActInteraction_Kiss::Kiss_SuccessTexts, 9, Relation),
        TABLE(General::ActInteraction_Kiss::Kiss_FailTexts, 10, Relation),
        TABLE(General::Relationship_Breakup::BreakupReasons, 9),
        TABLE(General::Relationship_Divorce::BreakupReasons, 9),
        TABLE(General::Friendship_Unfriend::BreakupReasons, 9),
        TABLE(Texts::FightChallengeTexts, 15, Voice | Person),
        TABLE(Texts::TalkShowHostNames, 20),
        TABLE(Texts::CompanyNames_BookPublishers, 20),
        TABLE(Texts::CompanyNames_AwardShows, 20),
        TABLE(Texts::CompanyNames_BrandCollabs, 20),
        TABLE(Texts::CompanyNames_CharityEvents, 20),
        TABLE(Texts::CompanyNames_Commercial, 20),
        TABLE(Texts::CompanyNames_Merch, 20),
        TABLE(Texts::CompanyNames_PhotoShoot, 20),
        TABLE(Texts::CompanyNames_RealityShow, 20),
        TABLE(Texts::CompanyNames_RedCarpetEvents, 20),
        TABLE(Texts::CompanyNames_TalkShow, 20),
        TABLE(Texts::SocialMediaUsernames, 104),
        TABLE(Texts::TopYouTubers, 159),
        TABLE(Texts::FamousPeopleMusicians, 50),
        TABLE(Texts::InteractionBar::BarFeatureTitles, 10),
        TABLE(Texts::InteractionBar::BarFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionNightclub::NightclubFeatureTitles, 10),
        TABLE(Texts::InteractionNightclub::NightclubFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionCoffeeShop::CoffeeShopFeatureTitles, 10),
        TABLE(Texts::InteractionCoffeeShop::CoffeeShopFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionRestaurant::RestaurantFeatureTitles, 10),
        TABLE(Texts::InteractionRestaurant::RestaurantFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionCinema::CinemaFeatureTitles, 10),
        TABLE(Texts::InteractionCinema::CinemaFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionTheater::TheaterFeatureTitles, 10),
        TABLE(Texts::InteractionTheater::TheaterFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionFastFood::FastFoodFeatureTitles, 10),
        TABLE(Texts::InteractionFastFood::FastFoodFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionGym::GymFeatureTitles, 10),
        TABLE(Texts::InteractionGym::GymFeatureTexts, 10, Voice),
        TABLE(Texts::InteractionActingLessons::ActingLessonsTitles, 20),
        TABLE(Texts::InteractionActingLessons::ActingLessonsTexts, 20, Voice),
        TABLE(Texts::InteractionMusicLessons::Titles, 10),
        TABLE(Texts::InteractionMusicLessons::VocalTexts, 10, Voice),
        TABLE(Texts::InteractionMusicLessons::DJingTexts, 10, Voice),
        TABLE(Texts::InteractionMusicLessons::GuitarTexts, 10, Voice),
        TABLE(Texts::InteractionMusicLessons::DrumsTexts, 10, Voice),
        TABLE(Texts::InteractionMusicLessons::PianoTexts, 10, Voice),
        TABLE(Texts::InteractionMusicLessons::CelloTexts, 10, Voice),
        TABLE(Texts::InteractionMusicLessons::SaxophoneTexts, 10, Voice),
        TABLE(Texts::InteractionReadBook::ReadBookTitles, 10),
        TABLE(Texts::InteractionReadBook::ReadBookTexts, 10, Voice),
        TABLE(Texts::InteractionMeditation::MeditationTitles, 10),
        TABLE(Texts::InteractionMeditation::MeditationTexts, 10, Voice),
        TABLE(Texts::InteractionExerciseRun::ExerciseRunTitles, 10),
        TABLE(Texts::InteractionExerciseRun::ExerciseRunTexts, 10, Voice),
        TABLE(Texts::InteractionDance::DanceTitles, 10),
        TABLE(Texts::InteractionDance::DanceTexts, 10, Voice),
        TABLE(Texts::InteractionDrawArt::DrawArtTitles, 10),
        TABLE(Texts::InteractionDrawArt::DrawArtTexts, 10, Voice),
        TABLE(Texts::InteractionSing::SingTitles, 10),
        TABLE(Texts::InteractionSing::SingTexts, 10, Voice),
        TABLE(Texts::InteractionCamping::CampingTitles, 10),
        TABLE(Texts::InteractionCamping::CampingTexts, 10, Voice),
        TABLE(Texts::InteractionSaunaAndSpa::SaunaSpaTitles, 10),
        TABLE(Texts::InteractionSaunaAndSpa::SaunaSpaTexts, 10, Voice),
        TABLE(Texts::InteractionSwimmingPool::SwimmingPoolTitles, 10),
        TABLE(Texts::InteractionSwimmingPool::SwimmingPoolTexts, 10, Voice),
        TABLE(Texts::InteractionMassage::MassageTitles, 10),
        TABLE(Texts::InteractionMassage::MassageTexts, 10, Voice),
        TABLE(Texts::InteractionTanningSalon::TanningSalonTitles, 10),
        TABLE(Texts::InteractionTanningSalon::TanningSalonTexts, 10, Voice),
        TABLE(Texts::InteractionAircraftFly::FlyTitles, 20),
        TABLE(Texts::InteractionAircraftFly::FlyTexts, 20, Voice),
        TABLE(Texts::InteractionBoatSail::SailTitles, 20),
        TABLE(Texts::InteractionBoatSail::SailTexts, 20, Voice),
        TABLE(Texts::InteractionChat::ChatFeatureTitles, 10),
        TABLE(Texts::InteractionChat::ChatDeclinedTexts, 13, Voice | Person),
        TABLE(Texts::InteractionChat::ChatLifeTexts, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatFamilyTexts, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatFinanceTexts, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatFriendsTexts, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatPoliticsTexts, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatAdviceTexts, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatFeatureTitlesForYoungerNPCs, 10),
        TABLE(Texts::InteractionChat::ChatLifeTextsForYoungerNPCs, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatFamilyTextsForYoungerNPCs, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatDreamsTextsForYoungerNPCs, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatFriendsTextsForYoungerNPCs, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatSchoolTextsForYoungerNPCs, 10, Voice | Person),
        TABLE(Texts::InteractionChat::ChatHobbiesTextsForYoungerNPCs, 10, Voice | Person),
        TABLE(Texts::InteractionPresent::GiftAcceptedTitles, 20),
        TABLE(Texts::InteractionPresent::GiftDeniedTitles, 10),
        TABLE(Texts::InteractionPresent::GivePresentLikedTexts, 10, Voice | Person | Item),
        TABLE(Texts::InteractionPresent::GivePresentDislikedTexts, 10, Voice | Person | Item),
        TABLE(Texts::InteractionSpendTime::SpendTimeSuccessTitles, 20),
        TABLE(Texts::InteractionSpendTime::SpendTimeFailTitles, 20),
        TABLE(Texts::InteractionSpendTime::SpendTimeSuccessTexts, 10, Voice | Person | Item),
        TABLE(Texts::InteractionSpendTime::SpendTimeFailTexts, 10, Voice | Person | Item),
        TABLE(Texts::InteractionSpendTime::SpendTimeDeclinedTitles, 10),
        TABLE(Texts::InteractionSpendTime::SpendTimeDeclinedTexts, 11, Voice | Person),
        TABLE(Texts::InteractionBeAggressive::BeAggressiveSuccessTitles, 10),
        TABLE(Texts::InteractionBeAggressive::BeAggressiveFailTitles, 10),
        TABLE(Texts::InteractionBeAggressive::BeAggressiveSuccessTexts, 10, Voice | Person),
        TABLE(Texts::InteractionBeAggressive::BeAggressiveFailTexts, 10, Voice | Person),
        TABLE(Texts::InteractionCall::InteractionCallSuccessTitles, 10),
        TABLE(Texts::InteractionCall::InteractionCallSuccessTexts, 10, Voice | Person),
        TABLE(Texts::InteractionCall::InteractionCallFailTitles, 10),
        TABLE(Texts::InteractionCall::InteractionCallFailTexts, 10, Voice | Person),
        TABLE(Texts::InteractionCompliment::ComplimentFeatureTitles, 10),
        TABLE(Texts::InteractionCompliment::ComplimentTexts, 35, Voice | Person),
        TABLE(Texts::InteractionInsult::InsultFeatureTitles, 30),
        TABLE(Texts::InteractionInsult::InsultTexts, 50, Voice | Person),
        TABLE(Texts::InteractionHug::HugFeatureTitles, 10),
        TABLE(Texts::InteractionHug::HugTexts, 18, Voice | Person),
        TABLE(Texts::InteractionDate::DateDeclinedTexts, 2, Voice | Person),
        TABLE(Texts::InteractionGetMarried::GetMarriedDeclinedTexts, 2, Voice | Person),
        TABLE(Texts::InteractionHaveSex::HaveSexDeclinedTexts, 2, Voice | Person),
        TABLE(Texts::InteractionKiss::KissDeclinedTexts, 2, Voice | Person),
    };
}

// The entry as the player reads it, with only those placeholders filled that the table's reader fills.
std::string Tell(std::string text, int placeholders, bool isForStoryline)
{
    // A placeholder and what replaces it in each voice. The kind is the bit that a table must
    // carry for the replacement to happen at all.
    struct Word {
        Placeholders kind;
        const char *token, *story, *popup;
    };
    static const Word words[] = {
        {Item, "$_item", "Guitar", "Guitar"}, {Person, "$_NAME", "Ana", "Ana"},
        {Person, "$_he_she", "she", "she"},   {Person, "$_He_She", "She", "She"},
        {Person, "$_him_her", "her", "her"},  {Person, "$_his_her", "her", "her"},
        {Voice, "$_You_I", "I", "You"},       {Voice, "$_you_I", "I", "you"},
        {Voice, "$_Your_My", "My", "Your"},   {Voice, "$_your_my", "my", "your"},
        {Voice, "$_you_me", "me", "you"},     {Voice, "$_are_am", "am", "are"},
        {Voice, "$_were_was", "was", "were"}, {Voice, "$_yourself_myself", "myself", "yourself"},
    };
    // A token whose kind the table does not declare stays in the text on purpose. Its "$" and "_"
    // then make ReadWellInBothVoices fail, which shows that the line uses a placeholder its flags
    // do not allow.
    for (const auto& word : words)
        if (placeholders & word.kind)
            text = engine::Replace(text, word.token, isForStoryline ? word.story : word.popup);
    return text;
}

// Quoted remarks keep their own speaker, so a text is only judged up to the first of them.
std::string Narration(const std::string& text)
{
    return " " + text.substr(0, text.find(" '")) + " ";
}

// The expectations do not stop the test, so one run reports every table that is out of step and
// not just the first.
TEST(TextTables, AreCompleteAndWithoutRepeats)
{
    for (const auto& table : AllTables()) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(table.entries.size(), table.count);
        // Distinct texts are compared with the declared count and not with the actual size, so
        // World::Hobbies must give 139 - 1 = 138. Repeating one more line lowers the distinct
        // number and fails, even if the count is kept by dropping another line.
        EXPECT_EQ(std::set(table.entries.begin(), table.entries.end()).size(), table.count - table.repeats);
        EXPECT_TRUE(std::ranges::none_of(table.entries, engine::IsBlank));
    }
}

// Each entry is told twice, as story and as popup, because a line can be right in one voice and
// wrong in the other.
TEST(TextTables, ReadWellInBothVoices)
{
    for (const auto& table : AllTables()) {
        SCOPED_TRACE(table.name);
        for (const auto& entry : table.entries) {
            const auto story = Tell(entry, table.placeholders, true);
            const auto popup = Tell(entry, table.placeholders, false);
            // The two voices are joined just to search both at once. find_first_of looks for any
            // one of the four characters, so a lone underscore or a dollar sign in a price fails
            // as well. That is why AllTables asks for the business warnings with "€" and not with
            // "$".
            EXPECT_EQ((story + popup).find_first_of("$_{}"), std::string::npos) << story;
            // These lines carry no token, so what is required of them is the plain word
            // "relationship", in lower case.
            if (table.placeholders & Relation) {
                EXPECT_THAT(entry, HasSubstr("relationship"));
            }
            if (table.placeholders & Voice) {
                EXPECT_THAT(Narration(story), Not(ContainsRegex(" I (are|were) | [Yy]ou(r|rself)?[ .,!]")));
                // The same for the popup, where the player is "you". The "and" catches a second
                // verb far from its subject, as in "You sang and was happy", which reads well in
                // the story alone.
                EXPECT_THAT(Narration(popup), Not(ContainsRegex("([Yy]ou|and) (am|was) | (I|me|[Mm]y|myself)[ .,!]")));
                // Capitals are judged in the popup because both "$_You_I" and "$_you_I" become "I"
                // in the story, which would hide a mix-up. A sentence must not open with a small
                // "you", and "You" must not follow a small letter or a comma and a blank. The
                // whole text is searched here, quotations included.
                EXPECT_THAT(popup, Not(ContainsRegex("(^|[.!?] )you|[a-z,] You")));
            }
        }
    }
}

// A slip of the keys: a small word written twice over ("help a a person") or a letter three times in a name
// ("Hilll"). A word doubled for its sound ("Knock Knock Cottage") is meant.
TEST(TextTables, HaveNoDoubledWordsOrTripledLetters)
{
    // The repeated word must stand between characters that are neither letters nor apostrophes, so
    // the "a" that ends "visa" does not pair with an "a" after it. Only the small words listed
    // count, which lets "Knock Knock" through.
    const std::regex doubled(R"((^|[^A-Za-z'])(a|an|the|to|of|in|on|at|and|or|is|for|with|my|your) \2([^A-Za-z']|$))",
                             std::regex::icase);
    // Without icase this sees small letters only, so "Hilll" is caught while a run of capitals
    // such as "AAA" passes.
    const std::regex tripled(R"(([a-z])\1\1)");
    for (const auto& table : AllTables()) {
        SCOPED_TRACE(table.name);
        for (const auto& entry : table.entries) {
            EXPECT_FALSE(std::regex_search(entry, doubled)) << entry;
            EXPECT_FALSE(std::regex_search(entry, tripled)) << entry;
        }
    }
}

// A reason for leaving stands in the popup that asks the player and, unchanged, in the story the player tells.
TEST(TextTables, ReasonsForLeavingNameThePlayerInNeitherVoice)
{
    // The same words are read as popup and as story, so neither "you" nor "I" could be right in
    // both, and no placeholder is filled to tell them apart. The blank put before each reason
    // gives its first word the non-letter that the pattern asks for on the left.
    for (const auto* reasons :
         {&General::Relationship_Breakup::BreakupReasons, &General::Relationship_Divorce::BreakupReasons,
          &General::Friendship_Unfriend::BreakupReasons})
        for (const std::string& reason : *reasons)
            EXPECT_THAT(" " + reason, Not(ContainsRegex("[^A-Za-z](you|your|yours|yourself|I|me|my|myself)[^A-Za-z]")))
                << reason;
}

// Each chat topic speaks of the player and the other person in exactly the roles its lines are written for.
TEST(TextTables, ChatTopicsUseEveryWordOfTheirVoices)
{
    using Chat = Texts::InteractionChat;
    // Each set names the tokens that the topic's lines use between them, not those that every line
    // must have.
    const std::pair<const engine::TextTable*, std::set<std::string>> topics[] = {
        {&Chat::ChatLifeTexts, {"$_NAME", "$_You_I", "$_you_I", "$_you_me"}},
        {&Chat::ChatFamilyTexts, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_your_my", "$_were_was"}},
        {&Chat::ChatFinanceTexts, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_your_my"}},
        {&Chat::ChatFriendsTexts, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_your_my", "$_his_her"}},
        {&Chat::ChatPoliticsTexts, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_your_my"}},
        {&Chat::ChatAdviceTexts, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_your_my", "$_are_am", "$_he_she"}},
        {&Chat::ChatLifeTextsForYoungerNPCs, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_are_am"}},
        {&Chat::ChatFamilyTextsForYoungerNPCs, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_your_my", "$_his_her"}},
        {&Chat::ChatDreamsTextsForYoungerNPCs, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_he_she", "$_were_was"}},
        {&Chat::ChatFriendsTextsForYoungerNPCs, {"$_NAME", "$_You_I", "$_you_me", "$_your_my"}},
        {&Chat::ChatSchoolTextsForYoungerNPCs, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_he_she"}},
        {&Chat::ChatHobbiesTextsForYoungerNPCs, {"$_NAME", "$_You_I", "$_you_I", "$_you_me", "$_his_her", "$_him_her"}},
    };
    // Takes the longest run of letters and underscores after "$_", so "$_NAME's" yields "$_NAME".
    // Being static, the pattern is compiled only once.
    static const std::regex token(R"(\$_[A-Za-z_]+)");
    for (const auto& [table, voices] : topics) {
        std::set<std::string> used;
        for (const std::string& line : *table)
            for (auto match = std::sregex_iterator(line.begin(), line.end(), token); match != std::sregex_iterator();
                 ++match)
                used.insert(match->str());
        // Equality works both ways: a token new to a topic fails until it is added to the set
        // above, and so does a listed token when the last line using it is reworded. The first
        // line of the table identifies the topic in the message.
        EXPECT_EQ(used, voices) << table->front();
    }
}

// The last hobbies are the playing of each instrument, in the instruments' order; a country's name never holds the
// separator by which a nuclear target is told apart from its identity; a reader's copy leaves the world whole.
TEST(TextTables, WorldListsKeepTheirShapes)
{
    // There are 95 hobbies of other kinds before the 44 instruments, 139 in all. The check must
    // stop the test on failure, since the loop below indexes by 95 + i and could run past the end.
    ASSERT_EQ(World::Hobbies.size(), 95 + World::MusicInstruments.size());
    for (size_t i = 0; i < World::MusicInstruments.size(); ++i)
        EXPECT_EQ(World::Hobbies[95 + i], "playing " + World::MusicInstruments[i]) << i;
    // Pins where the instruments begin and that the piano is the first of them. A new hobby must
    // go in before this point, and the three uses of 95 must rise with it.
    EXPECT_EQ(World::Hobbies[95], "playing piano");
    for (const std::string& country : World::GlobalCountries)
        EXPECT_FALSE(engine::Contains(country, " (Country) IDENTITY:")) << country;

    // Here auto makes a real copy, not a reference, so erasing from it must leave the table at
    // 196. As std::erase removes every match, 195 also shows that "United States" is listed
    // exactly once.
    auto copy = World::GlobalCountries;
    std::erase(copy, "United States");
    EXPECT_EQ(copy.size(), 195u);
    EXPECT_EQ(World::GlobalCountries.size(), 196u);
    // This is the single repeat that AllTables allows for this table, 58 entries with 57 distinct.
    EXPECT_EQ(std::ranges::count(World::TypesOfBooks, "a true crime"), 2);
}

TEST(TextTables, WorldNewsKeepsItsCountriesThroughARun)
{
    // The lines come from a function, so nothing but this comparison holds one call to the next.
    // The first result is kept as a copy; otherwise a change made during the second call could
    // alter both sides alike and go unseen.
    const auto first = News::MainStoryEveryYearWorldHappenings();
    EXPECT_EQ(News::MainStoryEveryYearWorldHappenings(), first);
}

// A relative greets the newborn by how they feel about the player: the bands meet at 33 and 66, 100 is still warm,
// and a feeling past 100 has nothing to say.
TEST(TextTables, NewbornGreetingsFollowTheRelativesFeeling)
{
    // Each row is a feeling and the very table expected for it, compared by address. The values
    // sit on either side of each edge: 32.9 is still bad and 33 is normal, 65.9 is normal and 66
    // is good. Nothing limits the range from below, so -5 is bad too. A NaN compares false with
    // every bound and must end in null, so callers have to expect a null result.
    const std::pair<double, const engine::TextTable*> bands[] = {{-5, &Model::PlayerBornGreetings_Bad},
                                                                 {0, &Model::PlayerBornGreetings_Bad},
                                                                 {32.9, &Model::PlayerBornGreetings_Bad},
                                                                 {33, &Model::PlayerBornGreetings_Normal},
                                                                 {65.9, &Model::PlayerBornGreetings_Normal},
                                                                 {66, &Model::PlayerBornGreetings_Good},
                                                                 {100, &Model::PlayerBornGreetings_Good},
                                                                 {100.1, nullptr},
                                                                 {std::numeric_limits<double>::quiet_NaN(), nullptr}};
    for (const auto& [feeling, greetings] : bands)
        EXPECT_EQ(NewbornGreetingsFor(feeling), greetings) << feeling;
}

TEST(TextTables, BankruptcyWarningFollowsTheCurrency)
{
    // The symbol goes before the minus sign, and at() throws if the second warning is gone, where
    // [] would read past the end.
    EXPECT_THAT(General::BusinessWarnings("$").at(1), HasSubstr("below $-50,000,"));
    EXPECT_THAT(General::BusinessWarnings("¥").at(1), HasSubstr("below ¥-50,000,"));
    EXPECT_THAT(General::BusinessWarnings("$").at(1),
                testing::EndsWith("(Try to find a better supplier for your product)"));
}

TEST(TextTables, NoCountryFallsBackToTheUnitedStates)
{
    // These are the formal names. GlobalCountries has "United States" where this gives "United
    // States of America", so a name from one list cannot be relied on to be found in the other.
    EXPECT_EQ(CityAndCountriesData::NameOf(CountryCodeType::RU), "Russian Federation");
    EXPECT_EQ(CityAndCountriesData::NameOf(CountryCodeType::None), "United States of America");
    // The table itself holds every code but None, each once.
    const auto& table = CityAndCountriesData::CountryCodeDictionary;
    EXPECT_EQ(table.size(), 90u);
    // None having no row, its name comes from NameOf's fallback; looking it up directly with at()
    // would throw.
    EXPECT_FALSE(table.contains(CountryCodeType::None));
    EXPECT_EQ(table.at(CountryCodeType::AF), "Afghanistan");
    EXPECT_EQ(table.at(CountryCodeType::ZW), "Zimbabwe");
}

TEST(TextTables, EveryDegreeThatACareerRequiresCanBeStudied)
{
    // A set, because several rungs may ask for the same degree. NoDegree marks a rung that needs
    // none and is left out, as it is nothing one could study.
    std::set<std::string> required;
    for (const auto& career : JobsData::FullTimeJobsData())
        for (const auto& rung : career->Promotions())
            if (rung->DegreeRequired() != NoDegree)
                required.insert(rung->DegreeRequired());
    // Guards the loop below, which would pass without checking anything if no degree had been
    // collected.
    EXPECT_GE(required.size(), 20u);
    // The match is by exact text, so a degree must be spelled in the careers just as it is in the
    // list of studies.
    for (const std::string& degree : required)
        EXPECT_THAT(Model::CollegeAndUniversityDegrees, Contains(degree));
}

// The birth texts keep the typographic marks they were written with, beside plain apostrophes elsewhere.
TEST(TextTables, BirthTextsKeepTheirTypographicMarks)
{
    // Counts the rows that hold the mark, not the marks, so a row with two of them counts once.
    // The mark is passed as a string because it takes more than one byte in UTF-8.
    const auto holding = [](const engine::TextTable& table, std::string_view mark) {
        return std::ranges::count_if(table,
                                     [&](const std::string& row) { return row.find(mark) != std::string::npos; });
    };
    EXPECT_EQ(holding(Model::MainStoryHowWasBornTexts, "\u2019"), 1);
    EXPECT_EQ(holding(Model::MainStoryHowWasBornTexts, "\u2014"), 3);
    EXPECT_EQ(holding(Model::PlayerBornGreetings_Bad, "\u2019"), 0);
    EXPECT_EQ(holding(Model::PlayerBornGreetings_Normal, "\u2019"), 4);
    EXPECT_EQ(holding(Model::PlayerBornGreetings_Good, "\u2019"), 17);
}

// A birth text stands in the life's first story entry between two sentences, so it is one sentence itself: its only
// closing mark is its last character. It runs from 45 to 77 characters.
TEST(TextTables, EachBirthTextIsOneSentence)
{
    for (const std::string& text : Model::MainStoryHowWasBornTexts) {
        // The first closing mark must also be the last character, which rules out abbreviations
        // with a full stop as well as a second sentence. For an empty text both sides come to npos
        // and this passes; the length check below is what rejects it.
        EXPECT_EQ(text.find_first_of(".!?"), text.size() - 1) << text;
        // size() would count bytes, and a long dash alone takes three of them in UTF-8.
        const size_t characters = engine::TypedLength(text);
        EXPECT_TRUE(characters >= 45 && characters <= 77) << characters << ": " << text;
    }
}

// An absurd death is told as a sentence ending in a full stop, inside the closing quote where a line quotes.
TEST(TextTables, AbsurdDeathsEndInAFullStop)
{
    for (const auto* table : {&World::DeathReasonsBadKarma, &World::DeathReasonsHighCraziness})
        for (const std::string& row : *table)
            EXPECT_TRUE(row.ends_with(".") || row.ends_with(".'")) << row;
    // The check above would also accept a stop placed after the closing quote, since such a row
    // still ends in a full stop. This count is what keeps it inside: moving it out in either of
    // the two quoting rows would lower the number.
    EXPECT_EQ(std::ranges::count_if(World::DeathReasonsHighCraziness,
                                    [](const std::string& row) { return row.ends_with(".'"); }),
              2);
}

// A mother's reasons are the father's with the parents' roles exchanged; only the cause of their quarrel differs, and
// only the father can be the one nobody knows, after a one-night stand.
TEST(TextTables, MissingMotherMirrorsTheMissingFather)
{
    // Each word of one parent becomes the other's, through a mark so that a word turned once is not turned back.
    const auto mirrored = [](std::string row) {
        // The leading blank keeps " he " from matching inside "the", which is why the caller puts
        // a blank before each row. Where no blank follows, as in " mother", forms such as
        // "mother's" are turned too.
        static const std::pair<const char*, const char*> roles[] = {
            {" himself", " herself"}, {" he ", " she "}, {" his ", " her "}, {" mother", " father"}};
        // A three-step swap: his word becomes the mark, her word becomes his, and the mark becomes
        // hers. " he left his mother" thus turns into " she left her father". The mark must be a
        // character that no row contains.
        for (const auto& [his, hers] : roles)
            row = engine::Replace(engine::Replace(engine::Replace(row, his, "\x01"), hers, his), "\x01", hers);
        // This goes one way and comes last. In the table, " her " already answers " his ", and if
        // this ran first, " himself" would become " herself" and then be swapped back.
        return engine::Replace(row, " him", " her");
    };
    const auto& fathers = World::ReasonsNoFather;
    const auto& mothers = World::ReasonsNoMother;
    // 23 reasons against 22. Stopping here on a mismatch keeps the rows below paired.
    ASSERT_EQ(fathers.size(), mothers.size() + 1);
    std::vector<std::string> differing;
    // Rows are paired by position, so both tables must keep the same order, and a reason added to
    // one needs its mirror at the same place in the other. The father's extra reason has to stay
    // last, where this loop does not reach it.
    for (size_t row = 0; row < mothers.size(); ++row)
        if (mirrored(" " + fathers.at(row)) != " " + mothers.at(row))
            differing.push_back(mothers.at(row));
    // Exactly one row may differ. If more do, the message lists them, and if none does, the test
    // stops before front() is called on an empty list.
    ASSERT_EQ(differing.size(), 1u) << engine::Join(differing, " | ");
    EXPECT_THAT(differing.front(), HasSubstr("quarrel"));
    EXPECT_THAT(fathers.back(), HasSubstr("one night"));
}

// The wholesalers a shop buys from are named for a laugh, and a joke on a real firm never carries its name.
TEST(TextTables, SupplierNamesBorrowNoRealFirm)
{
    // The three-letter name is matched only as a whole word, since so short a run could turn up
    // inside another one. The longer names are matched anywhere, even as part of a longer word,
    // and capitals make no difference.
    const std::regex real(R"(\bbfg\b|amazon|steptoe|buynlarge|vitamix)", std::regex::icase);
    for (const std::string& name : BusinessModelData::BusinessSupplierNames)
        EXPECT_FALSE(std::regex_search(name, real)) << name;
    EXPECT_EQ(BusinessModelData::BusinessSupplierNames.size(), 100u);
}

// What is said around a business runs to one or two sentences a row; the outcome of an action of the owner's is told to
// the owner, in the second person.
TEST(TextTables, BusinessTextsAreOneOrTwoSentences)
{
    using Texts = BusinessInteractionTexts;
    // Whole words only: "you're" counts because the apostrophe ends the word, while "yours" does
    // not.
    const std::regex addressed(R"(\b(you|your)\b)", std::regex::icase);
    // Brings the lists that are not already tables into the one type these arrays hold.
    const auto rows = [](const auto& list) { return std::vector<std::string>(list.begin(), list.end()); };
    const std::pair<const char*, std::vector<std::string>> toTheOwner[] = {
        {"Fire", Texts::FireEmployeeTexts},
        {"Appreciate", Texts::AppreciateEmployeeTexts},
        {"GiveRaise", Texts::GiveRaiseEmployeeTexts},
        {"Hire", Texts::HireEmployeeTexts},
        {"Sell", Texts::SellBusinessTexts},
        {"Close", rows(Texts::CloseBusinessTexts)},
        {"ChangeSalary", rows(Texts::ChangeSalaryEmployeeTexts)},
        {"Resign", rows(Texts::ResignEmployeeTexts)},
        {"Promote", rows(Texts::PromoteProductTexts)},
    };
    // These are held to the sentence limit only. A new table belongs above if its lines tell the
    // owner the outcome of an action, since those must also contain "you" or "your".
    const std::pair<const char*, std::vector<std::string>> spoken[] = {
        {"CandidateBio", Texts::EmployeeCandidateBioTexts},
        {"StartWork", rows(Texts::EmployeeStartWorkOnFeatureTexts)},
        {"FinishWork", Texts::EmployeeFinishWorkOnFeatureTexts},
        {"DidntFinish", rows(Texts::EmployeeDidntFinishWorkOnFeatureTexts)},
        {"Tired", rows(Texts::EmployeeTiredTexts)},
        {"StartsBusiness", Texts::PlayerStartsBusinessTexts},
    };
    // A sentence ends in a run of stops, an ellipsis among them, before a blank or the end.
    const auto sentences = [](std::string text) {
        // The ellipsis is one character but several bytes, and the loop below compares single
        // bytes, so it is first turned into a plain stop.
        text = engine::Replace(text, "\u2026", ".");
        int count = 0;
        // Only the last stop of a run has a blank or the end after it, so "Wait... what?" counts
        // as 2 and the point in "3.5" as none. A stop followed by a closing quote is not counted
        // either. The test for the end comes first, so the next character is read only where there
        // is one.
        for (size_t index = 0; index < text.size(); ++index)
            count += std::string_view(".!?").find(text[index]) != std::string_view::npos &&
                     (index + 1 == text.size() || text[index + 1] == ' ');
        return count;
    };
    for (const auto& [name, texts] : toTheOwner)
        for (const std::string& text : texts) {
            // An upper limit only; a line without any closing mark counts as 0 and passes.
            EXPECT_LE(sentences(text), 2) << name << ": " << text;
            EXPECT_TRUE(std::regex_search(text, addressed)) << name << ": " << text;
        }
    for (const auto& [name, texts] : spoken)
        for (const std::string& text : texts)
            EXPECT_LE(sentences(text), 2) << name << ": " << text;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
