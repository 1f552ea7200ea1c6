#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <string>
#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

class VehicleCar;

// The drive from home: when the player has chosen one of their cars to drive into town, the town sets it down by
// the house whose garage holds it and puts the player at the wheel. In a large house it shows instead the cars parked
// at that house on the garage's spots. It acts once, when the town or the house starts.
class CarGarageHome : public engine::Component {
public:
    // Only the large houses have a garage of their own to show.
    static constexpr std::string_view GarageHouses[] = {"House_7", "House_8", "House_9"};

    // Where a car that is parked at no house is set down for the drive, and which way it faces.
    Handle<engine::Object> car1;
    // In town (the drive) or in a house (the garage); the house's kind of building and its spots, in their order.
    bool isInCity = true;
    // The layout is given by the house that builds this garage, not read from the house handed over for a visit: the
    // garage of the home, which no visit hands over, is shown too (the mend at Start), and its layout is the one on
    // show.
    std::string houseSceneName;
    std::vector<Handle<engine::Object>> parkingSpots;
    // The town's camera, which follows the car taken out.
    Handle<engine::Object> virtualCam;

    // The owned car of that model; none when no car of the life has it.
    static Ref<VehicleCar> OwnedCar(std::string_view prefabName);

    void TakeOutCarFromGarageForADrive();
    // The car camera takes the picture a moment after the car is set down, the town's camera is cut behind the car
    // half a second later, and the stick is shown again once the drive is well under way.
    Routine SnapCamera();
    // After that many seconds of real time the way out of the car is hidden.
    static Routine HideExitCarButton(float secs);
    // Each car parked at the house takes the next spot, in the order the life owns them, while spots are left.
    void ParkCarsPerHouse(int houseNumber);

    // A car bought while the town or the home is shown stands parked by the house whose garage it went to, or in the
    // street nearest the player; a car without a model is only named in the log.
    static void PlaceBoughtCar(const VehicleCar& car);

private:
    void Start() override;
    // Where the car that is taken out for the drive is set down.
    std::pair<engine::Vec3, engine::Quat> SpawnPlace(const VehicleCar& car) const;
};

} // namespace TOVRENNA_FILES::Scripts
