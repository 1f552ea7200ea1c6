#include "scripts/sports/simulation/season_simulator.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/simulation/season_draws.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace TOVRENNA_FILES::Scripts {

using namespace SeasonDraws;

namespace {

using enum SportspersonSportType;

// The model of a one-off season, by sport.
struct OneOffModel {
    float homeAdv, baseLambda, seasonVariance, seasonVarianceScale, eliteDampMax, eliteThreshold, eliteSpan,
        consistencyBlend, ratingDiffScale, shiftScale, pmNoiseScale, noisePowerWeight;
};

OneOffModel OneOffOf(SportspersonSportType sport)
{
    switch (sport) {
    case Football: return {0.25f, 1.1f, 15, 0.8f, 0.35f, 88, 12, 0.08f, 20, 0.82f, 0.04f, 0.45f};
    case Basketball: return {0.2f, 1.8f, 15, 0.7f, 0.45f, 88, 12, 0.1f, 16, 0.9f, 0.025f, 0.6f};
    case Baseball: return {0.18f, 1.1f, 15, 0.8f, 0.3f, 88, 12, 0.06f, 20, 0.8f, 0.04f, 0.45f};
    case Hockey: return {0.12f, 1.6f, 15, 0.85f, 0.3f, 88, 12, 0.06f, 22, 0.78f, 0.045f, 0.4f};
    case Volleyball: return {0.1f, 1.2f, 15, 0.8f, 0.3f, 88, 12, 0.08f, 19, 0.82f, 0.035f, 0.5f};
    default: return {0.18f, 1.3f, 15, 0.75f, 0.4f, 88, 12, 0.1f, 18, 0.85f, 0.03f, 0.5f};
    }
}

// The model of a season in a career, by sport.
struct CareerModel {
    float intercept, yearNoise, damping, skillBonus, perGameFactor, ratingScale, w, diffScale, shiftScale, baseRate,
        homeAdvantage, noiseWeight, noiseScale;
};

CareerModel CareerOf(SportspersonSportType sport)
{
    switch (sport) {
    case Football: return {4.44f, 8, 0.35f, 6, 0.16f, 0.8f, 0.9f, 20, 0.82f, 1.1f, 0.25f, 0.45f, 0.04f};
    case Basketball: return {4.56f, 7.5f, 0.45f, 6, 0.18f, 0.7f, 0.9f, 16, 0.9f, 1.8f, 0.2f, 0.6f, 0.025f};
    case Baseball: return {4.5f, 7, 0.4f, 5.5f, 0.15f, 0.68f, 0.9f, 18, 0.85f, 1.1f, 0.18f, 0.55f, 0.028f};
    case Hockey: return {4.44f, 8, 0.3f, 6, 0.16f, 0.8f, 0.94f, 22, 0.78f, 1.6f, 0.12f, 0.4f, 0.045f};
    default: return {4.44f, 8, 0.3f, 6, 0.16f, 0.75f, 0.9f, 18, 0.85f, 1.3f, 0.18f, 0.5f, 0.03f};
    }
}

// Strong teams get less per-game noise: each rate is scaled by its own draw, home first.
std::pair<int, int> Score(float homeRate, float awayRate, float homePower, float awayPower, float noiseWeight,
                          float noiseScale)
{
    const float homeQuality = Clamp01((homePower - 60) / 40) * noiseWeight;
    const float awayQuality = Clamp01((awayPower - 60) / 40) * noiseWeight;
    homeRate = std::max(0.05f, homeRate * (1 + (1 - homeQuality) * noiseScale * StdNormal()));
    awayRate = std::max(0.05f, awayRate * (1 + (1 - awayQuality) * noiseScale * StdNormal()));
    const int homeScore = SamplePoisson(homeRate);
    const int awayScore = SamplePoisson(awayRate);
    return {homeScore, awayScore};
}

} // namespace

void ModelSeasonSimulator::PlayGame(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore) const
{
    bool isOvertime = false;
    if (homeScore == awayScore) {
        if (sport == Basketball || sport == Baseball || sport == Volleyball) {
            (NextInt(0, 2) == 0 ? homeScore : awayScore) += 1;
        } else if (sport == Hockey) {
            (NextInt(0, 2) == 0 ? homeScore : awayScore) += 1;
            isOvertime = true;
        }
    }
    for (auto [row, scored, conceded] : {std::tuple{&home, homeScore, awayScore}, {&away, awayScore, homeScore}}) {
        row->SetPlayed(row->Played() + 1);
        row->SetGF(row->GF() + scored);
        row->SetGA(row->GA() + conceded);
        row->SetGD(row->GF() - row->GA());
    }
    if (homeScore == awayScore) {
        for (SportSeasonRow* row : {&home, &away}) {
            row->SetDraws(row->Draws() + 1);
            if (sport == Soccer)
                row->SetPoints(row->Points() + 1);
        }
        return;
    }
    SportSeasonRow& winner = homeScore > awayScore ? home : away;
    SportSeasonRow& loser = homeScore > awayScore ? away : home;
    winner.SetWins(winner.Wins() + 1);
    loser.SetLosses(loser.Losses() + 1);
    if (sport == Soccer)
        winner.SetPoints(winner.Points() + 3);
    if (sport == Hockey) {
        winner.SetPoints(winner.Points() + 2);
        if (isOvertime) {
            loser.SetOvertimeLosses(loser.OvertimeLosses() + 1);
            loser.SetPoints(loser.Points() + 1);
        }
    }
}

