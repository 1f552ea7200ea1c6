#pragma once

#include "engine/quest/message_bus.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

enum class TaxiMissionState { WaitingToStart, DropOff, PickUp };

// The taxi errand, on both ends: on the taxi it keeps where the ride stands, on each passenger it walks them to the
// taxi when it stops by them, lets them ride hidden inside, and walks them from the taxi to their stop. The two talk
// through the quest bus with the stops, the car logic and the spawners.
class TaxiMissionHelper : public engine::Component, public engine::MessageHandler {
public:
    static constexpr const char* PassengerTemplate = "Prefabs/Missions/TaxiPerson";
    static constexpr const char* StopTemplate = "Prefabs/Missions/TaxiStop";
    static constexpr const char* QuestId = "SimpleMission06";

    TaxiMissionState taxiMissionState = TaxiMissionState::WaitingToStart;
    Handle<engine::Object> _taxiDropOffPoint;
    std::string _taxiPickupMissionSpawnerName = "Taxi Pickup Spawner";
    std::string _taxiDropoffMissionSpawnerName = "Taxi Dropoff Spawner";

    // How close the taxi must stop for a passenger to walk to it.
    static constexpr float PickUpReach = 18;

    void UnregisterWithMessageSystem() override;
    void RegisterWithMessageSystem() override;
    void OnMessage(const std::string& message, const std::string& parameter) override;

    void StartTaxiMission();
    void PickupPerson();
    void DropOffPerson();
    void CancelTaxiMission();
    void PersonReachedDestination();
    void PassengerDroppedOff();
    void PassengerPickedUp();
    bool IsPassenger() const;
    bool IsRiding() const;

    // The taxi of a passenger: the car the player drives, when it carries the errand.
    static TaxiMissionHelper* Taxi();

    // A stop of the taxi reached by the car the player drives: a passenger gets in, or out once there. False when
    // the player is not driving the errand's taxi.
    static bool TaxiReachedStop(engine::Object& stop);

private:
    void Start() override;
    void OnDestroy() override;
    Routine GetTaxiDropOffPoint(int seconds);
    Routine WalkTo(Handle<engine::Object> target, engine::Vec3 fallback);

    bool hasRidden = false;
};

// Makes the town's taxi the giver of the taxi errand, waiting at the kerb, and lays out where passengers wait and
// where they are taken: the two spawners of the errand.
class TaxiMissions : public engine::Component {
private:
    void Start() override;
};

} // namespace TOVRENNA_FILES::Scripts
