#pragma once

#include "scripts/interactions/model/interaction_type.h"
#include "scripts/sports/records/sport_types.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// One way to do an activity. The price is in the player's currency, and 0 is free.
struct Option {
    std::string name;
    int price = 0;
    // Suggestive or adult options are neither offered to nor taken by anyone under 18.
    bool adultsOnly = false;
};

// Results are looked up by an option's position, so the order of a table never changes.
using OptionTable = std::vector<Option>;

// Empty for an interaction without options.
const OptionTable& OptionsOf(InteractionType type);

// What a musician without a contract pays for the same options. The prices are drawn once in a run.
const OptionTable& IndependentOptionsOf(InteractionType type);

// A sport's drill table, one of the drill entry's. A sport without skills of its own drills those of soccer.
const OptionTable& DrillOptionsOf(SportspersonSportType sport);

// The options that a list may show at that age. One that is left out does not move the others.
std::vector<int> PositionsOpenAt(int age, const OptionTable& options);

} // namespace TOVRENNA_FILES::Scripts
