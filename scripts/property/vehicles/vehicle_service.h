#pragma once

namespace TOVRENNA_FILES::Scripts {

class PropertyData;
class VehicleCar;

// How a car comes home.
class VehicleService {
public:
    // Takes the first free garage place. With every garage full, the car stays in the street.
    void Park(VehicleCar& car, const PropertyData& property);

    // The line of a new car's popup that says where it now stands, as its card says it: the home's garage, the
    // garage of another house that is held, or the street. A house too small to show its garage inside has the car
    // parked at it instead.
    std::string WhereItIsParked(const VehicleCar& car, const PropertyData& property);
    // The new car's popup title: "+1 Garage" for a car that has a garage place, "+1 Car" for one left in the street.
    std::string ArrivalTitle(const VehicleCar& car);

    // Gives the player a used sports car, parks it in the first free garage place, tells them so and saves.
    void AssignNewVehicleAsGift();
};

} // namespace TOVRENNA_FILES::Scripts
