#include "tests/scripts/business/office/office_fixture.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

class OfficeEditor : public OfficeScene_ {};

TEST_F(OfficeEditor, PiecesStandWhereTheyArePutAndComeBackOnTheNextVisit)
{
    Enter();
    ASSERT_NE(BusinessOfficeManager::Instance(), nullptr);
    const auto counter = Buy("Table_01");
    const auto till = Buy("CashRegister_01");
    const auto sign = Buy("SignOutdoor_01");
    Place(counter, {-1.9f, 0, 8.4f});
    Object* register_ = Place(till, {-1.9f, 1, 8.4f});
    Object* board = Place(sign, {1.7f, 0, 1.5f}, 200);
    CloseDialogs();
    test::StepFrames(2);
    EXPECT_TRUE(till->IsItemPlaced());
    EXPECT_TRUE(sign->IsItemPlaced());
    EXPECT_EQ(register_->FindDescendant("Cube"), nullptr) << "a piece put down keeps no plate";
    EXPECT_EQ(board->FindDescendant("Cube"), nullptr);
    EXPECT_NEAR(register_->Position().y, 0.95f, 1e-4f) << "a till stands on the counter's top";
    const auto office = BusinessDataService::GetCurrentAccessingBusiness_BuildingOfficeData();
    EXPECT_EQ(office->PlacedItemsInOffice().size(), 3u);
    const Vec3 where = register_->Position();

    engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
    test::StepSeconds(1);
    Enter();
    test::StepSeconds(1);
    CubePlacer& placer = *CubePlacer::Instance();
    Object* again = placer.FindItemFromSavedObjects(till);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(glm::distance(again->Position(), where), 0, 1e-3f);
    EXPECT_EQ(again->Tag(), "Item");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
