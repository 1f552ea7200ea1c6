/*
 * Checks how a life begins: the parents, siblings, pet, place, inherited traits and opening story
 * that LifeDataService and its neighbours make, and how lives are stored and listed. Most state is
 * shared: CharacterService holds one current life, the data folder holds the saved ones, and
 * SharedRandom feeds the draws. Tests therefore start a life with Born or PlayerAged before they
 * ask for anything that depends on the player. Where an exact draw matters, a copy of the
 * generator is taken just before the call and replayed. Log lines are caught by swapping the log
 * sink for the length of a call.
 */
#include "scripts/character/life/life_data_service.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/life/dna_genetics_service.h"
#include "scripts/character/pets/pet_controller.h"
#include "scripts/character/pets/pet_data_service.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_nationality_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Starts a girl's life through the service and returns the life that is current afterwards, so it
// replaces whichever life was current before. The parents' surname follows from the "Hale" given
// here. With rich set, the story ends with the grandparents' gift.
Ref<MainCharacter> Born(const std::string& name, CountryCodeType country = CountryCodeType::FR, bool rich = false)
{
    NationalityDataService nationalities;
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(country));
    LifeDataService().StartNewLife(name, "Hale", GenderType::Female, place, true, rich);
    return CharacterService::GET_MainCharacterData();
}

// Reads the first of the life's storyline logs only, which is where the opening of a new life is
// written. Lines keep the order in which they were told.
std::vector<std::string> Story(const Ref<MainCharacter>& life)
{
    std::vector<std::string> lines;
    for (const auto& line : life->CharacterStorylineLogsData().at(0)->Logs())
        lines.push_back(line->Text());
    return lines;
}

// Gives one entry for each stored life, in stored order, as first name and age. A star marks the
// life in progress, so "Bea 0*" is a newborn being played.
std::vector<std::string> ListedLives()
{
    const auto lives = CharacterService().FetchUsers();
    std::vector<std::string> names;
    for (const auto& life : lives->MainCharacters())
        names.push_back(fmt::format("{} {}{}", life->FirstName(), life->Age(), life->IsLiveInProgress() ? "*" : ""));
    return names;
}

TEST(NewLife, BeginsInEveryCountryWithAdultParentsAPetAndAStory)
{
    // None closes the list of countries, so its number serves as the count and each country before
    // it gets a life.
    for (int number = 0; number < static_cast<int>(CountryCodeType::None); ++number) {
        const auto country = static_cast<CountryCodeType>(number);
        SCOPED_TRACE(engine::NameOf(country));
        // Born keeps the life it replaces, so without this the stored list would grow with every
        // country.
        std::filesystem::remove(engine::DataFolder::PathOf("fetchAllmainCharacters"));
        const auto life = Born("Ada", country);
        EXPECT_EQ(life->Age(), 0);
        EXPECT_EQ(life->CharacterCountryData()->CountryCode(), country);
        EXPECT_NE(life->CharacterCountryData()->Race(), RaceType::Other);
        EXPECT_EQ(life->CharacterPetData()->PetCharacters().size(), 1u);

        int eldestChild = 0;
        // In a new life the first two relationships are the parents and the rest are siblings.
        // With no siblings the eldest child stays 0, the player's own age, and the check below
        // still asks for a parent of at least 18.
        for (const auto& sibling : life->RelationshipsList() | std::views::drop(2))
            eldestChild = std::max(eldestChild, sibling->Age());
        for (const auto& parent : life->RelationshipsList() | std::views::take(2)) {
            EXPECT_GE(parent->Age() - eldestChild, 18);
            EXPECT_NE(parent->FirstName(), "");
            EXPECT_EQ(parent->LastName(), "Hale");
            EXPECT_TRUE(NationalityDataService().CheckIfCharacterIsInSameLocationAsMainCharacter(parent));
        }
        EXPECT_THAT(Story(life),
                    ElementsAre(HasSubstr("I was born in " + life->CharacterCountryData()->CityAndCountry()),
                                StartsWith("My "), StartsWith("My "), HasSubstr(" have ")));
    }
}

