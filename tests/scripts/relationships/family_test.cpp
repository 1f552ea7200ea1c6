/*
 * Plays out family life from birth to inheritance: newborns' families, the years of relatives,
 * births, deaths, bequests, and the switch that makes a child the player. BornIn starts a life,
 * and Relative and Household put people around whoever Player() returns, so the life has to come
 * first. Random outcomes are checked either by many tries or by replaying the draws on a generator
 * in the same state. After SwitchLife the player is another person, so tests fetch Player() again
 * and reach the old character through the heir's parents.
 */
#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "engine/storage/data_folder.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/life/switch_life_data_service.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/vehicles/vehicle_service.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tools/pilot/arranged_business.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum RelationshipType;
using Person = Ref<TovrennaCharacter>;
using testing::HasSubstr;

// A pointer to the getter, called as Player(). It looks up the main character anew on every call,
// which matters after a switch, when a reference kept from before no longer stands for the player.
constexpr auto Player = CharacterService::GET_MainCharacterData;

// The country is turned into a place first, since a new life is started from a place and not from
// a country code. The life just started is the main character by the time it is returned.
Ref<MainCharacter> BornIn(CountryCodeType country)
{
    NationalityDataService nationalities;
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(country));
    LifeDataService().StartNewLife("", "", GenderType::Male, place, false, false);
    return Player();
}

// Lists the new person with the current player, so a life must have begun. The gender is female
// unless given and is not taken from the kind here: a son or a brother needs Male passed.
Person Relative(int age, RelationshipType kind, GenderType gender = GenderType::Female)
{
    const Person person =
        RelationshipService().GetCharacterFromAgeAndRelationship(age, gender, kind, CountryCodeType::US, "");
    Player()->CharacterRelationshipsData()->AddToRelationshipsList(person);
    return person;
}

// The switch runs on a service that a scene object hosts, as the switch interaction has it.
void SwitchLife(const Person& heir)
{
    engine::Object::Create(SwitchLifeDataService::HostName)
        .Add<SwitchLifeDataService>()
        .SwitchLifeDataOfCharacterToMainCharacterData(heir);
}

// The life is written as the frame ends, and reading the file waits for the writer.
std::string SavedBytes()
{
    CharacterService().SaveMainCharacterDataToFile();
    test::StepFrames();
    return engine::DataFolder::Read("maincharacterkey").value_or("");
}

// A working man of sixty with a wife, two children, a house and a car.
struct Household {
    // Members are initialised in the order they are declared, and life must stay first: Relative
    // adds to the list of the player whom BornIn has just made.
    Ref<MainCharacter> life = BornIn(CountryCodeType::US);
    Person wife = Relative(58, Friend);
    Person son = Relative(25, Son, GenderType::Male);
    Person daughter = Relative(20, Daughter);

    Household()
    {
        // The life has only just been born, so the age is set by hand before a full-time job is
        // looked for.
        life->CharacterPersonalData()->SetAge(60);
        OccupationDataService().MakeCharacterOccupation_GetRandomFullTimeWork(life, CountryCodeType::US, false);
        // Partnership and kind are two separate records: dating makes the friend his partner, and
        // the kind Wife is then set on top.
        CharacterLoveDataService().Character_StartDating(life, wife, false);
        wife->CharacterRelationshipsData()->SetRelationType(Wife);
        // Son and Daughter only say how the children stand to the player. The parents record is a
        // link of its own, and the switch tests find the old character through it.
        for (const Person& child : {son, daughter}) {
            child->CharacterParentsData()->SetFatherCharacter(life);
            child->CharacterParentsData()->SetMotherCharacter(wife);
        }
        // Both gifts go to the main character, who is still life at this point. They are the house
        // and the car that the heirs are later expected to own.
        HouseService().AssignNewHouseAsGift();
        VehicleService().AssignNewVehicleAsGift();
    }
};

