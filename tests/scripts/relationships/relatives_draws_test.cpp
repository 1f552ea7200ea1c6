// The order in which the people around the player are drawn: a twin of the shared source, seeded alike, replays the
// draws that the rules name, in their order, so that a draw moved or added shows as a different person.
#include "scripts/character/life/life_data_service.h"
#include "scripts/foundation/employee_titles_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/support/life.h"
#include "tests/support/people.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Person = Ref<TovrennaCharacter>;

struct Seen {
    std::string firstName;
    int age;
    std::string title;
    MaritalStatusType status;
    double level;
    bool operator==(const Seen&) const = default;
};

Seen SeenOf(const Person& person)
{
    return {person->FirstName(), person->Age(), person->CharacterOccupationData()->OccupationTitle(),
            person->CharacterLoveData()->MaritalStatus(),
            person->CharacterRelationshipsData()->RelationshipWithMainCharacterStat()};
}

Person LocalPerson(int age, GenderType gender)
{
    return LifeDataService().CreateRandomTovrennaCharacter(age, gender, CountryCodeType::None, "");
}

// A person met alone: gender, age, the person, the marital draw, the title, the starting level.
Seen Alone(const std::function<std::string()>& title)
{
    const GenderType gender = LifeDataService().GenerateRandomGender();
    const int age = SharedRandom().Next(25, 60);
    Seen seen = SeenOf(LocalPerson(age, gender));
    seen.status = RelationshipService().DrawAdultMaritalStatus();
    seen.title = title();
    seen.level = ProbabilityAndRandomizerService().GetRandomizedStat(false);
    return seen;
}

// A member of a group at work: gender, age, the person, the title, the marital draw, the starting level.
Seen AtWork(int youngest, int oldest, const std::function<std::string()>& title)
{
    const GenderType gender = LifeDataService().GenerateRandomGender();
    const int age = SharedRandom().Next(youngest, oldest + 1);
    Seen seen = SeenOf(LocalPerson(age, gender));
    seen.title = title();
    seen.status = RelationshipService().DrawAdultMaritalStatus();
    seen.level = ProbabilityAndRandomizerService().GetRandomizedStat(false);
    return seen;
}

// Runs the creator, then the replay, from the same seed, and compares what they made.
void ExpectReplayed(const std::function<std::vector<Seen>()>& create, const std::function<std::vector<Seen>()>& replay)
{
    for (const uint64_t seed : {3u, 11u, 29u, 47u}) {
        SharedRandom() = engine::Random(seed);
        const std::vector<Seen> made = create();
        const int after = SharedRandom().Next();
        SharedRandom() = engine::Random(seed);
        const std::vector<Seen> replayed = replay();
        EXPECT_TRUE(made == replayed) << "seed " << seed;
        EXPECT_EQ(after, SharedRandom().Next()) << "seed " << seed;
    }
}

TEST(RelativesDraws, ABossIsMarriedOrNotBeforeHisTitleIsDrawn)
{
    GivenLife(30);
    ExpectReplayed(
        [] { return std::vector{SeenOf(RelationshipService().CreateBossAtWork())}; },
        [] { return std::vector{Alone([] { return SharedRandom().Pick(EmployeeTitlesData::BossTitles); })}; });
}

TEST(RelativesDraws, AGroupDrawsItsSizeBeforeEachMemberAndEachMembersTitleAfterThePerson)
{
    GivenLife(30);
    const auto coworkers = [] {
        std::vector<Seen> seen;
        for (const Person& person : RelationshipService().CreateCharactersByTypeCoworkers(1, 2, "Clerk", "Depot"))
            seen.push_back(SeenOf(person));
        return seen;
    };
    const auto replay = [] {
        SharedRandom().Next(1, 2);
        Seen seen = AtWork(18, 54, [] {
            const int band = SharedRandom().Next(15);
            return band < 3   ? std::string("Clerk")
                   : band < 6 ? std::string(SharedRandom().Pick(EmployeeTitlesData::EmployeeTitles))
                              : std::string("Clerk");
        });
        SharedRandom().Next(1, 2);
        return std::vector{seen};
    };
    // The player is jobless, so the rung of his career falls back to the title asked for.
    ExpectReplayed(coworkers, replay);
}

