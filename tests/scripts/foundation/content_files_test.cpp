// Loads the packaged content as the game does, and holds it to what the game expects of it.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/scene/object.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/content/city_and_countries_data.h"
#include "scripts/foundation/content/content_file.h"
#include "scripts/foundation/content/json_file_handler.h"
#include "scripts/foundation/content/load_json_nationality_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/records/clothes_outfit_type.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/model/question_data_model.h"
#include "scripts/popups/questions/json_questions_service.h"
#include "scripts/progression/achievement_type.h"
#include "scripts/warlord/records/pmc_contracts.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Contains;
using engine::Resources;
using Texts = JsonModel::Texts;
using Load = LoadJsonService;
using testing::ElementsAre;

// Checks a picture path against the first column of the tables under "icons". The set of known
// paths is built on the first call and kept, so later calls cost one lookup. A line without a tab
// is taken whole, because find then returns npos.
void ExpectPicture(const std::string& path)
{
    static const std::set<std::string> known = [] {
        std::set<std::string> paths;
        for (const std::string& table : Resources::FilesIn("icons"))
            for (const std::string& line : engine::Split(Resources::ReadText(table).value(), "\n"))
                paths.insert(line.substr(0, line.find('\t')));
        return paths;
    }();
    EXPECT_TRUE(known.contains(path)) << "no icon for " << path;
}

// Fails for too few texts, for a repeated one and for an empty one. The set starts with the empty
// string in it, so an empty text is refused like a repeat.
void ExpectDistinct(const Texts& texts, size_t atLeast)
{
    EXPECT_GE(texts.size(), atLeast);
    std::set<std::string> seen{""};
    for (const std::string& text : texts)
        EXPECT_TRUE(seen.insert(text).second) << "empty or repeated: " << text;
}

template <class Number>
void ExpectRange(const std::vector<Number>& range)
{
    // Stops this helper when the size is wrong, since the lines below read both numbers. The
    // caller carries on.
    ASSERT_EQ(range.size(), 2u);
    EXPECT_GE(range[0], 0);
    EXPECT_LE(range[0], range[1]);
}

// Checks one shop list: its names distinct and numerous enough, its pictures known, its price
// ranges in order. Member pointers say which fields serve as name and picture, so one body fits
// records that share no base. A Boat with IconName "x" is looked up as "Icons/Boats/x".
template <class Entry>
void ExpectCatalogue(const std::vector<Entry>& entries, size_t atLeast, std::string Entry::*name,
                     const std::string& folder, std::string Entry::*picture)
{
    SCOPED_TRACE(folder);
    Texts names;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.*name);
        names.push_back(entry.*name);
        ExpectPicture("Icons/" + folder + '/' + entry.*picture);
        ExpectRange(entry.PriceRange);
        // Compiled in just for records that have the field, so a catalogue without upkeep can use
        // the same helper.
        if constexpr (requires { entry.MaintenanceRange; })
            ExpectRange(entry.MaintenanceRange);
        if constexpr (requires { entry.MonthlyExpenseRange; })
            ExpectRange(entry.MonthlyExpenseRange);
    }
    ExpectDistinct(names, atLeast);
}

TEST(Content, EveryFileIsJson)
{
    const auto files = Resources::FilesIn("DataJSON");
    // Without this an empty listing would pass, as the loop would have nothing to check.
    EXPECT_GT(files.size(), 300u);
    for (const std::string& file : files)
        EXPECT_FALSE(engine::Json::FromResource(file).IsNull()) << file;
}

// The icon font also holds the logos of real firms, which the game never draws: a company's logo made of a bird is an
// owl, not a social network's mark.
TEST(Content, NoPictureIsARealFirmsLogo)
{
    // Each entry is the beginning of an icon name, searched after "mdi:" in the text behind the
    // tab. The hyphen in "google-" and "xbox-" narrows those two to names that go on with one.
    constexpr std::string_view Logos[] = {
        "twitter",   "facebook",  "instagram", "youtube", "apple",    "android",  "google-",     "linkedin", "spotify",
        "steam",     "microsoft", "amazon",    "reddit",  "snapchat", "whatsapp", "github",      "discord",  "twitch",
        "pinterest", "tumblr",    "skype",     "paypal",  "netflix",  "nintendo", "playstation", "xbox-"};
    for (const std::string& table : Resources::FilesIn("icons"))
        for (const std::string& line : engine::Split(Resources::ReadText(table).value(), "\n"))
            for (const std::string_view logo : Logos)
                EXPECT_FALSE(Contains(line.substr(line.find('\t') + 1), "mdi:" + std::string(logo))) << line;
}

