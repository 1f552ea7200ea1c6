// The weight of each feature of a tile, by which a cell weighs its candidates.
#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

// A feature of a tile that weights the random choice among the candidates of a cell.
NAMED_ENUM(Attribute, Intersection, RoadStraight, Water, WaterBend);

// Each weight lies from 0 to 10: authored weights are held to that where they are written (see tile_set.cpp).
struct Weights {
    static constexpr int Lowest = 0;
    static constexpr int Highest = 10;

    int intersectionWeight = 0;
    int roadStraightWeight = 0;
    int waterWeight = 0;
    int waterBendWeight = 0;

    // 0 for a value that is no feature.
    int GetWeight(Attribute a) const;

    constexpr bool IsWithinLimits() const
    {
        for (const int weight : {intersectionWeight, roadStraightWeight, waterWeight, waterBendWeight})
            if (weight < Lowest || weight > Highest)
                return false;
        return true;
    }
};

} // namespace TOVRENNA_FILES::Scripts::TileMap
