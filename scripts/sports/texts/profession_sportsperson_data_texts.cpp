/*
 * Builds the position names of six team sports from the names of their enumerations, so a position
 * added to an enumeration gets its text without a change here.
 */
#include "scripts/sports/texts/profession_sportsperson_data_texts.h"

#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Entry k is the position of value k, its name split into words: "RunningBack" reads "Running Back".
template <class Position>
engine::TextTable PositionsOf()
{
    engine::TextTable positions;
    // The index is the place in EnumValues, so entry k belongs to value k only while the values
    // start at 0, have no gaps and come in ascending order.
    for (const Position position : engine::EnumValues<Position>())
        positions.push_back(TovrennaUtilities::SplitCamelCase(engine::NameOf(position)));
    return positions;
}

} // namespace

using T = ProfessionSportspersonDataTexts;

const engine::TextTable T::SoccerPositions = PositionsOf<SportspersonSoccerPlayerType>();
const engine::TextTable T::FootballPositions = PositionsOf<SportspersonFootballPlayerType>();
const engine::TextTable T::BasketballPositions = PositionsOf<SportspersonBasketballPlayerType>();
const engine::TextTable T::BaseballPositions = PositionsOf<SportspersonBaseballPlayerType>();
const engine::TextTable T::HockeyPositions = PositionsOf<SportspersonHockeyPlayerType>();
const engine::TextTable T::VolleyballPositions = PositionsOf<SportspersonVolleyballPlayerType>();

} // namespace TOVRENNA_FILES::Scripts
