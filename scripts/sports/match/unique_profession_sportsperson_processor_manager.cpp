/*
 * Plays a match as a live score: random waits and weighted draws add points to two sides until the
 * time is up, and each change goes out through static events. LoadSportTeams has to come first,
 * since the odds are taken from the stored teams. The final scores come back through the main
 * popup controller's finished event and go, with the same teams, to the scenario's result popup,
 * so the teams must stay loaded until then.
 */
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/scenarios/sportsperson_scenarios.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

namespace {

// A missing team, or one without a current season, counts as 0, which gives the first side no
// chance to score against a team with power.
int PowerOf(const Ref<SportTeam>& team)
{
    return team && team->CurrentSeason() ? team->CurrentSeason()->Power() : 0;
}

} // namespace

void UniqueProfessionSportspersonProcessorManager::OnEnable()
{
    // Bound to the enabled state, because the callback uses this object.
    MainPopupController::SportsGameSimulationFinished.Subscribe(
        WhileEnabled(), [this](int score1, int score2) { ShowFinalSportsGameSimulationResultPopup(score1, score2); });
}

void UniqueProfessionSportspersonProcessorManager::LoadSportTeams(Ref<SportTeam> team1, Ref<SportTeam> team2,
                                                                  bool isFinal)
{
    SportTeam1_ = std::move(team1);
    SportTeam2_ = std::move(team2);
    _isFinalGame = isFinal;
    for (const auto& [place, team] : {std::pair{1, &SportTeam1_}, std::pair{2, &SportTeam2_}})
        if (*team)
            engine::Log("Sport Team " + std::to_string(place) + " " + (*team)->TeamName() +
                        ", Power: " + std::to_string(PowerOf(*team)) + "%");
}

UniqueProfessionSportspersonProcessorManager::Pace
UniqueProfessionSportspersonProcessorManager::PaceOf(SportspersonSportType sport)
{
    using enum SportspersonSportType;
    // Volleyball, golf and tennis share the default. Basketball's gaps of 0.1 to 0.25 seconds give
    // about 60 to 150 scores in a match.
    switch (sport) {
    case Soccer: return {3.5f, 6.5f, {1}};
    case Football: return {2, 3.5f, {7, 3}};
    case Basketball: return {0.1f, 0.25f, {2, 3}};
    case Baseball: return {1.5f, 3, {1, 2, 3, 4}};
    case Hockey: return {2, 3.5f, {1}};
    default: return {2, 6, {1}};
    }
}

Routine UniqueProfessionSportspersonProcessorManager::SimulateMatch(SportspersonSportType sport)
{
    const Pace pace = PaceOf(sport);
    // Read once before the first wait, so teams loaded later do not shift a running match. Powers
    // of 60 and 40 give the first side a chance of 0.6.
    const int powerA = PowerOf(SportTeam1_), powerB = PowerOf(SportTeam2_);
    // Mended: two powerless sides share the scores evenly. Their ratio of powers is 0 over 0, which is not a number,
    // and every score then went to the opponent.
    const double chanceA = powerA + powerB > 0 ? static_cast<double>(powerA) / (powerA + powerB) : 0.5;
    engine::Random& random = engine::EngineRandom();
    int scoreA = 0, scoreB = 0;
    for (float elapsed = 0; elapsed < MatchSeconds;) {
        // Both bounds of the gap can be drawn.
        float wait = random.Range(pace.shortest, std::nextafter(pace.longest, pace.longest + 1));
        // Cuts the last gap to the time left, so the final score falls as the match ends: after 12
        // seconds, a drawn wait of 5 becomes 3.
        wait = std::min(wait, MatchSeconds - elapsed);
        co_await engine::Seconds(wait);
        elapsed += wait;
        // A value from 0 to 1, both included, as the tie-break's below.
        const double draw = random.Range(0, std::nextafter(1.f, 2.f));
        const int points = pace.points[random.Next(static_cast<int>(pace.points.size()))];
        (draw < chanceA ? scoreA : scoreB) += points;
        OnScoreChanged.Raise(scoreA, scoreB);
    }
    using enum SportspersonSportType;
    // A 3 to 3 in golf becomes 4 to 3 or 3 to 4, announced as a score change before the end is
    // raised.
    if (sport != Soccer && sport != Hockey && scoreA == scoreB) {
        (random.Range(0, std::nextafter(1.f, 2.f)) < chanceA ? scoreA : scoreB) += 1;
        OnScoreChanged.Raise(scoreA, scoreB);
    }
    OnMatchEnd.Raise(scoreA, scoreB);
}

void UniqueProfessionSportspersonProcessorManager::ShowFinalSportsGameSimulationResultPopup(int score1, int score2)
{
    SportspersonGameSimulationScenario().ShowFinalSportsGameSimulationResultPopup(score1, score2, SportTeam1_,
                                                                                  SportTeam2_, _isFinalGame);
}

} // namespace TOVRENNA_FILES::Scripts
