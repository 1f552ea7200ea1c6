#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

#include <string>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The bodies that the catalogue's car types are built on.
enum class CarBodyStyle { Hatchback, Sedan, Wagon, SUV, Pickup, Van, Convertible, Coupe, Supercar };

// What is painted on a car besides its colour.
enum class CarLivery { Plain, Taxi, Police };

// The measures of one body, in metres: the car stands on the origin and faces +z.
struct CarShape {
    float length, width;
    float bodyHeight, clearance;
    float cabinLength, cabinHeight, cabinShift;
    float bonnetSlope;
    float wheelRadius, wheelBase;
    bool openTop = false;
    bool bed = false;
};

const CarShape& ShapeOf(CarBodyStyle style);
CarBodyStyle StyleOfType(std::string_view catalogueType);

// The drivable cars of the catalogue live under this folder, by their PrefabName; the city's taxi and police car too.
// Each is built from its one description, the car in a garage included, so there is no separate garage model and no
// lighter "_notdetailed" template: the detail follows whether the car is driven.
namespace CarPrefabs {
inline constexpr std::string_view Folder = "Prefabs/Cars/";
inline constexpr std::string_view Taxi = "Taxi_tovrenna";
inline constexpr std::string_view Police = "PoliceCar_tovrenna";

std::string PathOf(std::string_view prefabName);

// False for a name that has no model, such as one from an old save; such a car is never taken out.
bool HasModel(std::string_view prefabName);

// Null, with a line in the log, when the name has no model.
engine::Object* Spawn(std::string_view prefabName, engine::Object* parent, engine::Vec3 position, float yaw);
} // namespace CarPrefabs

// Builds a whole drivable car under the root: body, glass, lamps, doors, seat, wheels and all the vehicle components,
// tuned for its body style. The car stays parked (kinematic, its controller off) until someone drives it.
void BuildCar(engine::Object& root, CarBodyStyle style, engine::Color paint, CarLivery livery = CarLivery::Plain);

// A driven car is a body on its wheels with its engine running; a parked one stands still, braked, and costs nothing.
void SetCarDriven(engine::Object& car, bool driven, bool hideWheels = true);

// A car is drawn in its parts while driven or flashing, and as one baked piece while it only stands or cruises.
void ShowCarInDetail(engine::Object& car, bool detailed);

} // namespace TOVRENNA_FILES::Scripts
