/*
 * Checks the rules for partners, relatives' jobs, illness and births by building a small cast,
 * calling one service and reading back what it left on the characters. PlayerAged sets up the
 * player, and RelationAged then ties a new person to that player without being handed one, so the
 * player has to be made first. Service calls that take no character work on that same player. The
 * popup queue is shared by the blocks that count break-ups, so it is emptied around them. Rules
 * that draw on chance are repeated until a wrong result would very likely show.
 */
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Love = CharacterLoveDataService;
using Health = HealthDataService;

// Cheating would betray a partner only while one is alive and still in the life.
TEST(Love, CheatingBetraysOnlyAPartnerWhoIsThere)
{
    Love love;
    const auto player = PlayerAged(25);
    // A friend is no partner, so this first false shows that merely having someone in the
    // relations list is not enough.
    RelationAged(26, RelationshipType::Friend);
    EXPECT_FALSE(love.CheckIfCharacterCheatsOnPartner(player));
    const auto partner = RelationAged(24, RelationshipType::Girlfriend);
    EXPECT_TRUE(love.CheckIfCharacterCheatsOnPartner(player));
    // Hiding the partner leaves her alive, which separates the two conditions: being out of the
    // life is enough to end the betrayal.
    partner->CharacterPersonalData()->SetIsHiddenCharacter(true);
    EXPECT_FALSE(CharacterService().IsCharacter_AliveAndActive(partner->CharacterPersonalData()));
    EXPECT_FALSE(love.CheckIfCharacterCheatsOnPartner(player));
    // She is brought back first, so that the last false can come from her death alone.
    partner->CharacterPersonalData()->SetIsHiddenCharacter(false);
    EXPECT_TRUE(CharacterService().IsCharacter_AliveAndActive(partner->CharacterPersonalData()));
    partner->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_FALSE(love.CheckIfCharacterCheatsOnPartner(player));
}

// A relative's work: part-time unless called jobless; promoted only from full-time work, by merit or by years.
TEST(RelativesWork, PartTimeWorkAndAPromotionFollowTheJob)
{
    LifeEventService lifeEvents;
    PlayerAged(40);
    const auto sister = RelationAged(30, RelationshipType::Sister);
    // A reference to the sister's own record, so each later change is seen by the service without
    // being stored again.
    CurrentOccupationData& work = *sister->CharacterOccupationData();
    work.SetIsPartTimeJobActive(true);
    work.SetOccupationTitle("Barista");
    EXPECT_TRUE(lifeEvents.CheckIfCharacter_HasPartTimeWork(sister));
    // The part-time flag stays set here. The title alone turns the answer from true to false.
    work.SetOccupationTitle("Jobless");
    EXPECT_FALSE(lifeEvents.CheckIfCharacter_HasPartTimeWork(sister));
    EXPECT_FALSE(lifeEvents.CheckIfCharacter_NeedsToBePromotedAtWork(sister));
    EXPECT_FALSE(lifeEvents.CheckIfCharacter_IsTimeToGet_PartTimeWork(sister));
    EXPECT_FALSE(lifeEvents.CheckIfCharacter_IsTimeToGet_FullTimeWork(sister));

    // Part-time and full-time are separate flags, so the old one is cleared before the new one is
    // set.
    work.SetIsPartTimeJobActive(false);
    work.SetIsFullTimeJobActive(true);
    work.SetOccupationTitle("Engineer");
    work.SetPerformanceTotalValue(100);
    work.SetYearsActive(4);
    // The loop changes no data between calls. With performance at 100 and four years served, all
    // 20 answers have to be yes, so chance has no say at these values.
    for (int year = 0; year < 20; ++year)
        EXPECT_TRUE(lifeEvents.CheckIfCharacter_NeedsToBePromotedAtWork(sister));
    // Both grounds are taken away together: no merit, and three years of service where four went
    // with a promotion above.
    work.SetPerformanceTotalValue(0);
    work.SetYearsActive(3);
    for (int year = 0; year < 20; ++year)
        EXPECT_FALSE(lifeEvents.CheckIfCharacter_NeedsToBePromotedAtWork(sister));
}