// Born to adults: each parent of age when the child was conceived, so a year past coming of age at the birth.
TEST(Family, InEveryCountryANewbornHasAHomeWorkingParentsAndSiblingsBornToAdults)
{
    int siblings = 0;
    for (const auto& nation : NationalityDataService().Nations()) {
        // Stores an empty list of lives, so that each nation starts without those of the nations
        // before it.
        CharacterService().SaveAllMainCharactersInProgress(New<AllMainCharacters>());
        const auto life = BornIn(engine::ParseEnum<CountryCodeType>(nation->countryCode).value());
        SCOPED_TRACE(nation->country);
        EXPECT_GT(life->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), 0);
        EXPECT_NE(life->CharacterPersonalData()->HomeAddress(), "");
        // A newborn's list begins with the two parents; siblings, if there are any, follow from
        // index 2.
        const CharacterList& family = life->RelationshipsList();
        for (const Person& parent : {family.at(0), family.at(1)}) {
            EXPECT_NE(parent->CharacterOccupationData()->OccupationTitle(), "");
            EXPECT_GE(parent->Age(), 19);
            // The counter goes up once per parent, so a sibling adds 2. It only has to end above
            // 0, to show that this age check ran at all.
            for (size_t sibling = 2; sibling < family.size(); ++sibling, ++siblings)
                EXPECT_GE(parent->Age() - family[sibling]->Age(), 19);
        }
    }
    EXPECT_GT(siblings, 0);
}

TEST(Family, OverTheYearsRelativesLiveWholeLives)
{
    const auto life = BornIn(CountryCodeType::US);
    // Five sisters of each age from 0 to 4, all below school age, so that 70 years can take them
    // through every stage up to retirement. With 25 of them, each event below has many chances to
    // turn up.
    for (int count = 0; count < 25; ++count)
        Relative(count % 5, Sister);

    std::string story;
    for (int year = 0; year < 70; ++year) {
        story += engine::Join(RelationshipService().ProcessCharactersRelationshipsYearChange(life), "\n") + "\n";
        // Checked after every year, since a pair fit to date at one age might not be at another.
        // Dead persons are passed over, but a dead partner of somebody living is still checked.
        for (const Person& person : life->RelationshipsList())
            if (const Person partner = person->CharacterLoveData()->PartnerCharacter(); partner && person->IsAlive()) {
                ASSERT_TRUE(AgeRules::CanDate(person, partner)) << person->Age() << " and " << partner->Age();
            }
    }
    for (const char* event :
         {"started primary school.", "started secondary school.", "started high school.", "graduated college",
          "got a job as", "was fired from", "fell in love with", "and moved out.", "retired"})
        EXPECT_TRUE(engine::Contains(story, event)) << event;
    EXPECT_TRUE(QueuesDispatcher::IsPopupWaiting(PopupType::Death));
}

TEST(Family, ThePlayersChildHasACareerLikeAnyoneElse)
{
    PlayerAged(70);
    const Person child = Relative(30, Daughter);
    // Being jobless leaves her something to get, and exactly one story line has to come of it,
    // told from the player's side as "My daughter".
    OccupationDataService().MakeCharacterOccupation_Jobless(child, false);
    std::vector<std::string> log;
    RelationshipService().CheckIfNeedToProgressOccupation(child, log);
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("My daughter, " + child->FirstName() + ", got ")));
}

// The question at five may go unanswered: the school list closed with Cancel, or the game closed before the answer.
TEST(Family, AChildOfThePlayerLeftWithoutAnAnswerAboutSchoolIsNotAChildForLife)
{
    RelationshipService relationships;
    const auto life = PlayerAged(40);
    const Person daughter = Relative(4, Daughter);
    const Person son = Relative(45, Son, GenderType::Male);
    // A man of 45 who is still a Child stands for a life in which the question was never answered.
    // A single year change has to give him something else.
    OccupationDataService().MakeCharacterOccupation_Child(son, false);
    ASSERT_EQ(daughter->CharacterOccupationData()->OccupationTitle(), "Child");

    // The daughter goes from 4 to 5 in this year change, which queues the question about school.
    relationships.ProcessCharactersRelationshipsYearChange(life);
    EXPECT_TRUE(QueuesDispatcher::IsPopupWaiting(PopupType::StartEducation));
    EXPECT_NE(son->CharacterOccupationData()->OccupationTitle(), "Child");
    for (int year = 0; year < 20; ++year) {
        // Dropping the popup leaves the question unanswered. With 1 + 20 year changes in all she
        // goes from 4 to 25.
        QueuesDispatcher::ClearMainPopupQueue();
        relationships.ProcessCharactersRelationshipsYearChange(life);
    }
    // Had she died on the way, her occupation would prove nothing about growing up.
    ASSERT_TRUE(daughter->IsAlive());
    EXPECT_NE(daughter->CharacterOccupationData()->OccupationTitle(), "Child") << daughter->Age();
}

