#pragma once

#include "engine/core/decimal.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/tovrenna_utilities.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

// How figures and things are written on the details screens and the tabs.

class Aircraft;
class Boat;
class HouseData;
class InventoryItemData;
class TransportAsset;
class VehicleCar;

// "$1,250" and "$-40", in the player's currency, to the nearest whole unit, halves away from zero.
std::string MoneyText(engine::Decimal amount);

// The whole part only: "57%".
std::string PercentText(double value);
std::string YearsText(int years);

// "Heavy Gunner" for HeavyGunner.
template <engine::NamedEnum E>
std::string SpacedName(E value)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(value));
}

// "Marlin (X2)".
std::string MakeAndModel(const TransportAsset& craft);

// The picture's resource path. A widget shows a path by itself, so no sprite is loaded into an image here.
std::string IconOf(const VehicleCar& car);
std::string IconOf(const Boat& boat);
std::string IconOf(const Aircraft& aircraft);
std::string IconOf(const HouseData& house);
std::string IconOf(const InventoryItemData& item);

// Whether a tenant lives there.
bool IsLet(const HouseData& house);

} // namespace TOVRENNA_FILES::Scripts
