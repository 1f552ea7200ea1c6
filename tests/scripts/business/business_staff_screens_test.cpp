#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/screens/business_employees_list.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The office can hold the game's time still, as it does while furniture is moved: a search for candidates still ends
// in its three and a half seconds and shows them.
TEST(BusinessStaffScreens, ASearchForCandidatesEndsWhileTheGamesTimeStandsStill)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    HireNewEmployeePopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    engine::Clock::SetTimeScale(0);
    ASSERT_TRUE(test::Tap("Barista"));
    ASSERT_TRUE(test::Tap("Search"));
    EXPECT_TRUE(test::Shows("Searching..."));
    test::StepSeconds(4);
    EXPECT_FALSE(engine::World::Find<HireNewEmployeePopupView>());
    EXPECT_TRUE(test::Shows("Candidates"));
    EXPECT_FALSE(business->CandidateEmployees().empty());
    engine::Clock::SetTimeScale(1);
}

// The hire popup works without the office scene; it only needs a company in play. When that is gone by the time
// Search is tapped, nothing starts and nothing changes.
TEST(BusinessStaffScreens, ASearchWithoutACompanyInPlayStartsNothing)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    HireNewEmployeePopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Barista"));
    BusinessDataService::SetCurrentAccessingBusinessData(nullptr);
    ASSERT_TRUE(test::Tap("Search"));
    EXPECT_FALSE(test::Shows("Searching..."));
    test::StepSeconds(4);
    auto* popup = engine::World::Find<HireNewEmployeePopupView>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Find("Search").IsVisible());
    EXPECT_TRUE(business->CandidateEmployees().empty());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