TEST(Family, OnlyTwoLivingAdultsHaveABaby)
{
    PlayerAged(50);
    // Both partners get the same age and full fertility, which leaves age and being alive to
    // decide. True needs one birth in up to 500 tries, and false means none in all 500.
    const auto everHasBaby = [](int age, bool isPartnerAlive) {
        const Person child = RelationAged(age, Daughter), partner = PersonAged(age, GenderType::Male);
        CharacterLoveDataService().Character_StartDating(child, partner, false);
        child->CharacterStatsData()->SetFertility(100);
        partner->CharacterStatsData()->SetFertility(100);
        // Set after the dating has begun, so the false case is a couple of whom one is dead, not a
        // person without a partner.
        partner->CharacterPersonalData()->SetIsAlive(isPartnerAlive);
        for (int tries = 0; tries < 500; ++tries)
            if (LifeEventService().CheckIfCharacter_MyChildCanHaveChildBorn(child))
                return true;
        return false;
    };
    // 18 and 17 test the age limit from both sides.
    EXPECT_TRUE(everHasBaby(18, true));
    EXPECT_FALSE(everHasBaby(17, true));
    EXPECT_FALSE(everHasBaby(30, false));
}

// Whether a tie ends is asked in two draws for everyone, a low roll on the bond and a one in five, even when the first
// already says no: the year's later draws do not hang on how fond anyone is.
TEST(Family, ATieIsAskedInBothItsDrawsWhateverTheFirstSays)
{
    PlayerAged(30);
    const Person friendOfMine = RelationAged(30, Friend);
    for (const double bond : {100.0, 0.0}) {
        friendOfMine->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(bond);
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            QueuesDispatcher::ClearMainPopupQueue();
            engine::Random replay(seed);
            // The declarators run from left to right, so replay draws in the order expected of the
            // service: the roll, the one in five, then the value that should come next.
            const int roll = replay.Next(0, 100), oneInFive = replay.Next(5), after = replay.Next();
            // The same seed gives the service the same rolls. If it skipped its second draw after
            // a no from the first, the generator would stand one draw short and its next value
            // would not be the expected one.
            SharedRandom() = engine::Random(seed);
            LifeEventService().CheckIfNeedToEndRelationshipWithCharacter(friendOfMine);
            // At a bond of 100 no roll is higher, so nothing ends. At 0 a roll of 40, say, passes,
            // and the tie ends if the second draw is 1.
            const bool ends = bond < roll && oneInFive == 1;
            // A tie that ends draws its popup's words as well.
            if (!ends) {
                EXPECT_EQ(SharedRandom().Next(), after) << "bond " << bond << ", seed " << seed;
            }
            EXPECT_EQ(QueuesDispatcher::GetMainPopupQueue().empty(), !ends) << "bond " << bond << ", seed " << seed;
        }
    }
    QueuesDispatcher::ClearMainPopupQueue();
}

TEST(Family, AMothersMoneyIsSharedOutAndHerHusbandWidowed)
{
    DeathService deaths;
    const auto life = GivenLife(30);
    life->RelationshipsList().clear();
    // The player starts from 0, so that an inheritance can be read straight from the balance.
    life->CharacterFinancesData()->SetBankBalance(0);
    const Person mother = RelationAged(60, Mother), father = RelationAged(60, Father, GenderType::Male);
    RelationAged(20, Brother, GenderType::Male)->CharacterPersonalData()->SetFirstName("Ayoub");
    mother->CharacterFinancesData()->SetBankBalance(100);
    deaths.MakeCharacterDead(mother, "Old age", false);
    EXPECT_EQ(father->CharacterLoveData()->MaritalStatus(), MaritalStatusType::Widowed);

    // The player's bond with her has not been raised yet, so they are left out and the 100 goes to
    // the father and the brother, 50 each.
    deaths.ProcessInheritance(mother, false);
    EXPECT_THAT(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
                testing::AllOf(HasSubstr("with me, so she didn't leave anything for my"),
                               HasSubstr("Ayoub each received $50.")));
    // With a bond of 100 the player shares as well: 100 / 3 gives 33, with the fraction dropped.
    // The mother's balance still counts as 100, so the first sharing out did not use it up.
    mother->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    deaths.ProcessInheritance(mother, false);
    EXPECT_EQ(life->CharacterFinancesData()->BankBalance(), 33);
}

