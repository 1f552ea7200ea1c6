/*
 * Constructs cars, boats and aircraft, and keeps a car's price within its 32-bit range. Boat and
 * Aircraft hand the shared values down to TransportAsset, which stamps the asset with the player's
 * location, and keep just their own figures; VehicleCar stands apart, with its own fields and a
 * narrower price. The full constructors depend on PlayerLocation, as houses do, so a main
 * character has to exist before an asset is made.
 */
#include "scripts/property/records/vehicles.h"

#include "engine/core/numbers.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(TransportAsset, "TOVRENNA_FILES.Scripts.Property.TransportAsset");
DEFINE_RECORD(Boat, "TOVRENNA_FILES.Scripts.Property.Boat.Boat");
DEFINE_RECORD(Aircraft, "TOVRENNA_FILES.Scripts.Property.Aircraft.Aircraft");
DEFINE_RECORD(VehicleCar, "TOVRENNA_FILES.Scripts.Property.Vehicles.VehicleCar");

std::string PlayerLocation()
{
    // The main character and its country data must both be there. The text is taken once, at
    // construction, so a later move of the player does not by itself change an asset's Location.
    return CharacterService::GET_MainCharacterData()->CharacterCountryData()->CityAndCountry();
}

TransportAsset::TransportAsset(std::string title, std::string description, std::string make, std::string model,
                               std::string categoryItem, std::string type, int passengerCapacity, int maintenanceCost,
                               int64_t price, int age, int condition, std::string iconPath, std::string prefabName)
    : Title_(std::move(title)), Description_(std::move(description)), Make_(std::move(make)), Model_(std::move(model)),
      CategoryItem_(std::move(categoryItem)), Type_(std::move(type)), PassengerCapacity_(passengerCapacity),
      MaintenanceCost_(maintenanceCost), Price_(price), Age_(age), Condition_(condition),
      IconPath_(std::move(iconPath)), PrefabName_(std::move(prefabName)), Location_(PlayerLocation())
{}

Boat::Boat(std::string title, std::string description, std::string make, std::string model, std::string categoryItem,
           std::string type, int passengerCapacity, int maxSpeedKnots, int lengthFeet, int maintenanceCost,
           int64_t price, int age, int condition, std::string iconPath, std::string prefabName)
    : TransportAsset(std::move(title), std::move(description), std::move(make), std::move(model),
                     std::move(categoryItem), std::move(type), passengerCapacity, maintenanceCost, price, age,
                     condition, std::move(iconPath), std::move(prefabName)),
      MaxSpeedKnots_(maxSpeedKnots), LengthFeet_(lengthFeet)
{}

// Speed, altitude and range are neighbouring ints, so a call that swaps two of them still
// compiles. The initialisers follow the order of the fields, altitude first, not that of the
// parameters.
Aircraft::Aircraft(std::string title, std::string description, std::string make, std::string model,
                   std::string categoryItem, std::string type, int passengerCapacity, int topSpeed, int maxAltitude,
                   int range, int maintenanceCost, int64_t price, int age, int condition, std::string iconPath,
                   std::string prefabName)
    : TransportAsset(std::move(title), std::move(description), std::move(make), std::move(model),
                     std::move(categoryItem), std::move(type), passengerCapacity, maintenanceCost, price, age,
                     condition, std::move(iconPath), std::move(prefabName)),
      MaxAltitude_(maxAltitude), TopSpeed_(topSpeed), Range_(range)
{}

VehicleCar::VehicleCar(std::string title, std::string categoryItem, std::string type, int topSpeed, int maintenanceCost,
                       int price, int age, int condition, std::string imageNameFront, std::string imageNameRear,
                       std::string prefabName)
    : Title_(std::move(title)), CategoryItem_(std::move(categoryItem)), Type_(std::move(type)), TopSpeed_(topSpeed),
      MaintenanceCost_(maintenanceCost), Price_(price), Age_(age), Condition_(condition),
      ImageNameFront_(std::move(imageNameFront)), ImageNameRead_(std::move(imageNameRear)),
      PrefabName_(std::move(prefabName)), Location_(PlayerLocation())
{}

void VehicleCar::IncreasePrice(int amount)
{
    // Added as ints, 2,147,483,000 + 1,000 would overflow, which is undefined behaviour; a double
    // holds any sum of two ints exactly, and ToInt then gives 2,147,483,647.
    Price_ = engine::ToInt(static_cast<double>(Price_) + amount);
}

void VehicleCar::DecreasePrice(int amount)
{
    // Zero is no floor: 500 less 800 leaves -300. Subtracting in double, rather than calling
    // IncreasePrice with -amount, also copes with the lowest int, whose negation does not fit.
    Price_ = engine::ToInt(static_cast<double>(Price_) - amount);
}

} // namespace TOVRENNA_FILES::Scripts
