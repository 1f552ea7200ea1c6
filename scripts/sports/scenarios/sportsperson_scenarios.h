#pragma once

#include "scripts/foundation/common.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

class SportTeam;

// A game of the season: the start popup against a team of the league, whose live score runs in the popup, and the
// result, which moves mastery and, after a win or a tie, trains the skills. The season's final game goes on to the
// season's end when its result is closed.
class SportspersonGameSimulationScenario {
public:
    // Nothing is queued without a team of the player's, or without an opponent left in the league.
    void LoadAndEnqueueShowStartPopup(bool isFinalGame);
    void ShowFinalSportsGameSimulationResultPopup(int score1, int score2, const Ref<SportTeam>& team1,
                                                  const Ref<SportTeam>& team2, bool isFinalGame);
};

// The season's end: the contract year's pay, a championship, and the season's popup with its paragraph.
class SportspersonSeasonResultScenario {
public:
    void ShowSeasonTeamResult(int standing, const Ref<SportTeam>& team);
};

// The team owners: the tryout and the contract it may earn, the renewal of a contract that has run its years, and
// its end.
class SportspersonTeamOwnerScenario {
public:
    void ShowTryOutDescriptionPopup(const Ref<SportTeam>& team, int teamsCount, SportspersonSportType sport,
                                    SportspersonSportLeagueType league);
    // A role that names no position of the sport gets no offer.
    void ShowContractOfferPopup(const Ref<SportTeam>& team, const std::string& role, SportspersonSportType sport,
                                SportspersonSportLeagueType league, int overallSkill);
    void ShowContractRenewOfferPopup(int overallSkill);
    void ShowContractTheEndPopup();
    // Picks a team of the league to move to, and only tells the log.
    void ShowTransferNewTeamContractOffer();

    // Signs the contract that the offer made for the team, league and sport it kept, which starts the career.
    void ShowTemporaryPopupTestScene(const std::string& role, int contractYears, int64_t contractValue) const;

private:
    SportspersonSportLeagueType _leagueType{};
    SportspersonSportType _sportType{};
    Ref<SportTeam> _teamToUse;
};

} // namespace TOVRENNA_FILES::Scripts