// The widower inherits from a mother, never another woman listed as a mother.
TEST(Family, OnlyTheOtherParentInheritsBesideTheSiblings)
{
    DeathService deaths;
    const auto life = GivenLife(30);
    life->RelationshipsList().clear();
    // Rosa is a second Mother on the list and stays alive. Had she counted as an heir, the 90
    // would have been split into 45 each.
    RelationAged(58, Mother)->CharacterPersonalData()->SetFirstName("Rosa");
    const Person mother = RelationAged(60, Mother), father = RelationAged(60, Father, GenderType::Male);
    father->CharacterPersonalData()->SetFirstName("Frank");
    mother->CharacterFinancesData()->SetBankBalance(90);
    // A bond of 0 keeps the player out, so that the whole 90 goes to Frank.
    mother->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(0);
    deaths.MakeCharacterDead(mother, "Old age", false);
    deaths.ProcessInheritance(mother, false);
    EXPECT_THAT(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
                HasSubstr("Instead Frank received $90."));
}

// An absurd end is one uniform draw from its whole table: a relative who already died of a line leaves it in the draw.
TEST(Family, AnAbsurdEndIsDrawnFromTheWholeTableWhateverTheFamilyDiedOf)
{
    for (const auto& [cause, table] : {std::pair{"Bad Karma", &TextsDataFile::Data::DeathReasonsBadKarma},
                                       std::pair{"High Craziness", &TextsDataFile::Data::DeathReasonsHighCraziness}}) {
        GivenLife(30)->RelationshipsList().clear();
        std::set<std::string> ends;
        for (int death = 0; death < 40; ++death) {
            const Person cousin = RelationAged(40, Cousin);
            // A copy of the generator, so the replay uses up none of the shared draws. For the
            // reasons to match forty times over, the death has to pick from the full table with
            // its first draw.
            engine::Random replay = SharedRandom();
            LifeEventService().MakeCharacterDead(cousin, cause);
            const std::string reason = cousin->CharacterPersonalData()->DeathReason();
            EXPECT_EQ(reason, replay.Pick(*table));
            ends.insert(reason);
        }
        EXPECT_LT(ends.size(), 40u) << "forty deaths over ten lines repeat some";
        QueuesDispatcher::ClearMainPopupQueue();
    }
}

// A death is asked for by the text of its reason; one of ill health keeps the cause in brackets, and a text that is
// none of the four reasons takes nobody.
TEST(Family, ADeathIsAskedForByTheTextOfItsReason)
{
    LifeEventService lifeEvents;
    GivenLife(30)->RelationshipsList().clear();
    const Person aunt = RelationAged(60, RelationshipType::Aunt);
    lifeEvents.MakeCharacterDead(aunt, "Health Issues");
    // The stored reason is not the text that was asked for: "Health Issues" comes back as "Health
    // issues" with a cause after it.
    const std::string reason = aunt->CharacterPersonalData()->DeathReason();
    ASSERT_TRUE(reason.starts_with("Health issues (") && reason.ends_with(")")) << reason;
    // The opening part up to the bracket is 15 characters and the closing bracket one more, so 16
    // come off the length. A reason of 40 characters holds a cause of 24.
    EXPECT_THAT(TextsDataFile::Data::DeathReasonsHealth, testing::Contains(reason.substr(15, reason.size() - 16)));
    EXPECT_FALSE(aunt->IsAlive());

    const Person uncle = RelationAged(60, RelationshipType::Uncle);
    lifeEvents.MakeCharacterDead(uncle, "Boredom");
    EXPECT_TRUE(uncle->IsAlive());
    QueuesDispatcher::ClearMainPopupQueue();
}

