#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

class Aircraft;
class Boat;
class VehicleCar;

// What the player can do with any vehicle: a VehicleCar, a Boat or an Aircraft. Each action asks first.
template <class Vehicle>
class VehicleActions {
public:
    static void Repair(const Ref<Vehicle>& vehicle);
    static void Sell(const Ref<Vehicle>& vehicle);
    static void Give(const Ref<Vehicle>& vehicle, const Ref<TovrennaCharacter>& newOwner);

    // All of the kind that the player owns age, wear and lose value.
    static void PassYear();
};

class InteractionCarService {
public:
    using Car = Ref<VehicleCar>;

    static void ExecuteInteraction_DriveCar(const Car& car);
    static void ExecuteInteraction_RepairCar(const Car& car) { VehicleActions<VehicleCar>::Repair(car); }
    static void ExecuteInteraction_SellCar(const Car& car) { VehicleActions<VehicleCar>::Sell(car); }
    static void ExecuteInteraction_CarAsset_ChangeOwnershipCar(const Car& car, const Ref<TovrennaCharacter>& newOwner)
    {
        VehicleActions<VehicleCar>::Give(car, newOwner);
    }
    static void ProcessYearlyAlgorithms_Cars() { VehicleActions<VehicleCar>::PassYear(); }
};

struct InteractionBoatService {
    static void ProcessYearlyAlgorithms_Boats() { VehicleActions<Boat>::PassYear(); }
};

struct InteractionAircraftService {
    static void ProcessYearlyAlgorithms_Aircrafts() { VehicleActions<Aircraft>::PassYear(); }
};

// One action on one boat or aircraft. The person with whom it is executed matters only as the new owner.
template <class Craft, auto act>
class CraftInteraction : public BaseInteractionWithCharacter {
public:
    // A stage that shows the action has the player meditate, as long as the scene lasts; a gift poses nobody.
    explicit CraftInteraction(Ref<Craft> craft) : craft(std::move(craft))
    {
        if constexpr (!requires { act(this->craft, Ref<TovrennaCharacter>()); })
            Pose({BodyGestureType::Meditate});
    }

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& person) override
    {
        if constexpr (requires { act(craft, person); })
            act(craft, person);
        else
            act(craft);
    }

private:
    Ref<Craft> craft;

public:
    void CompleteAndResultInteraction() override {}
};

// Pleasure trips, free but limited by the year: whether the craft may go out now, then the trip. A flight wears the
// aircraft.
bool MaySetSail(const Ref<Boat>& boat);
void SetSail(const Ref<Boat>& boat);
bool MayTakeOff(const Ref<Aircraft>& aircraft);
void TakeOff(const Ref<Aircraft>& aircraft);

// A trip is asked for when the action is executed and taken when it completes.
template <class Craft, auto may, auto take>
class TripInteraction : public BaseInteractionWithCharacter {
public:
    explicit TripInteraction(Ref<Craft> craft) : craft(std::move(craft)) { Pose({BodyGestureType::Meditate}); }

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        if (may(craft))
            CompleteAndResultInteraction();
    }

    void CompleteAndResultInteraction() override { take(craft); }

private:
    Ref<Craft> craft;
};

using InteractionBoatSail = TripInteraction<Boat, MaySetSail, SetSail>;
using InteractionBoatRepair = CraftInteraction<Boat, VehicleActions<Boat>::Repair>;
using InteractionBoatSell = CraftInteraction<Boat, VehicleActions<Boat>::Sell>;
using InteractionBoatChangeOwnership = CraftInteraction<Boat, VehicleActions<Boat>::Give>;
using InteractionAircraftFly = TripInteraction<Aircraft, MayTakeOff, TakeOff>;
using InteractionAircraftRepair = CraftInteraction<Aircraft, VehicleActions<Aircraft>::Repair>;
using InteractionAircraftSell = CraftInteraction<Aircraft, VehicleActions<Aircraft>::Sell>;
using InteractionAircraftChangeOwnership = CraftInteraction<Aircraft, VehicleActions<Aircraft>::Give>;

} // namespace TOVRENNA_FILES::Scripts
