#pragma once

#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// One-sentence news for the story log, ready to tell. The countries and hobbies in a line are drawn once per run.
struct CountriesStorylineData {
    // What happened in the given city.
    static engine::TextTable MainStoryEveryYearCountryAndCityHappenings(std::string_view city);
    // What happened in the world.
    static const engine::TextTable& MainStoryEveryYearWorldHappenings();
};

} // namespace TOVRENNA_FILES::Scripts
