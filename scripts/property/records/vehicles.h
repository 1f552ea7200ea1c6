#pragma once

#include "engine/storage/record.h"
#include "scripts/character/records/percent.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// What boats and aircraft have in common. A new one is where the player lives, and has no UID, saved as null, until
// it is acquired.
class TransportAsset : public engine::Record {
    RECORD(TransportAsset, engine::Record);
    TEXT_OR_ABSENT_PROPERTY(UID);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, Make);
    PROPERTY(std::string, Model);
    PROPERTY(std::string, CategoryItem);
    PROPERTY(std::string, Type);
    PROPERTY(int, PassengerCapacity);
    PROPERTY(int, MaintenanceCost); // a month
    PROPERTY(int64_t, Price);
    PROPERTY(int64_t, OriginalPurchasePrice);
    PROPERTY(int, Age);
    PROPERTY(int, Condition);
    PROPERTY(std::string, IconPath);
    PROPERTY(std::string, PrefabName);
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
    PROPERTY(int, MaxSpeedKnots);
    PROPERTY(int, LengthFeet);

public:
    Boat() = default;
    Boat(std::string title, std::string description, std::string make, std::string model, std::string categoryItem,
         std::string type, int passengerCapacity, int maxSpeedKnots, int lengthFeet, int maintenanceCost, int64_t price,
         int age, int condition, std::string iconPath, std::string prefabName);
};

class Aircraft : public TransportAsset {
    RECORD(Aircraft, TransportAsset);
    PROPERTY(int, MaxAltitude);
    PROPERTY(int, TopSpeed); // miles an hour
    PROPERTY(int, Range);

public:
    Aircraft() = default;
    Aircraft(std::string title, std::string description, std::string make, std::string model, std::string categoryItem,
             std::string type, int passengerCapacity, int topSpeed, int maxAltitude, int range, int maintenanceCost,
             int64_t price, int age, int condition, std::string iconPath, std::string prefabName);
};

// A car. A new one stands in the street where the player lives, and has no UID, saved as null, until it is acquired.
class VehicleCar : public engine::Record {
    RECORD(VehicleCar, engine::Record);
    TEXT_OR_ABSENT_PROPERTY(UID);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, CategoryItem);
    PROPERTY(std::string, Type);
    PROPERTY(int, TopSpeed);        // miles an hour
    PROPERTY(int, MaintenanceCost); // a month
    PROPERTY(int, Price);
    PROPERTY(int, Age);
    PROPERTY(int, Condition);
    PROPERTY(std::string, ImageNameFront);
    PROPERTY(std::string, ImageNameRead); // the rear; saved lives spell it so
    PROPERTY(std::string, PrefabName);
    PROPERTY(int, ParkedAtHouseNumber); // 0 is the street
    PROPERTY(int, OriginalPurchasePrice);
    PROPERTY(std::string, Location);

public:
    VehicleCar() = default;
    VehicleCar(std::string title, std::string categoryItem, std::string type, int topSpeed, int maintenanceCost,
               int price, int age, int condition, std::string imageNameFront, std::string imageNameRear,
               std::string prefabName);

    void IncrementAge() { ++Age_; }
    void IncreasePrice(int amount);
    void DecreasePrice(int amount);

    // A repair stops at 100 and wear at 0.
    RAISE_AND_DROP(int, Condition);
};

// Where an asset acquired now would be: the player's city and country.
std::string PlayerLocation();

} // namespace TOVRENNA_FILES::Scripts
