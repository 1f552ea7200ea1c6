/*
 * Plays through what can happen to a character's home: rent and mortgage years, repossession,
 * gifts, moving out, the parents' patience, the orphanage and homelessness. Tests that need a
 * player make one with PlayerAged before they call Hold, then run a service and read the popup
 * queue and the character's records. Services are made afresh from call to call, because what they
 * act on is kept outside them. ShowNextPopup runs a popup's action as well as reading its text, so
 * the consequences of a notice are checked after it.
 */
#include "engine/core/log.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/asset_interaction_texts_data.h"
#include "scripts/property/house/homeless_service.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/vehicles/vehicle_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Needs a main character already, since the house goes straight on their list. Both monthly
// payments are 100, so a year of rent or mortgage comes to 12 × 100 = 1,200.
Ref<HouseData> Hold(PropertyOwnerType heldAs, int number)
{
    const auto house = New<HouseData>("Beach House", number, "", "House_1", "", 50'000, 1, 90, 0, heldAs);
    house->SetRentalPaymentPerMonth(100);
    house->SetMortgagePaymentPerMonth(100);
    CharacterService::GET_MainCharacterData()->CharacterPropertyData()->AddToHousesDataList(house);
    return house;
}

// Takes the popup off the queue and runs its action before returning the text, so each call
// consumes one notice and may change the character. The queue must hold a main popup.
std::string ShowNextPopup()
{
    const auto popup = QueuesDispatcher::DequeueMainPopupQueue().As<MainPopup>();
    popup->ExecuteActionHappened();
    return popup->MainText();
}

TEST(Housing, AnEvictedTenantMovesToTheirOtherFlatAndThenToTheStreet)
{
    FinancesDataService finances;
    const auto player = PlayerAged(30);
    Hold(PropertyOwnerType::Rent, 5);
    HouseService().MoveInto(Hold(PropertyOwnerType::Rent, 17));
    // Two rents of 1,200 need 2,400 and the balance is one short: one flat is paid for, 2,399 −
    // 1,200 = 1,199 is left, and the other flat is lost.
    player->CharacterFinancesData()->SetBankBalance(2399);

    finances.ProcessYearlyFinances(player);
    EXPECT_THAT(ShowNextPopup(),
                testing::EndsWith("#17 for not paying due rent on time.\nYearly rent not paid: $1,200"));
    EXPECT_EQ(player->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), 5);

    // In the second year 1,199 is one short of the remaining rent, so that flat goes too and the
    // balance stays untouched.
    finances.ProcessYearlyFinances(player);
    ShowNextPopup();
    EXPECT_EQ(player->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), HouseService::Homeless);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 1199);
}

TEST(Housing, TheLastMortgageYearCostsOnlyWhatIsOwed)
{
    const auto player = PlayerAged(30);
    const auto house = Hold(PropertyOwnerType::Mortgage, 5);
    // A full year costs 1,200 and leaves 100 of the 1,300 owed, so the next payment is just that
    // 100. The bank ends at 1,350 − 1,300 = 50; a second full payment could not have been covered.
    house->SetMortgageValueRemaining(1300);
    player->CharacterFinancesData()->SetBankBalance(1350);
    for (int year = 0; year < 3; ++year)
        FinancesDataService().ProcessYearlyFinances(player);
    EXPECT_THAT(ShowNextPopup(), testing::HasSubstr("fully belongs to you"));
    EXPECT_EQ(house->PropertyOwner(), PropertyOwnerType::Own);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 50);
}