TEST(Content, TheShopsAreStocked)
{
    Load load;
    using NewWeapon = JsonModel::NewWeapon;
    using Item = JsonModel::Item;
    using NewCar = JsonModel::NewCar;
    using NewCat = JsonModel::NewCat;
    using NewDog = JsonModel::NewDog;
    using FarmAnimal = JsonModel::FarmAnimal;
    using NewHouse = JsonModel::NewHouse;
    // Cars are checked twice, as each record names a front and a rear picture.
    ExpectCatalogue(load.LoadJSON_Cars(), 30, &NewCar::Title, "CarIcons", &NewCar::ImageNameFront);
    ExpectCatalogue(load.LoadJSON_Cars(), 30, &NewCar::Title, "CarIcons", &NewCar::ImageNameRear);
    ExpectCatalogue(load.LoadJSON_Boats(), 10, &JsonModel::Boat::Title, "Boats", &JsonModel::Boat::IconName);
    ExpectCatalogue(load.LoadJSON_Aircrafts(), 10, &JsonModel::Aircraft::Title, "Aircrafts",
                    &JsonModel::Aircraft::IconName);
    ExpectCatalogue(load.LoadJSON_NewDogs(), 12, &NewDog::Breed, "Pets/Dogs", &NewDog::ImageIcon);
    ExpectCatalogue(load.LoadJSON_NewCats(), 12, &NewCat::Breed, "Pets/Cats", &NewCat::ImageIcon);
    ExpectCatalogue(load.LoadJSON_FarmAnimals(), 1, &FarmAnimal::Breed, "Pets/FarmAnimals", &FarmAnimal::ImageIcon);
    ExpectCatalogue(load.LoadJSON_NewWeapons(), 2, &NewWeapon::Title, "WeaponIcons", &NewWeapon::ImageName);
    ExpectCatalogue(load.LoadJSON_Items(), 2, &Item::Title, "Items", &Item::ImageName);
    ExpectCatalogue(load.LoadJSON_NewHouses(), 1, &NewHouse::Title, "Houses/HousesShopExteriorIcons",
                    &NewHouse::ImageName1);
    // Passing UID as the name field makes the helper prove that house identifiers are distinct,
    // while it checks the interior pictures.
    ExpectCatalogue(load.LoadJSON_NewHouses(), 1, &NewHouse::UID, "Houses/HousesShopInteriorIcons",
                    &NewHouse::ImageName2);

    // A category needs at least one weapon, whereas the two titles below must each be there
    // exactly once.
    for (const char* category : {"Pistols", "Ammunition"})
        EXPECT_GT(std::ranges::count(load.LoadJSON_NewWeapons(), category, &NewWeapon::CategoryItem), 0) << category;
    for (const char* title : {"Smartphone", "Fishing Rod"})
        EXPECT_EQ(std::ranges::count(load.LoadJSON_Items(), title, &Item::Title), 1) << title;
    for (const NewHouse& house : load.LoadJSON_NewHouses())
        EXPECT_GE(house.PriceRange.at(0), 600) << house.Title;
}

// Titles, breeds and scenes that the game looks up by name, and picture names by which the assets list knows a kind.
TEST(Content, TheShopsHoldWhatTheGameLooksFor)
{
    Load load;
    using NewWeapon = JsonModel::NewWeapon;
    using NewCar = JsonModel::NewCar;
    using FarmAnimal = JsonModel::FarmAnimal;
    using NewHouse = JsonModel::NewHouse;
    const auto weapons = load.LoadJSON_NewWeapons();
    // The title needs only to contain the text, so a longer name such as "AK 47 Gold" would do.
    for (const char* title : {"Vardek 17", "AK 47", "M4"})
        EXPECT_TRUE(std::ranges::any_of(weapons, [&](const NewWeapon& weapon) {
            return Contains(weapon.Title, title);
        })) << title;

    const auto farm = load.LoadJSON_FarmAnimals();
    for (const char* breed : {"Bull", "Rooster", "Ram", "Chicken", "Cow", "Sheep"})
        EXPECT_EQ(std::ranges::count(farm, breed, &FarmAnimal::Breed), 1) << breed;

    const auto houses = load.LoadJSON_NewHouses();
    for (const char* scene : {"House_1", "House_2", "House_3", "House_4", "House_5"})
        EXPECT_GT(std::ranges::count(houses, scene, &NewHouse::SceneName), 0) << scene;
    // These scenes belong to one house each, and their identifiers are fixed. Renumbering the
    // houses or reusing one of the scenes breaks the pairing.
    const std::pair<const char*, const char*> uniqueHouses[] = {
        {"House_9", "house101"}, {"House_7", "house102"}, {"House_8", "house103"}};
    for (const auto& [scene, uid] : uniqueHouses) {
        const auto house = std::ranges::find(houses, scene, &NewHouse::SceneName);
        // Must stop the test here, because the next line reads through the iterator.
        ASSERT_NE(house, houses.end()) << scene;
        EXPECT_EQ(house->UID, uid);
        EXPECT_EQ(std::ranges::count(houses, scene, &NewHouse::SceneName), 1) << scene;
    }

    // HasSubstr minds case: "car", "boat" and "aircraft" must be in small letters, "House" with a
    // capital.
    for (const NewCar& car : load.LoadJSON_Cars())
        EXPECT_THAT(car.ImageNameFront, testing::HasSubstr("car")) << car.Title;
    for (const JsonModel::Boat& boat : load.LoadJSON_Boats())
        EXPECT_THAT(boat.IconName, testing::HasSubstr("boat")) << boat.Title;
    for (const JsonModel::Aircraft& aircraft : load.LoadJSON_Aircrafts())
        EXPECT_THAT(aircraft.IconName, testing::HasSubstr("aircraft")) << aircraft.Title;
    for (const NewHouse& house : houses)
        EXPECT_THAT(house.ImageName1, testing::HasSubstr("House")) << house.Title;
}