// A father's age is drawn from coming of age to 69 and a mother's to 49; one drawn younger than 19 is raised to 19, so
// that neither parent was a minor when the child was conceived.
TEST(NewLife, TheFathersAgeIsDrawnFromComingOfAgeAndRaisedToNineteen)
{
    NationalityDataService nationalities;
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::FR));
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SharedRandom() = engine::Random(seed);
        // The copy is taken before the call and draws once, so this holds only while the father's
        // age is the first number the service draws. A draw of 18 is expected as 19, a draw of 40
        // as 40. An extra draw placed ahead of it in the service would break the test.
        engine::Random replay = SharedRandom();
        const auto parents = LifeDataService().GenerateCharacterParentsData(New<MainCharacter>(), place);
        EXPECT_EQ(parents->FatherCharacter()->Age(),
                  std::max(replay.Next(AgeRules::AdultAge, 70), AgeRules::YoungestParentAge(0)));
        EXPECT_GE(parents->MotherCharacter()->Age(), 19);
        EXPECT_LE(parents->MotherCharacter()->Age(), 49);
    }
}

// At most one parent walks out of a new life; the two who stay are each other's partners, and the child knows a
// father and a mother only where each stayed.
TEST(NewLife, AtMostOneParentIsAbsentAndOnlyTheParentsWhoStayArePartners)
{
    CharacterPreconditionService conditions;
    int absences = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::filesystem::remove(engine::DataFolder::PathOf("fetchAllmainCharacters"));
        SharedRandom() = engine::Random(seed);
        const auto life = Born("Ada");
        // A parent who left is still a full record in the parents' data, marked as hidden, and not
        // a null reference. Code that wants to know whether the child has a father must look at
        // the mark.
        const auto father = life->CharacterParentsData()->FatherCharacter();
        const auto mother = life->CharacterParentsData()->MotherCharacter();
        const bool isFatherAway = father->CharacterPersonalData()->IsHiddenCharacter();
        const bool isMotherAway = mother->CharacterPersonalData()->IsHiddenCharacter();
        ASSERT_FALSE(isFatherAway && isMotherAway);
        absences += isFatherAway || isMotherAway;
        const bool arePaired = !isFatherAway && !isMotherAway;
        // When either parent is away, both partners must be empty, so the one who stayed does not
        // keep a link to the one who left.
        EXPECT_EQ(father->CharacterLoveData()->PartnerCharacter(), arePaired ? mother : Ref<TovrennaCharacter>());
        EXPECT_EQ(mother->CharacterLoveData()->PartnerCharacter(), arePaired ? father : Ref<TovrennaCharacter>());
        EXPECT_EQ(conditions.CheckIfHasPrecondition(life, PreconditionRequiredType::Cond_haveFather), !isFatherAway);
        EXPECT_EQ(conditions.CheckIfHasPrecondition(life, PreconditionRequiredType::Cond_haveMother), !isMotherAway);
        // One parent is enough for this condition, so it holds in every life here, while the two
        // before it follow each parent alone.
        EXPECT_TRUE(conditions.CheckIfHasPrecondition(life, PreconditionRequiredType::Cond_haveParents));
        EXPECT_TRUE(conditions.CheckIfHasPrecondition(life, PreconditionRequiredType::Cond_femaleCharacter));
    }
    // Sixty seeds must show both outcomes. Without these bounds the test would also pass if no
    // parent ever left.
    EXPECT_GT(absences, 0);
    EXPECT_LT(absences, 60);
}

// A pet's figure may carry the mark, which asks nothing of the scene.
static_assert(std::is_base_of_v<engine::Component, PetController>);

