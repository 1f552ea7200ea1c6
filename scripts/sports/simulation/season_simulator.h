#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/sports/records/sport_types.h"

#include <memory>
#include <unordered_map>

namespace TOVRENNA_FILES::Scripts {

class SportSeasonRow;
class SportTeam;

// A league season in one call: every team meets every other at home and away, each game's score drawn from two
// Poisson rates that the sides' ratings shift, and the table ordered by the sport's keys with Rank numbered from 1.
// A simulator holds nothing between runs; every run draws from the shared random source.
class BaseSeasonSimulator {
public:
    using Rows = std::vector<Ref<SportSeasonRow>>;
    using Teams = std::vector<JsonModel::SportspersonTeam>;
    using CareerTeams = std::vector<Ref<SportTeam>>;

    virtual ~BaseSeasonSimulator() = default;

    // From the content's team list. Fewer than two teams give an empty table.
    virtual Rows RunSeasonOnce(const Teams& teams) = 0;

    // From the career's teams, whose strengths drift a little every year; the player's skill lifts the player's
    // team, an injury much less. No team of the player's, or fewer than two teams, give an empty table.
    virtual Rows RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam,
                                            int playerOverallSkill, bool isPlayerInjured) = 0;

    // A new simulator of the sport; none for a sport without league seasons.
    static std::unique_ptr<BaseSeasonSimulator> Of(SportspersonSportType sport);

protected:
    // A season's ratings and its table, each by team name.
    using Ratings = std::unordered_map<std::string, float>;
    using Table = std::unordered_map<std::string, Ref<SportSeasonRow>>;

    // Every draw comes from the game's shared random source; a simulator has no seed of its own.
    static int NextInt(int minInclusive, int maxExclusive);
    // A draw in millionths, from 0 up to but not including 1.
    static float U01();
    // The sum of six uniform draws, centred: bounded near ±3.67, with a spread of about 0.87.
    static float StdNormal();
    static float Logistic(float x);
    static int SamplePoisson(float lambda);
};

// The six sports play their seasons by the same steps, which each sport's class takes with its own numbers and its
// own way of scoring a tie and ordering its table. Each carries the constants of its one-off season; a season in a
// career takes the sport's own values.

class SoccerSeasonSimulator : public BaseSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.18f, BASE_LAMBDA = 1.3f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.75f,
                           ELITE_DAMP_MAX = 0.4f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.1f,
                           RATING_DIFF_SCALE = 18, SHIFT_SCALE = 0.85f, PM_NOISE_SCALE = 0.03f,
                           NOISE_POWER_WEIGHT = 0.5f;

    Rows RunSeasonOnce(const Teams& teams) override;
    Rows RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                    bool isPlayerInjured) override;

private:
    void SimulateMatch(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table);
    void SimulateMatchWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table,
                                 const std::string& myTeamName, float myTeamPerMatchTiltBonus);
    // Three points a win, one each a draw.
    static void UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static float yearPowerClamped(const Table& table, const std::string& teamName);
};

class FootballSeasonSimulator : public BaseSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.25f, BASE_LAMBDA = 1.1f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.8f,
                           ELITE_DAMP_MAX = 0.35f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.08f,
                           RATING_DIFF_SCALE = 20, SHIFT_SCALE = 0.82f, PM_NOISE_SCALE = 0.04f,
                           NOISE_POWER_WEIGHT = 0.45f;

    Rows RunSeasonOnce(const Teams& teams) override;
    Rows RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                    bool isPlayerInjured) override;

private:
    void SimGame(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table);
    void SimGameWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table,
                           const std::string& myTeamName, float myTeamPerGameTiltBonus);
    // A tie is a tie.
    static void UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static float WinPct(const SportSeasonRow& row);
    static float YearPowerOf(const Table& table, const std::string& teamName);
};

class BasketballSeasonSimulator : public BaseSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.2f, BASE_LAMBDA = 1.8f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.7f,
                           ELITE_DAMP_MAX = 0.45f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.1f,
                           RATING_DIFF_SCALE = 16, SHIFT_SCALE = 0.9f, PM_NOISE_SCALE = 0.025f,
                           NOISE_POWER_WEIGHT = 0.6f;

    Rows RunSeasonOnce(const Teams& teams) override;
    Rows RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                    bool isPlayerInjured) override;

private:
    void SimGame(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table);
    void SimGameWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table,
                           const std::string& myTeamName, float myTeamPerMatchTiltBonus);
    // A tie is broken by a coin, whose side scores one more.
    static void UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static float WinPct(const SportSeasonRow& row);
    static float YearPowerOf(const Table& table, const std::string& teamName);
};

class BaseballSeasonSimulator : public BaseSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.18f, BASE_LAMBDA = 1.1f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.8f,
                           ELITE_DAMP_MAX = 0.3f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.06f,
                           RATING_DIFF_SCALE = 20, SHIFT_SCALE = 0.8f, PM_NOISE_SCALE = 0.04f,
                           NOISE_POWER_WEIGHT = 0.45f;

    Rows RunSeasonOnce(const Teams& teams) override;
    Rows RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                    bool isPlayerInjured) override;

private:
    void SimGame(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table);
    void SimGameWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table,
                           const std::string& myTeamName, float myTeamPerMatchTiltBonus);
    // A tie is broken by a coin, whose side scores one more.
    static void UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static float WinPct(const SportSeasonRow& row);
    static float YearPowerOf(const Table& table, const std::string& teamName);
};

class HockeySeasonSimulator : public BaseSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.12f, BASE_LAMBDA = 1.6f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.85f,
                           ELITE_DAMP_MAX = 0.3f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.06f,
                           RATING_DIFF_SCALE = 22, SHIFT_SCALE = 0.78f, PM_NOISE_SCALE = 0.045f,
                           NOISE_POWER_WEIGHT = 0.4f;

    Rows RunSeasonOnce(const Teams& teams) override;
    Rows RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                    bool isPlayerInjured) override;

private:
    void SimGame(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table);
    void SimGameWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table,
                           const std::string& myTeamName, float myTeamPerGameTiltBonus);
    // Equal scores go to overtime, which a coin gives to one side with a goal more. Two points a win; a loss in
    // overtime earns one.
    static void UpdateTableRegWinHome(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static void UpdateTableRegWinAway(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static void UpdateTableOTWinHome(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static void UpdateTableOTWinAway(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static void TallyCommon(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static float YearPowerOf(const Table& table, const std::string& teamName);
};

// Volleyball plays a one-off season only; a season in a career has no model and throws.
class VolleyballSeasonSimulator : public BaseSeasonSimulator {
public:
    static constexpr float HOME_ADV = 0.1f, BASE_LAMBDA = 1.2f, SEASON_VARIANCE = 15, SEASON_VARIANCE_SCALE = 0.8f,
                           ELITE_DAMP_MAX = 0.3f, ELITE_THRESHOLD = 88, ELITE_SPAN = 12, CONSISTENCY_BLEND = 0.08f,
                           RATING_DIFF_SCALE = 19, SHIFT_SCALE = 0.82f, PM_NOISE_SCALE = 0.035f,
                           NOISE_POWER_WEIGHT = 0.5f;

    Rows RunSeasonOnce(const Teams& teams) override;
    Rows RunSeasonWhileInProfession(const CareerTeams&, const Ref<SportTeam>&, int, bool) override;

private:
    void SimMatch(const std::string& home, const std::string& away, Ratings& seasonRating, Table& table);
    // A tie is broken by a coin, whose side scores one more.
    static void UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore);
    static float WinPct(const SportSeasonRow& row);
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
