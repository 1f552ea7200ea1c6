/*
 * Looks up the weight set for one tile feature; a value outside the four enumerators falls past
 * the switch and weighs 0.
 */
#include "scripts/devtools/tile_map/weights.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

int Weights::GetWeight(Attribute a) const
{
    switch (a) {
    case Attribute::Intersection: return intersectionWeight;
    case Attribute::RoadStraight: return roadStraightWeight;
    case Attribute::Water: return waterWeight;
    case Attribute::WaterBend: return waterBendWeight;
    }
    return 0;
}

} // namespace TOVRENNA_FILES::Scripts::TileMap
