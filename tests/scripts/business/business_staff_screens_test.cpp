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

} // namespace
} // namespace TOVRENNA_FILES::Scripts