TEST(Content, ClothesHaveOneEntryForEachItemNumber)
{
    Load load;
    using enum ClothesOutfitType;
    using ClothesOutfit = JsonModel::ClothesOutfit;
    // HandHeld is left out of this table because its list is expected to be empty for each gender,
    // as checked below.
    const std::pair<ClothesOutfitType, const char*> folders[] = {
        {Accessory, "Accessory"}, {Hat, "Hats"}, {Pants, "Pants"}, {Shirt, "Shirts"}, {Shoes, "Shoes"}};
    for (const GenderType gender : engine::EnumValues<GenderType>()) {
        EXPECT_TRUE(load.LoadJSON_Clothes(gender, HandHeld).empty());
        for (const auto& [type, folder] : folders) {
            const auto clothes = load.LoadJSON_Clothes(gender, type);
            ExpectCatalogue(clothes, 7, &ClothesOutfit::Title,
                            fmt::format("CharacterVisualIcons/{}/{}", engine::NameOf(gender), folder),
                            &ClothesOutfit::ImageName);
            // With 7 entries, the numbers 0 to 6 must each occur once. A gap, a repeat or a count
            // starting at 1 fails, so an entry cannot be removed without renumbering those after
            // it.
            for (int number = 0; number < engine::Count(clothes); ++number)
                EXPECT_EQ(std::ranges::count(clothes, number, &ClothesOutfit::InternalItemIndex), 1)
                    << folder << number;
        }
    }
}

TEST(Content, EveryNationHasCitiesStreetsAndNames)
{
    Load load;
    const auto nations = load.LoadJSON_NationalitiesData();
    const auto streets = load.LoadJSON_LocationAddresses();
    // Gathered over the whole loop and checked at the end, since a repeated code shows only across
    // nations.
    Texts codes;
    for (const auto& nation : nations) {
        SCOPED_TRACE(nation->country);
        codes.push_back(nation->countryCode);
        // A code that the enum does not know makes value() throw, which fails the test at that
        // nation.
        const CountryCodeType code = engine::ParseEnum<CountryCodeType>(nation->countryCode).value();
        EXPECT_EQ(nation->country, CityAndCountriesData::NameOf(code));
        // Counts characters, not bytes: the euro sign takes three bytes in UTF-8 and still counts
        // as one.
        EXPECT_EQ(engine::Utf8Length(nation->currencySymbol), 1);
        ExpectDistinct(nation->defaultCities, 1);
        ExpectPicture("Icons/FlagIcons/" + nation->flagIcon);
        EXPECT_THAT(nation->incomeTax, testing::AllOf(testing::Ge(0), testing::Le(60)));
        EXPECT_THAT(nation->businessTax, testing::AllOf(testing::Ge(0), testing::Le(60)));
        EXPECT_THAT(nation->graduationAge, testing::AllOf(testing::Ge(16), testing::Le(20)));
        EXPECT_THAT(nation->minLegalDrivingAge, testing::AllOf(testing::Ge(14), testing::Le(21)));
        // The upper bound is the nation's own graduation age, so both numbers have to be changed
        // together.
        EXPECT_THAT(nation->minAgeToDropOutOfSchool,
                    testing::AllOf(testing::Ge(10), testing::Le(nation->graduationAge)));
        // The laws are kept as text, so "Yes", "true" or an empty field fails here. Pointers let
        // one loop go over the fields without copying them.
        for (const std::string* law :
             {&nation->isFreeUniversity, &nation->isSameSexDatingLegal, &nation->isSameSexMarriageLegal,
              &nation->isCommercialSurrogacyLegal, &nation->isChangingLastNameAfterMarriagePermitted,
              &nation->isFreeHealthcare, &nation->isGamblingLegal, &nation->isConjugalVisitsPermitted,
              &nation->isDeathPenaltyLegal})
            EXPECT_THAT(*law, testing::AnyOf("yes", "no"));
        // Marriage of two men or two women is allowed only where they may date.
        if (nation->isSameSexMarriageLegal == "yes") {
            EXPECT_EQ(nation->isSameSexDatingLegal, "yes");
        }
        EXPECT_FALSE(nation->races.empty());
        for (const std::string& race : nation->races)
            EXPECT_TRUE(engine::ParseEnum<RaceType>(race)) << race;

        // Streets are joined to nations by the country's name and not by its code, so both files
        // must spell it alike.
        const auto addresses = std::ranges::find(streets, nation->country, &JsonModel::LocationAddress::country);
        ASSERT_NE(addresses, streets.end());
        ExpectDistinct(addresses->addresses, 1);
        // This country has no name files, so the name checks below are skipped for it; its cities,
        // laws and streets were checked above.
        if (code == CountryCodeType::KG)
            continue;
        // at(0) throws when no list was loaded, so a missing file fails the test and does not pass
        // as an empty list.
        ExpectDistinct(LoadJsonNationalityService().LoadFromJSON_LastNamesData(code).at(0).lastNames, 40);
        for (const GenderType gender : engine::EnumValues<GenderType>())
            ExpectDistinct(LoadJsonNationalityService().LoadFromJSON_FirstNamesData(code, gender).at(0).firstNames, 40);
        // The files name their country as the game does, so each is read once in a run.
        EXPECT_EQ(&LoadJsonNationalityService().LoadFromJSON_LastNamesData(code),
                  &LoadJsonNationalityService().LoadFromJSON_LastNamesData(code))
            << nation->country;
        for (const GenderType gender : engine::EnumValues<GenderType>())
            EXPECT_EQ(&LoadJsonNationalityService().LoadFromJSON_FirstNamesData(code, gender),
                      &LoadJsonNationalityService().LoadFromJSON_FirstNamesData(code, gender))
                << nation->country;
    }
    ExpectDistinct(codes, 90);
}

