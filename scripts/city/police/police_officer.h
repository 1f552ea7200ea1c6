#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// An officer called out of a chasing car. The officer makes for the player's car on foot, and once beside it opens
// its door, pulls the player out and offers surrender or flight: surrendering is an arrest for the theft or for
// dangerous driving. A driver who gets away before then leaves the officer behind.
class PoliceOfficer : public engine::Component {
public:
    // Sends the officer to the player's car and starts the arrest; nothing while one is under way.
    void RandomlyArrestPlayer(bool openCarDoor);

    // How near the player's car an officer must come to begin an arrest.
    static constexpr float ArrestReach = 4;
    // What the officer's figure plays on opening the car's door, and on taking aim with a call for the hands.
    static constexpr const char* OpenCarDoorTrigger = "OpenCarDoor";
    static constexpr const char* HandsUpTrigger = "HandsUp";

    bool IsArresting() const { return _isCurrentlyOpeningPlayersCar; }
    // From the stop of the car to the player's answer to the warning, no officer of the town is set on anyone.
    static bool IsAnyArrestUnderWay();

    // The charge for the arrest, by whether the player has stolen a car in this scene.
    static std::string ArrestReason(bool didStealCar);
    static void SurrenderToPolice(const std::string& reason);

private:
    void Update() override;
    float Reach() const;
    void StandDown() const;
    void HoldFire() const;
    Routine Arrest(bool openCarDoor);
    Routine WalkThenAct(engine::Vec3 spot, float patience);
    void FacePlayer();
    void Signal(std::string_view trigger) const;
    void MakePoliceOpenPlayersCarDoor();
    Routine GetPlayerOutOfTheirCar();
    void ShowPoliceArrestPopup(std::string reason);
    void EnablePlayerMovementAgain();

    bool _isCurrentlyOpeningPlayersCar = false;
    bool _openPlayersCarDoor = false;
    bool _isArrestStarting = false;
    float _nextStepTowardCar = 0;
};

} // namespace TOVRENNA_FILES::Scripts