std::vector<Ref<SportSeasonRow>> ModelSeasonSimulator::Ordered(std::vector<Ref<SportSeasonRow>> rows) const
{
    struct Keyed {
        Ref<SportSeasonRow> row;
        int random;
    };
    std::vector<Keyed> keyed;
    for (auto& row : rows)
        keyed.push_back({row, NextInt(0, 1000000)});
    const bool byPoints = sport == Soccer || sport == Hockey;
    std::stable_sort(keyed.begin(), keyed.end(), [byPoints](const Keyed& a, const Keyed& b) {
        const SportSeasonRow& x = *a.row;
        const SportSeasonRow& y = *b.row;
        if (byPoints && x.Points() != y.Points())
            return x.Points() > y.Points();
        if (!byPoints && WinPct(x) != WinPct(y))
            return WinPct(x) > WinPct(y);
        if (x.GD() != y.GD())
            return x.GD() > y.GD();
        if (x.GF() != y.GF())
            return x.GF() > y.GF();
        return a.random < b.random;
    });
    std::vector<Ref<SportSeasonRow>> ordered;
    for (size_t place = 0; place < keyed.size(); ++place) {
        keyed[place].row->SetRank(static_cast<int>(place) + 1);
        ordered.push_back(keyed[place].row);
    }
    return ordered;
}

std::vector<Ref<SportSeasonRow>>
ModelSeasonSimulator::RunSeasonOnce(const std::vector<JsonModel::SportspersonTeam>& teams)
{
    if (teams.size() < 2)
        return {};
    const OneOffModel m = OneOffOf(sport);
    std::unordered_map<std::string, float> seasonRating;
    std::vector<Ref<SportSeasonRow>> rows;
    for (const auto& team : teams) {
        const float power = static_cast<float>(team.Power);
        const float elite = Clamp01((power - m.eliteThreshold) / m.eliteSpan);
        const float volatility = Clamp01(team.Volatility);
        const float swing = volatility * StdNormal() * m.seasonVariance * m.seasonVarianceScale;
        seasonRating[team.TeamName] = power + (1 - m.eliteDampMax * elite) * swing;
        rows.push_back(New<SportSeasonRow>(team.TeamName, team.Power, team.Volatility, team.City, team.Country,
                                           team.IconPath, team.TeamPrimaryColor, team.TeamSecondaryColor));
    }
    const auto game = [&](SportSeasonRow& home, SportSeasonRow& away) {
        const auto form = [&](const SportSeasonRow& row) {
            return m.consistencyBlend * row.Power() + (1 - m.consistencyBlend) * seasonRating[row.TeamName()];
        };
        const float shift = (Logistic((form(home) - form(away)) / m.ratingDiffScale) - 0.5f) * m.shiftScale;
        const auto [homeScore, awayScore] = Score(
            std::max(0.05f, m.baseLambda + shift + m.homeAdv), std::max(0.05f, m.baseLambda - shift),
            static_cast<float>(home.Power()), static_cast<float>(away.Power()), m.noisePowerWeight, m.pmNoiseScale);
        PlayGame(home, away, homeScore, awayScore);
    };
    PlayHomeAndAway(rows, game);
    return Ordered(std::move(rows));
}