// The name lists read are the shared caches' entries, one per file, and a man's and a woman's first names apart.
TEST(Content, NameListsAreKeptInTheSharedCaches)
{
    // The caches are shared over the run and may hold lists read by earlier tests. The sizes of
    // one expected below count from this reset.
    engine::ResetRunWideState();
    const auto& men = LoadJsonNationalityService().LoadFromJSON_FirstNamesData(CountryCodeType::FR, GenderType::Male);
    ASSERT_EQ(CachedData().CACHED_FIRSTNAMES_MALE_DATA.size(), 1u);
    // Compares addresses, not contents: the loader must hand out the cache's own entry, and a copy
    // with the same names would fail.
    EXPECT_EQ(&men, &CachedData().CACHED_FIRSTNAMES_MALE_DATA.front());
    EXPECT_TRUE(CachedData().CACHED_FIRSTNAMES_FEMALE_DATA.empty());
    LoadJsonNationalityService().LoadFromJSON_FirstNamesData(CountryCodeType::FR, GenderType::Female);
    EXPECT_EQ(CachedData().CACHED_FIRSTNAMES_FEMALE_DATA.size(), 1u);
    const auto& last = LoadJsonNationalityService().LoadFromJSON_LastNamesData(CountryCodeType::FR);
    ASSERT_EQ(CachedData().CACHED_LASTNAMES_DATA.size(), 1u);
    EXPECT_EQ(&last, &CachedData().CACHED_LASTNAMES_DATA.front());
    // A country without name files leaves the caches as they were.
    EXPECT_TRUE(LoadJsonNationalityService().LoadFromJSON_LastNamesData(CountryCodeType::KG).empty());
    EXPECT_EQ(CachedData().CACHED_LASTNAMES_DATA.size(), 1u);
}

TEST(Content, ThemesAchievementsAndInterviewsAreComplete)
{
    Load load;
    EXPECT_EQ(load.LoadJSON_ColorModeThemesData().size(), 6u);
    for (const auto& theme : load.LoadJSON_ColorModeThemesData())
        ExpectPicture(theme.colorIcon);

    Texts titles;
    const auto all = load.LoadJSON_Achievements();
    // The groups are listed by hand, so a new one has to be added here to be checked. Their titles
    // go into one list, so a title may not recur in another group either.
    for (const auto& group :
         {all.Longevity, all.Wealth, all.Career, all.Crime, all.Actions, all.Family, all.Vehicles, all.School})
        for (const auto& achievement : group) {
            titles.push_back(achievement.achievement);
            ExpectPicture("Icons/Achievements/" + achievement.icons);
            // This type is refused by name, apart from the check below that the enum knows the
            // type.
            EXPECT_NE(achievement.achievementType, "SeduceTeacher");
            EXPECT_TRUE(engine::ParseEnum<AchievementType>(achievement.achievementType)) << achievement.achievementType;
        }
    ExpectDistinct(titles, 8);

    Texts asked;
    for (const auto& question : JsonQuestionsService().LoadJobInterviewQuestionsDataFromJSON()) {
        asked.push_back(question.Text);
        // Answers need to differ within their own question only; the question texts must differ
        // from one another.
        ExpectDistinct(question.Answers, 3);
    }
    ExpectDistinct(asked, 40);
}

// One packaged file of questions, and what its name says of it.
struct QuestionSet {
    // The file's name without its ending. The rules below go by how it begins, so renaming a file
    // can change which checks apply to it.
    std::string name;
    std::vector<Ref<QuestionDataModel>> questions;

    bool IsOneOf(std::initializer_list<std::string_view> beginnings) const
    {
        return std::ranges::any_of(beginnings, [&](std::string_view beginning) { return name.starts_with(beginning); });
    }
    // Chooses how the test builds the popup: these sets use ToPopup(), the others ToPopupAbout()
    // with a person.
    bool IsShownRaw() const { return IsOneOf({"AP_", "Street", "Home"}); }
    bool ConcernsChildrenOrKin() const
    {
        // The underscore in "AP_1_" matters: a plain "AP_1" would also take in the file of band
        // 10.
        return IsOneOf(
            {"AP_0", "AP_1_", "AP_2", "AP_3", "AP_4", "AP_5", "School", "Kids", "Sibling", "Parents", "Home"});
    }

