/*
 * Builds cars, boats, aircraft and houses with fixed figures and puts them straight into the main
 * character's property, with no purchase and no money taken. Vehicles go through one helper that
 * gives them an identity and lists them; houses are set up separately, because their tenure brings
 * payments. The main character has to exist before any of these calls.
 */
#pragma once

#include "engine/core/random.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"

// Things that the player owns without having shopped for them, for pilot scripts and tests alike.
namespace TOVRENNA_FILES::Scripts {

// Dereferences the main character and the property without a check, and returns a reference, so
// changes reach the player's own lists.
inline PropertyData& PlayerProperty()
{
    return *CharacterService::GET_MainCharacterData()->CharacterPropertyData();
}

template <class Asset>
Ref<Asset> Acquire(Ref<Asset> asset, std::vector<Ref<Asset>>& owned)
{
    // The new identity keeps two assets arranged with the same title apart.
    asset->SetUID(engine::NewGuid());
    owned.push_back(asset);
    return asset;
}

// Each is three years old and in a condition of 80.
inline Ref<VehicleCar> ArrangeCar(std::string title, std::string prefabName = "Car1_tovrenna")
{
    return Acquire(New<VehicleCar>(std::move(title), "Compact", "Petrol", 110, 120, 12'000, 3, 80,
                                   "car_pemberly_pip_front", "car_pemberly_pip_rear", std::move(prefabName)),
                   PlayerProperty().CarsDataList());
}

inline Ref<Boat> ArrangeBoat(std::string model)
{
    return Acquire(New<Boat>("Speedboat", "", "Marlin", std::move(model), "Motor", "Petrol", 4, 40, 22, 300, 45'000, 3,
                             80, "boat_speedboat", ""),
                   PlayerProperty().BoatsDataList());
}

inline Ref<Aircraft> ArrangeAircraft(std::string model)
{
    return Acquire(New<Aircraft>("Biplane", "", "Kestrel", std::move(model), "Propeller", "Piston", 2, 130, 12'000, 300,
                                 900, 90'000, 3, 80, "aircraft_biplane", ""),
                   PlayerProperty().AircraftsDataList());
}

// Bought for 200,000 and now worth 250,000. The player does not move in.
inline Ref<HouseData> ArrangeHouse(std::string title, PropertyOwnerType tenure = PropertyOwnerType::Own,
                                   std::string layout = "House_1")
{
    // Numbers follow the houses already owned: with two in the list, the next is number 3.
    const int number = 1 + engine::Count(PlayerProperty().HousesDataList());
    const auto house = New<HouseData>(std::move(title), number, "Two bedrooms and a balcony", std::move(layout),
                                      "House_flats1_5", 250'000, 3, 80, 200, tenure);
    house->SetOriginalPurchasePrice(200'000);
    AssignIdentityAndGarage(*house);
    // Only the payments that belong to the tenure are set. An owned house skips both branches, and
    // a mortgaged one still owes 150,000.
    if (tenure == PropertyOwnerType::Rent)
        house->SetRentalPaymentPerMonth(900);
    if (tenure == PropertyOwnerType::Mortgage) {
        house->SetMortgagePaymentPerMonth(1'100);
        house->SetMortgageValueRemaining(150'000);
    }
    PlayerProperty().AddToHousesDataList(house);
    return house;
}

} // namespace TOVRENNA_FILES::Scripts
