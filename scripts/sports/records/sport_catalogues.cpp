// The teams of one league.
#include "engine/core/ordered_map.h"
#include "scripts/foundation/content/content_file.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/sports/records/sport_types.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using SportspersonTeam = JsonModel::SportspersonTeam;

// The league picks both the sport's folder and the file name, so two leagues of one sport keep
// separate team lists.
std::vector<SportspersonTeam> LoadJsonService::LoadJSON_SportspersonTeam(SportspersonSportLeagueType league)
{
    using enum SportspersonSportLeagueType;
    // Built once, on the first call, and shared by later ones.
    static const engine::OrderedMap<SportspersonSportLeagueType, const char*> Sports{
        {ProEnglishSoccerLeague, "Soccer"},      {ProSpanishSoccerLeague, "Soccer"},
        {ProAmericanFootballLeague, "Football"}, {ProAmericanBasketballAssociation, "Basketball"},
        {ProAmericanBaseballLeague, "Baseball"}, {ProAmericanHockeyLeague, "Hockey"}};
    // This test must come before the lookup below; a league without a sport here gives an empty
    // list.
    if (!Sports.contains(league))
        return {};
    return ContentList<SportspersonTeam>(
        fmt::format("UniqueProfessionSportsperson/{}/{}Teams", Sports.at(league), engine::NameOf(league)));
}

} // namespace TOVRENNA_FILES::Scripts