    // The fewest questions a set may hold: by age band for the "AP_" files, else 25 for the listed
    // kinds and 5 for the rest.
    size_t Fewest() const
    {
        // Indexed by the number after "AP_", where stoi stops at the first character that is no
        // digit. A name beginning "AP_7_" gives 7 and so 24, and "AP_10" gives 42. The table has
        // eleven entries, so a new band needs a new one here.
        constexpr size_t ByAgeBand[] = {12, 12, 12, 12, 12, 12, 12, 24, 30, 60, 42};
        if (IsOneOf({"AP_"}))
            return ByAgeBand[std::stoi(name.substr(3))];
        return IsOneOf({"Street", "School", "College", "Work", "Kids", "Friend", "Sibling", "Partner", "Actor"}) ? 25
                                                                                                                 : 5;
    }
};

// Loads the question files of four folders, each with its name. Files are found by listing the
// folders, so a new one is tested without being named here, while a new folder needs a row in the
// table.
std::vector<QuestionSet> QuestionSets()
{
    JsonQuestionsService questionFiles;
    using enum QuestionsJSONType;
    const std::pair<const char*, QuestionsJSONType> folders[] = {{"AgePeriodsData", AgePeriods},
                                                                 {"LifeSituationsData", LifeSituations},
                                                                 {"Business", BusinessSituations},
                                                                 {"UniqueProfessions", ProfessionSituations}};
    std::vector<QuestionSet> sets;
    for (const auto& [folder, type] : folders)
        for (const std::string& file : Resources::FilesIn(std::string("DataJSON/QuestionsDataJSON/") + folder)) {
            const std::string name = std::filesystem::path(file).stem();
            // A name that is a QuestionsServiceType goes to the typed loader together with its
            // folder's type. Other names are loaded by the name alone, and a failed load shows
            // later as a set with too few questions.
            const auto set = engine::ParseEnum<QuestionsServiceType>(name);
            sets.push_back({name, set ? questionFiles.LoadQuestionsDataFromJSON(*set, type)
                                      : questionFiles.LoadQuestionsDataFromJSON_OtherCharacters(name)});
        }
    return sets;
}

// One answer slot of a question. It is filled by position from ANSWER, so the order of the fields
// must stay that of the macro.
struct Answer {
    std::string label, consequence;
    // The action names as written in the file, kept beside the parsed ones so that the two counts
    // can be compared.
    Texts actionNames;
    std::vector<ActionType> actions;
    std::vector<int> changes;
};

// Pastes the slot number into the five accessor names: ANSWER(2) reads answer_02, consequence_02,
// nextActivity_02, nextActivity_02Types and changeInStats_02. It expects the question to be called
// q where it is used.
#define ANSWER(n)                                                                                                      \
    {                                                                                                                  \
        q.answer_0##n(), q.consequence_0##n(), q.nextActivity_0##n(), q.nextActivity_0##n##Types(),                    \
            q.changeInStats_0##n()                                                                                     \
    }
std::vector<Answer> AnswersOf(const QuestionDataModel& q)
{
    std::vector<Answer> answers{ANSWER(1), ANSWER(2), ANSWER(3), ANSWER(4)};
    // A question has four slots whether it uses them or not; an empty label marks an unused one.
    // Its other fields are dropped with it and so go unchecked.
    std::erase_if(answers, [](const Answer& answer) { return answer.label.empty(); });
    return answers;
}

// A question that requires a condition which nothing gives a character is never asked.
bool IsEverHeld(PreconditionRequiredType condition)
{
    using enum PreconditionRequiredType;
    // A list of what is allowed: a condition not named here fails the test for each question that
    // requires it. Add one only once the game can give it to a character.
    return engine::IsOneOf(condition, {Cond_mainCharacter,
                                       Cond_maleCharacter,
                                       Cond_femaleCharacter,
                                       Cond_haveFather,
                                       Cond_haveMother,
                                       Cond_haveParents,
                                       Cond_haveSibling,
                                       Cond_haveFriend,
                                       Cond_haveKid,
                                       Cond_havePartner,
                                       Cond_notHaveJob,
                                       Cond_haveJob,
                                       Cond_havePMC,
                                       Cond_haveActorProfession,
                                       Cond_haveSportspersonProfession,
                                       Cond_haveMusicianProfession,
                                       Cond_haveBusiness,
                                       Cond_beInPrimarySchool,
                                       Cond_beInSecondarySchool,
                                       Cond_beInHighSchool,
                                       Cond_beInSchool,
                                       Cond_beInCollege,
                                       Cond_beInPrison,
                                       Cond_beAdult,
                                       Cond_hadSex,
                                       Cond_PlayersColleague,
                                       Cond_PlayersBoss});
}

