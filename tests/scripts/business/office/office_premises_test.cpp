#include "engine/render/follow_camera.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_office_interaction_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "tests/scripts/business/office/office_fixture.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class OfficePremises : public OfficeScene_ {};

TEST_F(OfficePremises, VisitingOtherPremisesBuildsTheirInteriorWhereTheOldOneStood)
{
    BusinessOfficeInteractionService offices;
    const auto branch = ArrangeOffice(*business);
    Enter();
    ASSERT_TRUE(BusinessOfficeManager::Instance()->officeObjects);
    EXPECT_THAT(Interior().Name(), testing::HasSubstr("RetailShop_2"));

    offices.ExecuteInteraction_OfficeVisitLocation(branch);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to visit this location now?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1.5f);
    EXPECT_EQ(BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData(), branch);
    EXPECT_EQ(CityBuildingsManager::currentlyAccessedCityBuildingData(), branch);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::Business);
    ASSERT_TRUE(BusinessOfficeManager::Instance()->officeObjects);
    EXPECT_THAT(Interior().Name(), testing::HasSubstr("RetailShop_4"));
    EXPECT_EQ(engine::World::FindAll<BusinessOfficeManager>().size(), 1u);

    // The premises in play are not visited again.
    offices.ExecuteInteraction_OfficeVisitLocation(branch);
    EXPECT_TRUE(test::Shows("You are already at this office location."));
}

// A company sold from its own office leaves the office for the main screen; refusing every offer stays.
TEST_F(OfficePremises, SellingTheCompanyInItsOfficeGoesBackToTheMainScreen)
{
    Enter();
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    for (const bool sells : {false, true}) {
        InteractionBusinessService().ExecuteInteraction_SellCompany();
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::TapText("Yes"));
        test::StepSeconds(0.5f);
        std::string buyer;
        // The offers are listed as "Buyer:" and then the price.
        const auto texts = engine::Inspector::Texts();
        for (size_t i = 0; buyer.empty() && i + 1 < texts.size(); ++i)
            if (texts[i].text.size() > 1 && texts[i].text.back() == ':' && texts[i + 1].text.starts_with("$"))
                buyer = texts[i].text.substr(0, texts[i].text.size() - 1);
        ASSERT_FALSE(buyer.empty());
        ASSERT_TRUE(test::TapText(sells ? buyer : "Don't Sell"));
        test::StepSeconds(3);
        EXPECT_EQ(HUDScript::Instance() == nullptr, sells);
    }
    EXPECT_TRUE(MainScreenView::Instance());
}

// The cover on the way into a business gives a business tip; the one on the way into the town gives none.
// The player's own figure comes at the chosen piece's chair mark five seconds after the seating component starts and
// sits down on the piece's seat; a piece without the mark seats nobody.
TEST_F(OfficePremises, ThePlayersFigureSitsAtThePieceAfterFiveSeconds)
{
    Enter();
    engine::Object& room = engine::Object::Create("SeatingRoom");
    room.SetPosition({40, 0, 40});
    engine::Object& sofa = engine::Object::Create("Sofa", &room);
    engine::Object& seat = engine::Object::Create("Seat", &sofa);
    seat.SetLocalPosition({0, 0.45f, 0});
    seat.SetLocalRotation(engine::Euler(0, 90, 0));
    engine::Object& mark = engine::Object::Create("ChairPos_1", &sofa);
    mark.SetLocalPosition({0, 0, 0.6f});
    engine::Object& bare = engine::Object::Create("Bare", &room);
    auto& seating = room.Add<BusinessCustomerInteractionManager>();
    seating.businessObjectsHolder = room;
    seating.interactionObject = sofa;
    const auto me = CharacterService::GET_MainCharacterData();
    const auto seated = [&] {
        for (engine::Object* child : room.Children())
            if (auto* person = child->Get<GetTovrennaCharacterScript>(); person && person->CharacterData == me)
                return child;
        return static_cast<engine::Object*>(nullptr);
    };
    test::StepSeconds(4.5f);
    EXPECT_EQ(seated(), nullptr) << "not before five seconds";
    test::StepSeconds(1.5f);
    engine::Object* figure = seated();
    ASSERT_NE(figure, nullptr);
    EXPECT_LT(glm::distance(figure->Position() * engine::Vec3(1, 0, 1), seat.Position() * engine::Vec3(1, 0, 1)),
              0.05f);
    EXPECT_GT(glm::dot(figure->Forward(), seat.Forward()), 0.99f) << "seated as the seat faces";

    seating.SpawnCharacterAndSendToObjectForInteraction(me, bare);
    int figures = 0;
    for (engine::Object* child : room.Children())
        figures += child->Get<GetTovrennaCharacterScript>() != nullptr;
    EXPECT_EQ(figures, 1);
}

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

// Laying out the interior moves the player into it; the camera is brought over the player only by an entry that asks
// for it, and then at once.
TEST_F(OfficePremises, TheCameraJumpsToTheNewInteriorOnlyWhenTheEntryAsksForIt)
{
    Enter();
    BusinessOfficeManager& office = *BusinessOfficeManager::Instance();
    engine::FollowCamera* rig = engine::World::Find<engine::FollowCamera>();
    ASSERT_TRUE(rig);
    const int interior = static_cast<int>(
        BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData()->BusinessOfficeInteriorType());
    for (const bool asked : {false, true}) {
        office.DestroyObjects();
        test::StepFrames(1);
        const engine::Vec3 away = rig->Owner().Position() + engine::Vec3(0, 40, 0);
        rig->Owner().SetPosition(away);
        if (!asked) {
            office.SpawnOfficeAndSpawnPlayer(interior);
            EXPECT_NEAR(glm::distance(rig->Owner().Position(), away), 0, 1e-4f) << "laying out alone";
            continue;
        }
        office.StartRoutine(office.CoroutineSpawnBusiness(true));
        while (!office.officeObjects)
            test::StepFrames(1);
        // The player's snap holds the camera for its moment, then puts it over the player.
        test::StepSeconds(0.25f);
        ASSERT_TRUE(rig->SettledPlace());
        EXPECT_NEAR(glm::distance(rig->Owner().Position(), *rig->SettledPlace()), 0, 0.05f) << "an entry that asks";
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
