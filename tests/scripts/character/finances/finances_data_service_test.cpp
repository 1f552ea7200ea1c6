/*
 * Checks the money rules of FinancesDataService, from tax brackets and yearly wages to payments,
 * inheritance and the random finances of a new person. The tests put figures into a person's
 * finance and occupation records, call the service and mostly read the result back from those
 * records. Some go on from the balance that the step before left behind, so their calls must keep
 * their order. Random figures are checked by seeding SharedRandom and repeating the draws on a
 * second generator.
 */
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Decimal;

TEST(Finances, ASalaryBetweenTwoBracketsTakesTheHigher)
{
    using enum WorkType;
    // Decimal(500'005, 1) means 50,000.5. That pay lies just past the last one taxed at 20 percent
    // and already takes 40, so a fraction cannot fall between two brackets. A pay below zero still
    // gets a rate, and in France 39,476 is taxed at 22 or 15 depending on the kind of work.
    const std::tuple<const char*, WorkType, Decimal, int> cases[] = {
        {"United Kingdom", FullTimeJob, 12'500, 10},
        {"United Kingdom", FullTimeJob, 50'000, 20},
        {"United Kingdom", FullTimeJob, Decimal(500'005, 1), 40},
        {"United Kingdom", FullTimeJob, 150'001, 45},
        {"France", FullTimeJob, -1, 10},
        {"France", FullTimeJob, 39'476, 22},
        {"France", PartTimeJob, 39'476, 15},
        {"France", OutlawJob, 510'301, 37}};
    const auto person = PersonAged(30);
    for (const auto& [country, work, salary, rate] : cases) {
        person->CharacterCountryData()->SetCountry(country);
        FinancesDataService().CalculateTaxPerIncome(work, person, salary);
        EXPECT_EQ(person->CharacterFinancesData()->TaxRate(), rate) << country << ' ' << salary.ToString();
    }
}

TEST(Finances, AYearPaysTaxedWagesToWorkersAndChargesEveryone)
{
    const auto player = PlayerAged(30);
    auto& finances = *player->CharacterFinancesData();
    finances.SetIncomeTotal(500);
    finances.SetTaxRate(12);
    finances.SetMonthlyOutflow(10);
    FinancesDataService().ProcessYearlyFinances(player);
    // No job is active yet, so no wage comes in and the income total of 500 is not paid out. Only
    // twelve months of outflow at 10 are charged.
    EXPECT_EQ(finances.BankBalance(), -120);

    const auto sideJob = New<PartTimeJobData>();
    sideJob->SetHoursPerWeek(10);
    sideJob->SetIncomeOccupationPartTime(Decimal(125, 1));
    player->CharacterOccupationData()->AddToPartTimeJobs(sideJob);
    player->CharacterOccupationData()->SetIsFullTimeJobActive(true);
    player->CharacterOccupationData()->SetIncomeFromOccupation(30'000);
    FinancesDataService().ProcessYearlyFinances(player);
    // The side job pays 10 hours x 12.5 x 52 weeks = 6,500. With the salary that makes 36,500, and
    // 12 percent tax leaves 32,120. The 240 is two years of outflow.
    EXPECT_EQ(finances.NetWorth(), 32'120 - 240);
}

TEST(Finances, AnIncomeAtTheEndOfTheRangeStopsThereInsteadOfTurningNegative)
{
    FinancesDataService finances;
    constexpr int64_t Most = std::numeric_limits<int64_t>::max();
    const auto person = PersonAged(40);
    person->CharacterFinancesData()->SetIncomeTotal(Most);
    person->CharacterOccupationData()->SetIncomeFromOccupation(20'000);
    EXPECT_EQ(finances.ProcessYearlyTaxAndReturnFinalIncome(person, 0), Most);
    person->CharacterFinancesData()->SetTaxRate(50);
    // Tax is taken from the full sum and only the result is held to the range: (Most + 20,000) / 2
    // ends in 903.5 and rounds to 904. Cutting the sum to Most first would give 10,000 less.
    EXPECT_EQ(finances.ProcessYearlyTaxAndReturnFinalIncome(person, 0), 4'611'686'018'427'397'904);
}

TEST(Finances, APaymentIsMadeWholeOrRefusedAloud)
{
    FinancesDataService finances;
    const auto player = GivenLife(30);
    player->CharacterFinancesData()->SetBankBalance(100);
    // A negative amount counts as paid but moves nothing: had it added 5, the balance of 105 would
    // have covered the 101 asked for next.
    EXPECT_TRUE(finances.TakeMoneyFromCharacter(player, -5, false));
    EXPECT_FALSE(finances.TakeMoneyFromCharacter(player, 101, false));
    test::StepSeconds(2);
    EXPECT_TRUE(test::Shows("No money"));
    EXPECT_TRUE(finances.TakeMoneyFromCharacter(player, 100, false));
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 0);
}

// A new person's finances draw only the ranges of their age, in the order of the columns; the cells that are 0 at
// that age take no draw, so the draws after the person are the ones a replay of the ranges leaves.
TEST(Finances, ANewPersonsFinancesDrawOnlyTheRangesOfTheirAge)
{
    struct Row {
        int age;
        std::vector<std::pair<int, int>> ranges; // bank, worth, income, outflow, liabilities, net worth; {0, 0} is 0
    };
    const Row rows[] = {
        {3, {{0, 10}, {0, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 10}}},
        {12, {{0, 500}, {0, 500}, {0, 0}, {0, 0}, {0, 0}, {0, 500}}},
        {16, {{0, 1000}, {0, 1000}, {0, 0}, {0, 500}, {0, 0}, {0, 1000}}},
        {19, {{-1000, 5000}, {0, 1000}, {0, 1000}, {0, 500}, {0, 0}, {0, 1000}}},
        {27, {{-10'000, 100'000}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}}},
        {45, {{-100'000, 1'000'000}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}}},
    };
    for (const auto& [age, ranges] : rows) {
        for (const uint64_t seed : {3u, 11u, 29u}) {
            SharedRandom() = engine::Random(seed);
            const auto finances = FinancesDataService().GenerateRandomFinancesPerAge(age);
            // This number shows how far the call moved the shared generator, so it must be taken
            // before anything else draws. One draw too many would show here even if all six
            // figures matched.
            const int after = SharedRandom().Next();

            engine::Random replay(seed);
            std::vector<int> drawn;
            for (const auto& [lower, upper] : ranges)
                drawn.push_back(lower == upper ? lower : replay.Next(lower, upper));
            const std::vector<int> made = {
                static_cast<int>(finances->BankBalance()), static_cast<int>(finances->AssetsWorth()),
                static_cast<int>(finances->IncomeTotal()), static_cast<int>(finances->MonthlyOutflow()),
                static_cast<int>(finances->Liabilities()), static_cast<int>(finances->NetWorth())};
            EXPECT_EQ(made, drawn) << age << " years, seed " << seed;
            EXPECT_EQ(after, replay.Next()) << age << " years, seed " << seed;
            EXPECT_EQ(finances->TaxRate(), 0);
        }
    }
    SharedRandom() = engine::Random(1);
    EXPECT_EQ(FinancesDataService().GenerateRandomFinancesPerAge(0)->BankBalance(), 0);
    EXPECT_EQ(SharedRandom().Next(), engine::Random(1).Next()) << "a baby's finances take no draw";
}

// An estate goes in equal shares to the living parents and siblings, and to the player only if they were close.
TEST(Finances, AnEstateIsSharedByTheParentsAndSiblingsAndAClosePlayer)
{
    FinancesDataService finances;
    const auto player = PlayerAged(30);
    const auto mother = RelationAged(60, RelationshipType::Mother);
    const auto brother = RelationAged(33, RelationshipType::Brother, GenderType::Male);
    const auto sister = RelationAged(27, RelationshipType::HalfSister);
    RelationAged(31, RelationshipType::Friend);
    RelationAged(64, RelationshipType::Father, GenderType::Male)->CharacterPersonalData()->SetIsAlive(false);
    mother->CharacterPersonalData()->SetFirstName("Ines");
    brother->CharacterPersonalData()->SetFirstName("Olav");
    sister->CharacterPersonalData()->SetFirstName("Mette");

    const FinancesDataService::Bequest close = finances.InheritMoney(1'000, 20);
    // A closeness of 20 is just enough, so the player joins the three relatives and 1,000 / 4 is
    // 250. The count of heirs and the names leave the player out.
    EXPECT_EQ(close.share, 250);
    EXPECT_EQ(close.heirs, 3);
    EXPECT_EQ(close.names, "Ines, Olav, Mette");
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 250);

    // Without the player 1,000 / 3 is cut to 333. It is paid on top of the first estate, so the
    // mother ends with 250 + 333.
    EXPECT_EQ(finances.InheritMoney(1'000, 19.9).share, 333);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 250);
    EXPECT_EQ(mother->CharacterFinancesData()->BankBalance(), 583);
}

// About twelve percent of a year's pay; someone without a week's pay gives what they can spare.
TEST(Finances, MaintenanceIsTwelvePercentOfThePayOrWhatCanBeSpared)
{
    FinancesDataService finances;
    EXPECT_EQ(finances.CalculateChildMaintenance(engine::Decimal(48'000)), 5'760);
    // The amount is random for so small a pay, hence fifty tries against the range.
    for (int draw = 0; draw < 50; ++draw) {
        const int spared = finances.CalculateChildMaintenance(engine::Decimal(47));
        EXPECT_GE(spared, 0);
        EXPECT_LT(spared, 3'000);
    }
}

// Both writers change the player's own record and save the life.
TEST(Finances, TheLiabilitiesAndTheWholeRecordAreWrittenToThePlayer)
{
    FinancesDataService finances;
    const auto player = GivenLife(30);
    const int64_t owed = player->CharacterFinancesData()->Liabilities();
    finances.UpdateLiabilities(700);
    EXPECT_EQ(player->CharacterFinancesData()->Liabilities(), owed + 700);
    const auto fresh = New<CharacterFinances>();
    fresh->SetBankBalance(42);
    finances.UpdateFinanceData(fresh);
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->CharacterFinancesData(), fresh);
    // Only a saved life can bring the 42 back. The variable player still refers to the life from
    // before the load, so the service is asked for the current one.
    CharacterService().LoadMainCharacterDataFromFile(true);
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance(), 42);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
