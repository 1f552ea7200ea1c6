/*
 * Plays whole league seasons for six sports and hands back the teams' rows ranked from first to
 * last. Both kinds of season take one path: a rating is drawn for each team, fresh rows are made,
 * each pair meets home and away, and Ordered sorts the rows by points or win share. A one-off
 * season reads its constants from the sport's class; a career season uses the models below and
 * lifts the player's team. Games find rows by team name and add to them in place. Draws come from
 * one shared stream, so moving a draw changes what follows it.
 */
#include "scripts/sports/simulation/season_simulator.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/simulation/season_draws.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace TOVRENNA_FILES::Scripts {

using namespace SeasonDraws;

namespace {

using enum SportspersonSportType;
using Rows = BaseSeasonSimulator::Rows;
using Ratings = std::unordered_map<std::string, float>;
using Table = std::unordered_map<std::string, Ref<SportSeasonRow>>;

// The model of a one-off season: the constants that the sport's simulator carries.
struct OneOffModel {
    // ConstantsOf fills these by position and they are all floats, so two swapped names would
    // still compile and quietly change the scores. Keep both lists in the same order.
    float homeAdv, baseLambda, seasonVariance, seasonVarianceScale, eliteDampMax, eliteThreshold, eliteSpan,
        consistencyBlend, ratingDiffScale, shiftScale, pmNoiseScale, noisePowerWeight;
};

// Reads the twelve constants off the sport's class by name. A class that lacks one of them fails
// to compile here instead of playing with a zero.
template <class Sport>
constexpr OneOffModel ConstantsOf()
{
    return {Sport::HOME_ADV,          Sport::BASE_LAMBDA,     Sport::SEASON_VARIANCE, Sport::SEASON_VARIANCE_SCALE,
            Sport::ELITE_DAMP_MAX,    Sport::ELITE_THRESHOLD, Sport::ELITE_SPAN,      Sport::CONSISTENCY_BLEND,
            Sport::RATING_DIFF_SCALE, Sport::SHIFT_SCALE,     Sport::PM_NOISE_SCALE,  Sport::NOISE_POWER_WEIGHT};
}

// The model of a season in a career, by sport.
struct CareerModel {
    // The first six fields shape the year's power, the ratings and the player's bonus in
    // PlayInCareer; from w on they shape the single game in CareerScores. The models below fill
    // them by position.
    float intercept, yearNoise, damping, skillBonus, perGameFactor, ratingScale, w, diffScale, shiftScale, baseRate,
        homeAdvantage, noiseWeight, noiseScale;
};

// The intercept works with the fixed 0.94 in PlayInCareer, pulling a team's power towards a middle
// value: 4.44 / 0.06 = 74 here. Basketball's 4.56 pulls towards 76 and baseball's 4.5 towards 75,
// so changing an intercept alone moves the whole league over the years.
constexpr CareerModel SoccerCareer{4.44f, 8, 0.3f, 6, 0.16f, 0.75f, 0.9f, 18, 0.85f, 1.3f, 0.18f, 0.5f, 0.03f};
constexpr CareerModel FootballCareer{4.44f, 8, 0.35f, 6, 0.16f, 0.8f, 0.9f, 20, 0.82f, 1.1f, 0.25f, 0.45f, 0.04f};
constexpr CareerModel BasketballCareer{4.56f, 7.5f, 0.45f, 6, 0.18f, 0.7f, 0.9f, 16, 0.9f, 1.8f, 0.2f, 0.6f, 0.025f};
constexpr CareerModel BaseballCareer{4.5f, 7, 0.4f, 5.5f, 0.15f, 0.68f, 0.9f, 18, 0.85f, 1.1f, 0.18f, 0.55f, 0.028f};
// The widest diffScale and the smallest shiftScale of the five: the same gap between two sides
// moves the scoring rates least in hockey.
constexpr CareerModel HockeyCareer{4.44f, 8, 0.3f, 6, 0.16f, 0.8f, 0.94f, 22, 0.78f, 1.6f, 0.12f, 0.4f, 0.045f};

// The start of every line of a table; a sport without one of its own logs no more.
std::string RankAndName(const SportSeasonRow& row)
{
    return fmt::format("{}. {} ", row.Rank(), row.TeamName());
}

// Strong teams get less per-game noise: each rate is scaled by its own draw, home first.
std::pair<int, int> Score(float homeRate, float awayRate, float homePower, float awayPower, float noiseWeight,
                          float noiseScale)
{
    // Quality runs from 0 at power 60 to noiseWeight at power 100. With a weight of 0.5 and a
    // noise scale of 0.03, power 80 gives 0.25, so the noise is 0.75 * 0.03 = 0.0225 and a draw of
    // 1 lifts a rate of 1.5 to about 1.534.
    const float homeQuality = Clamp01((homePower - 60) / 40) * noiseWeight;
    const float awayQuality = Clamp01((awayPower - 60) / 40) * noiseWeight;
    // The floor of 0.05 keeps the rate above zero whatever the noise does, so even the weakest
    // side can still score now and then.
    homeRate = std::max(0.05f, homeRate * (1 + (1 - homeQuality) * noiseScale * StdNormal()));
    awayRate = std::max(0.05f, awayRate * (1 + (1 - awayQuality) * noiseScale * StdNormal()));
    // Both rates are settled before either score is drawn, and the home score comes first.
    // Swapping these lines would hand the same stream to the other side and change every later
    // game.
    const int homeScore = SamplePoisson(homeRate);
    const int awayScore = SamplePoisson(awayRate);
    return {homeScore, awayScore};
}

// The scores of a one-off game, from the sides' form: mostly the season's rating, a little the power.
std::pair<int, int> OneOffScores(const OneOffModel& m, const SportSeasonRow& home, const SportSeasonRow& away,
                                 Ratings& seasonRating)
{
    const auto form = [&](const SportSeasonRow& row) {
        // With a blend of 0.2, a power of 80 and a season rating of 90 give a form of 16 + 72 =
        // 88. The index operator would add a rating of 0 for an unknown name, which is why the map
        // is not const; PlayOneOff rates each team before the first game.
        return m.consistencyBlend * row.Power() + (1 - m.consistencyBlend) * seasonRating[row.TeamName()];
    };
    // The curve less a half lies between -0.5 and 0.5, so a mismatch, however large, moves a rate
    // by at most half of shiftScale. Equal forms give 0 and leave just the home advantage between
    // the sides.
    const float shift = (Logistic((form(home) - form(away)) / m.ratingDiffScale) - 0.5f) * m.shiftScale;
    return Score(std::max(0.05f, m.baseLambda + shift + m.homeAdv), std::max(0.05f, m.baseLambda - shift),
                 static_cast<float>(home.Power()), static_cast<float>(away.Power()), m.noisePowerWeight,
                 m.pmNoiseScale);
}

// The scores of a game in a career, from the year's powers whole and the ratings weighed; the player's team is tilted
// its way, at home or away.
std::pair<int, int> CareerScores(const CareerModel& m, const SportSeasonRow& home, const SportSeasonRow& away,
                                 float homePower, float awayPower, Ratings& seasonRating, const std::string& myTeamName,
                                 float tiltBonus)
{
    // In soccer, powers of 80 and 70 with ratings of 82 and 72 give 153.8 - 134.8 = 19. Over 18
    // that is about 1.056, the curve gives 0.742 and s is 0.242. The shift is then 0.206, so the
    // rates become about 1.69 at home and 1.09 away.
    float s = Logistic(((homePower + m.w * seasonRating[home.TeamName()]) -
                        (awayPower + m.w * seasonRating[away.TeamName()])) /
                       m.diffScale) -
              0.5f;
    // The bonus goes in after the curve, so it counts the same in an even game as in a lopsided
    // one until the clamp below stops it. Away it is taken off, because a positive s favours the
    // home side.
    if (home.TeamName() == myTeamName)
        s += tiltBonus;
    if (away.TeamName() == myTeamName)
        s -= tiltBonus;
    // The curve alone stays within half either way, but the bonus can carry it past: 0.4 + 0.16 =
    // 0.56 is cut to 0.49, which in soccer makes a shift of 0.4165.
    const float shift = std::clamp(s, -0.49f, 0.49f) * m.shiftScale;
    return Score(std::max(0.05f, m.baseRate + shift + m.homeAdvantage), std::max(0.05f, m.baseRate - shift), homePower,
                 awayPower, m.noiseWeight, m.noiseScale);
}

// What every game adds to both rows, whatever the sport.
void AddGame(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    // Each row is booked from its own side: a 2-1 home win adds 2 for and 1 against to the home
    // row, and 1 for and 2 against to the away row.
    for (auto [row, scored, conceded] : {std::tuple{&home, homeScore, awayScore}, {&away, awayScore, homeScore}}) {
        row->SetPlayed(row->Played() + 1);
        row->SetGF(row->GF() + scored);
        row->SetGA(row->GA() + conceded);
        // Worked out from the two totals just stored, so it has to follow them. It is replaced,
        // not added to, and cannot drift away from GF and GA.
        row->SetGD(row->GF() - row->GA());
    }
}

// A win and a loss, with no points.
void AddWinAndLoss(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    // Needs a decided score: an equal one would count as an away win. Soccer and football return
    // on a draw before calling this; basketball, baseball and volleyball break the tie first.
    SportSeasonRow& winner = homeScore > awayScore ? home : away;
    SportSeasonRow& loser = homeScore > awayScore ? away : home;
    winner.SetWins(winner.Wins() + 1);
    loser.SetLosses(loser.Losses() + 1);
}

using Game = std::function<void(const std::string& home, const std::string& away, Ratings&, Table&)>;

// The table points to the same rows as the list, so what a game books through a name shows up in
// the rows handed back. Names are the keys: with a name listed twice, the later row takes its
// place and the earlier one gets no games booked, so names must differ.
Table TableOf(const Rows& rows)
{
    Table table;
    for (const auto& row : rows)
        table[row->TeamName()] = row;
    return table;
}

// The season rating of each team in list order, then a row for each, then the games.
Rows PlayOneOff(const BaseSeasonSimulator::Teams& teams, const OneOffModel& m, const Game& game)
{
    // With no opponent there is no season. Leaving here comes before the first draw, so the shared
    // stream does not move, and Ordered passes the empty list through.
    if (teams.size() < 2)
        return {};
    Ratings seasonRating;
    Rows rows;
    for (const auto& team : teams) {
        const float power = static_cast<float>(team.Power);
        // 0 up to the threshold, 1 from threshold plus span on, and a straight line between. It
        // decides how much of the swing a top team is spared.
        const float elite = Clamp01((power - m.eliteThreshold) / m.eliteSpan);
        const float volatility = Clamp01(team.Volatility);
        // The normal value is drawn even for a volatility of 0, so each team uses up the same
        // number of draws and one team's volatility does not change another's luck.
        const float swing = volatility * StdNormal() * m.seasonVariance * m.seasonVarianceScale;
        // With a damping of 0.4, a full elite team keeps 0.6 of its swing: 10 becomes 6. The
        // result is not held to 0 to 100, since games use just the difference between two sides.
        seasonRating[team.TeamName] = power + (1 - m.eliteDampMax * elite) * swing;
        rows.push_back(New<SportSeasonRow>(team.TeamName, team.Power, team.Volatility, team.City, team.Country,
                                           team.IconPath, team.TeamPrimaryColor, team.TeamSecondaryColor));
    }
    // Built once all the rows exist, because a game looks up both of its sides here by name.
    Table table = TableOf(rows);
    // Four teams play 12 games, each side 6. The rows arrive as const, so the names are passed on
    // and the sport's own method takes the writable rows from the table.
    PlayHomeAndAway(rows, [&](const SportSeasonRow& home, const SportSeasonRow& away) {
        game(home.TeamName(), away.TeamName(), seasonRating, table);
    });
    return rows;
}

// The year's power of each team, the player's lift, the season ratings and the rows, then the games. The game is given
// the per-game tilt bonus, worked out even when the player's team is not in the list.
Rows PlayInCareer(const BaseSeasonSimulator::CareerTeams& allTeams, const Ref<SportTeam>& myTeam,
                  int playerOverallSkill, bool isPlayerInjured, const CareerModel& m,
                  const std::function<void(const std::string&, const std::string&, Ratings&, Table&, float)>& game)
{
    // A team that a damaged save left without its season has no power to play on: it sits this season out.
    BaseSeasonSimulator::CareerTeams teams;
    for (const auto& team : allTeams)
        if (team && team->CurrentSeason())
            teams.push_back(team);
        else
            engine::Log("A team of the league has no season to play on: " + (team ? team->TeamName() : "none"));
    // Counted after the teams without a season are dropped, so a long list with one usable team
    // also ends here. Nothing has been drawn yet, and a missing player's team ends the season in
    // the same way.
    if (teams.size() < 2 || !myTeam)
        return {};
    // What the first pass works out for a team and the second one needs: the power it plays the
    // year on and its volatility, already held to 0 to 1.
    struct Year {
        float power, volatility;
    };
    // The work is split in two passes so that the player's lift falls between them. The drifts of
    // all the teams are drawn first, then the season ratings; joining the loops would rate the
    // player's team without its lift and give the draws to other teams.
    std::unordered_map<std::string, Year> yearPower;
    for (const auto& team : teams) {
        const SportSeasonRow& row = *team->CurrentSeason();
        const float power = static_cast<float>(row.Power());
        const float volatility = Clamp01(row.Volatility());
        // Starts above 88 and is full at 100, so a power of 94 gives 0.5. This range is the same
        // for each sport; how much it damps comes from the model.
        const float elite = Clamp01((power - 88) / 12);
        // In soccer, power 94 with volatility 0.5 and a draw of 1 makes 0.5 * 8 = 4, damped by 1 -
        // 0.3 * 0.5 = 0.85 to 3.4.
        const float drift = (1 - m.damping * elite) * (volatility * StdNormal() * m.yearNoise);
        // Carrying that example on: 4.44 + 0.94 * 94 = 92.8, and the drift of 3.4 makes 96.2.
        // Without drift a strong team slips a little and a weak one gains a little, which keeps
        // the league from spreading apart.
        yearPower[team->TeamName()] = {std::clamp(m.intercept + 0.94f * power + drift, 0.f, 100.f), volatility};
    }
    // An injured player still counts, at 0.18 of the usual weight, in both the year's lift and the
    // bonus for each game.
    const float tilt = isPlayerInjured ? 0.18f : 1.0f;
    const float skill = Clamp01(static_cast<float>(playerOverallSkill) / 100.f);
    // Looked up with find so that a team outside the list is not added to the map. At skill 80 in
    // soccer the lift is 0.8 * 6 = 4.8, or 0.864 when injured, and the sum is held to 100 again.
    if (const auto mine = yearPower.find(myTeam->TeamName()); mine != yearPower.end())
        mine->second.power = std::clamp(mine->second.power + tilt * skill * m.skillBonus, 0.f, 100.f);
    // At skill 80 in soccer this is 0.8 * 0.16 = 0.128, or about 0.023 when injured. CareerScores
    // adds it to the player's side in each game, on top of the lift in the year's power.
    const float perGameBonus = tilt * skill * m.perGameFactor;

    Ratings seasonRating;
    Rows rows;
    for (const auto& team : teams) {
        const Year& year = yearPower[team->TeamName()];
        // Measured again from the new power, after drift and lift, so a team that climbed past 88
        // this year is damped though its old row was not.
        const float elite = Clamp01((year.power - 88) / 12);
        // In soccer, a year's power of 90 with volatility 0.5 and a draw of 1 adds 0.5 * 15 * 0.75
        // = 5.625, damped by 0.95 to about 5.34, for a rating near 95.34. This is not clamped,
        // unlike the year's power.
        seasonRating[team->TeamName()] =
            year.power + (1 - m.damping * elite) * (StdNormal() * year.volatility * 15 * m.ratingScale);
        const SportSeasonRow& was = *team->CurrentSeason();
        // A new row starts the season with the year's power as a whole number, while the rating
        // above was built on the fraction. The games read the power back from this row. Last
        // season's row is just read for the club's looks and place.
        rows.push_back(New<SportSeasonRow>(team->TeamName(), engine::ToInt(engine::RoundHalfToEven(year.power)),
                                           year.volatility, was.City(), was.Country(), was.IconPath(),
                                           was.TeamPrimaryColor(), was.TeamSecondaryColor()));
    }
    Table table = TableOf(rows);
    PlayHomeAndAway(rows, [&](const SportSeasonRow& home, const SportSeasonRow& away) {
        game(home.TeamName(), away.TeamName(), seasonRating, table, perGameBonus);
    });
    return rows;
}

float PointsOf(const SportSeasonRow& row)
{
    return static_cast<float>(row.Points());
}

// By the sport's first key, then goal difference and goals for, all descending; last by a random number drawn for
// each row before the sort, ascending. Rank numbers the order from 1.
Rows Ordered(Rows rows, float (*firstKey)(const SportSeasonRow&))
{
    // The random number is kept beside its row for the whole sort. Drawing inside the comparison
    // could give the same pair two different answers, which a sort does not allow.
    struct Keyed {
        Ref<SportSeasonRow> row;
        int random;
    };
    std::vector<Keyed> keyed;
    // One draw for each row even when nothing is tied, so the stream moves by the number of teams
    // and not by how close the season was.
    for (auto& row : rows)
        keyed.push_back({row, SeasonDraws::NextInt(0, 1000000)});
    std::stable_sort(keyed.begin(), keyed.end(), [firstKey](const Keyed& a, const Keyed& b) {
        const SportSeasonRow& x = *a.row;
        const SportSeasonRow& y = *b.row;
        // Comparing floats exactly works here: after a full season the rows have played the same
        // number of games, so equal records give the very same fraction.
        if (firstKey(x) != firstKey(y))
            return firstKey(x) > firstKey(y);
        if (x.GD() != y.GD())
            return x.GD() > y.GD();
        if (x.GF() != y.GF())
            return x.GF() > y.GF();
        return a.random < b.random;
    });
    Rows ordered;
    for (size_t place = 0; place < keyed.size(); ++place) {
        // The rank is written into the shared row itself, so it can be read wherever the row is
        // held, not just through the order of this list.
        keyed[place].row->SetRank(static_cast<int>(place) + 1);
        ordered.push_back(keyed[place].row);
    }
    return ordered;
}

// The row's power, on the scale of 0 to 100.
float ClampedPowerOf(const Table& table, const std::string& teamName)
{
    // An unknown name throws instead of adding an empty entry that would then be followed.
    return std::clamp(static_cast<float>(table.at(teamName)->Power()), 0.f, 100.f);
}

} // namespace

