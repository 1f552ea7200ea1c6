#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/sports/records/sport_types.h"

#include <unordered_map>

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

protected:
    // Every draw comes from the game's shared random source; a simulator has no seed of its own.
    static int NextInt(int minInclusive, int maxExclusive);
    // A draw in millionths, from 0 up to but not including 1.
    static float U01();
    // The sum of six uniform draws, centred: bounded near ±3.67, with a spread of about 0.87.
    static float StdNormal();
    static float Logistic(float x);
    static int SamplePoisson(float lambda);
};

// The six simulators are one model, told apart by their sport. Each sport's class carries the constants of its one-off
// season, and a season in a career takes each sport's own values, so that one sport differs from another in its
// numbers and in how it scores a tie, never in its steps. The steps are written once, under the names most sports give
// them: the one-off game SimGame (soccer's SimulateMatch, volleyball's SimMatch), the career's game SimGameWithPlayer
// (soccer's SimulateMatchWithPlayer), the table update over its common tally (hockey's four updates, a win at home or
// away in regulation or in overtime, are the one here) and a row's power for the year.
class ModelSeasonSimulator : public BaseSeasonSimulator {
public:
    explicit ModelSeasonSimulator(SportspersonSportType sport) : sport(sport) {}

    std::vector<Ref<SportSeasonRow>> RunSeasonOnce(const std::vector<JsonModel::SportspersonTeam>& teams) override;
    std::vector<Ref<SportSeasonRow>> RunSeasonWhileInProfession(const std::vector<Ref<SportTeam>>& allTeams,
                                                                const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                                                bool isPlayerInjured) override;

private:
    using Ratings = std::unordered_map<std::string, float>;

    void SimGame(SportSeasonRow& home, SportSeasonRow& away, Ratings& seasonRating) const;
    void SimGameWithPlayer(SportSeasonRow& home, SportSeasonRow& away, Ratings& seasonRating,
                           const std::string& myTeamName, float myTeamPerGameTiltBonus) const;
    // Breaks a tie as the sport does, then tallies the game and gives the points.
    void UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore) const;
    static void TallyCommon(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    // The row's power, on the scale of 0 to 100.
    static float YearPowerOf(const SportSeasonRow& row);
    std::vector<Ref<SportSeasonRow>> Ordered(std::vector<Ref<SportSeasonRow>> rows) const;

    SportspersonSportType sport;
};

class SoccerSeasonSimulator : public ModelSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.18f, BASE_LAMBDA = 1.3f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.75f,
                           ELITE_DAMP_MAX = 0.4f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.1f,
                           RATING_DIFF_SCALE = 18, SHIFT_SCALE = 0.85f, PM_NOISE_SCALE = 0.03f,
                           NOISE_POWER_WEIGHT = 0.5f;
    SoccerSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Soccer) {}
};
class FootballSeasonSimulator : public ModelSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.25f, BASE_LAMBDA = 1.1f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.8f,
                           ELITE_DAMP_MAX = 0.35f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.08f,
                           RATING_DIFF_SCALE = 20, SHIFT_SCALE = 0.82f, PM_NOISE_SCALE = 0.04f,
                           NOISE_POWER_WEIGHT = 0.45f;
    FootballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Football) {}
};
class BasketballSeasonSimulator : public ModelSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.2f, BASE_LAMBDA = 1.8f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.7f,
                           ELITE_DAMP_MAX = 0.45f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.1f,
                           RATING_DIFF_SCALE = 16, SHIFT_SCALE = 0.9f, PM_NOISE_SCALE = 0.025f,
                           NOISE_POWER_WEIGHT = 0.6f;
    BasketballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Basketball) {}
};
class BaseballSeasonSimulator : public ModelSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.18f, BASE_LAMBDA = 1.1f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.8f,
                           ELITE_DAMP_MAX = 0.3f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.06f,
                           RATING_DIFF_SCALE = 20, SHIFT_SCALE = 0.8f, PM_NOISE_SCALE = 0.04f,
                           NOISE_POWER_WEIGHT = 0.45f;
    BaseballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Baseball) {}
};
class HockeySeasonSimulator : public ModelSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.12f, BASE_LAMBDA = 1.6f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.85f,
                           ELITE_DAMP_MAX = 0.3f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.06f,
                           RATING_DIFF_SCALE = 22, SHIFT_SCALE = 0.78f, PM_NOISE_SCALE = 0.045f,
                           NOISE_POWER_WEIGHT = 0.4f;
    HockeySeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Hockey) {}
};

// Volleyball plays a one-off season only; a season in a career has no model and throws.
class VolleyballSeasonSimulator : public ModelSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.1f, BASE_LAMBDA = 1.2f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.8f,
                           ELITE_DAMP_MAX = 0.3f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.08f,
                           RATING_DIFF_SCALE = 19, SHIFT_SCALE = 0.82f, PM_NOISE_SCALE = 0.035f,
                           NOISE_POWER_WEIGHT = 0.5f;
    VolleyballSeasonSimulator() : ModelSeasonSimulator(SportspersonSportType::Volleyball) {}
    std::vector<Ref<SportSeasonRow>> RunSeasonWhileInProfession(const std::vector<Ref<SportTeam>>&,
                                                                const Ref<SportTeam>&, int, bool) override;
};

// Golf and tennis have no league seasons.
class GolfSeasonSimulator {};
class TennisSeasonSimulator {};

// The table of a season as lines of the log, by rank, in each sport's own words. Log and Line pick the sport's.
class SportDebugFormatter {
public:
    using Rows = std::vector<Ref<SportSeasonRow>>;

    static void Log(SportspersonSportType sport, const Rows& rows);
    static std::string Line(SportspersonSportType sport, const SportSeasonRow& row);

    static void LogSoccer(const Rows& rows);
    static void LogBasketball(const Rows& rows);
    static void LogBaseball(const Rows& rows);
    static void LogFootball(const Rows& rows);
    static void LogHockey(const Rows& rows);
    static std::string SoccerLine(const SportSeasonRow& row);
    static std::string BasketballLine(const SportSeasonRow& row);
    static std::string BaseballLine(const SportSeasonRow& row);
    static std::string FootballLine(const SportSeasonRow& row);
    static std::string HockeyLine(const SportSeasonRow& row);
    static float WinPct(const SportSeasonRow& row);

private:
    static void LogByRank(const Rows& rows, std::string (*line)(const SportSeasonRow&));
};

} // namespace TOVRENNA_FILES::Scripts
