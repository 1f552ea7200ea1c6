#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(PropertyOwnerType, Own, Rent, Mortgage);

// The interior layouts. A house's SceneName holds one of these names.
NAMED_ENUM(HouseType, House_1, House_2, House_3, House_4, House_5, House_7, House_8, House_9);

} // namespace TOVRENNA_FILES::Scripts
