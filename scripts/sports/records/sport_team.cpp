#include "scripts/sports/records/sport_team.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(SportSeasonRow, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.SportSeasonRow");
DEFINE_RECORD(SportTeam, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.SportTeam");

SportSeasonRow::SportSeasonRow(std::string teamName, int power, float volatility, std::string city, std::string country,
                               std::string iconPath, std::string teamPrimaryColor, std::string teamSecondaryColor)
    : TeamName_(std::move(teamName)), City_(std::move(city)), Country_(std::move(country)),
      IconPath_(std::move(iconPath)), TeamPrimaryColor_(std::move(teamPrimaryColor)),
      TeamSecondaryColor_(std::move(teamSecondaryColor)), Power_(power), Volatility_(volatility)
{}

SportTeam::SportTeam(std::string teamName, SportspersonSportType sportType, SportspersonSportLeagueType leagueType,
                     std::string city, std::string country, std::string iconPath, int rank,
                     Ref<SportSeasonRow> currentSeason)
    : TeamName_(std::move(teamName)), SportType_(sportType), LeagueType_(leagueType), City_(std::move(city)),
      Country_(std::move(country)), IconPath_(std::move(iconPath)), Rank_(rank),
      CurrentSeason_(std::move(currentSeason))
{}

} // namespace TOVRENNA_FILES::Scripts
