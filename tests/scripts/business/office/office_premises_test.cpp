#include "scripts/business/business_office_interaction_service.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "tests/scripts/business/office/office_fixture.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class OfficePremises : public OfficeScene_ {};

TEST_F(OfficePremises, VisitingOtherPremisesBuildsTheirInteriorWhereTheOldOneStood)
{
    const auto branch = ArrangeOffice(*business);
    Enter();
    ASSERT_TRUE(BusinessOfficeManager::Instance()->officeObjects);
    EXPECT_THAT(Interior().Name(), testing::HasSubstr("RetailShop_2"));

    BusinessOfficeInteractionService::ExecuteInteraction_OfficeVisitLocation(branch);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to visit this location now?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1.5f);
    EXPECT_EQ(BusinessDataService::GetCurrentAccessingBusiness_BuildingOfficeData(), branch);
    EXPECT_EQ(CityBuildingsManager::currentlyAccessedCityBuildingData(), branch);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::Business);
    ASSERT_TRUE(BusinessOfficeManager::Instance()->officeObjects);
    EXPECT_THAT(Interior().Name(), testing::HasSubstr("RetailShop_4"));
    EXPECT_EQ(engine::World::FindAll<BusinessOfficeManager>().size(), 1u);

    // The premises in play are not visited again.
    BusinessOfficeInteractionService::ExecuteInteraction_OfficeVisitLocation(branch);
    EXPECT_TRUE(test::Shows("You are already at this office location."));
}

// The cover on the way into a business gives a business tip; the one on the way into the town gives none.
TEST_F(OfficePremises, TheWayIntoABusinessIsCoveredWithABusinessTip)
{
    MainSceneTransitionManager::LoadCity();
    test::StepSeconds(0.2f);
    EXPECT_FALSE(test::Shows("Business Tip:"));
    test::StepSeconds(2);

    OfficeVisits::Enter(business, business->Offices().front());
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Business Tip:"));
    test::Shot("business_tip");
    test::StepSeconds(1.5f);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::Business);
    EXPECT_FALSE(test::Shows("Business Tip:")) << "gone with the cover";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
