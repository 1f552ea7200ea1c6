/*
 * Turns the feature weights of a cell's candidate variants into one whole number each.
 */
#include "scripts/devtools/tile_map/cell.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

namespace {
constexpr int WeightWithoutFeatures = 5;
}

void Cell::GenerateWeight(Weights weights)
{
    // Starting from zeros keeps a repeated call from adding to old sums.
    prototypeWeights.assign(possiblePrototypes->size(), 0);
    for (size_t index = 0; index < possiblePrototypes->size(); ++index) {
        const auto& features = possiblePrototypes->at(index)->attributes()->Items();
        if (features.empty()) {
            prototypeWeights[index] = WeightWithoutFeatures;
            continue;
        }
        for (const Attribute feature : features)
            prototypeWeights[index] += weights.GetWeight(feature);
        const float mean = static_cast<float>(prototypeWeights[index]) / static_cast<float>(features.size());
        // The fraction is dropped: weights 3 and 4 have the mean 3.5 and give 3.
        prototypeWeights[index] = static_cast<int>(mean);
    }
}

} // namespace TOVRENNA_FILES::Scripts::TileMap
