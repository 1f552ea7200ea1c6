/*
 * Opens the town's menu of companies over an arranged life and checks its rows, its actions and
 * what a tap on a company does. The order matters: the life comes first, then its companies and
 * their figures, then the menu, whose cells are read once it is open. A tap reports through the
 * company currently being accessed, which the tests set to another company beforehand so that a
 * change, or the lack of one, can be seen.
 */
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/city_scene/shell/city_menu_details_actions.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/main_screen/menu/main_menu.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The controller is a temporary that is gone after its statement, so the view is looked up in the
// world once twenty frames have let it appear. It throws because a reference cannot stand for a
// missing menu, and ASSERT macros work only in functions that return void.
CityMenuDetailsActionsView& OpenCityMenu()
{
    CityMenuDetailsActionsController().SetupControllerAndSpawnView();
    test::StepFrames(20);
    auto* menu = engine::World::Find<CityMenuDetailsActionsView>();
    if (!menu)
        throw std::runtime_error("the town's menu did not open");
    return *menu;
}

// Covers a life with no company arranged, and follows the one action through to the main menu.
TEST(CityMenu, WithoutACompanyOneGreyLineSaysSoAndMainMenuIsTheOneAction)
{
    GivenLife(30);
    auto& menu = OpenCityMenu();
    // The town's menu carries no heading of its own: its lists say what it is.
    EXPECT_EQ(menu.Root().GetText("title"), "");
    EXPECT_TRUE(menu.Find("NoBusinesses").IsVisible());
    EXPECT_TRUE(test::Shows("No Active Businesses"));
    // The line is 70 high, in the grey of 190 that says there is nothing to open.
    EXPECT_EQ(menu.Find("NoBusinesses").GetText("color"), "#bebebe");
    EXPECT_EQ(menu.Find("NoBusinesses").Rect().height, 70);
    EXPECT_EQ(menu.Find("Businesses").RowCount(), 0);
    ASSERT_EQ(menu.Find("Actions").RowCount(), 1);
    EXPECT_EQ(menu.Actions().front().Title(), "Main Menu");

    EXPECT_TRUE(test::Tap("CityMenu_MainMenu"));
    test::StepFrames(20);
    EXPECT_TRUE(engine::World::Find<MainMenuView>());
}

// Each figure stands by its label: the company's type and demand, its revenue and its bank.
TEST(CityMenu, EachCompanyShowsItsFourFiguresInListOrderAndOpensItsOwnMenu)
{
    BusinessDataService businessDataService;
    GivenLife(40);
    const auto first = ArrangeBusiness("Bean There");
    const auto second = ArrangeBusiness("Daily Grind");
    const auto third = ArrangeBusiness("Cup and Saucer", BusinessType::CoffeeShop, 1'234'567);
    // Only the second company gets figures of its own, so a cell filled from a neighbour's data
    // would show.
    second->SetCustomersTotalNumber(12'345);
    second->SetBusinessDemandPercentage(64);
    second->ProductData()->SetProductLevel(3);
    second->BusinessFinances()->SetRevenue(engine::Decimal(98'765));
    // Starts on the first company, so that finding the second one current at the end proves that
    // the tap switched it.
    businessDataService.SetCurrentAccessingBusinessData(first);

    auto& menu = OpenCityMenu();
    EXPECT_FALSE(menu.Find("NoBusinesses").IsVisible());
    // The two lists stand under no heading of their own.
    for (const char* heading : {"Active Businesses", "Actions"})
        EXPECT_FALSE(test::Shows(heading)) << heading;
    ASSERT_EQ(menu.Find("Businesses").RowCount(), 3);
    const auto& cells = menu.Cells();
    EXPECT_EQ(cells[0].title, "Bean There");
    EXPECT_EQ(cells[2].title, "Cup and Saucer");
    EXPECT_EQ(cells[1].value_01, "Coffee Shop");
    EXPECT_EQ(cells[1].value_02, "64%");
    EXPECT_TRUE(test::Shows("Company Type:"));
    // The expected text comes from the service's own money format, so this checks which figure is
    // shown, not how it is written.
    EXPECT_EQ(cells[1].value_03, businessDataService.Money(int64_t{98'765}));
    EXPECT_EQ(cells[2].value_04, businessDataService.Money(third->BusinessFinances()->BankAccountBusiness()));

    // Rows are named from zero: Business1 is the second company, "Daily Grind".
    EXPECT_TRUE(test::Tap("Business1"));
    test::StepFrames(20);
    EXPECT_EQ(businessDataService.GetCurrentAccessingBusinessData(), second);
    EXPECT_TRUE(engine::World::Find<DynamicDetailsActionsView>());
}

// Two ways for a row to lose its company: sold while the menu is open, and business life switched
// off before it opens.
TEST(CityMenu, CompaniesThePlayerNoLongerRunsOrThatAreGoneAnswerNoTap)
{
    BusinessDataService businessDataService;
    GivenLife(40);
    const auto kept = ArrangeBusiness("Bean There");
    const auto sold = ArrangeBusiness("Daily Grind");
    auto& menu = OpenCityMenu();
    ASSERT_EQ(menu.Cells().size(), 2u);

    // Sold while the menu was open: the tap finds nothing and opens nothing.
    CharacterService::GET_MainCharacterData()->MainCharacterBusinessData()->RemoveFromCurrentBusinesses(sold);
    // Set to the company that was kept, so that a tap wrongly reaching the sold one would change
    // it.
    businessDataService.SetCurrentAccessingBusinessData(kept);
    menu.CellClicked(1);
    test::StepFrames(20);
    EXPECT_FALSE(engine::World::Find<DynamicDetailsActionsView>());
    EXPECT_EQ(businessDataService.GetCurrentAccessingBusinessData(), kept);
    // The first menu has to be gone, with a frame for its removal, before the next opens;
    // otherwise the search in OpenCityMenu could return the old one.
    menu.Owner().Destroy();
    test::StepFrames(1);

    // "Bean There" is still in the list of companies here; only the active flag is off. The menu
    // then shows no rows, yet not the grey line either, unlike for a life that has no company.
    CharacterService::GET_MainCharacterData()->CharacterOccupationData()->SetIsBusinessActive(false);
    auto& idle = OpenCityMenu();
    EXPECT_EQ(idle.Find("Businesses").RowCount(), 0);
    EXPECT_FALSE(idle.Find("NoBusinesses").IsVisible());
    // Index 0 lies past the end of an empty list and must be ignored.
    idle.CellClicked(0);
    test::StepFrames(20);
    EXPECT_FALSE(engine::World::Find<DynamicDetailsActionsView>());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
