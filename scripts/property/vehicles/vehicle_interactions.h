#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

class Aircraft;
class Boat;
class VehicleCar;

// What the player can do with any vehicle: a VehicleCar, a Boat or an Aircraft. Each action asks first, under the
// screen it was chosen on when one is given; a gift asks at the top level, whatever screen it came from.
template <class Vehicle>
class VehicleActions {
public:
    static void Repair(const Ref<Vehicle>& vehicle, engine::Object* parentView = nullptr);
    static void Sell(const Ref<Vehicle>& vehicle, engine::Object* parentView = nullptr);
    static void Give(const Ref<Vehicle>& vehicle, const Ref<TovrennaCharacter>& newOwner);

    // All of the kind that the player owns age, wear and lose value.
    static void PassYear();
};

class InteractionCarService {
public:
    using Car = Ref<VehicleCar>;

    static void ExecuteInteraction_DriveCar(const Car& car, engine::Object* parentView = nullptr);
    static void ExecuteInteraction_RepairCar(const Car& car, engine::Object* parentView = nullptr)
    {
        VehicleActions<VehicleCar>::Repair(car, parentView);
    }
    static void ExecuteInteraction_SellCar(const Car& car, engine::Object* parentView = nullptr)
    {
        VehicleActions<VehicleCar>::Sell(car, parentView);
    }
    // Asked at the top level, not under the chooser of the new owner that hands its own screen over.
    static void ExecuteInteraction_CarAsset_ChangeOwnershipCar(const Car& car, const Ref<TovrennaCharacter>& newOwner,
                                                               engine::Object* /*transform*/ = nullptr)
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

// Pleasure trips, free but limited by the year: whether the craft may go out now, then the trip. A flight wears the
// aircraft.
bool MaySetSail(const Ref<Boat>& boat);
void SetSail(const Ref<Boat>& boat);
bool MayTakeOff(const Ref<Aircraft>& aircraft);
void TakeOff(const Ref<Aircraft>& aircraft);

// One action on one boat or aircraft, made with the craft and executed with a person and the screen it was chosen on.
// The person matters only as the new owner of a gift; the screen is where the question is asked. Executed without a
// screen, it asks at the top level.
class CraftInteraction : public BaseInteractionWithCharacter {
public:
    virtual void ExecuteInteractionWith(const Ref<TovrennaCharacter>& person, engine::Object* parentView) = 0;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& person) final { ExecuteInteractionWith(person, nullptr); }

    // Only sailing and flying have an outcome of their own; the other actions end in their dialogs.
    void CompleteAndResultInteraction() override {}

protected:
    // A stage that shows the action has the player meditate, as long as the scene lasts; a gift poses nobody.
    void PoseMeditating() { Pose({BodyGestureType::Meditate}); }
};

class InteractionBoatSail : public CraftInteraction {
public:
    explicit InteractionBoatSail(Ref<Boat> boat) : _boatInUse(std::move(boat)) { PoseMeditating(); }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&, engine::Object*) override
    {
        if (MaySetSail(_boatInUse))
            CompleteAndResultInteraction();
    }
    void CompleteAndResultInteraction() override { SetSail(_boatInUse); }

private:
    Ref<Boat> _boatInUse;
};

class InteractionBoatRepair : public CraftInteraction {
public:
    explicit InteractionBoatRepair(Ref<Boat> boat) : _boatInUse(std::move(boat)) { PoseMeditating(); }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&, engine::Object* parentView) override
    {
        VehicleActions<Boat>::Repair(_boatInUse, parentView);
    }

private:
    Ref<Boat> _boatInUse;
};

class InteractionBoatSell : public CraftInteraction {
public:
    explicit InteractionBoatSell(Ref<Boat> boat) : _boatInUse(std::move(boat)) { PoseMeditating(); }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&, engine::Object* parentView) override
    {
        VehicleActions<Boat>::Sell(_boatInUse, parentView);
    }

private:
    Ref<Boat> _boatInUse;
};

// The gift is asked at the top level, whatever screen it came from.
class InteractionBoatChangeOwnership : public CraftInteraction {
public:
    explicit InteractionBoatChangeOwnership(Ref<Boat> boat) : _boatInUse(std::move(boat)) {}
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& newOwner, engine::Object*) override
    {
        VehicleActions<Boat>::Give(_boatInUse, newOwner);
    }

private:
    Ref<Boat> _boatInUse;
};

class InteractionAircraftFly : public CraftInteraction {
public:
    explicit InteractionAircraftFly(Ref<Aircraft> aircraft) : _aircraftInUse(std::move(aircraft)) { PoseMeditating(); }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&, engine::Object*) override
    {
        if (MayTakeOff(_aircraftInUse))
            CompleteAndResultInteraction();
    }
    void CompleteAndResultInteraction() override { TakeOff(_aircraftInUse); }

private:
    Ref<Aircraft> _aircraftInUse;
};

class InteractionAircraftRepair : public CraftInteraction {
public:
    explicit InteractionAircraftRepair(Ref<Aircraft> aircraft) : _aircraftInUse(std::move(aircraft))
    {
        PoseMeditating();
    }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&, engine::Object* parentView) override
    {
        VehicleActions<Aircraft>::Repair(_aircraftInUse, parentView);
    }

private:
    Ref<Aircraft> _aircraftInUse;
};

class InteractionAircraftSell : public CraftInteraction {
public:
    explicit InteractionAircraftSell(Ref<Aircraft> aircraft) : _aircraftInUse(std::move(aircraft)) { PoseMeditating(); }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&, engine::Object* parentView) override
    {
        VehicleActions<Aircraft>::Sell(_aircraftInUse, parentView);
    }

private:
    Ref<Aircraft> _aircraftInUse;
};

class InteractionAircraftChangeOwnership : public CraftInteraction {
public:
    explicit InteractionAircraftChangeOwnership(Ref<Aircraft> aircraft) : _aircraftInUse(std::move(aircraft)) {}
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& newOwner, engine::Object*) override
    {
        VehicleActions<Aircraft>::Give(_aircraftInUse, newOwner);
    }

private:
    Ref<Aircraft> _aircraftInUse;
};

} // namespace TOVRENNA_FILES::Scripts