TEST(RelativesDraws, ABandMemberTakesHisNumberInAFreshOrderOfTheCareerKinds)
{
    GivenLife(30);
    const auto band = [] {
        std::vector<Seen> seen;
        for (const Person& person :
             RelationshipService().CreateMusicianMusicBandMemberCharactersByType(MusicGenreType::Rock, 2, 3))
            seen.push_back(SeenOf(person));
        return seen;
    };
    const auto replay = [] {
        std::vector<Seen> seen;
        for (int member = 0; member < 2; ++member) {
            SharedRandom().Next(2, 3);
            seen.push_back(AtWork(18, 54, [member] {
                std::vector<std::pair<int, std::string>> keyed;
                for (const std::string& kind : MusicianTexts().MusicianCareerTypes)
                    keyed.emplace_back(SharedRandom().Next(), kind);
                std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
                return keyed.at(member).second;
            }));
        }
        SharedRandom().Next(2, 3);
        return seen;
    };
    ExpectReplayed(band, replay);
}

// A classmate's and a soldier's ages are given, not drawn; a cellmate takes the player's gender after one is drawn.
TEST(RelativesDraws, GivenAgesDrawNothingAndEveryKindDrawnByKindDrawsAGenderFirst)
{
    GivenLife(16);
    ExpectReplayed([] { return std::vector{SeenOf(RelationshipService().CreatePersonnel(GenderType::Male, 33))}; },
                   [] {
                       Seen seen = SeenOf(LocalPerson(33, GenderType::Male));
                       seen.level = 0;
                       return std::vector{seen};
                   });
    ExpectReplayed(
        [] {
            std::vector<Seen> seen;
            for (const Person& person : RelationshipService().CreateCharactersByType(RelationshipType::Classmate, 1, 2))
                seen.push_back(SeenOf(person));
            return seen;
        },
        [] {
            SharedRandom().Next(1, 2);
            const GenderType gender = LifeDataService().GenerateRandomGender();
            Seen seen = SeenOf(LocalPerson(16, gender));
            seen.status = ProbabilityAndRandomizerService().GetRandom5050Chance() ? MaritalStatusType::Single
                                                                                  : MaritalStatusType::InRelationship;
            seen.level = ProbabilityAndRandomizerService().GetRandomizedStat(false);
            SharedRandom().Next(1, 2);
            return std::vector{seen};
        });
    ExpectReplayed(
        [] {
            std::vector<Seen> seen;
            for (const Person& person : RelationshipService().CreateCharactersByType(RelationshipType::Cellmate, 1, 2))
                seen.push_back(SeenOf(person));
            return seen;
        },
        [] {
            SharedRandom().Next(1, 2);
            LifeDataService().GenerateRandomGender();
            const int age = SharedRandom().Next(18, 55);
            Seen seen = SeenOf(LocalPerson(age, CharacterService::GET_MainCharacterData()->Gender()));
            seen.title = "Inmate";
            seen.level = ProbabilityAndRandomizerService().GetRandomizedStat(false);
            SharedRandom().Next(1, 2);
            return std::vector{seen};
        });
}

// A sibling's age is drawn from 0 to the younger parent's age less 17, then kept to one at whose birth that parent
// was an adult.
TEST(RelativesDraws, ASiblingsAgeIsDrawnUpToTheYoungerParentsAgeLessSeventeen)
{
    GivenLife(10);
    const Person father = PersonAged(45, GenderType::Male);
    const Person mother = PersonAged(40);
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SharedRandom() = engine::Random(seed);
        engine::Random twin(seed);
        EXPECT_EQ(RelationshipService().MakeProperAgeForSibling(father, mother), std::min(twin.Next(24), 21))
            << "seed " << seed;
    }
}

