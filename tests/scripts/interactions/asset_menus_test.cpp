// The action lists of one owned car, boat, aircraft, house or item: their titles, types, ages and icons in order.
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include <gtest/gtest.h>

#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Menus = InteractionsStructureDataService;
using enum InteractionType;

// One expected entry, filled by position in the tables below: title, type, age. It has no field
// for the subtitle, because the test expects an empty one of every entry.
struct Row {
    std::string title;
    InteractionType type;
    int age;
};

struct Case {
    const char* name;
    // Holds a pointer to a const member function, so the call takes the menu service as its
    // argument: `build(Menus())` runs the method on a temporary service.
    std::function<MenuEntries(const Menus&)> build;
    std::vector<Row> rows;
};

// Builds each menu and compares it with its table index by index, so an entry that is added,
// dropped or moved in a menu has to be changed at the same place here.
TEST(AssetMenus, HoldTheirEntriesInOrder)
{
    const Case cases[] = {
        {"car",
         &Menus::GetInteractions_VehicleCar,
         {{"Repair", VehicleAsset_RepairCar, 18},
          {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18},
          {"Sell", VehicleAsset_SellCar, 18}}},
        {"boat",
         &Menus::GetInteractions_Boat,
         {{"Set Sail", BoatAsset_Sail, 18},
          {"Repair", BoatAsset_Repair, 18},
          {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18},
          {"Sell", BoatAsset_Sell, 18}}},
        {"aircraft",
         &Menus::GetInteractions_Aircraft,
         {{"Airborne", AircraftAsset_Fly, 18},
          {"Repair", AircraftAsset_Repair, 18},
          {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18},
          {"Sell", AircraftAsset_Sell, 18}}},
        {"house",
         &Menus::GetInteractions_AssetHouse,
         {{"Visit Property", HouseAsset_VisitProperty, 4},
          {"Clean Property", HouseAsset_CleanProperty, 15},
          {"Repair Home", HouseAsset_RepairProperty, 18},
          {"View Garage", HouseAsset_ManageGarageCars, 18},
          {"Rent It Out", HouseAsset_RentOutProperty, 18},
          {"End Rent Contract", HouseAsset_EndRentContractProperty, 18},
          {"Pay Off Mortgage", HouseAsset_PayOffMortgageProperty, 18},
          {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18},
          {"Sell Property", HouseAsset_SellProperty, 18},
          {"Rename Property", HouseAsset_RenameProperty, 18},
          {"Choose This House To Live In", HouseAsset_SelectDefaultHome, 18}}},
        {"item",
         &Menus::GetInteractions_Item,
         {{"Sell", ItemAsset_Sell, 18}, {"Repair", ItemAsset_Repair, 18}, {"Throw Away", ItemAsset_ThrowAway, 18}}},
    };
    for (const Case& menu : cases) {
        // Adds the menu's name to each failure message, since the checks below are the same lines
        // for all five menus.
        SCOPED_TRACE(menu.name);
        const MenuEntries entries = menu.build(Menus());
        // This must be an ASSERT: the loop indexes both lists by the size of the first, so a menu
        // of four entries against a table of three would read past the table's end. A failure here
        // leaves the whole test, and the menus after it go unchecked.
        ASSERT_EQ(entries.size(), menu.rows.size());
        for (size_t index = 0; index < entries.size(); ++index) {
            EXPECT_EQ(entries[index].Title(), menu.rows[index].title);
            // The title is added to the message because a failed comparison shows neither the
            // entry nor its index.
            EXPECT_EQ(entries[index].InteractionType(), menu.rows[index].type) << entries[index].Title();
            EXPECT_EQ(entries[index].AgeRequired(), menu.rows[index].age) << entries[index].Title();
            EXPECT_EQ(entries[index].SubTitle(), "") << entries[index].Title();
        }
    }
}

// The vehicle menus borrow the house's "Change Ownership" with its icon; the item's repair and throw-away share the
// mechanic's icon with the car's repair.
TEST(AssetMenus, ShareTheirIcons)
{
    const Menus menus;
    const std::string ownership = "Icons/Houses/HouseAssetMenu/property_change_ownership";
    // The indexes follow the tables above: "Change Ownership" is entry 1 for the car, but entry 2
    // for the boat and the aircraft, whose lists open with "Set Sail" and "Airborne". Reordering a
    // menu breaks these lines as well; `at` throws if the list has become too short.
    EXPECT_EQ(menus.GetInteractions_VehicleCar().at(1).IconImg(), ownership);
    EXPECT_EQ(menus.GetInteractions_Boat().at(2).IconImg(), ownership);
    EXPECT_EQ(menus.GetInteractions_Aircraft().at(2).IconImg(), ownership);
    const std::string mechanic = "Icons/JobIcons/job_96_carmech";
    EXPECT_EQ(menus.GetInteractions_VehicleCar().at(0).IconImg(), mechanic);
    // Entry 1 of the item is "Repair" and entry 2 is "Throw Away"; entry 0, "Sell", has its icon
    // checked nowhere here.
    EXPECT_EQ(menus.GetInteractions_Item().at(1).IconImg(), mechanic);
    EXPECT_EQ(menus.GetInteractions_Item().at(2).IconImg(), mechanic);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