// A random pet is a dog or a cat of either sex, from a newborn to fourteen, alive, and costs at least its breed's
// lowest expense and less than its highest; the first pet makes the owner's pet part.
TEST(Pets, ARandomPetKeepsToItsBreedsExpenseAndIsUnderFifteen)
{
    LoadJsonService catalogues;
    const auto owner = PersonAged(30, GenderType::Female);
    // Takes away the pet part that the person may have come with, so that the first pet has to
    // make it.
    owner->SetCharacterPetData(nullptr);
    int logged = 0;
    engine::SetLogSink([&](std::string_view line) { logged += line.starts_with("Pet added: "); });
    for (int pet = 0; pet < 400; ++pet)
        PetDataService().CreateAndAddRandomPetToCharacter(owner);
    // The sink above holds a reference to the local counter. It is replaced before the test ends,
    // because a later log line would otherwise write to a variable that is gone.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(logged, 400);
    ASSERT_TRUE(owner->CharacterPetData());
    const auto& pets = owner->CharacterPetData()->PetCharacters();
    ASSERT_EQ(pets.size(), 400u);

    std::set<int> ages;
    std::set<PetType> kinds;
    std::set<GenderType> sexes;
    const auto dogs = catalogues.LoadJSON_NewDogs();
    const auto cats = catalogues.LoadJSON_NewCats();
    for (const auto& pet : pets) {
        EXPECT_TRUE(pet->IsAlive());
        ages.insert(pet->Age());
        kinds.insert(pet->PetType());
        sexes.insert(pet->GenderType());
        // Finds the pet's breed in the table of its own kind and returns a copy of the range. The
        // first number is the lowest expense allowed, and the second is already too high.
        const auto upkeepRangeIn = [&](const auto& table) {
            return std::ranges::find(table, pet->Breed(), [](const auto& breed) { return breed.Breed; })
                ->MonthlyExpenseRange;
        };
        const std::vector<int> upkeep = pet->PetType() == PetType::Dog ? upkeepRangeIn(dogs) : upkeepRangeIn(cats);
        EXPECT_GE(pet->MonthlyExpense(), upkeep.at(0)) << pet->Breed();
        EXPECT_LT(pet->MonthlyExpense(), upkeep.at(1)) << pet->Breed();
        EXPECT_EQ(pet->Location(), "");
    }
    // The set is sorted, so its ends are the youngest and the oldest pet. Fifteen different ages
    // from 0 to 14 mean that none in between is missing, which 400 pets make all but certain when
    // the ages are equally likely.
    EXPECT_EQ(*ages.begin(), 0);
    EXPECT_EQ(*ages.rbegin(), 14);
    EXPECT_EQ(ages.size(), 15u);
    EXPECT_THAT(kinds, testing::ElementsAre(PetType::Dog, PetType::Cat));
    EXPECT_EQ(sexes.size(), 2u);
}

TEST(NewLife, LoadsToTheSameBytesWithOneFatherAndFlatMemory)
{
    Born("Zoë");
    const auto file = engine::DataFolder::Read("maincharacterkey");
    const size_t oneLife = engine::Record::AllRecords().size();
    for (int load = 0; load < 100; ++load) {
        ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
        test::StepFrames();
        // The limit is fixed and does not grow with the number of loads. If one life were 1,000
        // records, the limit would be 5,500, and keeping the records of every load would pass it
        // at the fifth.
        ASSERT_LT(engine::Record::AllRecords().size(), 3 * oneLife + 2500);
    }
    const auto life = CharacterService::GET_MainCharacterData();
    // The father is reached by two paths, and both must lead to the same object after a load. Two
    // copies would let a change made through one path go unseen through the other.
    EXPECT_EQ(life->CharacterParentsData()->FatherCharacter(), life->RelationshipsList().at(0));
    CharacterService().SaveMainCharacterDataToFile();
    // Saving what was loaded must give the first file byte for byte, including the name with a
    // letter outside ASCII. Comparing inside EXPECT_TRUE keeps a failure from printing both files.
    EXPECT_TRUE(engine::DataFolder::Read("maincharacterkey") == file);
}