TEST(Housing, ARepossessedHouseTakesItsDebtAlong)
{
    const auto player = PlayerAged(30);
    Hold(PropertyOwnerType::Mortgage, 5)->SetMortgageValueRemaining(40'000);
    // Net worth is assets less debt: 50,000 − 40,000 = 10,000. It holds until the notice is shown,
    // then house and mortgage go together; a debt left behind would make it −40,000.
    player->CharacterFinancesData()->SetAssetsWorth(50'000);
    FinancesDataService().ProcessYearlyFinances(player);
    EXPECT_EQ(player->CharacterFinancesData()->NetWorth(), 10'000);
    ShowNextPopup();
    EXPECT_EQ(player->CharacterFinancesData()->NetWorth(), 0);
}

// Each notice of the year's houses has one answer, "Ok", with five stat changes of which the first is happiness.
TEST(Housing, TheYearsHouseNoticesChangeHappinessAlone)
{
    const auto player = PlayerAged(30);
    // The notices come in the order the houses are listed: the rent and the open mortgage upset
    // the player (−20), the mortgage with nothing left to pay pleases them (+20).
    Hold(PropertyOwnerType::Rent, 5);
    Hold(PropertyOwnerType::Mortgage, 6)->SetMortgageValueRemaining(0);
    Hold(PropertyOwnerType::Mortgage, 7)->SetMortgageValueRemaining(5'000);
    HouseService().ProcessMyPropertyRentOrMortgageYearly();
    for (const std::vector<int>& stats : {std::vector{-20, 0, 0, 0, 0}, {20, 0, 0, 0, 0}, {-20, 0, 0, 0, 0}}) {
        const auto popup = QueuesDispatcher::DequeueMainPopupQueue().As<MainPopup>();
        EXPECT_EQ(popup->Answer(0).label, "Ok");
        EXPECT_EQ(popup->Answer(0).stats, stats) << popup->MainTitle();
    }
}

TEST(Housing, TheCityRunsOutOfFlats)
{
    std::set<int> numbers;
    // Flats are reserved until a null one ends the loop. The ASSERT ends the test on a repeated
    // number, so a service that kept handing out one flat could not loop forever.
    while (const auto flat = HouseService().ReserveFreeFlat())
        ASSERT_TRUE(numbers.insert(flat->number).second);
    EXPECT_EQ(numbers.size(), 64u);

    const auto sister = RelationAged(30, RelationshipType::Sister);
    const int home = sister->CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
    std::vector<std::string> log;
    // With no flat to move into, the move has to be dropped whole: no story line, the old address
    // kept and the moved-out flag unset.
    LifeEventService().MakeCharacterMoveOutFromHouse(sister, log);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sister->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), home);
    EXPECT_FALSE(sister->CharacterParentsData()->IsMovedOutFromParentsHouse());
}

TEST(Housing, AGiftCarIsParkedAtAGiftHouse)
{
    const auto player = PlayerAged(30);
    HouseService().AssignNewHouseAsGift();
    std::vector<std::string> log;
    engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    VehicleService().AssignNewVehicleAsGift();
    // The sink above writes into the local log by reference, so it is replaced by one that does
    // nothing before log goes out of scope.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(log, testing::ElementsAre("houses loop", "parkings loop"));
    const auto house = player->CharacterPropertyData()->HousesDataList().at(0);
    const auto car = player->CharacterPropertyData()->CarsDataList().at(0);
    EXPECT_TRUE(house->DoesCharacterLiveInThisProperty());
    // The garage has two places: the car takes the first, and an empty string marks the free one.
    EXPECT_THAT(house->GarageCarsUIDs(), testing::ElementsAre(car->UID(), ""));
    EXPECT_EQ(player->CharacterFinancesData()->NetWorth(), house->ValuePrice() + car->Price());
}

// A grown child at the father's address who holds no house may be warned from 18 and put out from 22, after the
// warning; fond parents never do it, and a life with no recorded father has no parents' home to be put out of.
TEST(Housing, OnlyParentsWhoHaveHadEnoughPutAGrownChildOut)
{
    const auto player = PlayerAged(18);
    const auto father = RelationAged(50, RelationshipType::Father, GenderType::Male);
    player->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(9);
    father->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(9);
    CharacterParentsData& parents = *player->CharacterParentsData();
    HomelessService homeless;
    // One yes in up to 60 askings is enough for true, while false means that all 60 said no. The
    // player does not age in the loop.
    const auto everDue = [&](bool putOut) {
        for (int year = 0; year < 60; ++year)
            if (putOut ? homeless.CheckIfItsTimeToShowKickOutNowParentsHouseWarning()
                       : homeless.CheckIfItsTimeToShowKickOutParentsHouseNotice())
                return true;
        return false;
    };

    EXPECT_FALSE(everDue(false)) << "no recorded father";
    // The father already existed at the same address; it takes the parents record to make that
    // address the parents' home.
    parents.SetFatherCharacter(father);
    EXPECT_TRUE(everDue(false));
    EXPECT_FALSE(everDue(true)) << "not warned yet";
    parents.SetIsKickedOutFromParentsHouseWarningShown(true);
    EXPECT_FALSE(everDue(true)) << "only 18";
    player->CharacterPersonalData()->SetAge(22);
    EXPECT_TRUE(everDue(true));

    const auto mother = RelationAged(48, RelationshipType::Mother);
    father->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(60);
    mother->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(50);
    EXPECT_FALSE(everDue(true)) << "two fond parents";
    mother->CharacterPersonalData()->SetIsAlive(false);
    father->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(0);
    // The player holds this flat without living in it, so it is the holding and not the address
    // that stops the parents. Taking it off the list turns the answer back to true.
    Hold(PropertyOwnerType::Rent, 30)->SetDoesCharacterLiveInThisProperty(false);
    EXPECT_FALSE(everDue(true)) << "holds a house";
    player->CharacterPropertyData()->RemoveFromHousesDataList(player->CharacterPropertyData()->HousesDataList().at(0));
    EXPECT_TRUE(everDue(true));
    // The two numbers still match, but 0 stands for no home, so equal addresses alone are not
    // enough.
    player->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(0);
    father->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(0);
    EXPECT_FALSE(everDue(true)) << "no home assigned";
}

TEST(Housing, AnyGuardianKeepsAChildFromTheOrphanageAndAnyAdultLeavesIt)
{
    const auto player = PlayerAged(8);
    // A sister of ten is no guardian, so the answer turns on the grandmother alone.
    RelationAged(10, RelationshipType::Sister);
    const auto grandmother = RelationAged(70, RelationshipType::Grandmother);
    EXPECT_FALSE(HomelessService().CheckIfItsTimeToShowPopupThatCharacterIsInOrphanage());
    grandmother->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_TRUE(HomelessService().CheckIfItsTimeToShowPopupThatCharacterIsInOrphanage());

    HomelessService().EnqueuePopupData_PutCharacterInOrphanage();
    ShowNextPopup();
    EXPECT_FALSE(HomelessService().CheckIfItsTimeToShowPopupThatCharacterIsOutOfOrphanage());
    player->CharacterPersonalData()->SetAge(21);
    EXPECT_TRUE(HomelessService().CheckIfItsTimeToShowPopupThatCharacterIsOutOfOrphanage());
}

// The parents' notice is drawn from its whole table, whatever the story has told already.
TEST(Housing, TheParentsNoticeIsDrawnFromTheWholeTable)
{
    PlayerAged(18);
    const auto& texts = AssetInteractionTextsData::ParentsKickOutHouseSoonWarningTexts;
    // Tells every text but the last, 8 of the 9. If told texts were skipped, the 40 draws could
    // give just the one left and the set would stay at size 1.
    for (size_t index = 0; index + 1 < texts.size(); ++index)
        MainStoryDataService().AddTextToStoryline(texts[index], "", false);
    std::set<std::string> drawn;
    for (int time = 0; time < 40; ++time) {
        HomelessService().EnqueuePopupData_KickOutParentsHouseMainCharacterNotice();
        drawn.insert(QueuesDispatcher::DequeueMainPopupQueue()->MainText());
    }
    EXPECT_GT(drawn.size(), 1u);
}

// A homeless adult with a partner or a child about them has family to upset; a home, a minor or nobody about means
// no warning. Nothing of the game asks this yet.
TEST(Housing, OnlyAHomelessAdultWithAPartnerOrAChildHasFamilyToUpset)
{
    const auto player = PlayerAged(30);
    // −1 is the homeless address. The 0 set further down is not, and it stops the warning even
    // with a wife present.
    player->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(-1);
    EXPECT_FALSE(HomelessService().CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning());
    const auto son = RelationAged(4, RelationshipType::Son, GenderType::Male);
    EXPECT_TRUE(HomelessService().CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning());
    son->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_FALSE(HomelessService().CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning());
    RelationAged(29, RelationshipType::Wife);
    EXPECT_TRUE(HomelessService().CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning());
    player->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(0);
    EXPECT_FALSE(HomelessService().CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning());
    player->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(-1);
    player->CharacterPersonalData()->SetAge(17);
    EXPECT_FALSE(HomelessService().CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