// A partner weighs any new job by integrity before looking at its title; parents look at the title first.
TEST(RelativesDraws, APartnersIntegrityIsWeighedForEveryJobAndTheParentsPietyOnlyForAScandalousOne)
{
    RelationshipService relationships;
    GivenLife(30);
    const auto player = PlayerAged(30);
    const Person wife = RelationAged(29, RelationshipType::Wife);
    const Person mother = RelationAged(55, RelationshipType::Mother);
    wife->CharacterStatsData()->SetIntegrity(100);
    mother->CharacterStatsData()->SetReligiousness(100);
    wife->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(80);
    mother->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(30);

    SharedRandom() = engine::Random(5);
    engine::Random twin(5);
    relationships.CheckReactionOfRelationshipToCertainAction(InteractionType::Occupation_GetJob, "Teacher");
    twin.Next(100);
    EXPECT_EQ(SharedRandom().Next(), twin.Next());
    EXPECT_EQ(wife->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 80);

    relationships.CheckReactionOfRelationshipToCertainAction(InteractionType::Occupation_GetJob, "Exotic DANCER");
    twin.Next(100);
    twin.Next(100);
    EXPECT_EQ(SharedRandom().Next(), twin.Next());
    EXPECT_EQ(wife->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 40);
    EXPECT_EQ(mother->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 0);
    (void)player;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The yearly death draw: one number below the band's bound, fatal when it is 4; no draw where death is certain or
// never comes.
TEST(RelativesDraws, TheYearlyDeathDrawTakesTheBoundOfTheAgeAndHealth)
{
    const struct {
        int age;
        double health;
        double happiness;
        int bound; // 0: no draw
        bool certain;
    } cases[] = {
        {121, 100, 100, 0, true},  {-1, 100, 100, 0, true},   {69, 40, 0, 0, false},     {5, 39, 50, 900, false},
        {29, 19, 50, 400, false},  {49, 0, 50, 5, false},     {70, 40, 50, 600, false},  {100, 20, 50, 400, false},
        {120, 40, 20, 300, false}, {120, 40, 19, 100, false}, {101, 39, 19, 100, false}, {101, 0, 0, 5, false},
        {90, 10, 50, 200, false},
    };
    for (const auto& given : cases) {
        const auto player = PlayerAged(given.age);
        player->CharacterStatsData()->SetHealth(given.health);
        player->CharacterStatsData()->SetHappiness(given.happiness);
        player->CharacterPersonalData()->SetAge(given.age);
        for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SharedRandom() = engine::Random(seed);
            engine::Random twin(seed);
            const bool dies = DeathService().CheckIfCharacterShouldDie(player);
            const bool expected = given.certain || (given.bound > 0 && twin.Next(1, given.bound) == 4);
            EXPECT_EQ(dies, expected) << given.age << " " << given.health;
            EXPECT_EQ(SharedRandom().Next(), twin.Next()) << given.age << " " << given.health;
        }
    }
}

// The spare odds for a relative: fatal at 101, and otherwise when a draw below the health's bound is 20.
TEST(RelativesDraws, TheSpareRelativeOddsAreFatalOnTwenty)
{
    PlayerAged(40);
    const auto aunt = PersonAged(80);
    aunt->CharacterStatsData()->SetHealth(50);
    EXPECT_EQ(DeathService().MakeRelationshipDead(101, aunt), PreconditionRequiredType::Cond_dead);
    for (uint64_t seed = 1; seed < 400; ++seed) {
        SharedRandom() = engine::Random(seed);
        engine::Random twin(seed);
        const bool fatal = twin.Next(1, 200) == 20;
        EXPECT_EQ(DeathService().MakeRelationshipDead(80, aunt) == PreconditionRequiredType::Cond_dead, fatal);
    }
    aunt->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_EQ(DeathService().MakeRelationshipDead(101, aunt), PreconditionRequiredType::Cond_default);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
