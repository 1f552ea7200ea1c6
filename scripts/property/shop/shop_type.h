#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Shoes, hats and accessories are sold as Clothes. A kind without a catalogue is an empty shop.
// clang-format off
NAMED_ENUM(ShopType,
    Cars, Clothes, Cats, FarmAnimals, Dogs, Houses, Weapons, Boats, Aircrafts, Shoes, Accessories, Pets, Hats,
    Jewellery, Items, Salon, PlasticSurgery, HouseAssets);
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