// Health gone, one draw in fifteen, coming true on 0, takes a relative.
TEST(Family, TheYearsRollsOfARelativeDrawWhatTheyShould)
{
    PlayerAged(40);
    const auto uncle = RelationAged(50, RelationshipType::Uncle);
    uncle->CharacterStatsData()->SetHealth(0);
    int deaths = 0;
    // The loop neither ages him nor restores his health, so every pass puts the same question to a
    // new draw. About 90 / 15 = 6 of them come true, which makes a count of 0 very unlikely.
    for (int year = 0; year < 90; ++year) {
        // Copied before the call, so that the replay and the service roll from the same state.
        engine::Random replay = SharedRandom();
        std::string reason;
        const bool dies = LifeEventService().CheckIfCharacter_IsTimeToDie(uncle, reason);
        EXPECT_EQ(dies, replay.Next(15) == 0);
        deaths += dies;
    }
    EXPECT_GT(deaths, 0);
}

TEST(Family, AFianceesDeathLeavesThePlayerSingle)
{
    // An engagement ends in Single, unlike the marriage in the inheritance test above, which
    // leaves the husband Widowed.
    PlayerAged(30)->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Engaged);
    DeathService().MakeCharacterDead(RelationAged(30, Fiancee), "Accident", false);
    EXPECT_EQ(Player()->CharacterLoveData()->MaritalStatus(), MaritalStatusType::Single);
}

// Love Magnet lifts everyone present and the people of the player's descendants who are not in the player's own
// list, the player among them; the dead and the hidden stay where they were.
TEST(Family, LoveMagnetLiftsThePresentAndTheCircleOfThePlayersChildren)
{
    const auto player = PlayerAged(40);
    const auto friendly = RelationAged(40, Friend);
    const auto late = RelationAged(70, Aunt);
    late->CharacterPersonalData()->SetIsAlive(false);
    const auto absent = RelationAged(60, Uncle, GenderType::Male);
    absent->CharacterPersonalData()->SetIsHiddenCharacter(true);
    const auto son = RelationAged(15, Son, GenderType::Male);
    // He is put on the son's list and not on the player's, so the lift has to reach him through
    // the son.
    const auto sonsFriend = PersonAged(15, GenderType::Male);
    son->CharacterRelationshipsData()->AddToRelationshipsList(sonsFriend);
    // The player's own level is lifted below because the son lists the player too.
    son->CharacterRelationshipsData()->AddToRelationshipsList(player);
    // Person(player) gives the first element the type of the others, as a braced list needs. All
    // six start from 30, so a lift to 100 and a level left alone can be told apart.
    for (const auto& person : {Person(player), friendly, late, absent, son, sonsFriend})
        person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(30);

    RelationshipService().MakeEveryoneLoveMainCharacter();
    const auto level = [](const Person& person) {
        return person->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
    };
    EXPECT_EQ(level(friendly), 100);
    EXPECT_EQ(level(son), 100);
    EXPECT_EQ(level(sonsFriend), 100);
    EXPECT_EQ(level(player), 100);
    EXPECT_EQ(level(late), 30);
    EXPECT_EQ(level(absent), 30);
}

// Three helpers that no feature calls: a father for the player, an engagement to the girlfriend, and the people of a
// prison.
TEST(Family, AFatherIsFoundTheGirlfriendEngagedAndAPrisonPeopled)
{
    RelationshipService relationships;
    const auto player = GivenLife(20);
    const auto mother = relationships.GetMotherCharacterOfCharacter(player);
    ASSERT_TRUE(mother);
    // Walks a copy of the list, because removing from the list itself while walking it would upset
    // the loop.
    for (const auto& person : std::vector(player->RelationshipsList()))
        if (person->RelationType() == RelationshipType::Father)
            player->CharacterRelationshipsData()->RemoveFromRelationshipsList(person);
    // No father is listed at this point, so the one found afterwards is the one made here.
    relationships.CreateParentFather();
    const auto father = engine::FindFirst(player->RelationshipsList(), [](const Ref<TovrennaCharacter>& person) {
        return person->RelationType() == RelationshipType::Father;
    });
    ASSERT_TRUE(father);
    EXPECT_TRUE(father->IsMale());
    EXPECT_GE(father->Age(), 25);
    EXPECT_EQ(father->CharacterOccupationData()->OccupationTitle(), "Jobless");
    // The partnership has to be set on both sides, and with the mother who was there before.
    EXPECT_TRUE(father->CharacterLoveData()->PartnerCharacter() == mother);
    EXPECT_TRUE(mother->CharacterLoveData()->PartnerCharacter() == father);

    const auto girlfriend = RelationAged(21, RelationshipType::Girlfriend);
    relationships.Character_GetEngaged();
    EXPECT_EQ(girlfriend->RelationType(), RelationshipType::Fiancee);
    EXPECT_EQ(player->CharacterLoveData()->MaritalStatus(), MaritalStatusType::Engaged);

    for (const bool areCellmates : {true, false}) {
        // The lower bound is included and the upper is not: 2 and 5 give two to four people.
        const CharacterList people = relationships.CreateCellmateOrPrisonGuardCharacters(2, 5, areCellmates);
        EXPECT_GE(people.size(), 2u);
        EXPECT_LT(people.size(), 5u);
        for (const auto& person : people) {
            EXPECT_EQ(person->RelationType(),
                      areCellmates ? RelationshipType::Cellmate : RelationshipType::PrisonGuard);
            EXPECT_EQ(person->Gender(), player->Gender());
        }
    }
}

