/*
 * Plays one whole season on paper: it gives each team a randomly shifted rating, runs the home and
 * away games, and returns the teams in final order. The sport's rules and tuning are fetched once
 * and handed to every match, which draws two scores and books them into the two teams' rows. Those
 * rows are shared by the lookup table and the final sort, so the sort must wait until the games
 * are over. The random draws form one sequence, so adding, dropping or moving a draw changes the
 * outcomes that follow it.
 */
#include "scripts/sports/simulation/generic_season_simulator.h"

#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/simulation/season_draws.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

using namespace SeasonDraws;

namespace {

using enum SportspersonSportType;
using Rules = SportSeasonSimulator::SportPointsRules;
using Result = SportSeasonSimulator::ResultType;

} // namespace

float SportSeasonSimulator::StdNormal()
{
    return SeasonDraws::StdNormal();
}

float SportSeasonSimulator::U01()
{
    return SeasonDraws::U01();
}

float SportSeasonSimulator::Logistic(float x)
{
    return SeasonDraws::Logistic(x);
}

int SportSeasonSimulator::SamplePoisson(float lambda)
{
    return SeasonDraws::SamplePoisson(lambda);
}

// The values fill the struct by position, so a new or moved field must be matched in each case. A
// sport without a case plays by soccer's numbers.
SportSeasonSimulator::SportPointsRules SportSeasonSimulator::GetRules(SportspersonSportType sport)
{
    switch (sport) {
    case Soccer: return {true, true, false, 3, 1, 0, 0, 0.18f, 1.3f};
    case Football: return {false, true, false, 1, 1, 0, 0, 0.25f, 1.1f};
    case Basketball: return {false, false, true, 1, 0, 0, 0, 0.2f, 1.8f};
    case Baseball: return {false, false, true, 1, 0, 0, 0, 0.18f, 1.1f};
    case Hockey: return {true, false, true, 2, 0, 0, 1, 0.12f, 1.6f};
    default: return {true, true, false, 3, 1, 0, 0, 0.18f, 1.3f};
    }
}

// Positional like the rules, but the default here is a mix of its own and equals no listed sport.
SportSeasonSimulator::SportTuning SportSeasonSimulator::GetTuning(SportspersonSportType sport)
{
    switch (sport) {
    case Soccer: return {0.75f, 0.4f, 88, 12, 0.1f, 18, 0.85f, 0.03f, 0.5f};
    case Football: return {0.8f, 0.35f, 88, 12, 0.08f, 20, 0.82f, 0.04f, 0.45f};
    case Basketball: return {0.7f, 0.45f, 88, 12, 0.1f, 16, 0.9f, 0.025f, 0.6f};
    case Baseball: return {0.8f, 0.3f, 88, 12, 0.06f, 20, 0.8f, 0.04f, 0.45f};
    case Hockey: return {0.85f, 0.3f, 88, 12, 0.06f, 22, 0.78f, 0.045f, 0.4f};
    default: return {0.8f, 0.35f, 88, 12, 0.08f, 20, 0.8f, 0.04f, 0.5f};
    }
}

// A win's points do not depend on the overtime; a loss's do, where the rules give an overtime loss a point.
void SportSeasonSimulator::AddWinPoints(SportSeasonRow& row, const SportPointsRules& rules, bool /*isOT*/)
{
    if (rules.UsesPointsTable)
        row.SetPoints(row.Points() + rules.PointsWin);
}

void SportSeasonSimulator::AddLossPoints(SportSeasonRow& row, const SportPointsRules& rules, bool isOT)
{
    if (rules.UsesPointsTable)
        row.SetPoints(row.Points() + (isOT && rules.PointsOTLoss >= 1 ? rules.PointsOTLoss : rules.PointsRegLoss));
}

