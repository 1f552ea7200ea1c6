#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

// A team's line in a league table. GF, GA and GD are what it scored, what it conceded, and the difference.
class SportSeasonRow : public engine::Record {
    RECORD(SportSeasonRow, engine::Record);
    GUARDED_PROPERTY(std::string, TeamName);
    GUARDED_PROPERTY(std::string, City);
    GUARDED_PROPERTY(std::string, Country);
    GUARDED_PROPERTY(std::string, IconPath);
    GUARDED_PROPERTY(std::string, TeamPrimaryColor);
    GUARDED_PROPERTY(std::string, TeamSecondaryColor);
    PROPERTY(int, Played);
    PROPERTY(int, Wins);
    PROPERTY(int, Draws);
    PROPERTY(int, Losses);
    PROPERTY(int, GF);
    PROPERTY(int, GA);
    PROPERTY(int, GD);
    PROPERTY(int, Points);
    PROPERTY(int, Rank);
    PROPERTY(int, OvertimeLosses);
    PROPERTY(int, Power);
    PROPERTY(float, Volatility);

public:
    SportSeasonRow() = default;
    SportSeasonRow(std::string teamName, int power, float volatility, std::string city, std::string country,
                   std::string iconPath, std::string teamPrimaryColor, std::string teamSecondaryColor);
};

// A team as of its league's last table. The player's own is the very object that stands in the league's list.
class SportTeam : public engine::Record {
    RECORD(SportTeam, engine::Record);
    PROPERTY(std::string, TeamName);
    PROPERTY(SportspersonSportType, SportType);
    PROPERTY(SportspersonSportLeagueType, LeagueType);
    PROPERTY(std::string, City);
    PROPERTY(std::string, Country);
    PROPERTY(std::string, IconPath);
    PROPERTY(int, Rank);
    PROPERTY(Ref<SportSeasonRow>, CurrentSeason);

public:
    SportTeam() = default;
    SportTeam(std::string teamName, SportspersonSportType sportType, SportspersonSportLeagueType leagueType,
              std::string city, std::string country, std::string iconPath, int rank, Ref<SportSeasonRow> currentSeason);
};

} // namespace TOVRENNA_FILES::Scripts