TEST(NewLife, KeepsTheLifeThatIsLeftUnlessItHasEnded)
{
    CharacterService().AgeUpCharacter(Born("Ada"));
    Born("Bea");
    // Ada was aged up before she was left, and the list shows her at 1, so it holds her latest
    // state. The star has moved to Bea.
    EXPECT_THAT(ListedLives(), ElementsAre("Ada 1", "Bea 0*"));

    PlayerAged(30);
    Born("Cleo");
    EXPECT_THAT(ListedLives(), ElementsAre("Ada 1", "Bea 0", "Tom 30", "Cleo 0*"));

    // Storing an empty list clears the earlier lives. Cleo is then dead and still current when
    // Dora is born, so a list with Dora alone shows that an ended life is not kept.
    CharacterService().SaveAllMainCharactersInProgress(New<AllMainCharacters>());
    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetIsAlive(false);
    Born("Dora");
    EXPECT_THAT(ListedLives(), ElementsAre("Dora 0*"));
}

TEST(NewLife, TheOpeningTellsOfTheFamily)
{
    const auto life = PlayerAged(0);
    const auto father = RelationAged(40, RelationshipType::Father, GenderType::Male);
    const auto mother = RelationAged(31, RelationshipType::Mother);
    life->CharacterParentsData()->SetFatherCharacter(father);
    life->CharacterParentsData()->SetMotherCharacter(mother);
    life->CharacterPersonalData()->SetZodiacSign("Aquarius");
    // The class is set on the father only, and he is hidden too. The opening must still tell of an
    // upper middle class family.
    father->CharacterPersonalData()->SetSocietyClass(SocietyClassType::UpperMiddleClass);
    father->CharacterPersonalData()->SetIsHiddenCharacter(true);
    mother->CharacterPersonalData()->SetFirstName("Ines");
    mother->CharacterPersonalData()->SetLastName("Hale");
    mother->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Married);
    mother->CharacterOccupationData()->SetOccupationTitle("Engineer");
    mother->CharacterOccupationData()->SetOccupationPlaceName("Bolt Inc.");
    RelationAged(3, RelationshipType::Sister);
    RelationAged(4, RelationshipType::Sister);
    RelationAged(5, RelationshipType::Brother);
    // A twin is counted apart from the other brothers. The four siblings therefore become one
    // brother, 2 sisters and one twin brother, with a single one written as a word and a larger
    // count as a figure.
    RelationAged(0, RelationshipType::Brother)->CharacterPersonalData()->SetIsTwin(true);

    father->CharacterOccupationData()->SetOccupationPlaceName("Harbour Mill");
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    LifeDataService().CreateNewLifeFirstStorylineLog(life, true);
    engine::SetLogSink([](std::string_view) {});
    // Both workplaces are logged as lines of their own, even that of the father who is away, whose
    // line in the story is checked only by its beginning.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Bolt Inc.", "Harbour Mill"}));
    // The order is fixed: birth, mother, father, siblings, gift. The workplace already ends in a
    // full stop, and the mother's sentence must not add a second one.
    EXPECT_THAT(Story(life),
                ElementsAre(AllOf(HasSubstr("I am an Aquarius."), HasSubstr(", in an upper middle class family. ")),
                            "My mother is Ines Hale, aged 31. She is an Engineer at Bolt Inc.",
                            StartsWith("My father "), "I have one brother, 2 sisters and one twin brother.",
                            "My rich grandparents gave me $1,000,000 as a birthday gift."));
    // Telling the opening also changes the record: the mother was set as married above, and with
    // the father away she must not stay so.
    EXPECT_NE(mother->CharacterLoveData()->MaritalStatus(), MaritalStatusType::Married);
}