// Makes a new simulator that the caller owns. A sport outside these six gives null, so the result
// has to be checked before use.
std::unique_ptr<BaseSeasonSimulator> BaseSeasonSimulator::Of(SportspersonSportType sport)
{
    switch (sport) {
    case Soccer: return std::make_unique<SoccerSeasonSimulator>();
    case Football: return std::make_unique<FootballSeasonSimulator>();
    case Basketball: return std::make_unique<BasketballSeasonSimulator>();
    case Baseball: return std::make_unique<BaseballSeasonSimulator>();
    case Hockey: return std::make_unique<HockeySeasonSimulator>();
    case Volleyball: return std::make_unique<VolleyballSeasonSimulator>();
    default: return nullptr;
    }
}

// Inside the simulators this member hides the function of the same name in SeasonDraws. The body
// has to name the namespace, here and in the four methods below, or it would call itself without
// end.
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

// Soccer.

Rows SoccerSeasonSimulator::RunSeasonOnce(const Teams& teams)
{
    // The games are all played inside PlayOneOff, before Ordered starts, so the tie-break numbers
    // are drawn after the last score. Soccer is ranked by points.
    return Ordered(PlayOneOff(teams, ConstantsOf<SoccerSeasonSimulator>(),
                              [this](const std::string& home, const std::string& away, Ratings& rating, Table& table) {
                                  SimulateMatch(home, away, rating, table);
                              }),
                   PointsOf);
}