// Dating changes the existing relation in place: Coworker becomes Girlfriend, the old type is kept
// as the previous one, and the list still holds one entry. Breaking up then clears the partner and
// marital status on both sides.
TEST(Love, DatingAndBreakingUpChangeBothPeople)
{
    Love love;
    const auto player = PlayerAged(25);
    const auto colleague = RelationAged(24, RelationshipType::Coworker);
    ASSERT_TRUE(love.Character_StartDating(player, colleague, false));
    EXPECT_EQ(colleague->RelationType(), RelationshipType::Girlfriend);
    EXPECT_EQ(colleague->CharacterRelationshipsData()->PreviousRelationType(), RelationshipType::Coworker);
    EXPECT_TRUE(colleague->CharacterLoveData()->PartnerCharacter() == player);
    EXPECT_EQ(player->RelationshipsList().size(), 1u);

    // The partner is read from the player's own love data, so this call also depends on
    // StartDating having linked the player's side, not just the colleague's.
    love.MakeCharacter_BreakUp(player, player->CharacterLoveData()->PartnerCharacter(), false);
    for (const Ref<TovrennaCharacter>& person : CharacterList{player, colleague}) {
        EXPECT_FALSE(person->CharacterLoveData()->PartnerCharacter());
        EXPECT_EQ(person->CharacterLoveData()->MaritalStatus(), MaritalStatusType::Single);
        // An empty list means that no precondition gained through dating outlives the
        // relationship, on either person.
        EXPECT_TRUE(person->CharacterPersonalData()->MyPreconditionsTypeList().empty());
    }
}

// Ages 18 and 17 sit on either side of the limit. A refusal must also leave no trace: the relation
// stays Classmate and no partner is set.
TEST(Love, AnAdultNeverDatesAMinor)
{
    const auto player = PlayerAged(18);
    const auto classmate = RelationAged(17, RelationshipType::Classmate);
    EXPECT_FALSE(Love().Character_StartDating(player, classmate, false));
    EXPECT_EQ(classmate->RelationType(), RelationshipType::Classmate);
    EXPECT_FALSE(player->CharacterLoveData()->PartnerCharacter());
}

// Only the first partner listed finds out: the wife listed before the new girlfriend leaves, a girlfriend met first
// (or a late husband listed first) lets the partner listed after her go on unknowing; the wish for sex passes over
// the dead.
TEST(Love, OnlyTheFirstPartnerListedLearnsOfANewLove)
{
    Love love;
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    // Counts whatever is in the queue, not just break-ups, so popups queued while the people are
    // created would spoil the number without the clear before each measured call.
    const auto breakUps = [&] { return queue.size(); };
    {
        const auto player = PlayerAged(40);
        RelationAged(40, RelationshipType::Wife);
        const auto newLove = RelationAged(38, RelationshipType::Girlfriend);
        queue.clear();
        love.ShowPartnerBreakUpPopupIfCharacterCheatsWith(newLove);
        EXPECT_EQ(breakUps(), 1u);
        queue.clear();
    }
    {
        const auto player = PlayerAged(40);
        const auto newLove = RelationAged(38, RelationshipType::Girlfriend);
        RelationAged(40, RelationshipType::Wife);
        queue.clear();
        love.ShowPartnerBreakUpPopupIfCharacterCheatsWith(newLove);
        EXPECT_EQ(breakUps(), 0u);
    }
    {
        const auto player = PlayerAged(40);
        RelationAged(45, RelationshipType::Husband)->CharacterPersonalData()->SetIsAlive(false);
        const auto girlfriend = RelationAged(38, RelationshipType::Girlfriend);
        // The girlfriend is alive, yet the answer is no: the check stops at the first partner
        // listed, the late husband, and he cannot be betrayed.
        EXPECT_FALSE(love.CheckIfCharacterCheatsOnPartner(player));
        const auto newLove = RelationAged(36, RelationshipType::Boyfriend);
        queue.clear();
        love.ShowPartnerBreakUpPopupIfCharacterCheatsWith(newLove);
        EXPECT_EQ(breakUps(), 0u);
        // FindPartner follows another rule. It skips the dead husband and returns the next living
        // partner, the girlfriend, ahead of the newer boyfriend.
        EXPECT_TRUE(love.FindPartner(player) == girlfriend);
    }
}

TEST(Love, APartnersWishNeedsTwoAdults)
{
    // These pairs cover both sides of the age limit for both people, so a check that looked at one
    // age alone would fail on a mixed pair.
    for (auto [age, partnerAge] : {std::pair{17, 17}, {18, 17}, {17, 18}, {18, 18}}) {
        PlayerAged(age);
        RelationAged(partnerAge, RelationshipType::Girlfriend);
        bool hasWished = false;
        // The wish is a matter of chance, hence the many tries. The pair of 18 and 18 needs one
        // yes among 500, while a single yes fails the test for the other three.
        for (int i = 0; i < 500; ++i) {
            const auto [wants, partner] = Love().CheckIfPartnerWantsToHaveSexWithYou();
            // A "yes" names the partner, and a "no" names nobody.
            EXPECT_EQ(wants, partner != nullptr);
            hasWished |= wants;
        }
        EXPECT_EQ(hasWished, age >= 18 && partnerAge >= 18);
    }
}

