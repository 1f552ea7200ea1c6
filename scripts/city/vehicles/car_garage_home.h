#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class VehicleCar;

// The drive from home: when the player has chosen one of their cars to drive into town, the town sets it down by
// the house whose garage holds it and puts the player at the wheel. It acts once, when the town starts.
class CarGarageHome : public engine::Component {
public:
    // Where a car of that house is set down, and which way it faces; beside the player when no house has the number.
    static std::pair<engine::Vec3, engine::Quat> SpawnCarNearHouse(int houseNumber);

    // The owned car of that model; none when no car of the life has it.
    static Ref<VehicleCar> OwnedCar(std::string_view prefabName);

    void TakeOutCarFromGarageForADrive();

    // A car bought while the town or the home is shown stands parked by the house whose garage it went to, or beside
    // the player; a car without a model is only named in the log.
    static void PlaceBoughtCar(const VehicleCar& car);

private:
    void Start() override;
};

} // namespace TOVRENNA_FILES::Scripts
