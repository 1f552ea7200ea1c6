/*
 * Builds the records of houses and tenants, takes assets out of a person's lists, and gives an
 * acquired house its identity and garage. A constructed house has its price, condition and
 * location but no UID or garage places; AssignIdentityAndGarage adds both later, by looking for
 * the house's SceneName in the Layouts table.
 */
#include "scripts/property/records/property_data.h"

#include "engine/core/lists.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(PropertyTenant, "TOVRENNA_FILES.Scripts.Property.House.PropertyTenant");
DEFINE_RECORD(HouseData, "TOVRENNA_FILES.Scripts.Property.House.HouseData");
DEFINE_RECORD(PropertyData, "TOVRENNA_FILES.Scripts.Property.House.PropertyData");

namespace {

// The three layouts that stand only once in the city have a fixed identity.
struct Layout {
    HouseType type;
    int garagePlaces;
    const char* fixedUID = nullptr;
};

// The first entry whose type name occurs in SceneName wins, so a longer name, as House_10 would be
// beside House_1, has to stand before the shorter one.
constexpr Layout Layouts[] = {
    {HouseType::House_1, 2},
    {HouseType::House_2, 2},
    {HouseType::House_3, 2},
    {HouseType::House_4, 3},
    {HouseType::House_5, 3},
    {HouseType::House_7, 8, "house102"},
    {HouseType::House_8, 16, "house103"},
    {HouseType::House_9, 2, "house101"},
};

} // namespace

PropertyTenant::PropertyTenant(std::string lastName, std::string uid, int rentPerMonth, int adultsNum, int kidsNum)
    : LastName_(std::move(lastName)), UID_(std::move(uid)), RentPerMonth_(rentPerMonth), AdultsNum_(adultsNum),
      KidsNum_(kidsNum)
{}

HouseData::HouseData() : Location_(PlayerLocation()) {}

HouseData::HouseData(std::string title, int houseNumber, std::string description, std::string sceneName,
                     std::string imageName, int valuePrice, int age, int condition, int maintenanceCost,
                     PropertyOwnerType propertyOwnerType)
    : Title_(std::move(title)), Description_(std::move(description)), HouseNumber_(houseNumber),
      SceneName_(std::move(sceneName)), ImageName_(std::move(imageName)), ValuePrice_(valuePrice), Age_(age),
      Condition_(condition), MaintenanceCost_(maintenanceCost), PropertyOwner_(propertyOwnerType),
      Location_(PlayerLocation())
{}

void AssignIdentityAndGarage(HouseData& house)
{
    for (const Layout& layout : Layouts) {
        if (!engine::Contains(house.SceneName(), engine::NameOf(layout.type)))
            continue;
        // A second call would empty an occupied garage, and change the UID unless the layout has a
        // fixed one.
        house.SetUID(layout.fixedUID ? layout.fixedUID : engine::NewGuid());
        house.SetGarageCarsUIDs(std::vector<std::string>(layout.garagePlaces, ""));
        return;
    }
}

void HouseData::IncreaseValuePrice(int amount)
{
    // The sum is made in double, which holds it exactly: 2,147,483,000 + 1,000 is too much for an
    // int, and ToInt stops it at 2,147,483,647.
    ValuePrice_ = engine::ToInt(static_cast<double>(ValuePrice_) + amount);
}

void PropertyData::RemoveFromHousesDataList(const Ref<HouseData>& house)
{
    // GiveUp comes here while its caller loops over houses; that loop walks the separate vector
    // returned by HeldHouses, so erasing does not disturb it.
    engine::RemoveFirst(HousesDataList_, house);
}

void PropertyData::RemoveFromCarsDataList(const Ref<VehicleCar>& car)
{
    engine::RemoveFirst(CarsDataList_, car);
}

void PropertyData::RemoveFromBoatsDataList(const Ref<Boat>& boat)
{
    engine::RemoveFirst(BoatsDataList_, boat);
}

void PropertyData::RemoveFromAircraftsDataList(const Ref<Aircraft>& aircraft)
{
    engine::RemoveFirst(AircraftsDataList_, aircraft);
}

} // namespace TOVRENNA_FILES::Scripts