// Checks the form of one question: its key, title, picture, conditions, actions and answers.
void ExpectWellFormed(const QuestionDataModel& question)
{
    // The pattern must match the whole key, so spaces, hyphens and an empty key fail.
    EXPECT_THAT(question.qKey(), testing::MatchesRegex("[A-Za-z0-9_]+"));
    EXPECT_NE(question.title(), "");
    ExpectPicture("Icons/QuestionIcons/" + question.supportImage());
    // The enum parser leaves out names it does not know, so a misspelt condition shows up as a
    // parsed list shorter than the written one. The same comparison serves the actions here and in
    // the answers.
    EXPECT_EQ(question.preconditionsRequiredTypes().size(), question.preconditionsRequired().size());
    EXPECT_EQ(question.happenedActivitiesTypes().size(), question.happenedActivity().size());
    for (const PreconditionRequiredType condition : question.preconditionsRequiredTypes())
        EXPECT_TRUE(IsEverHeld(condition)) << engine::NameOf(condition);

    Texts labels, consequences;
    for (const Answer& answer : AnswersOf(question)) {
        labels.push_back(answer.label);
        consequences.push_back(answer.consequence);
        EXPECT_EQ(answer.actions.size(), answer.actionNames.size());
        EXPECT_GE(answer.changes.size(), 4u);
    }
    // The button count is stored in the file apart from the answers, so adding or removing an
    // answer means changing both.
    EXPECT_EQ(question.popupBtnsNeeded(), engine::Count(labels));
    ExpectDistinct(labels, 2);
    ExpectDistinct(consequences, 2);
}

// Joins the texts of a popup and looks for leftover marks in them as they stand, after StoryText
// and after PopupText. An underscore or a brace counts as part of a placeholder, so ordinary
// question text may not contain one either.
void ExpectNoPlaceholderLeft(const MainPopup& popup)
{
    std::string shown = popup.ThemeTitle() + popup.MainTitle() + popup.MainText() + popup.SupportQuestion();
    for (int index = 0; index < MainPopup::MaxAnswers; ++index)
        shown += popup.Answer(index).label + popup.Answer(index).consequence;
    shown += engine::Join(popup.SupportPopupMainTitles(), "") + engine::Join(popup.SupportPopupMainTexts(), "");
    for (const std::string& text : {shown, StoryText(shown), PopupText(shown)})
        EXPECT_EQ(text.find_first_of("_{}"), std::string::npos) << text;
}

// Holds adult content to adults. The actions of the question and of its answers are pooled first,
// so one answer is enough to bring the whole question under the rule.
void ExpectFitForItsAudience(const QuestionSet& set, const QuestionDataModel& question)
{
    std::vector<ActionType> actions = question.happenedActivitiesTypes();
    for (const Answer& answer : AnswersOf(question))
        actions.insert(actions.end(), answer.actions.begin(), answer.actions.end());

    using enum ActionType;
    const auto isSexual = [](ActionType action) {
        return engine::IsOneOf(action, {Act_sex, Act_keepBaby, Act_pregnantMainChar, Act_pregnantNotMainChar});
    };
    // The file name counts as well, so the questions of such a set fall under the rule even when
    // none of their actions do.
    if (std::ranges::any_of(actions, isSexual) || Contains(set.name, "Adult_Toys")) {
        EXPECT_FALSE(set.ConcernsChildrenOrKin());
        // The question itself must require an adult; the set it is in does not stand in for that.
        EXPECT_TRUE(engine::Has(question.preconditionsRequiredTypes(), PreconditionRequiredType::Cond_beAdult));
    }
}

TEST(Content, EveryQuestionCanBeAsked)
{
    const auto sets = QuestionSets();
    EXPECT_GE(sets.size(), 48u);
    // The subject for the sets whose popups are about someone. The first name is set here, so it
    // brings no underscore or brace of its own into the text.
    const auto person = PersonAged(30);
    person->CharacterPersonalData()->SetFirstName("Ines");
    Texts keys, texts;
    for (const QuestionSet& set : sets) {
        EXPECT_GE(set.questions.size(), set.Fewest()) << set.name;
        for (const auto& question : set.questions) {
            // Names the set and the key in a failure, since the checks below are shared by all the
            // questions.
            SCOPED_TRACE(set.name + ": " + question->qKey());
            keys.push_back(question->qKey());
            texts.push_back(question->question());
            ExpectWellFormed(*question);
            // The popup is built the way its set is shown; a popup about a person has to come out
            // with that person's details filled in.
            ExpectNoPlaceholderLeft(*(set.IsShownRaw() ? question->ToPopup() : question->ToPopupAbout(person)));
            ExpectFitForItsAudience(set, *question);
        }
    }
    // Keys and texts were gathered over all the sets, so a question copied into another file fails
    // here.
    ExpectDistinct(keys, 1);
    ExpectDistinct(texts, 1);
}

