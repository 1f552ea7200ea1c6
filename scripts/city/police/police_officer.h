#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// An officer called out of a chasing car. The officer makes for the player's car on foot, and once beside it starts the
// arrest that the officer's shooting script makes: the door opened, the player pulled out and offered surrender or
// flight; surrendering is an arrest for the theft or for dangerous driving. A driver who gets away before then leaves
// the officer behind.
class PoliceOfficer : public engine::Component {
public:
    // How near the player's car an officer must come to begin an arrest.
    static constexpr float ArrestReach = 4;
    // What the officer's figure plays on opening the car's door, and on taking aim with a call for the hands.
    static constexpr const char* OpenCarDoorTrigger = "OpenCarDoor";
    static constexpr const char* HandsUpTrigger = "HandsUp";

    bool IsArresting() const;
    // From the stop of the car to the player's answer to the warning, no officer of the town is set on anyone.
    static bool IsAnyArrestUnderWay();

    // The charge for the arrest, by whether the player has stolen a car in this scene.
    static std::string ArrestReason(bool didStealCar);
    // The arrest queued and the line written; the return to the main screen is the dialog's.
    static void SurrenderToPolice(const std::string& reason);

    // An officer set on the player's car holds it at the distance from which it attacks: a gun's range, or arm's
    // length; never nearer than ArrestReach.
    float Reach() const;

private:
    void Update() override;
    // Whether this officer, or another, is making an arrest or about to.
    bool IsBusy() const;

    float _nextStepTowardCar = 0;
};

} // namespace TOVRENNA_FILES::Scripts
