#pragma once

#include "scripts/character/records/percent.h"
#include "scripts/property/records/property_types.h"
#include "scripts/property/records/vehicles.h"

namespace TOVRENNA_FILES::Scripts {

// The family to whom a house is let.
class PropertyTenant : public engine::Record {
    RECORD(PropertyTenant, engine::Record);
    GUARDED_PROPERTY(std::string, LastName);
    GUARDED_PROPERTY(std::string, UID);
    GUARDED_PROPERTY(int, RentPerMonth);
    GUARDED_PROPERTY(int, AdultsNum);
    GUARDED_PROPERTY(int, KidsNum);

public:
    PropertyTenant() = default;
    PropertyTenant(std::string lastName, std::string uid, int rentPerMonth, int adultsNum, int kidsNum);
};

// A house or a flat that a person owns, rents or pays off. A new one is where the player lives. Its UID and its garage
// are absent, and saved as null, until the house is acquired; read, an absent one is empty. What the catalogue gave it
// is set by the constructor alone; its value and its years grow only through their own operations.
class HouseData : public engine::Record {
    RECORD(HouseData, engine::Record);
    TEXT_OR_ABSENT_PROPERTY(UID);
    PROPERTY(std::string, Title);
    GUARDED_PROPERTY(std::string, Description);
    PROPERTY(int, HouseNumber);
    PROPERTY(std::string, SceneName); // the name of a HouseType
    GUARDED_PROPERTY(std::string, ImageName);
    GUARDED_PROPERTY(int, ValuePrice);
    PROPERTY(int, OriginalPurchasePrice);
    PROPERTY(int64_t, RentalPaymentPerMonth);
    PROPERTY(int64_t, MortgagePaymentPerMonth);
    PROPERTY(int64_t, MortgageValueRemaining);
    GUARDED_PROPERTY(int, Age);
    GUARDED_PROPERTY(int, YearsAtProperty);
    PROPERTY(int, Condition);
    GUARDED_PROPERTY(int, MaintenanceCost); // a month
    PROPERTY(bool, DoesCharacterLiveInThisProperty);
    PROPERTY(bool, IsPropertyBeingRentedOut);
    PROPERTY(Ref<class PropertyTenant>, PropertyTenant);
    PROPERTY(PropertyOwnerType, PropertyOwner);
    PROPERTY(bool, IsTimeToKickOutForNotPaidDues);
    PROPERTY(bool, HasPaidAllMortgageValue);
    LIST_OR_ABSENT_PROPERTY(std::string, GarageCarsUIDs); // one per place, empty while it is free
    PROPERTY(std::string, Location);

public:
    HouseData();
    HouseData(std::string title, int houseNumber, std::string description, std::string sceneName, std::string imageName,
              int valuePrice, int age, int condition, int maintenanceCost, PropertyOwnerType propertyOwnerType);

    void IncrementAge() { ++Age_; }
    void IncrementYearsAtProperty() { ++YearsAtProperty_; }
    void IncreaseValuePrice(int amount);
    void DecreaseMortgageValueRemaining(int64_t amount) { MortgageValueRemaining_ -= amount; }

    // A repair stops at 100 and wear at 0.
    RAISE_AND_DROP(int, Condition);
};

// Everything that a person holds, in the order acquired.
class PropertyData : public engine::Record {
    RECORD(PropertyData, engine::Record);
    // Set by a house bought or mortgaged in the shop; were nothing to set it, as nothing did, every owner would be sent
    // back to the parents after a break-up, an obvious fault mended there.
    PROPERTY(bool, HasPurchasedAnyHouse);
    PROPERTY(int, TotalCarsCapacity);
    GUARDED_PROPERTY(std::vector<Ref<HouseData>>, HousesDataList);
    GUARDED_PROPERTY(std::vector<Ref<VehicleCar>>, CarsDataList);
    GUARDED_PROPERTY(std::vector<Ref<Boat>>, BoatsDataList);
    GUARDED_PROPERTY(std::vector<Ref<Aircraft>>, AircraftsDataList);

public:
    void IncreaseTotalCarsCapacity(int places) { TotalCarsCapacity_ += places; }
    void DecreaseTotalCarsCapacity(int places) { TotalCarsCapacity_ -= places; }

    // Removal takes out that very record, not one that looks the same.
    void AddToHousesDataList(const Ref<HouseData>& house) { HousesDataList_.push_back(house); }
    void RemoveFromHousesDataList(const Ref<HouseData>& house);
    void AddToCarsDataList(const Ref<VehicleCar>& car) { CarsDataList_.push_back(car); }
    void RemoveFromCarsDataList(const Ref<VehicleCar>& car);
    void AddToBoatsDataList(const Ref<Boat>& boat) { BoatsDataList_.push_back(boat); }
    void RemoveFromBoatsDataList(const Ref<Boat>& boat);
    void AddToAircraftsDataList(const Ref<Aircraft>& aircraft) { AircraftsDataList_.push_back(aircraft); }
    void RemoveFromAircraftsDataList(const Ref<Aircraft>& aircraft);
};

// What acquiring a house gives it, decided by its layout: its UID and its garage, every place empty. A layout outside
// the table gets neither. The shop's purchase and the house gift call it; the record only has the values set.
void AssignIdentityAndGarage(HouseData& house);

} // namespace TOVRENNA_FILES::Scripts