TEST(Content, KeysMatchInAnyCaseAndMissingOnesLeaveTheirFieldEmpty)
{
    JsonQuestionsService questionFiles;
    JsonModel::WarlordPassiveContract contract;
    // "CONTRACTTITLE" and "contractTitle" both fit the field, and the exact spelling wins although
    // it comes second. "IMAGEname" has no exact rival and is accepted in its odd case.
    engine::Json::Parse(
        R"({"CONTRACTTITLE": "Loud", "contractTitle": "Exact", "IMAGEname": "tank", "finalOutcomeFailures": ["Lost"],
                            "decisionPauses": [{"choices": [{"choiceTexts": ["Run"]}]}]})")
        ->Into(contract);
    EXPECT_EQ(contract.ContractTitle, "Exact");
    EXPECT_EQ(contract.ImageName, "tank");
    EXPECT_THAT(contract.FinalOutcomesFailures, ElementsAre("Lost"));
    // The JSON has no key for this field.
    EXPECT_TRUE(contract.RequiredPersonnel.empty());
    const Ref<JsonModel::WarlordPassiveContract::DecisionPause>& pause = contract.DecisionPauses.at(0);
    const Ref<JsonModel::WarlordPassiveContract::Choice>& choice = pause->Choices().at(0);
    EXPECT_THAT(choice->ChoiceTexts(), ElementsAre("Run"));

    std::vector<ActionType> actions;
    // Unlike the keys above, action names must match in case: "Act_MoneyOut" is left out, as is
    // the empty name. Two of the four remain, in the order given.
    for (const char* name : {"", "act_moneyOut", "Act_MoneyOut", "Act_unFriend"})
        questionFiles.ParseEnum(name, actions);
    EXPECT_THAT(actions, ElementsAre(ActionType::Act_moneyOut, ActionType::Act_unFriend));
    // A name without a file gives an empty list.
    EXPECT_TRUE(questionFiles.LoadQuestionsDataFromJSON_OtherCharacters("Unwritten").empty());
}

// Cats, dogs and farm animals are three records of their own, with the same fields read by the same keys.
TEST(Content, TheThreeBreedRecordsReadAlike)
{
    // JsonModel has no data of its own and serves here as a scope for the record types.
    static_assert(std::is_class_v<JsonModel> && std::is_empty_v<JsonModel>);
    EXPECT_FALSE((std::is_same_v<JsonModel::NewCat, JsonModel::NewDog>));
    EXPECT_FALSE((std::is_same_v<JsonModel::NewCat, JsonModel::FarmAnimal>));
    EXPECT_FALSE((std::is_same_v<JsonModel::NewDog, JsonModel::FarmAnimal>));
    // Takes the record by value and as auto, so the body is compiled anew for each type. A field
    // renamed in one of the three stops the build.
    const auto expectRead = [](auto breed) {
        engine::Json::Parse(R"({"breed": "Tabby", "priceRange": [10, 20], "monthlyExpenseRange": [1, 2],
                                "imageIcon": "tabby", "prefabName": "Cat_1"})")
            ->Into(breed);
        EXPECT_EQ(breed.Breed, "Tabby");
        EXPECT_THAT(breed.PriceRange, ElementsAre(10, 20));
        EXPECT_THAT(breed.MonthlyExpenseRange, ElementsAre(1, 2));
        EXPECT_EQ(breed.ImageIcon, "tabby");
        EXPECT_EQ(breed.PrefabName, "Cat_1");
    };
    expectRead(JsonModel::NewCat{});
    expectRead(JsonModel::NewDog{});
    expectRead(JsonModel::FarmAnimal{});
}

// The wrappers that no loader reads still read their lists under their own keys.
TEST(Content, TheInterviewAndRewardWrappersReadTheirListsByTheirKeys)
{
    JsonModel::JobInterviewQuestionModel interview;
    engine::Json::Parse(R"({"jobInterviewQuestions": [{"Text": "Why us?", "Answers": ["Pay", "Team", "Coffee"],
                                                      "Correct": [1]}]})")
        ->Into(interview);
    ASSERT_EQ(interview.JobInterviewQuestions.size(), 1u);
    EXPECT_EQ(interview.JobInterviewQuestions[0].Text, "Why us?");
    EXPECT_THAT(interview.JobInterviewQuestions[0].Answers, ElementsAre("Pay", "Team", "Coffee"));
    // "Correct" is read as a list of numbers, so a lone number in the file would not have the
    // shape tested here.
    EXPECT_THAT(interview.JobInterviewQuestions[0].Correct, ElementsAre(1));

    JsonModel::RewardsModel rewards;
    engine::Json::Parse(
        R"({"rewards": [{"title": "money", "description": "1,000", "imageName": "Icons/QuestionIcons/027-money",
                                         "type": "item", "isSurprise": true, "day": "3"}]})")
        ->Into(rewards);
    ASSERT_EQ(rewards.Rewards.size(), 1u);
    // Description and day are text, so "1,000" keeps its comma and the day is compared with "3",
    // not 3.
    EXPECT_EQ(rewards.Rewards[0].Description, "1,000");
    EXPECT_TRUE(rewards.Rewards[0].IsSurprise);
    EXPECT_EQ(rewards.Rewards[0].Day, "3");
}

