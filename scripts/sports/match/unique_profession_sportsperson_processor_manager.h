#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

class SportTeam;

// The game of the year between the player's team and an opponent, played as a live score over fifteen seconds.
// One lives in the main scene; the game popup runs its match and hands it the score it showed last.
class UniqueProfessionSportspersonProcessorManager : public engine::Component {
public:
    static constexpr float MatchSeconds = 15;

    static inline Event<int, int> OnScoreChanged;
    static inline Event<int, int> OnMatchEnd;

    void LoadSportTeams(Ref<SportTeam> team1, Ref<SportTeam> team2, bool isFinalGame);
    const Ref<SportTeam>& SportTeam1() const { return SportTeam1_; }
    const Ref<SportTeam>& SportTeam2() const { return SportTeam2_; }
    bool IsFinalGame() const { return _isFinalGame; }

    // Scores fall at random moments of the sport's pace, each to a side by the two teams' powers. Every sport but
    // soccer and hockey breaks a tie with one more point.
    Routine SimulateMatch(SportspersonSportType sport);

    void ShowFinalSportsGameSimulationResultPopup(int score1, int score2);

    // The gap between scores, and the points one score may bring.
    struct Pace {
        float shortest, longest;
        std::vector<int> points;
    };
    static Pace PaceOf(SportspersonSportType sport);

private:
    void OnEnable() override;

    // The fields SportTeam1 and SportTeam2, named as our records name a field that has a reader of its name.
    Ref<SportTeam> SportTeam1_, SportTeam2_;
    bool _isFinalGame = false;
};

} // namespace TOVRENNA_FILES::Scripts