std::vector<Ref<SportSeasonRow>>
ModelSeasonSimulator::RunSeasonWhileInProfession(const std::vector<Ref<SportTeam>>& allTeams,
                                                 const Ref<SportTeam>& myTeam, int playerOverallSkill,
                                                 bool isPlayerInjured)
{
    // A team that a damaged save left without its season has no power to play on: it sits this season out.
    std::vector<Ref<SportTeam>> teams;
    for (const auto& team : allTeams)
        if (team && team->CurrentSeason())
            teams.push_back(team);
        else
            engine::Log("A team of the league has no season to play on: " + (team ? team->TeamName() : "none"));
    if (teams.size() < 2 || !myTeam)
        return {};
    const CareerModel m = CareerOf(sport);
    struct Year {
        float power, volatility;
    };
    std::unordered_map<std::string, Year> yearPower;
    for (const auto& team : teams) {
        const SportSeasonRow& row = *team->CurrentSeason();
        const float power = static_cast<float>(row.Power());
        const float volatility = Clamp01(row.Volatility());
        const float elite = Clamp01((power - 88) / 12);
        const float drift = (1 - m.damping * elite) * (volatility * StdNormal() * m.yearNoise);
        yearPower[team->TeamName()] = {std::clamp(m.intercept + 0.94f * power + drift, 0.f, 100.f), volatility};
    }
    const float tilt = isPlayerInjured ? 0.18f : 1.0f;
    const float skill = Clamp01(static_cast<float>(playerOverallSkill) / 100.f);
    if (const auto mine = yearPower.find(myTeam->TeamName()); mine != yearPower.end())
        mine->second.power = std::clamp(mine->second.power + tilt * skill * m.skillBonus, 0.f, 100.f);
    const float perGameBonus = tilt * skill * m.perGameFactor;

    std::unordered_map<std::string, float> seasonRating;
    std::vector<Ref<SportSeasonRow>> rows;
    for (const auto& team : teams) {
        const Year& year = yearPower[team->TeamName()];
        const float elite = Clamp01((year.power - 88) / 12);
        seasonRating[team->TeamName()] =
            year.power + (1 - m.damping * elite) * (StdNormal() * year.volatility * 15 * m.ratingScale);
        const SportSeasonRow& was = *team->CurrentSeason();
        rows.push_back(New<SportSeasonRow>(team->TeamName(), engine::ToInt(engine::RoundHalfToEven(year.power)),
                                           year.volatility, was.City(), was.Country(), was.IconPath(),
                                           was.TeamPrimaryColor(), was.TeamSecondaryColor()));
    }
    const std::string& mine = myTeam->TeamName();
    const auto game = [&](SportSeasonRow& home, SportSeasonRow& away) {
        const float homePower = std::clamp(static_cast<float>(home.Power()), 0.f, 100.f);
        const float awayPower = std::clamp(static_cast<float>(away.Power()), 0.f, 100.f);
        float s = Logistic(((homePower + m.w * seasonRating[home.TeamName()]) -
                            (awayPower + m.w * seasonRating[away.TeamName()])) /
                           m.diffScale) -
                  0.5f;
        if (home.TeamName() == mine)
            s += perGameBonus;
        if (away.TeamName() == mine)
            s -= perGameBonus;
        const float shift = std::clamp(s, -0.49f, 0.49f) * m.shiftScale;
        const auto [homeScore, awayScore] =
            Score(std::max(0.05f, m.baseRate + shift + m.homeAdvantage), std::max(0.05f, m.baseRate - shift), homePower,
                  awayPower, m.noiseWeight, m.noiseScale);
        PlayGame(home, away, homeScore, awayScore);
    };
    PlayHomeAndAway(rows, game);
    return Ordered(std::move(rows));
}

std::vector<Ref<SportSeasonRow>>
VolleyballSeasonSimulator::RunSeasonWhileInProfession(const std::vector<Ref<SportTeam>>&, const Ref<SportTeam>&, int,
                                                      bool)
{
    throw std::logic_error("volleyball has no season in a career");
}

std::string SportDebugFormatter::Line(SportspersonSportType sport, const SportSeasonRow& row)
{
    std::string line = fmt::format("{}. {} ", row.Rank(), row.TeamName());
    const float pct = WinPct(row);
    switch (sport) {
    case Soccer:
        return line + fmt::format("P:{} W:{} D:{} L:{} GF:{} GA:{} GD:{} PTS:{}", row.Played(), row.Wins(), row.Draws(),
                                  row.Losses(), row.GF(), row.GA(), row.GD(), row.Points());
    case Basketball:
        return line + fmt::format("P:{} W:{} L:{} PF:{} PA:{} PD:{} Win%:{:.3f}", row.Played(), row.Wins(),
                                  row.Losses(), row.GF(), row.GA(), row.GD(), pct);
    case Baseball:
        return line + fmt::format("P:{} W:{} L:{} RF:{} RA:{} RD:{} Win%:{:.3f}", row.Played(), row.Wins(),
                                  row.Losses(), row.GF(), row.GA(), row.GD(), pct);
    case Football:
        return line + fmt::format("P:{} W:{} T:{} L:{} PF:{} PA:{} PD:{} Win%:{:.3f}", row.Played(), row.Wins(),
                                  row.Draws(), row.Losses(), row.GF(), row.GA(), row.GD(), pct);
    case Hockey:
        return line + fmt::format("P:{} W:{} L:{} OTL:{} GF:{} GA:{} GD:{} PTS:{}", row.Played(), row.Wins(),
                                  row.Losses(), row.OvertimeLosses(), row.GF(), row.GA(), row.GD(), row.Points());
    default: return line;
    }
}

void SportDebugFormatter::Log(SportspersonSportType sport, const std::vector<Ref<SportSeasonRow>>& rows)
{
    std::vector<Ref<SportSeasonRow>> byRank = rows;
    std::stable_sort(byRank.begin(), byRank.end(), [](const auto& a, const auto& b) { return a->Rank() < b->Rank(); });
    for (const auto& row : byRank)
        engine::Log(Line(sport, *row));
}

} // namespace TOVRENNA_FILES::Scripts