TEST(AvatarFiles, KeepALookInsideTheDataFolder)
{
    engine::FigureSetup look;
    look.hair = 3;
    // An identity with slashes and dots, which cannot serve as a plain file name. It must still
    // save and load under the same string.
    const std::string identity = "x/../../escaped";
    // No look has been saved under this identity yet, so the value read after saving must come
    // from the save.
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(identity));
    SaveLoadCharacterJSON::Instance().SaveSetup(look, identity);
    EXPECT_EQ(SaveLoadCharacterJSON::Instance().LoadSetup(identity).value().hair, 3);

    // Points at the first entry of the data folder, which must be the look just saved. The test
    // relies on the folder holding nothing else at this moment.
    const std::filesystem::directory_iterator files(engine::DataFolder::Path());
    // The file starts with the UTF-8 byte order mark, followed by the opening brace, so whatever
    // reads it has to accept the mark.
    EXPECT_THAT(JSONFileHandler::ReadFile(files->path()), testing::StartsWith("\xEF\xBB\xBF{"));
    // Emptying the file makes the look missing again, though the file itself is still there.
    JSONFileHandler::WriteFile(files->path(), "");
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(identity));

    ::JSONFileHandler::SaveToJSON(std::vector{1, 2}, "numbers");
    // The list is saved and read by a bare name, with no folder or ending given by the caller.
    EXPECT_THAT(JSONFileHandler::ReadListFromJSON<std::vector<int>>("numbers"), ElementsAre(1, 2));
}

// A figure's look goes to its file and comes back onto another figure; a figure without a file keeps its own.
TEST(AvatarFiles, AFiguresLookRoundTripsThroughItsFile)
{
    auto& first = engine::Object::Create("First").Add<engine::Figure>(engine::BodyType::Female);
    engine::FigureSetup look = first.Setup();
    look.hair = 4;
    look.beard = 2;
    // The changed setup is put onto the figure before saving, because the save is given the figure
    // and not the setup.
    first.Apply(look);
    SaveLoadCharacterJSON::Instance().SaveToFileCharacterVisuals(first, "roundTrip");
    // A fresh figure of the same body type, so the hair and beard checked below must come from the
    // file.
    auto& second = engine::Object::Create("Second").Add<engine::Figure>(engine::BodyType::Female);
    SaveLoadCharacterJSON::Instance().LoadFromFileCharacterVisuals(second, "roundTrip");
    EXPECT_EQ(second.Setup().hair, 4);
    EXPECT_EQ(second.Setup().beard, 2);

    auto& third = engine::Object::Create("Third").Add<engine::Figure>(engine::BodyType::Female);
    // Copied before the load, to compare with the figure afterwards.
    const engine::FigureSetup own = third.Setup();
    const engine::FigureSetup handed =
        SaveLoadCharacterJSON::Instance().LoadFromFileCharacterVisualsAndGetItemsEquipped(third, "nobody");
    EXPECT_EQ(third.Setup().hair, own.hair);
    // With no file the call returns a default setup, while the figure stays as it was. The
    // returned look is thus not that of the figure, which a caller has to keep in mind.
    EXPECT_EQ(handed.hair, engine::FigureSetup().hair);
}

// A catalogue that is not packaged reads as an empty list, without a fault.
TEST(Content, AMissingCatalogueIsAnEmptyList)
{
    // Fault counts carry over from earlier work, so they are cleared for the zero below to speak
    // of this load alone.
    engine::ClearFaults();
    EXPECT_TRUE(LoadJsonService().LoadJSON_ActorComedyRoles().empty());
    EXPECT_EQ(engine::FaultCount(engine::Fault::MissingResource) + engine::FaultCount(engine::Fault::Error), 0);
}

// A look that holds nothing is no look yet: the person gets a new one without a word. One that holds something the
// reader cannot take is set aside and told.
TEST(AvatarFiles, AnEmptyLookIsMissingAndAnUnreadableOneIsSetAsideAndTold)
{
    int told = 0;
    // Counts the reports of damaged files; the text of the report does not matter here.
    engine::SaveStore::OnDamaged.Subscribe(engine::WholeRun(), [&](std::string_view) { ++told; });
    // Two forms of an empty file: no bytes at all, and nothing but the byte order mark.
    for (const std::string_view bytes : {std::string_view(""), std::string_view("\xEF\xBB\xBF")}) {
        engine::DataFolder::Write("characterData_blank.json", bytes);
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup("blank"));
        // A blank file must not be moved aside, since it holds nothing worth keeping.
        EXPECT_FALSE(engine::DataFolder::Exists("characterData_blank.json.corrupt"));
    }
    EXPECT_EQ(told, 0);

    // The closing brace is missing, as in a file cut short while being written.
    engine::DataFolder::Write("characterData_torn.json", "{\"hair\": 3");
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup("torn"));
    // The bytes are kept under the old name with ".corrupt" added, so the content is not lost when
    // a new look is saved.
    EXPECT_TRUE(engine::DataFolder::Exists("characterData_torn.json.corrupt"));
    // One report for one damaged file; the blank ones before it added none.
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