Rows SoccerSeasonSimulator::RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam,
                                                       int playerOverallSkill, bool isPlayerInjured)
{
    // The name is read before PlayInCareer turns a missing team away, so the null case has to be
    // handled here too. The name outlives the games, which lets the lambda hold it by reference.
    const std::string mine = myTeam ? myTeam->TeamName() : std::string();
    return Ordered(PlayInCareer(allTeams, myTeam, playerOverallSkill, isPlayerInjured, SoccerCareer,
                                [&](const std::string& home, const std::string& away, Ratings& rating, Table& table,
                                    float bonus) { SimulateMatchWithPlayer(home, away, rating, table, mine, bonus); }),
                   PointsOf);
}

void SoccerSeasonSimulator::SimulateMatch(const std::string& home, const std::string& away, Ratings& seasonRating,
                                          Table& table)
{
    // Looked up with at, so a name outside the table throws instead of adding an empty entry.
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        OneOffScores(ConstantsOf<SoccerSeasonSimulator>(), homeRow, awayRow, seasonRating);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

void SoccerSeasonSimulator::SimulateMatchWithPlayer(const std::string& home, const std::string& away,
                                                    Ratings& seasonRating, Table& table, const std::string& myTeamName,
                                                    float myTeamPerMatchTiltBonus)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    // Both powers come from the rows PlayInCareer made for this year, so they already hold the
    // drift and the player's lift; the bonus is the part added game by game.
    const auto [homeScore, awayScore] =
        CareerScores(SoccerCareer, homeRow, awayRow, yearPowerClamped(table, home), yearPowerClamped(table, away),
                     seasonRating, myTeamName, myTeamPerMatchTiltBonus);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

// Three points for a win, one each for a draw: a win, a draw and a loss make 4. The game is added
// first because a draw counts as played as well.
void SoccerSeasonSimulator::UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    AddGame(home, away, homeScore, awayScore);
    if (homeScore == awayScore) {
        for (SportSeasonRow* row : {&home, &away}) {
            row->SetDraws(row->Draws() + 1);
            row->SetPoints(row->Points() + 1);
        }
        // Leaving here keeps a draw away from AddWinAndLoss, which would book it as an away win.
        return;
    }
    AddWinAndLoss(home, away, homeScore, awayScore);
    SportSeasonRow& winner = homeScore > awayScore ? home : away;
    winner.SetPoints(winner.Points() + 3);
}