TEST(Family, AnOldLifeLoadsToTheSameBytesAndMemoryStaysFlat)
{
    // The temporary is gone at once, but the life it built remains the main character, and that is
    // the life saved and loaded below.
    Household{};
    QueuesDispatcher::ClearMainPopupQueue();
    // Steps through the frames that a waiting save is held back for, so that none is pending when
    // the bytes are taken.
    test::StepFrames(CharacterService::FramesBeforeSave);
    const std::string bytes = SavedBytes();
    const size_t oneLife = engine::Record::AllRecords().size();
    for (int load = 0; load < 1000; ++load) {
        ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
        test::StepFrames(CharacterService::FramesBeforeSave);
        // Limits how many records may be alive. If one life had 1,000, the limit would be 3 ×
        // 1,000 + 2,500 = 5,500, and lives that were never released would pass it by the fifth
        // load.
        ASSERT_LT(engine::Record::AllRecords().size(), 3 * oneLife + 2500);
    }
    EXPECT_EQ(SavedBytes(), bytes);
    // Links between people must come back as links and not as copies: the father is the very entry
    // in the list, and the partner's partner leads back to the player.
    EXPECT_EQ(Player()->CharacterParentsData()->FatherCharacter(), Player()->RelationshipsList().at(0));
    EXPECT_EQ(Player()->CharacterLoveData()->PartnerCharacter()->CharacterLoveData()->PartnerCharacter(), Player());
}

TEST(Family, AnHeirTakesOverAndTheOldCharacterStaysWhoHeWas)
{
    const Household home;
    // Kept from before the switch, to recognise the old character by once he is the father.
    const std::string oldIdentity = home.life->IdentityString();
    home.life->CharacterFinancesData()->SetBankBalance(7000);
    home.son->CharacterFinancesData()->SetBankBalance(-500);
    // Listed after the children: still an uncle before the heir's sister, as the generation above comes first.
    const Person brother = Relative(57, Brother, GenderType::Male);
    SwitchLife(home.son);
    // This step comes after the switch itself and on a fresh service, so it works on the heir as
    // the player. The checks below see the result of both steps.
    SwitchLifeDataService().SwitchLifeDataAndGenerateRequiredData();

    const auto heir = Player();
    const Person father = heir->CharacterParentsData()->FatherCharacter();
    EXPECT_EQ(heir->IdentityString(), home.son->IdentityString());
    EXPECT_EQ(heir->Generations(), 2);
    // The heir's debt is set against what he inherits: 7,000 − 500 = 6,500.
    EXPECT_EQ(heir->CharacterFinancesData()->BankBalance(), 6500);
    EXPECT_EQ(heir->CharacterPropertyData()->HousesDataList().size(), 1u);
    EXPECT_EQ(heir->CharacterPropertyData()->CarsDataList().size(), 1u);
    // Handing down moves the car: the heir has it now, so the old owner must not have it as well.
    EXPECT_TRUE(father->CharacterPropertyData()->CarsDataList().empty());
    // The story names what was handed down, and says so of a kind that there was none of.
    const std::string story = heir->CharacterStorylineLogsData().back()->Logs().back()->Text();
    EXPECT_THAT(story, HasSubstr("Cars: " + heir->CharacterPropertyData()->CarsDataList().at(0)->Title() + ". "));
    EXPECT_THAT(story, HasSubstr("Properties: " + heir->CharacterPropertyData()->HousesDataList().at(0)->Title()));
    EXPECT_THAT(story, HasSubstr("Boats: none. \nAircraft: none. \nBusiness: none"));

    EXPECT_EQ(father->IdentityString(), oldIdentity);
    // The wife's and the daughter's links must lead to the same person whom the heir has as his
    // father, or the family would fall apart into two versions of him.
    EXPECT_EQ(home.wife->CharacterLoveData()->PartnerCharacter(), father);
    EXPECT_EQ(home.daughter->CharacterParentsData()->FatherCharacter(), father);
    EXPECT_EQ(father->RelationType(), Father);
    EXPECT_EQ(home.wife->RelationType(), Mother);
    EXPECT_EQ(home.daughter->RelationType(), Sister);
    EXPECT_THAT(heir->RelationshipsList(), testing::IsSupersetOf({father, home.wife, home.daughter}));
    EXPECT_EQ(brother->RelationType(), Uncle);
    const auto& listed = heir->RelationshipsList();
    EXPECT_LT(std::ranges::find(listed, brother), std::ranges::find(listed, home.daughter));

    // The heir takes the old character's place among the saved lives and is not added beside him,
    // so the list still holds one.
    const auto lives = CharacterService().FetchUsers()->MainCharacters();
    ASSERT_EQ(lives.size(), 1u);
    EXPECT_EQ(lives[0]->IdentityString(), heir->IdentityString());
}

