#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"
#include "scripts/property/records/property_types.h"

namespace TOVRENNA_FILES::Scripts {

namespace HouseInteriors {

// The template of each type's inside, from a cottage of four small rooms to a wide villa with a piano.
std::string TemplatePath(HouseType type);

// Where the player stands on coming in: just inside the front door, in the house's own space.
engine::Vec3 EntranceOf(HouseType type);

} // namespace HouseInteriors
} // namespace TOVRENNA_FILES::Scripts