float SoccerSeasonSimulator::yearPowerClamped(const Table& table, const std::string& teamName)
{
    return ClampedPowerOf(table, teamName);
}

// Football.

Rows FootballSeasonSimulator::RunSeasonOnce(const Teams& teams)
{
    // Ranked by win share, since football's table update gives no points; sorting by points would
    // leave goal difference to decide.
    return Ordered(PlayOneOff(teams, ConstantsOf<FootballSeasonSimulator>(),
                              [this](const std::string& home, const std::string& away, Ratings& rating, Table& table) {
                                  SimGame(home, away, rating, table);
                              }),
                   WinPct);
}

Rows FootballSeasonSimulator::RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam,
                                                         int playerOverallSkill, bool isPlayerInjured)
{
    const std::string mine = myTeam ? myTeam->TeamName() : std::string();
    return Ordered(PlayInCareer(allTeams, myTeam, playerOverallSkill, isPlayerInjured, FootballCareer,
                                [&](const std::string& home, const std::string& away, Ratings& rating, Table& table,
                                    float bonus) { SimGameWithPlayer(home, away, rating, table, mine, bonus); }),
                   WinPct);
}

void FootballSeasonSimulator::SimGame(const std::string& home, const std::string& away, Ratings& seasonRating,
                                      Table& table)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        OneOffScores(ConstantsOf<FootballSeasonSimulator>(), homeRow, awayRow, seasonRating);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

