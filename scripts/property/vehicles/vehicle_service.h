#pragma once

namespace TOVRENNA_FILES::Scripts {

// Cars that come to the player by other ways than the shop.
class VehicleService {
public:
    // Gives the player a used sports car, parks it in the first free garage place, tells them so and saves.
    static void AssignNewVehicleAsGift();
};

} // namespace TOVRENNA_FILES::Scripts