// Books one finished game into both rows. The scores must already hold any overtime goal, as goals
// are added just as they are given.
void SportSeasonSimulator::UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore,
                                       ResultType result, const SportPointsRules& rules)
{
    // Pointers keep the writes on the real rows, since the list's elements are copies. After a 3:2
    // game the home row gains 3 scored and 2 conceded, the away row the reverse.
    for (auto [row, scored, conceded] : {std::tuple{&home, homeScore, awayScore}, {&away, awayScore, homeScore}}) {
        row->SetPlayed(row->Played() + 1);
        row->SetGF(row->GF() + scored);
        row->SetGA(row->GA() + conceded);
        // Worked out anew from the totals, so it must come after both have been raised.
        row->SetGD(row->GF() - row->GA());
    }
    // A tie has to leave here: below, whatever is not a home win is booked as an away win.
    if (result == Result::Tie) {
        for (SportSeasonRow* row : {&home, &away}) {
            row->SetDraws(row->Draws() + 1);
            if (rules.UsesPointsTable)
                row->SetPoints(row->Points() + rules.PointsDrawOrTie);
        }
        return;
    }
    const bool homeWon = result == Result::RegWinHome || result == Result::OTWinHome;
    const bool isOvertime = result == Result::OTWinHome || result == Result::OTWinAway;
    SportSeasonRow& winner = homeWon ? home : away;
    SportSeasonRow& loser = homeWon ? away : home;
    winner.SetWins(winner.Wins() + 1);
    AddWinPoints(winner, rules, isOvertime);
    loser.SetLosses(loser.Losses() + 1);
    // An overtime loss is counted in both the losses and this separate count, so the two must not
    // be added together to get games lost.
    if (isOvertime && rules.PointsOTLoss > 0)
        loser.SetOvertimeLosses(loser.OvertimeLosses() + 1);
    AddLossPoints(loser, rules, isOvertime);
}

// Both names must already be keys in the ratings and the table.
void SportSeasonSimulator::SimulateMatch(const std::string& home, const std::string& away, const Ratings& ratings,
                                         Table& table, const SportPointsRules& rules, float homeAdvantage,
                                         const SportTuning& tuning)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    float homeRating = ratings.at(home);
    float awayRating = ratings.at(away);
    // Pulls the season's rating back towards the team's base power. With a blend of 0.75, power 80
    // and rating 88 give 60 + 22 = 82.
    if (tuning.ConsistencyBlend > 0) {
        homeRating = tuning.ConsistencyBlend * homeRow.Power() + (1 - tuning.ConsistencyBlend) * homeRating;
        awayRating = tuning.ConsistencyBlend * awayRow.Power() + (1 - tuning.ConsistencyBlend) * awayRating;
    }
    // Taking off one half centres the curve, so equal ratings shift nothing and the gap's effect
    // stays within half of ShiftScale either way.
    const float shift = (Logistic((homeRating - awayRating) / tuning.RatingDiffScale) - 0.5f) * tuning.ShiftScale;
    // One side gains what the other loses, and only the home side gets the advantage: base 1.3,
    // shift 0.2 and advantage 0.1 give 1.6 against 1.1. The floor keeps a scoring rate above zero.
    float homeRate = std::max(0.05f, rules.BaseLambda + shift + homeAdvantage);
    float awayRate = std::max(0.05f, rules.BaseLambda - shift);
    const float homeNoise = StdNormal();
    const float awayNoise = StdNormal();
    // Stronger teams are steadier: power 60 or less gives 0, 80 gives 0.5, and 100 or more gives
    // 1, which trims the noise the most.
    const auto quality = [](const SportSeasonRow& row) { return Clamp01((row.Power() - 60) / 40.f); };
    // Floored a second time because a strongly negative draw can push the factor below zero.
    homeRate = std::max(
        0.05f, homeRate * (1 + homeNoise * tuning.PmNoiseScale * (1 - quality(homeRow) * tuning.NoisePowerWeight)));
    awayRate = std::max(
        0.05f, awayRate * (1 + awayNoise * tuning.PmNoiseScale * (1 - quality(awayRow) * tuning.NoisePowerWeight)));
    int homeScore = SamplePoisson(homeRate);
    int awayScore = SamplePoisson(awayRate);
    ResultType outcome = homeScore > awayScore ? ResultType::RegWinHome : ResultType::RegWinAway;
    // Without ties, a random draw picks the overtime winner, who gets one extra goal: 2:2 is
    // booked as 3:2 or 2:3.
    if (homeScore == awayScore) {
        if (rules.AllowTies) {
            outcome = ResultType::Tie;
        } else if (NextInt(0, 2) == 0) {
            ++homeScore;
            outcome = ResultType::OTWinHome;
        } else {
            ++awayScore;
            outcome = ResultType::OTWinAway;
        }
    }
    UpdateTable(homeRow, awayRow, homeScore, awayScore, outcome, rules);
}

