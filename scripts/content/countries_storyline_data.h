#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// One-sentence news for the story log, ready to tell. Both lists are made once per run, at the first read of either:
// the countries and hobbies in a line are drawn then, and the city is that of the life current at that moment.
struct CountriesStorylineData {
    // What happened in the city. A move or a later life in the same run keeps the city the lists were made with.
    static const engine::TextTable& MainStoryEveryYearCountryAndCityHappenings();
    // What happened in the world.
    static const engine::TextTable& MainStoryEveryYearWorldHappenings();
};

} // namespace TOVRENNA_FILES::Scripts