// The article follows the sound of the parent's job: "an" before a vowel's sound, "a" before a "you".
TEST(NewLife, AParentsJobTakesTheArticleOfItsSound)
{
    // The first letter alone cannot decide the article, as Universe and Usher both begin with U
    // but differ in sound. The first row names std::pair and so fixes the element type for the
    // plain braces after it.
    for (const auto& [title, line] : {std::pair{"Engineer", "She is an Engineer at Bolt Inc."},
                                      {"Universe Watcher", "She is a Universe Watcher at Bolt Inc."},
                                      {"University Lecturer", "She is a University Lecturer at Bolt Inc."},
                                      {"Usher", "She is an Usher at Bolt Inc."},
                                      {"Baker", "She is a Baker at Bolt Inc."},
                                      // A child's story never names a post for adults only.
                                      {"Porn Actor", "She works at Bolt Inc."},
                                      {"Go-Go Dancer", "She works at Bolt Inc."}}) {
        const auto life = PlayerAged(0);
        const auto father = RelationAged(40, RelationshipType::Father, GenderType::Male);
        const auto mother = RelationAged(31, RelationshipType::Mother);
        life->CharacterParentsData()->SetFatherCharacter(father);
        life->CharacterParentsData()->SetMotherCharacter(mother);
        father->CharacterPersonalData()->SetIsHiddenCharacter(true);
        mother->CharacterPersonalData()->SetFirstName("Ines");
        mother->CharacterPersonalData()->SetLastName("Hale");
        mother->CharacterOccupationData()->SetOccupationTitle(title);
        mother->CharacterOccupationData()->SetOccupationPlaceName("Bolt Inc.");
        LifeDataService().CreateNewLifeFirstStorylineLog(life, true);
        // The match starts at the age and runs to the end of the line, so a wrong article, a title
        // that should be left out or words added after the workplace all fail it.
        EXPECT_THAT(Story(life), testing::Contains(testing::EndsWith(fmt::format(", aged 31. {}", line)))) << title;
    }
}

// The rich start's gift is told in the money the balance is shown in.
TEST(NewLife, ARichStartTellsItsGiftInTheCountrysMoney)
{
    for (const auto& [country, gift] : {std::pair{CountryCodeType::IE, "\u20ac1,000,000"},
                                        {CountryCodeType::US, "$1,000,000"},
                                        {CountryCodeType::GB, "\u00a31,000,000"}}) {
        SCOPED_TRACE(engine::NameOf(country));
        const auto life = Born("Ada", country, true);
        EXPECT_EQ(Story(life).back(), fmt::format("My rich grandparents gave me {} as a birthday gift.", gift));
    }
}

TEST(NewLife, AChildTakesAfterItsParents)
{
    const auto father = New<CharacterStatsData>(), mother = New<CharacterStatsData>();
    father->SetLooks(20.5);
    mother->SetLooks(80.5);
    father->SetHealth(60);
    mother->SetHealth(60);
    std::map<double, int> looks;
    for (int child = 0; child < 1200; ++child) {
        // Looks are counted by their exact value. That works for a double because 20.5, 80.5 and
        // their mean 50.5 are all stored without rounding.
        const auto stats = DNAGeneticsService().CreateNewCharacterCharacteristicsFromParentsDNAGenetics(father, mother);
        ++looks[stats->Looks()];
        ASSERT_GE(stats->Health(), 50);
    }
    // The mean of both parents is expected for a third of the children, 1,200 / 3 = 400, and each
    // parent's own value for a sixth, or 200. The remaining third is not checked. The margins are
    // nearly four standard deviations wide, so chance alone seldom breaks them.
    EXPECT_NEAR(looks[50.5], 400, 60);
    EXPECT_NEAR(looks[20.5], 200, 50);
    EXPECT_NEAR(looks[80.5], 200, 50);
}

// Someone made for the town, with no country of their own, lives where the player does, and the log says where.
TEST(NewLife, APersonOfNoCountryTakesTheLifesPlaceAndTheLogSaysWhich)
{
    // The player's place must be set first, because it is what a person without a country is
    // given. The city asked for below, "Elsewhere", is dropped along with the missing country.
    PlayerAged(30)->SetCharacterCountryData(NationalityDataService().GetCountryData(CountryCodeType::JP, "Nowhere"));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto person =
        LifeDataService().CreateRandomTovrennaCharacter(20, GenderType::Female, CountryCodeType::None, "Elsewhere");
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(person->CharacterCountryData()->CityAndCountry(), "Nowhere, Japan");
    EXPECT_TRUE(
        CharacterPreconditionService().CheckIfHasPrecondition(person, PreconditionRequiredType::Cond_femaleCharacter));
    EXPECT_THAT(lines, testing::Contains("JP Japan Nowhere"));
}