void FootballSeasonSimulator::SimGameWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating,
                                                Table& table, const std::string& myTeamName,
                                                float myTeamPerGameTiltBonus)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    // The same steps as in soccer with football's model: a lower base rate, 1.1 against 1.3, but a
    // larger home advantage, 0.25 against 0.18.
    const auto [homeScore, awayScore] =
        CareerScores(FootballCareer, homeRow, awayRow, YearPowerOf(table, home), YearPowerOf(table, away), seasonRating,
                     myTeamName, myTeamPerGameTiltBonus);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

// A tied game stays tied and enters the order as half a win: three wins and one tie in six games
// give 3.5 / 6, about 0.583. Points are left alone.
void FootballSeasonSimulator::UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    AddGame(home, away, homeScore, awayScore);
    if (homeScore == awayScore) {
        for (SportSeasonRow* row : {&home, &away})
            row->SetDraws(row->Draws() + 1);
        return;
    }
    AddWinAndLoss(home, away, homeScore, awayScore);
}

// Hides the function of the same name within the class, so this is the one that RunSeasonOnce
// hands to Ordered. Ordered takes a plain function pointer, so it has to stay static.
float FootballSeasonSimulator::WinPct(const SportSeasonRow& row)
{
    return SeasonDraws::WinPct(row);
}

