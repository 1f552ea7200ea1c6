#pragma once

namespace TOVRENNA_FILES::Scripts {

// What training one member costs and gains, by the member's skill. Both ranges include their ends.
struct TrainingTier {
    int priceFrom, priceTo, gainFrom, gainTo;

    static TrainingTier Of(int skill);
};

} // namespace TOVRENNA_FILES::Scripts