// Each call to the yearly check stands for one year, so an illness of length 2 is reported as
// active by the first call and as over by the second, which also removes it from the list.
TEST(Health, ATwoYearIllnessTakesItsTollOnceAndEnds)
{
    Health health;
    const auto player = PlayerAged(30);
    player->CharacterStatsData()->SetHealth(100);
    player->CharacterMedicalData()->AddToIllnessesList(
        New<CharacterIllness>(CharacterIllnessType::Asthma, CharacterIllnessSubType::Illness, 2));
    const engine::Lifetime listener;
    std::vector<bool> reports;
    // The event belongs to the class, not to the health object, and the callback holds reports by
    // reference, so a call after the test ends would write to a vector that is gone.
    Health::DiseaseStatusChanged.Subscribe(listener, [&](bool isIll) { reports.push_back(isIll); });

    health.CheckActiveIllnessesAndAddictionsEffects();
    health.CheckActiveIllnessesAndAddictionsEffects();

    EXPECT_EQ(reports, (std::vector{true, false}));
    // One toll costs 25 to 34 points, taking 100 down to between 75 and 66. A second toll of at
    // least 25 would leave 50 or less and fall outside the range.
    EXPECT_THAT(player->CharacterStatsData()->Health(), testing::AllOf(testing::Ge(66), testing::Le(75)));
    EXPECT_TRUE(player->CharacterMedicalData()->IllnessesList().empty());
}

TEST(Health, MendingInjuriesLeavesIllnesses)
{
    Health health;
    const auto player = PlayerAged(30);
    health.InfectWithIllness(player, CharacterIllnessType::BrokenArm, CharacterIllnessSubType::Injury);
    health.InfectWithIllness(player, CharacterIllnessType::CommonCold, CharacterIllnessSubType::Illness);
    health.CureAllInjuries();
    const auto& illnesses = player->CharacterMedicalData()->IllnessesList();
    // Stops the test here if the list is empty, since the next line reads its first element.
    ASSERT_EQ(illnesses.size(), 1u);
    EXPECT_EQ(illnesses[0]->Type(), CharacterIllnessType::CommonCold);
}

// At 17 the call leaves the list empty, and at 18 it adds an entry. Other addiction types are not
// tried here.
TEST(Health, OneAddictionIsForAdultsOnly)
{
    for (int age : {17, 18}) {
        const auto player = PlayerAged(age);
        Health().DevelopAddiction(player, CharacterAddictionType::Sex);
        EXPECT_EQ(player->CharacterMedicalData()->AddictionsList().empty(), age < 18);
    }
}

TEST(Babies, AFathersBabyWaitsInHisQueueUnderHisName)
{
    Health health;
    const auto player = PlayerAged(30);
    const auto wife = RelationAged(28, RelationshipType::Wife);
    health.CreateNewBabyBorn(wife, CountryCodeType::FR, "Lyon");

    EXPECT_TRUE(wife->CharacterPersonalData()->IsPregnant());
    // The two questions tell apart who carries the child: a baby carried by the wife answers the
    // first and must not answer the second.
    EXPECT_TRUE(health.CheckIfItsTimeToGiveBirthToMyBabyFromOtherCharacter());
    EXPECT_FALSE(health.CheckIfItsTimeToGiveBirthToMyBabyFromMe());
    const auto baby = player->CharacterLoveData()->PeekFromConceivedBabiesQueue();
    EXPECT_EQ(baby->LastName(), "Hale");
    // The test does not choose the baby's sex, so the expected relation is worked out from the
    // baby itself.
    EXPECT_EQ(baby->RelationType(), baby->IsMale() ? RelationshipType::Son : RelationshipType::Daughter);
    EXPECT_TRUE(baby->CharacterParentsData()->MotherCharacter() == wife);
}

TEST(Babies, NoneIsBornToAMinor)
{
    Health health;
    // Each pair has at least one person under 18, and the mixed pairs show that one adult is not
    // enough.
    for (auto [age, otherAge] : {std::pair{17, 17}, {17, 18}, {18, 17}}) {
        const auto player = PlayerAged(age);
        const auto other = PersonAged(otherAge);
        health.CreateNewBabyBorn(other, CountryCodeType::US, "Boston");
        // The three ways to create a baby are all tried, because each has to refuse by itself. The
        // later checks then confirm that no pregnancy or queued baby was left behind.
        EXPECT_FALSE(health.CreateAndGetNewBabyBorn(other));
        EXPECT_FALSE(health.CreateNewBabyBorn_Grandchild(PersonAged(age, GenderType::Male), other));
        EXPECT_FALSE(other->CharacterPersonalData()->IsPregnant());
        EXPECT_FALSE(player->CharacterLoveData()->PeekFromConceivedBabiesQueue());
    }
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