// Fewer than two teams give an empty result. Team names serve as keys for ratings and rows, so
// they must be unique.
SeasonResult SportSeasonSimulator::RunSeasonOnce(const std::vector<JsonModel::SportspersonTeam>& teams,
                                                 SportspersonSportType sportType, float seasonVariance,
                                                 std::optional<float> homeAdvantageOverride,
                                                 std::optional<int> seed) const
{
    SeasonResult result;
    if (teams.size() < 2)
        return result;
    const Rules rules = GetRules(sportType);
    const SportTuning tuning = GetTuning(sportType);
    // An override of zero counts as given and removes the advantage.
    const float homeAdvantage = homeAdvantageOverride.value_or(rules.HomeAdvantage);
    // The seed decides how many draws are thrown away before the season: 25 leaves 3 and skips
    // ten. Seeds with the same remainder act alike, and a remainder below -6 skips none.
    if (seed) {
        const int n = *seed % 11;
        if (n >= -6)
            for (int skip = 0; skip < n + 7; ++skip)
                NextInt(0, 1000000);
    }

    // Points into the caller's teams, which must stay in place during the call.
    struct Rated {
        const JsonModel::SportspersonTeam* team;
        float rating;
        int random = 0;
    };
    std::vector<Rated> rated;
    for (const auto& team : teams) {
        const float power = static_cast<float>(team.Power);
        // Damps the swing of top teams: up to the threshold it is full, and past it shrinks over
        // the span. Halfway, with a maximum damping of 0.8, 60% remains.
        const float elite = Clamp01((power - tuning.EliteThreshold) / tuning.EliteSpan);
        const float volatility = Clamp01(team.Volatility);
        const float n = StdNormal();
        const float u = U01();
        rated.push_back({&team, power +
                                    (1 - tuning.EliteDampMax * elite) *
                                        (volatility * n * seasonVariance * tuning.SeasonVarianceScale) +
                                    (u - 0.5f) * 0.1f});
    }
    for (Rated& entry : rated)
        entry.random = NextInt(0, 1000000);
    // Sets only the order in which the next loop draws its small offsets, not the final standing.
    std::stable_sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) {
        if (a.rating != b.rating)
            return a.rating > b.rating;
        if (a.team->Power != b.team->Power)
            return a.team->Power > b.team->Power;
        return a.random < b.random;
    });
    for (const Rated& entry : rated)
        result.SeasonRatings[entry.team->TeamName] = entry.rating - 0.1f * (U01() - 0.5f);

    std::vector<Ref<SportSeasonRow>> rows;
    for (const auto& team : teams)
        rows.push_back(New<SportSeasonRow>(team.TeamName, team.Power, team.Volatility, team.City, team.Country,
                                           team.IconPath, team.TeamPrimaryColor, team.TeamSecondaryColor));
    // Refers to the same row objects as the list, so what the matches book is what gets sorted
    // below.
    Table table;
    for (const auto& row : rows)
        table[row->TeamName()] = row;
    PlayHomeAndAway(rows, [&](const SportSeasonRow& home, const SportSeasonRow& away) {
        SimulateMatch(home.TeamName(), away.TeamName(), result.SeasonRatings, table, rules, homeAdvantage, tuning);
    });

    struct Keyed {
        Ref<SportSeasonRow> row;
        int random;
    };
    // The tiebreaker is drawn once per row beforehand, since a draw inside the comparison would
    // give the sort contradictory answers.
    std::vector<Keyed> keyed;
    for (auto& row : rows)
        keyed.push_back({row, NextInt(0, 1000000)});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const SportSeasonRow& x = *a.row;
        const SportSeasonRow& y = *b.row;
        // With a points table, points, goal difference and goals scored decide in turn: at 40
        // points each, +5 goes ahead of +3. Otherwise it is the win share, more goals scored, then
        // fewer conceded.
        if (rules.UsesPointsTable) {
            if (x.Points() != y.Points())
                return x.Points() > y.Points();
            if (x.GD() != y.GD())
                return x.GD() > y.GD();
            if (x.GF() != y.GF())
                return x.GF() > y.GF();
        } else {
            if (WinPct(x) != WinPct(y))
                return WinPct(x) > WinPct(y);
            if (x.GF() != y.GF())
                return x.GF() > y.GF();
            if (x.GA() != y.GA())
                return x.GA() < y.GA();
        }
        return a.random < b.random;
    });
    // Ranks start at 1 and match the order of the returned table.
    for (size_t place = 0; place < keyed.size(); ++place) {
        keyed[place].row->SetRank(static_cast<int>(place) + 1);
        result.FinalTable.push_back(keyed[place].row);
    }
    return result;
}

} // namespace TOVRENNA_FILES::Scripts
