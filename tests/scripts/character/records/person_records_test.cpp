#include "scripts/character/character_status_trait.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

TEST(PersonRecords, EachStatIsItsOwnAndStaysOnTheScale)
{
    CharacterStatsData stats;
    for (auto stat : engine::EnumValues<CharacterStatsDataType>()) {
        EXPECT_EQ(stats.Get(stat), 0) << engine::NameOf(stat);
        stats.Increase(stat, -5);
        EXPECT_EQ(stats.Get(stat), 0);
        stats.Decrease(stat, -150);
        EXPECT_EQ(stats.Get(stat), 100);
    }
    stats.DecreaseHappiness(30.5);
    EXPECT_EQ(stats.Get(CharacterStatsDataType::Happiness), 69.5);
    EXPECT_EQ(stats.Health(), 100);
}

TEST(PersonRecords, BabiesComeInOrderAndAnEmptyQueueGivesNone)
{
    CharacterLoveData love;
    const auto first = PersonAged(0), second = PersonAged(0);
    love.EnqueueToConceivedBabiesQueue(first);
    love.EnqueueToConceivedBabiesQueue(second);
    EXPECT_TRUE(love.DequeueFromConceivedBabiesQueue() == first);
    EXPECT_TRUE(love.DequeueFromConceivedBabiesQueue() == second);
    EXPECT_FALSE(love.PeekFromConceivedBabiesQueue());
    EXPECT_FALSE(love.DequeueFromConceivedBabiesQueue());
}

TEST(PersonRecords, MoneyNeverChangesSignByOverflow)
{
    CharacterFinances finances;
    finances.SetBankBalance(std::numeric_limits<int64_t>::max() - 1);
    finances.IncreaseBankBalance(10);
    EXPECT_EQ(finances.BankBalance(), std::numeric_limits<int64_t>::max());

    HouseData house;
    house.SetValuePrice(2'000'000'000);
    house.IncreaseValuePrice(1'000'000'000);
    EXPECT_EQ(house.ValuePrice(), std::numeric_limits<int>::max());
}

TEST(PersonRecords, AHouseStandsWhereThePlayerLivesAndItsLayoutDecidesItsGarage)
{
    const auto country = PlayerAged(30)->CharacterCountryData();
    country->SetCity("Lyon");
    country->SetCountry("France");
    for (auto [scene, places, uidLength] :
         {std::tuple{"House_2", 2u, 36u}, {"House_4", 3, 36}, {"House_8", 16, 8}, {"Shed", 0, 0}}) {
        HouseData house("Home", 4, "", scene, "", 1000, 0, 100, 10, PropertyOwnerType::Own);
        house.AssignIdentityAndGarage();
        EXPECT_EQ(house.Location(), "Lyon, France");
        EXPECT_EQ(house.GarageCarsUIDs().size(), places) << scene;
        EXPECT_EQ(house.UID().size(), uidLength) << scene;
    }
}

TEST(PersonRecords, ALifeComesBackWholeFromItsFile)
{
    const auto player = PlayerAged(40);
    const auto father = RelationAged(70, RelationshipType::Father, GenderType::Male);
    player->CharacterParentsData()->SetFatherCharacter(father);
    player->CharacterFinancesData()->OtherCharacterRelatedExpenses()[father->IdentityString()] = 250;
    player->CharacterOccupationData()->SetUniqueProfession(New<UniqueProfessionActor>("Actor", 9, "", "", "Lead"));
    player->CharacterPropertyData()->AddToAircraftsDataList(
        New<Aircraft>("Jet", "", "", "", "", "", 4, 500, 40000, 3000, 1, 5'000'000'000, 0, 100, "", ""));
    const auto want = New<WantsData>();
    want->WantGoalMonies().push_back(New<WantsAndFearsData::Wants::WantGoalMoney>("Want $1,000", 1000, 7));
    father->CharacterFearsAndWantsData()->Wants().push_back(want);

    CharacterService::SaveMainCharacterDataToFileFirstTime();
    CharacterService::LoadMainCharacterDataFromFile(true);

    const auto loaded = CharacterService::GET_MainCharacterData();
    ASSERT_FALSE(loaded == player);
    const auto loadedFather = loaded->CharacterParentsData()->FatherCharacter();
    EXPECT_TRUE(loadedFather == loaded->RelationshipsList().at(0));
    EXPECT_EQ(
        loaded->CharacterFinancesData()->OtherCharacterRelatedExpenses().at(loadedFather->IdentityString()).ToInt64(),
        250);
    EXPECT_EQ(loadedFather->CharacterFearsAndWantsData()->Wants().at(0)->WantGoalMonies().at(0)->DesireLevel(), 7);
    EXPECT_TRUE(loaded->CharacterOccupationData()->UniqueProfession().As<UniqueProfessionActor>());
    const auto jet = loaded->CharacterPropertyData()->AircraftsDataList().at(0);
    EXPECT_EQ(std::tuple(jet->TopSpeed(), jet->MaxAltitude(), jet->Price()), std::tuple(500, 40000, 5'000'000'000));
    EXPECT_FALSE(loaded->CharacterPetData());
}

TEST(CharacterStatusTrait, RunsOutUnlessPermanent)
{
    CharacterStatusTrait timed(StatusTraitType::Sick, 5, 1, "flu"), permanent(StatusTraitType::Celebrity, 0, 1, "film");
    timed.Tick(4);
    EXPECT_FALSE(timed.IsExpired());
    timed.Tick(1);
    permanent.Tick(100);
    EXPECT_TRUE(timed.IsExpired());
    EXPECT_FALSE(permanent.IsExpired());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
