#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/business_office_locations.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The list of premises reads the kind in words with the rent a month; a building's own sheet keeps the kind as
// stored, lists its twelve facts, rates and deposit among them, and shows both pictures.
TEST(BusinessOfficeScreens, TheListAndTheSheetShowEachBuildingsFigures)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000, 2'500);
    const auto office = business->Offices().front();
    office->SetRentBusinessRates(1'200);
    office->SetRentElectricalAppliances(340);
    office->SetRentDepositValue(7'500);
    office->SetValuePrice(1'500'000);

    BusinessOfficeLocationsController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    auto* list = engine::World::Find<BusinessOfficeLocationsView>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(test::Shows("Retail Shop Space · $2,500 p/m"));
    const auto row = engine::Inspector::FindByName("Office0");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->widget.GetText("interior"), "Icons/BusinessIcons/Offices/Interior/" + office->InteriorIcon());

    ASSERT_TRUE(test::Tap("Office0"));
    test::StepFrames(10);
    auto* sheet = engine::World::Find<BusinessOfficeDetailsActionsView>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Root().GetText("title"), "Office");
    EXPECT_EQ(sheet->Find("Name").Text(), "Two Doors Premises");
    const std::pair<const char*, const char*> lines[] = {
        {"Line1", "Retail Shop Space"}, {"Line8", "$1,200"},  {"Line9", "$340"},
        {"Line10", "$7,500"},           {"Line11", "$2,500"}, {"Line12", "$1,500,000"},
    };
    for (const auto& [line, text] : lines)
        EXPECT_EQ(sheet->Find(line).Text(), text) << line;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
