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

// The model of a one-off season, by sport: the constants that the sport's simulator carries.
struct OneOffModel {
    float homeAdv, baseLambda, seasonVariance, seasonVarianceScale, eliteDampMax, eliteThreshold, eliteSpan,
        consistencyBlend, ratingDiffScale, shiftScale, pmNoiseScale, noisePowerWeight;
};

template <class Sport>
constexpr OneOffModel ConstantsOf()
{
    return {Sport::HOME_ADV,          Sport::BASE_LAMBDA,     Sport::SEASON_VARIANCE, Sport::SEASON_VARIANCE_SCALE,
            Sport::ELITE_DAMP_MAX,    Sport::ELITE_THRESHOLD, Sport::ELITE_SPAN,      Sport::CONSISTENCY_BLEND,
            Sport::RATING_DIFF_SCALE, Sport::SHIFT_SCALE,     Sport::PM_NOISE_SCALE,  Sport::NOISE_POWER_WEIGHT};
}

OneOffModel OneOffOf(SportspersonSportType sport)
{
    switch (sport) {
    case Football: return ConstantsOf<FootballSeasonSimulator>();
    case Basketball: return ConstantsOf<BasketballSeasonSimulator>();
    case Baseball: return ConstantsOf<BaseballSeasonSimulator>();
    case Hockey: return ConstantsOf<HockeySeasonSimulator>();
    case Volleyball: return ConstantsOf<VolleyballSeasonSimulator>();
    default: return ConstantsOf<SoccerSeasonSimulator>();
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

// The start of every line of a table; a sport without one of its own logs no more.
std::string RankAndName(const SportSeasonRow& row)
{
    return fmt::format("{}. {} ", row.Rank(), row.TeamName());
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

int BaseSeasonSimulator::NextInt(int minInclusive, int maxExclusive)
{
    return SeasonDraws::NextInt(minInclusive, maxExclusive);
}

float BaseSeasonSimulator::U01()
{
    return SeasonDraws::U01();
}

float BaseSeasonSimulator::StdNormal()
{
    return SeasonDraws::StdNormal();
}

float BaseSeasonSimulator::Logistic(float x)
{
    return SeasonDraws::Logistic(x);
}

int BaseSeasonSimulator::SamplePoisson(float lambda)
{
    return SeasonDraws::SamplePoisson(lambda);
}

void ModelSeasonSimulator::TallyCommon(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    for (auto [row, scored, conceded] : {std::tuple{&home, homeScore, awayScore}, {&away, awayScore, homeScore}}) {
        row->SetPlayed(row->Played() + 1);
        row->SetGF(row->GF() + scored);
        row->SetGA(row->GA() + conceded);
        row->SetGD(row->GF() - row->GA());
    }
}

// Hockey's four ends of a game, a regulation or an overtime win at home or away, are one win here; only a loss in
// overtime earns the loser a point.
void ModelSeasonSimulator::UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore) const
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
    TallyCommon(home, away, homeScore, awayScore);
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

float ModelSeasonSimulator::YearPowerOf(const SportSeasonRow& row)
{
    return std::clamp(static_cast<float>(row.Power()), 0.f, 100.f);
}

void ModelSeasonSimulator::SimGame(SportSeasonRow& home, SportSeasonRow& away, Ratings& seasonRating) const
{
    const OneOffModel m = OneOffOf(sport);
    const auto form = [&](const SportSeasonRow& row) {
        return m.consistencyBlend * row.Power() + (1 - m.consistencyBlend) * seasonRating[row.TeamName()];
    };
    const float shift = (Logistic((form(home) - form(away)) / m.ratingDiffScale) - 0.5f) * m.shiftScale;
    const auto [homeScore, awayScore] =
        Score(std::max(0.05f, m.baseLambda + shift + m.homeAdv), std::max(0.05f, m.baseLambda - shift),
              static_cast<float>(home.Power()), static_cast<float>(away.Power()), m.noisePowerWeight, m.pmNoiseScale);
    UpdateTable(home, away, homeScore, awayScore);
}

void ModelSeasonSimulator::SimGameWithPlayer(SportSeasonRow& home, SportSeasonRow& away, Ratings& seasonRating,
                                             const std::string& myTeamName, float myTeamPerGameTiltBonus) const
{
    const CareerModel m = CareerOf(sport);
    const float homePower = YearPowerOf(home);
    const float awayPower = YearPowerOf(away);
    float s = Logistic(((homePower + m.w * seasonRating[home.TeamName()]) -
                        (awayPower + m.w * seasonRating[away.TeamName()])) /
                       m.diffScale) -
              0.5f;
    if (home.TeamName() == myTeamName)
        s += myTeamPerGameTiltBonus;
    if (away.TeamName() == myTeamName)
        s -= myTeamPerGameTiltBonus;
    const float shift = std::clamp(s, -0.49f, 0.49f) * m.shiftScale;
    const auto [homeScore, awayScore] =
        Score(std::max(0.05f, m.baseRate + shift + m.homeAdvantage), std::max(0.05f, m.baseRate - shift), homePower,
              awayPower, m.noiseWeight, m.noiseScale);
    UpdateTable(home, away, homeScore, awayScore);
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
    Ratings seasonRating;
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
    const auto game = [&](SportSeasonRow& home, SportSeasonRow& away) { SimGame(home, away, seasonRating); };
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

    Ratings seasonRating;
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
        SimGameWithPlayer(home, away, seasonRating, mine, perGameBonus);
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

float SportDebugFormatter::WinPct(const SportSeasonRow& row)
{
    return SeasonDraws::WinPct(row);
}

std::string SportDebugFormatter::SoccerLine(const SportSeasonRow& row)
{
    return fmt::format("{}. {} P:{} W:{} D:{} L:{} GF:{} GA:{} GD:{} PTS:{}", row.Rank(), row.TeamName(), row.Played(),
                       row.Wins(), row.Draws(), row.Losses(), row.GF(), row.GA(), row.GD(), row.Points());
}

std::string SportDebugFormatter::BasketballLine(const SportSeasonRow& row)
{
    return fmt::format("{}. {} P:{} W:{} L:{} PF:{} PA:{} PD:{} Win%:{:.3f}", row.Rank(), row.TeamName(), row.Played(),
                       row.Wins(), row.Losses(), row.GF(), row.GA(), row.GD(), WinPct(row));
}

std::string SportDebugFormatter::BaseballLine(const SportSeasonRow& row)
{
    return fmt::format("{}. {} P:{} W:{} L:{} RF:{} RA:{} RD:{} Win%:{:.3f}", row.Rank(), row.TeamName(), row.Played(),
                       row.Wins(), row.Losses(), row.GF(), row.GA(), row.GD(), WinPct(row));
}

std::string SportDebugFormatter::FootballLine(const SportSeasonRow& row)
{
    return fmt::format("{}. {} P:{} W:{} T:{} L:{} PF:{} PA:{} PD:{} Win%:{:.3f}", row.Rank(), row.TeamName(),
                       row.Played(), row.Wins(), row.Draws(), row.Losses(), row.GF(), row.GA(), row.GD(), WinPct(row));
}

std::string SportDebugFormatter::HockeyLine(const SportSeasonRow& row)
{
    return fmt::format("{}. {} P:{} W:{} L:{} OTL:{} GF:{} GA:{} GD:{} PTS:{}", row.Rank(), row.TeamName(),
                       row.Played(), row.Wins(), row.Losses(), row.OvertimeLosses(), row.GF(), row.GA(), row.GD(),
                       row.Points());
}

std::string SportDebugFormatter::Line(SportspersonSportType sport, const SportSeasonRow& row)
{
    switch (sport) {
    case Soccer: return SoccerLine(row);
    case Basketball: return BasketballLine(row);
    case Baseball: return BaseballLine(row);
    case Football: return FootballLine(row);
    case Hockey: return HockeyLine(row);
    default: return RankAndName(row);
    }
}

void SportDebugFormatter::LogByRank(const Rows& rows, std::string (*line)(const SportSeasonRow&))
{
    Rows byRank = rows;
    std::stable_sort(byRank.begin(), byRank.end(), [](const auto& a, const auto& b) { return a->Rank() < b->Rank(); });
    for (const auto& row : byRank)
        engine::Log(line(*row));
}

void SportDebugFormatter::LogSoccer(const Rows& rows)
{
    LogByRank(rows, SoccerLine);
}

void SportDebugFormatter::LogBasketball(const Rows& rows)
{
    LogByRank(rows, BasketballLine);
}

void SportDebugFormatter::LogBaseball(const Rows& rows)
{
    LogByRank(rows, BaseballLine);
}

void SportDebugFormatter::LogFootball(const Rows& rows)
{
    LogByRank(rows, FootballLine);
}

void SportDebugFormatter::LogHockey(const Rows& rows)
{
    LogByRank(rows, HockeyLine);
}

void SportDebugFormatter::Log(SportspersonSportType sport, const Rows& rows)
{
    switch (sport) {
    case Soccer: return LogSoccer(rows);
    case Basketball: return LogBasketball(rows);
    case Baseball: return LogBaseball(rows);
    case Football: return LogFootball(rows);
    case Hockey: return LogHockey(rows);
    default: return LogByRank(rows, RankAndName);
    }
}

} // namespace TOVRENNA_FILES::Scripts