float FootballSeasonSimulator::YearPowerOf(const Table& table, const std::string& teamName)
{
    return ClampedPowerOf(table, teamName);
}

// Basketball.

Rows BasketballSeasonSimulator::RunSeasonOnce(const Teams& teams)
{
    // Win share is the first key here too. No game ends level in this sport, so it comes down to
    // wins over games played.
    return Ordered(PlayOneOff(teams, ConstantsOf<BasketballSeasonSimulator>(),
                              [this](const std::string& home, const std::string& away, Ratings& rating, Table& table) {
                                  SimGame(home, away, rating, table);
                              }),
                   WinPct);
}

Rows BasketballSeasonSimulator::RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam,
                                                           int playerOverallSkill, bool isPlayerInjured)
{
    const std::string mine = myTeam ? myTeam->TeamName() : std::string();
    return Ordered(PlayInCareer(allTeams, myTeam, playerOverallSkill, isPlayerInjured, BasketballCareer,
                                [&](const std::string& home, const std::string& away, Ratings& rating, Table& table,
                                    float bonus) { SimGameWithPlayer(home, away, rating, table, mine, bonus); }),
                   WinPct);
}

void BasketballSeasonSimulator::SimGame(const std::string& home, const std::string& away, Ratings& seasonRating,
                                        Table& table)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        OneOffScores(ConstantsOf<BasketballSeasonSimulator>(), homeRow, awayRow, seasonRating);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

void BasketballSeasonSimulator::SimGameWithPlayer(const std::string& home, const std::string& away,
                                                  Ratings& seasonRating, Table& table, const std::string& myTeamName,
                                                  float myTeamPerMatchTiltBonus)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    // Basketball has the strongest pull from a gap, with the smallest diffScale and the largest
    // shiftScale of the career models, and the largest factor for the player's bonus, 0.18.
    const auto [homeScore, awayScore] =
        CareerScores(BasketballCareer, homeRow, awayRow, YearPowerOf(table, home), YearPowerOf(table, away),
                     seasonRating, myTeamName, myTeamPerMatchTiltBonus);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

void BasketballSeasonSimulator::UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    // A coin toss gives one side an extra point: 2-2 becomes 3-2 or 2-3. This has to come before
    // both calls below, so that the totals hold the extra point and there is a winner. The toss is
    // drawn for level games alone, so the number of draws in a season varies.
    if (homeScore == awayScore)
        (NextInt(0, 2) == 0 ? homeScore : awayScore) += 1;
    AddGame(home, away, homeScore, awayScore);
    AddWinAndLoss(home, away, homeScore, awayScore);
}

float BasketballSeasonSimulator::WinPct(const SportSeasonRow& row)
{
    return SeasonDraws::WinPct(row);
}

float BasketballSeasonSimulator::YearPowerOf(const Table& table, const std::string& teamName)
{
    return ClampedPowerOf(table, teamName);
}

// Baseball.

Rows BaseballSeasonSimulator::RunSeasonOnce(const Teams& teams)
{
    return Ordered(PlayOneOff(teams, ConstantsOf<BaseballSeasonSimulator>(),
                              [this](const std::string& home, const std::string& away, Ratings& rating, Table& table) {
                                  SimGame(home, away, rating, table);
                              }),
                   WinPct);
}

Rows BaseballSeasonSimulator::RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam,
                                                         int playerOverallSkill, bool isPlayerInjured)
{
    // Same order as in the other sports: the name is taken with a fallback for a missing team,
    // then PlayInCareer decides whether there is a season at all.
    const std::string mine = myTeam ? myTeam->TeamName() : std::string();
    return Ordered(PlayInCareer(allTeams, myTeam, playerOverallSkill, isPlayerInjured, BaseballCareer,
                                [&](const std::string& home, const std::string& away, Ratings& rating, Table& table,
                                    float bonus) { SimGameWithPlayer(home, away, rating, table, mine, bonus); }),
                   WinPct);
}

void BaseballSeasonSimulator::SimGame(const std::string& home, const std::string& away, Ratings& seasonRating,
                                      Table& table)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        OneOffScores(ConstantsOf<BaseballSeasonSimulator>(), homeRow, awayRow, seasonRating);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

