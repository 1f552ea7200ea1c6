#pragma once

#include "engine/storage/record.h"
#include "scripts/character/records/percent.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// What boats and aircraft have in common. A new one is where the player lives, and has no UID, saved as null, until
// it is acquired. What the catalogue gave it is set once, by the constructor; only the operations below change the
// rest.
class TransportAsset : public engine::Record {
    RECORD(TransportAsset, engine::Record);
    TEXT_OR_ABSENT_PROPERTY(UID);
    GUARDED_PROPERTY(std::string, Title);
    GUARDED_PROPERTY(std::string, Description);
    GUARDED_PROPERTY(std::string, Make);
    GUARDED_PROPERTY(std::string, Model);
    GUARDED_PROPERTY(std::string, CategoryItem);
    GUARDED_PROPERTY(std::string, Type);
    GUARDED_PROPERTY(int, PassengerCapacity);
    GUARDED_PROPERTY(int, MaintenanceCost); // a month
    PROPERTY(int64_t, Price);
    PROPERTY(int64_t, OriginalPurchasePrice);
    GUARDED_PROPERTY(int, Age);
    PROPERTY(int, Condition);
    GUARDED_PROPERTY(std::string, IconPath);
    GUARDED_PROPERTY(std::string, PrefabName);
    PROPERTY(std::string, Location);

public:
    TransportAsset() = default;
    TransportAsset(std::string title, std::string description, std::string make, std::string model,
                   std::string categoryItem, std::string type, int passengerCapacity, int maintenanceCost,
                   int64_t price, int age, int condition, std::string iconPath, std::string prefabName);

    void IncrementAge() { ++Age_; }
    void IncreasePrice(int64_t amount) { Price_ += amount; }
    void DecreasePrice(int64_t amount) { Price_ -= amount; }

    // A repair stops at 100 and wear at 0.
    RAISE_AND_DROP(int, Condition);
};

class Boat : public TransportAsset {
    RECORD(Boat, TransportAsset);
    GUARDED_PROPERTY(int, MaxSpeedKnots);
    GUARDED_PROPERTY(int, LengthFeet);

public:
    Boat() = default;
    Boat(std::string title, std::string description, std::string make, std::string model, std::string categoryItem,
         std::string type, int passengerCapacity, int maxSpeedKnots, int lengthFeet, int maintenanceCost, int64_t price,
         int age, int condition, std::string iconPath, std::string prefabName);
};

class Aircraft : public TransportAsset {
    RECORD(Aircraft, TransportAsset);
    GUARDED_PROPERTY(int, MaxAltitude);
    GUARDED_PROPERTY(int, TopSpeed); // miles an hour
    GUARDED_PROPERTY(int, Range);

public:
    Aircraft() = default;
    Aircraft(std::string title, std::string description, std::string make, std::string model, std::string categoryItem,
             std::string type, int passengerCapacity, int topSpeed, int maxAltitude, int range, int maintenanceCost,
             int64_t price, int age, int condition, std::string iconPath, std::string prefabName);
};

// A car. A new one stands in the street where the player lives, and has no UID, saved as null, until it is acquired.
// As with boats and aircraft, what the catalogue gave it is set by the constructor alone.
class VehicleCar : public engine::Record {
    RECORD(VehicleCar, engine::Record);
    TEXT_OR_ABSENT_PROPERTY(UID);
    GUARDED_PROPERTY(std::string, Title);
    GUARDED_PROPERTY(std::string, CategoryItem);
    GUARDED_PROPERTY(std::string, Type);
    GUARDED_PROPERTY(int, TopSpeed);        // miles an hour
    GUARDED_PROPERTY(int, MaintenanceCost); // a month
    PROPERTY(int, Price);
    GUARDED_PROPERTY(int, Age);
    PROPERTY(int, Condition);
    GUARDED_PROPERTY(std::string, ImageNameFront);
    GUARDED_PROPERTY(std::string, ImageNameRead); // the rear; saved lives spell it so
    GUARDED_PROPERTY(std::string, PrefabName);
    PROPERTY(int, ParkedAtHouseNumber); // 0 is the street
    PROPERTY(int, OriginalPurchasePrice);
    PROPERTY(std::string, Location);

public:
    VehicleCar() = default;
    VehicleCar(std::string title, std::string categoryItem, std::string type, int topSpeed, int maintenanceCost,
               int price, int age, int condition, std::string imageNameFront, std::string imageNameRear,
               std::string prefabName);

    void IncrementAge() { ++Age_; }
    // A car's price is 32-bit: a sum beyond its range stops at the bound instead of wrapping round to the other sign,
    // where a price pushed past the bottom would read as a fortune (an obvious fault mended).
    void IncreasePrice(int amount);
    void DecreasePrice(int amount);

    // A repair stops at 100 and wear at 0.
    RAISE_AND_DROP(int, Condition);
};

// Where an asset acquired now would be: the player's city and country.
std::string PlayerLocation();

} // namespace TOVRENNA_FILES::Scripts
