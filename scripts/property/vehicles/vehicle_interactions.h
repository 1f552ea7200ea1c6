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

    void ExecuteInteraction_DriveCar(const Car& car, engine::Object* parentView = nullptr);
    void ExecuteInteraction_RepairCar(const Car& car, engine::Object* parentView = nullptr)
    {
        VehicleActions<VehicleCar>::Repair(car, parentView);
    }
    void ExecuteInteraction_SellCar(const Car& car, engine::Object* parentView = nullptr)
    {
        VehicleActions<VehicleCar>::Sell(car, parentView);
    }
    // Asked at the top level, not under the chooser of the new owner that hands its own screen over.
    void ExecuteInteraction_CarAsset_ChangeOwnershipCar(const Car& car, const Ref<TovrennaCharacter>& newOwner,
                                                        engine::Object* /*transform*/ = nullptr)
    {
        VehicleActions<VehicleCar>::Give(car, newOwner);
    }
    void ProcessYearlyAlgorithms_Cars() { VehicleActions<VehicleCar>::PassYear(); }
};

class InteractionBoatService {
public:
    void ProcessYearlyAlgorithms_Boats() { VehicleActions<Boat>::PassYear(); }
};

class InteractionAircraftService {
public:
    void ProcessYearlyAlgorithms_Aircrafts() { VehicleActions<Aircraft>::PassYear(); }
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
    // A stage that shows the action has the player meditate, as long as the scene lasts. The gifts pose nobody: only
    // the other actions take the player's figure's interface.
    void PoseMeditating() { Pose({BodyGestureType::Meditate}); }
};

// The craft an action is made with: a boat's actions keep it as _boatInUse, an aircraft's as _aircraftInUse.
class BoatInUse {
public:
    using Craft = Boat;
    explicit BoatInUse(Ref<Boat> boat) : _boatInUse(std::move(boat)) {}
    const Ref<Boat>& InUse() const { return _boatInUse; }

private:
    Ref<Boat> _boatInUse;
};

class AircraftInUse {
public:
    using Craft = Aircraft;
    explicit AircraftInUse(Ref<Aircraft> aircraft) : _aircraftInUse(std::move(aircraft)) {}
    const Ref<Aircraft>& InUse() const { return _aircraftInUse; }

private:
    Ref<Aircraft> _aircraftInUse;
};

// Repairing, selling and giving away go the same way for a boat and an aircraft; only the craft they hold differs.
enum class CraftDeal { Repair, Sell, Give };

template <class InUse, CraftDeal Deal>
class CraftDealInteraction : public CraftInteraction, protected InUse {
public:
    using Craft = typename InUse::Craft;
    explicit CraftDealInteraction(Ref<Craft> craft) : InUse(std::move(craft))
    {
        if constexpr (Deal != CraftDeal::Give)
            PoseMeditating();
    }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& newOwner, engine::Object* parentView) override
    {
        if constexpr (Deal == CraftDeal::Repair)
            VehicleActions<Craft>::Repair(this->InUse(), parentView);
        else if constexpr (Deal == CraftDeal::Sell)
            VehicleActions<Craft>::Sell(this->InUse(), parentView);
        else // The gift is asked at the top level, whatever screen it came from.
            VehicleActions<Craft>::Give(this->InUse(), newOwner);
    }
};

// A pleasure trip goes the same way for a boat and an aircraft: whether the craft may go out now, then the trip.
template <class InUse, bool (*MayGo)(const Ref<typename InUse::Craft>&), void (*Go)(const Ref<typename InUse::Craft>&)>
class CraftTripInteraction : public CraftInteraction, protected InUse {
public:
    using Craft = typename InUse::Craft;
    explicit CraftTripInteraction(Ref<Craft> craft) : InUse(std::move(craft)) { PoseMeditating(); }
    using CraftInteraction::ExecuteInteractionWith;
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&, engine::Object*) override
    {
        if (MayGo(this->InUse()))
            CompleteAndResultInteraction();
    }
    void CompleteAndResultInteraction() override { Go(this->InUse()); }
};

class InteractionBoatSail final : public CraftTripInteraction<BoatInUse, MaySetSail, SetSail>,
                                  public PlayerFigureGestures {
public:
    using CraftTripInteraction::CraftTripInteraction;
};
class InteractionBoatRepair final : public CraftDealInteraction<BoatInUse, CraftDeal::Repair>,
                                    public PlayerFigureGestures {
public:
    using CraftDealInteraction::CraftDealInteraction;
};
class InteractionBoatSell final : public CraftDealInteraction<BoatInUse, CraftDeal::Sell>, public PlayerFigureGestures {
public:
    using CraftDealInteraction::CraftDealInteraction;
};
class InteractionBoatChangeOwnership final : public CraftDealInteraction<BoatInUse, CraftDeal::Give> {
public:
    using CraftDealInteraction::CraftDealInteraction;
};

class InteractionAircraftFly final : public CraftTripInteraction<AircraftInUse, MayTakeOff, TakeOff>,
                                     public PlayerFigureGestures {
public:
    using CraftTripInteraction::CraftTripInteraction;
};
class InteractionAircraftRepair final : public CraftDealInteraction<AircraftInUse, CraftDeal::Repair>,
                                        public PlayerFigureGestures {
public:
    using CraftDealInteraction::CraftDealInteraction;
};
class InteractionAircraftSell final : public CraftDealInteraction<AircraftInUse, CraftDeal::Sell>,
                                      public PlayerFigureGestures {
public:
    using CraftDealInteraction::CraftDealInteraction;
};
class InteractionAircraftChangeOwnership final : public CraftDealInteraction<AircraftInUse, CraftDeal::Give> {
public:
    using CraftDealInteraction::CraftDealInteraction;
};

} // namespace TOVRENNA_FILES::Scripts