void BaseballSeasonSimulator::SimGameWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating,
                                                Table& table, const std::string& myTeamName,
                                                float myTeamPerMatchTiltBonus)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        CareerScores(BaseballCareer, homeRow, awayRow, YearPowerOf(table, home), YearPowerOf(table, away), seasonRating,
                     myTeamName, myTeamPerMatchTiltBonus);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

void BaseballSeasonSimulator::UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    // Settled by the same toss as in basketball. The scores are this method's own copies, so the
    // caller's pair keeps the level result.
    if (homeScore == awayScore)
        (NextInt(0, 2) == 0 ? homeScore : awayScore) += 1;
    AddGame(home, away, homeScore, awayScore);
    AddWinAndLoss(home, away, homeScore, awayScore);
}

float BaseballSeasonSimulator::WinPct(const SportSeasonRow& row)
{
    return SeasonDraws::WinPct(row);
}

float BaseballSeasonSimulator::YearPowerOf(const Table& table, const std::string& teamName)
{
    return ClampedPowerOf(table, teamName);
}

// Hockey.

Rows HockeySeasonSimulator::RunSeasonOnce(const Teams& teams)
{
    // Ranked by points and not win share, because a side that loses in overtime still earns one.
    return Ordered(PlayOneOff(teams, ConstantsOf<HockeySeasonSimulator>(),
                              [this](const std::string& home, const std::string& away, Ratings& rating, Table& table) {
                                  SimGame(home, away, rating, table);
                              }),
                   PointsOf);
}

Rows HockeySeasonSimulator::RunSeasonWhileInProfession(const CareerTeams& allTeams, const Ref<SportTeam>& myTeam,
                                                       int playerOverallSkill, bool isPlayerInjured)
{
    const std::string mine = myTeam ? myTeam->TeamName() : std::string();
    return Ordered(PlayInCareer(allTeams, myTeam, playerOverallSkill, isPlayerInjured, HockeyCareer,
                                [&](const std::string& home, const std::string& away, Ratings& rating, Table& table,
                                    float bonus) { SimGameWithPlayer(home, away, rating, table, mine, bonus); }),
                   PointsOf);
}

void HockeySeasonSimulator::SimGame(const std::string& home, const std::string& away, Ratings& seasonRating,
                                    Table& table)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        OneOffScores(ConstantsOf<HockeySeasonSimulator>(), homeRow, awayRow, seasonRating);
    // A level score goes to overtime, where a toss picks the winner and adds its goal before
    // booking: 2-2 is booked as 3-2 or 2-3. The choice between the two regulation methods goes
    // through a function pointer, which works because they are static.
    if (homeScore != awayScore)
        (homeScore > awayScore ? UpdateTableRegWinHome : UpdateTableRegWinAway)(homeRow, awayRow, homeScore, awayScore);
    else if (NextInt(0, 2) == 0)
        UpdateTableOTWinHome(homeRow, awayRow, homeScore + 1, awayScore);
    else
        UpdateTableOTWinAway(homeRow, awayRow, homeScore, awayScore + 1);
}

void HockeySeasonSimulator::SimGameWithPlayer(const std::string& home, const std::string& away, Ratings& seasonRating,
                                              Table& table, const std::string& myTeamName, float myTeamPerGameTiltBonus)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        CareerScores(HockeyCareer, homeRow, awayRow, YearPowerOf(table, home), YearPowerOf(table, away), seasonRating,
                     myTeamName, myTeamPerGameTiltBonus);
    // Must settle a level score in the same way as SimGame, or the two kinds of season would hand
    // out points by different rules.
    if (homeScore != awayScore)
        (homeScore > awayScore ? UpdateTableRegWinHome : UpdateTableRegWinAway)(homeRow, awayRow, homeScore, awayScore);
    else if (NextInt(0, 2) == 0)
        UpdateTableOTWinHome(homeRow, awayRow, homeScore + 1, awayScore);
    else
        UpdateTableOTWinAway(homeRow, awayRow, homeScore, awayScore + 1);
}

void HockeySeasonSimulator::TallyCommon(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    AddGame(home, away, homeScore, awayScore);
}

// Two points for the winner and none for the loser. The overtime version builds on this, so a
// change to the points here reaches overtime wins too.
void HockeySeasonSimulator::UpdateTableRegWinHome(SportSeasonRow& home, SportSeasonRow& away, int homeScore,
                                                  int awayScore)
{
    TallyCommon(home, away, homeScore, awayScore);
    home.SetWins(home.Wins() + 1);
    away.SetLosses(away.Losses() + 1);
    home.SetPoints(home.Points() + 2);
}

void HockeySeasonSimulator::UpdateTableRegWinAway(SportSeasonRow& home, SportSeasonRow& away, int homeScore,
                                                  int awayScore)
{
    TallyCommon(home, away, homeScore, awayScore);
    away.SetWins(away.Wins() + 1);
    home.SetLosses(home.Losses() + 1);
    away.SetPoints(away.Points() + 2);
}

