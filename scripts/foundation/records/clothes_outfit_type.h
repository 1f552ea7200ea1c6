#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// The slots of an outfit.
NAMED_ENUM(ClothesOutfitType, Accessory, Hat, Pants, Shirt, Shoes, HandHeld);

} // namespace TOVRENNA_FILES::Scripts