// The heir's own wife, a daughter-in-law of the old character, stays his partner and does not become his sister.
TEST(Family, AnHeirsWifeIsNotMadeHisSister)
{
    const Household home;
    const Person bride = Relative(24, DaughterInLaw);
    // The couple is linked by hand from both sides, as the kind DaughterInLaw alone does not say
    // whose wife she is.
    home.son->CharacterLoveData()->SetPartnerCharacter(bride);
    bride->CharacterLoveData()->SetPartnerCharacter(home.son);
    SwitchLife(home.son);

    EXPECT_NE(bride->RelationType(), Sister);
    EXPECT_EQ(Player()->CharacterLoveData()->PartnerCharacter(), bride);
    // The real sister is checked too, so that sparing the bride does not spare everyone.
    EXPECT_EQ(home.daughter->RelationType(), Sister);
}

// A business left to a minor is sold for its revenue times a draw from 1 to 9, plus its account: the story tells the
// price rounded to the whole unit and the heir's bank takes it with the cents dropped.
TEST(Family, AMinorHeirIsPaidForTheBusinessAndToldItsRoundedPrice)
{
    const Household home;
    home.life->CharacterFinancesData()->SetBankBalance(100'000);
    const auto business = ArrangeBusiness("Bean There");
    // This is 1,000.99. With a draw of 3 the price is 3,002.97: the bank takes 3,002 and the story
    // says 3,003.
    business->BusinessFinances()->SetRevenue(engine::Decimal(100'099, 2));
    business->BusinessFinances()->SetBankAccountBusiness(0);
    business->SetIsBusinessActive(true);
    // At 16 the heir is a minor, which turns the handover into a sale.
    home.son->CharacterPersonalData()->SetAge(16);
    home.son->CharacterFinancesData()->SetBankBalance(0);
    // With both balances at 0 just before the switch, what the heir has afterwards is the price
    // alone.
    home.life->CharacterFinancesData()->SetBankBalance(0);
    SwitchLife(home.son);

    // Every draw leaves 0.91 to 0.99 of a unit over, so the rounded price is always one unit above the paid one.
    const int64_t paid = Player()->CharacterFinancesData()->BankBalance();
    // For a draw of n the paid sum is 1,001 × n − 1, so one more is a multiple of 1,001. If
    // nothing had been paid the remainder would be 1, and the test would stop here.
    ASSERT_EQ((paid + 1) % 1001, 0) << paid;
    const std::string story = Player()->CharacterStorylineLogsData().back()->Logs().back()->Text();
    EXPECT_THAT(story, HasSubstr("Company Name: Bean There 100% Shares Ownership was sold and added to your personal "
                                 "bank account. (+" +
                                 FinancesDataService().GetLocalisedFormatFor(paid + 1) + ") \nReason: underage"));
    EXPECT_FALSE(Player()->MainCharacterBusinessData());
}

// An adult heir takes the business over, and the story tells its revenue in whole money as every other screen does:
// to the nearest unit, halves up.
TEST(Family, AnAdultHeirIsToldTheBusinessRevenueAsItsScreensShowIt)
{
    const Household home;
    const auto business = ArrangeBusiness("Bean There");
    // 12,344.50 lies exactly on the half. Dropping the cents would give 12,344, and so would
    // rounding halves to even, so only halves up reaches the expected 12,345.
    business->BusinessFinances()->SetRevenue(engine::Decimal(1'234'450, 2));
    business->BusinessFinances()->SetBankAccountBusiness(5'000);
    business->SetIsBusinessActive(true);
    SwitchLife(home.son);

    const std::string story = Player()->CharacterStorylineLogsData().back()->Logs().back()->Text();
    EXPECT_THAT(story, HasSubstr(" \nRevenue: $12,345 \nBusiness Bank Account: $5,000 \n"));
    EXPECT_EQ(MoneyText(business->BusinessFinances()->Revenue()), "$12,345");
}

// The wardrobe lists what its owner has; an heir dressed as somebody else's child owns what he wears, once each.
TEST(Family, AnHeirOwnsTheClothesHeStandsIn)
{
    using enum ClothesOutfitType;
    const Household home;
    const Look worn = Looks::Of(home.son);
    // −1 marks a slot with nothing worn in it. Without a shirt the count below would have nothing
    // to look for.
    ASSERT_NE(worn.*SlotOf(Shirt), -1);
    // Looks up Player() when it is called, so after the switch it counts the heir's items. A
    // player without an inventory counts as owning 0.
    const auto shirtsOwned = [&] {
        const auto inventory = Player()->CharacterInventoryData();
        return inventory ? std::ranges::count(inventory->InventoryItemsData(), worn.*SlotOf(Shirt),
                                              &InventoryItemData::InternalItemIndex)
                         : 0;
    };
    const Ref<InventoryData> bought = New<InventoryData>();
    // The shirt he wears is already his, entered under the same index. Adding the clothes he
    // stands in must not list it again, so the count has to be 1 and not 2.
    bought->AddToInventoryItemsData(New<InventoryItemData>("Old shirt", "Tops", "shirt", "", worn.*SlotOf(Shirt)));
    home.son->SetCharacterInventoryData(bought);

    SwitchLife(home.son);
    SwitchLifeDataService().SwitchLifeDataAndGenerateRequiredData();

    EXPECT_EQ(shirtsOwned(), 1);
    // The other four slots were not bought beforehand: a worn piece must turn up once, and an
    // empty slot must not add an item with index −1.
    for (const ClothesOutfitType type : {Hat, Pants, Shoes, Accessory}) {
        SCOPED_TRACE(engine::NameOf(type));
        const int piece = worn.*SlotOf(type);
        const auto& items = Player()->CharacterInventoryData()->InventoryItemsData();
        EXPECT_EQ(std::ranges::count(items, piece, &InventoryItemData::InternalItemIndex), piece == -1 ? 0 : 1);
    }
}

// A save from before a person owned anything may hold no property record for them.
TEST(Family, AnHeirWithoutAPropertyRecordStillInheritsTheHomeAndTheCar)
{
    const Household home;
    // Cleared after the household is built, so the switch meets a null record and still has to
    // leave the heir with one that holds the house and the car.
    home.son->SetCharacterPropertyData(nullptr);
    SwitchLife(home.son);

    const auto heir = Player();
    EXPECT_EQ(heir->IdentityString(), home.son->IdentityString());
    EXPECT_EQ(heir->CharacterPropertyData()->HousesDataList().size(), 1u);
    EXPECT_EQ(heir->CharacterPropertyData()->CarsDataList().size(), 1u);
    // The family links are checked as well, to see that the switch went through to them and not
    // only to the property.
    EXPECT_EQ(home.wife->CharacterLoveData()->PartnerCharacter(), heir->CharacterParentsData()->FatherCharacter());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