// Books a normal home win first, then gives the loser its overtime loss and one point. The loss is
// therefore counted in both Losses and OvertimeLosses, and an overtime game hands out three points
// in all instead of two.
void HockeySeasonSimulator::UpdateTableOTWinHome(SportSeasonRow& home, SportSeasonRow& away, int homeScore,
                                                 int awayScore)
{
    UpdateTableRegWinHome(home, away, homeScore, awayScore);
    away.SetOvertimeLosses(away.OvertimeLosses() + 1);
    away.SetPoints(away.Points() + 1);
}

// The mirror of the method above. The score passed in must already hold the overtime goal, as the
// totals are taken from it unchanged.
void HockeySeasonSimulator::UpdateTableOTWinAway(SportSeasonRow& home, SportSeasonRow& away, int homeScore,
                                                 int awayScore)
{
    UpdateTableRegWinAway(home, away, homeScore, awayScore);
    home.SetOvertimeLosses(home.OvertimeLosses() + 1);
    home.SetPoints(home.Points() + 1);
}

float HockeySeasonSimulator::YearPowerOf(const Table& table, const std::string& teamName)
{
    return ClampedPowerOf(table, teamName);
}

// Volleyball.

Rows VolleyballSeasonSimulator::RunSeasonOnce(const Teams& teams)
{
    return Ordered(PlayOneOff(teams, ConstantsOf<VolleyballSeasonSimulator>(),
                              [this](const std::string& home, const std::string& away, Ratings& rating, Table& table) {
                                  SimMatch(home, away, rating, table);
                              }),
                   WinPct);
}

// Of still returns a simulator for volleyball, so a caller has to rule this sport out before
// asking for a career season. RunSeasonOnce works as for the other sports.
Rows VolleyballSeasonSimulator::RunSeasonWhileInProfession(const CareerTeams&, const Ref<SportTeam>&, int, bool)
{
    throw std::logic_error("volleyball has no season in a career");
}

void VolleyballSeasonSimulator::SimMatch(const std::string& home, const std::string& away, Ratings& seasonRating,
                                         Table& table)
{
    SportSeasonRow& homeRow = *table.at(home);
    SportSeasonRow& awayRow = *table.at(away);
    const auto [homeScore, awayScore] =
        OneOffScores(ConstantsOf<VolleyballSeasonSimulator>(), homeRow, awayRow, seasonRating);
    UpdateTable(homeRow, awayRow, homeScore, awayScore);
}

void VolleyballSeasonSimulator::UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore)
{
    // A match needs a winner, so a level score gets its extra point by toss before anything is
    // booked.
    if (homeScore == awayScore)
        (NextInt(0, 2) == 0 ? homeScore : awayScore) += 1;
    AddGame(home, away, homeScore, awayScore);
    AddWinAndLoss(home, away, homeScore, awayScore);
}

float VolleyballSeasonSimulator::WinPct(const SportSeasonRow& row)
{
    return SeasonDraws::WinPct(row);
}

float SportDebugFormatter::WinPct(const SportSeasonRow& row)
{
    return SeasonDraws::WinPct(row);
}

// Soccer and hockey end in points, the key their tables are ranked by; the other three lines end
// in the win share for the same reason.
std::string SportDebugFormatter::SoccerLine(const SportSeasonRow& row)
{
    return fmt::format("{}. {} P:{} W:{} D:{} L:{} GF:{} GA:{} GD:{} PTS:{}", row.Rank(), row.TeamName(), row.Played(),
                       row.Wins(), row.Draws(), row.Losses(), row.GF(), row.GA(), row.GD(), row.Points());
}

// PF, PA and PD are the row's GF, GA and GD under this sport's labels. There is no column for
// draws because UpdateTable leaves none. Seven wins in twelve games print as 0.583.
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

// Has a T column, unlike basketball and baseball, since ties stay in the football table and count
// half in the share at the end.
std::string SportDebugFormatter::FootballLine(const SportSeasonRow& row)
{
    return fmt::format("{}. {} P:{} W:{} T:{} L:{} PF:{} PA:{} PD:{} Win%:{:.3f}", row.Rank(), row.TeamName(),
                       row.Played(), row.Wins(), row.Draws(), row.Losses(), row.GF(), row.GA(), row.GD(), WinPct(row));
}

// L already includes the games under OTL, so wins plus L make P. Four wins and two losses, one of
// them in overtime, show L:2, OTL:1 and PTS:9.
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
    // Volleyball lands here and shows just its rank and name.
    default: return RankAndName(row);
    }
}

void SportDebugFormatter::LogByRank(const Rows& rows, std::string (*line)(const SportSeasonRow&))
{
    // Sorts a copy of the list, so the caller's order stays as it was. The ranks must have been
    // set by then, as Ordered does; rows with equal ranks keep their order.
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

// Picks the same sport-by-sport layout as Line, but for a whole table. A sport given its own line
// needs a case in both switches, or one of them keeps falling back to rank and name.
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
