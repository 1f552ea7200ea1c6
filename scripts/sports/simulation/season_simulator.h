#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

class SportSeasonRow;
class SportTeam;

// A league season in one call: every team meets every other at home and away, each game's score drawn from two
// Poisson rates that the sides' ratings shift, and the table ordered by the sport's keys with Rank numbered from 1.
// A simulator holds nothing between runs; every run draws from the shared random source.
class BaseSeasonSimulator {
public:
    virtual ~BaseSeasonSimulator() = default;

    // From the content's team list. Fewer than two teams give an empty table.
    virtual std::vector<Ref<SportSeasonRow>> RunSeasonOnce(const std::vector<JsonModel::SportspersonTeam>& teams) = 0;

    // From the career's teams, whose strengths drift a little every year; the player's skill lifts the player's
    // team, an injury much less. No team of the player's, or fewer than two teams, give an empty table.
    virtual std::vector<Ref<SportSeasonRow>> RunSeasonWhileInProfession(const std::vector<Ref<SportTeam>>& allTeams,
                                                                        const Ref<SportTeam>& myTeam,
                                                                        int playerOverallSkill,
                                                                        bool isPlayerInjured) = 0;
};

// One simulator per sport, told apart by the constants of its model and the way it scores a tie.
class ModelSeasonSimulator : public BaseSeasonSimulator {
public:
    explicit ModelSeasonSimulator(SportspersonSportType sport) : sport(sport) {}

    std::vector<Ref<SportSeasonRow>> RunSeasonOnce(const std::vector<JsonModel::SportspersonTeam>& teams) override;
    std::vector<Ref<SportSeasonRow>> RunSeasonWhileInProfession(const std::vector<Ref<SportTeam>>& allTeams,
                                                                const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                                                bool isPlayerInjured) override;

private:
    void PlayGame(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore) const;
    std::vector<Ref<SportSeasonRow>> Ordered(std::vector<Ref<SportSeasonRow>> rows) const;

    SportspersonSportType sport;
};

class SoccerSeasonSimulator : public ModelSeasonSimulator {
public:
    SoccerSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Soccer) {}
};
class FootballSeasonSimulator : public ModelSeasonSimulator {
public:
    FootballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Football) {}
};
class BasketballSeasonSimulator : public ModelSeasonSimulator {
public:
    BasketballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Basketball) {}
};
class BaseballSeasonSimulator : public ModelSeasonSimulator {
public:
    BaseballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Baseball) {}
};
class HockeySeasonSimulator : public ModelSeasonSimulator {
public:
    HockeySeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Hockey) {}
};

// Volleyball plays a one-off season only; a season in a career has no model and throws.
class VolleyballSeasonSimulator : public ModelSeasonSimulator {
public:
    VolleyballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Volleyball) {}
    std::vector<Ref<SportSeasonRow>> RunSeasonWhileInProfession(const std::vector<Ref<SportTeam>>&,
                                                                const Ref<SportTeam>&, int, bool) override;
};

// Golf and tennis have no league seasons.
class GolfSeasonSimulator {};
class TennisSeasonSimulator {};

// The table of a season as lines of the log, by rank.
class SportDebugFormatter {
public:
    static void Log(SportspersonSportType sport, const std::vector<Ref<SportSeasonRow>>& rows);
    static std::string Line(SportspersonSportType sport, const SportSeasonRow& row);
};

} // namespace TOVRENNA_FILES::Scripts
