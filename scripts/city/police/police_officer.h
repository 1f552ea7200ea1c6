#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// An officer called out of a chasing car. Once at the player's stopped car, the officer opens its door, pulls the
// player out and offers surrender or flight: surrendering is an arrest for the theft or for dangerous driving.
class PoliceOfficer : public engine::Component {
public:
    // Sends the officer to the player's car and starts the arrest; nothing while one is under way.
    void RandomlyArrestPlayer(bool openCarDoor);

    bool IsArresting() const { return _isCurrentlyOpeningPlayersCar; }

    // The charge for the arrest, by whether the player has stolen a car in this scene.
    static std::string ArrestReason(bool didStealCar);
    static void SurrenderToPolice(const std::string& reason);

private:
    Routine Arrest(bool openCarDoor);
    void ShowPoliceArrestPopup(std::string reason);

    bool _isCurrentlyOpeningPlayersCar = false;
};

} // namespace TOVRENNA_FILES::Scripts