TEST(Nationality, FollowingThePlayerKeepsAPersonsRace)
{
    NationalityDataService nationalities;
    PlayerAged(30)->SetCharacterCountryData(nationalities.GetCountryData(CountryCodeType::JP, "Nowhere"));
    const auto person = PersonAged(30);
    // A race is set by hand so that it can be told apart from anything the player's Japanese
    // country data might bring along.
    person->CharacterCountryData()->SetRace(RaceType::African);
    nationalities.AssignCountryDataOfMainCharacter(person);
    EXPECT_EQ(person->CharacterCountryData()->CityAndCountry(), "Nowhere, Japan");
    EXPECT_EQ(person->CharacterCountryData()->Race(), RaceType::African);
}

// Names keep the capitals of their list: an Irish family is the O'Neills, not the O'neills.
TEST(Nationality, ADrawnNameKeepsTheCapitalsWithinIt)
{
    int prefixed = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const std::string name = NationalityDataService().GenerateLastName(CountryCodeType::IE);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
        if (name.starts_with("O'")) {
            ++prefixed;
            EXPECT_TRUE(name.size() > 2 && name[2] >= 'A' && name[2] <= 'Z') << name;
        }
    }
    // The check of the third letter runs only for names that begin with O', such as O'Neill with
    // its N at index 2. This makes sure that at least one was drawn.
    EXPECT_GT(prefixed, 0);
}

TEST(Nationality, ANationWithoutCurrencyOrCitiesStillServes)
{
    NationalityDataService nationalities;
    // The nation handed out is the one that GetCountryData reads, so changes made through it show
    // in the very next call.
    const auto nation = nationalities.NationOf(CountryCodeType::FR);
    nation->currencySymbol = "";
    nation->defaultCities.clear();
    EXPECT_EQ(nationalities.GetCountryData(CountryCodeType::FR)->Currency(), "$");
    EXPECT_EQ(nationalities.GetCountryData(CountryCodeType::FR)->City(), "");
    // Only the first character is kept, not the first byte: the euro sign takes three bytes in
    // UTF-8, and cutting after one would leave broken text.
    nation->currencySymbol = "€uro";
    EXPECT_EQ(nationalities.GetCountryData(CountryCodeType::FR)->Currency(), "€");
}

TEST(Nationality, ACountryWithoutNameFilesBorrowsAmericanNames)
{
    NationalityDataService nationalities;
    // The reference outlives the temporary service it came from, since the lists are kept beyond
    // any one service object. The addresses compared further down rely on this.
    const auto& american =
        LoadJsonNationalityService().LoadFromJSON_FirstNamesData(CountryCodeType::US, GenderType::Female);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(
        LoadJsonNationalityService().LoadFromJSON_FirstNamesData(CountryCodeType::KG, GenderType::Female).empty());
    ASSERT_TRUE(LoadJsonNationalityService().LoadFromJSON_LastNamesData(CountryCodeType::KG).empty());
    engine::SetLogSink([](std::string_view) {});
    // Two empty lists were read but just one line is logged, so the message does not come once for
    // each read.
    EXPECT_THAT(lines, testing::ElementsAre("NEW JSON NOT LOADED"));
    // A list once read is the one handed out again.
    EXPECT_EQ(&american,
              &LoadJsonNationalityService().LoadFromJSON_FirstNamesData(CountryCodeType::US, GenderType::Female));
    EXPECT_NE(&american,
              &LoadJsonNationalityService().LoadFromJSON_FirstNamesData(CountryCodeType::US, GenderType::Male));
    for (int draw = 0; draw < 20; ++draw) {
        const std::string name = nationalities.GenerateFirstName(GenderType::Female, CountryCodeType::KG);
        EXPECT_THAT(american.at(0).firstNames, testing::Contains(name));
        EXPECT_NE(nationalities.GenerateLastName(CountryCodeType::KG), "");
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
