#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// One-sentence news for the story log, ready to tell. Both lists are made once per run, at the first read of either:
// the countries and hobbies in a line are drawn then, and the city is that of the life current at that moment.
// The engine layer: the two lists are the run's own state, made at the first read and reset with the run, in the
// place of two static arrays filled by the class's static initializer, so that a test can start the game afresh
// within one process and have them built again; these two reads are those fields.
struct CountriesStorylineData {
    // What happened in the city. A move or a later life in the same run keeps the city the lists were made with.
    static const engine::TextTable& MainStoryEveryYearCountryAndCityHappenings();
    // What happened in the world.
    static const engine::TextTable& MainStoryEveryYearWorldHappenings();
};

} // namespace TOVRENNA_FILES::Scripts
