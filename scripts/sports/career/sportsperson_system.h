#pragma once

#include <optional>

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

class SportSeasonRow;
class SportTeam;
class SportspersonProfession;

using SportTeams = std::vector<Ref<SportTeam>>;

// The rules of a sports career, read from and written into the player's career record. Soccer, football,
// basketball, baseball and hockey have careers; the other sports answer nothing and change nothing.
class SportspersonSystem {
public:
    // The player's record, made and saved when the life has none.
    SportspersonProfession& Career();

    // The player's team and role in the current sport; empty without a career of a team sport.
    Ref<SportTeam> GetMyTeam();
    std::string GetMyRoleString();
    std::string GetLastTeamRole(SportspersonSportType sport);
    int GetCareerChampionshipsNum();

    // The league's table of this year, or an empty list when it was made at another age.
    SportTeams GetAllTeamsFromSameLeague(SportspersonSportType sport, SportspersonSportLeagueType league);
    // Any team of the player's league but the player's own; empty when none is left.
    Ref<SportTeam> GetOpponentTeamFromSameLeague();
    // "W12-D5-L3" for soccer, "W9-L7-T1" for football, "W30-L40-OTL6" for hockey, "W50-L32" otherwise.
    std::string GetTeamSeasonResults(const Ref<SportTeam>& team, SportspersonSportType sport);

    // The league's teams from content, with a log line for each team that is left out or mended.
    std::vector<JsonModel::SportspersonTeam> LeagueTeams(SportspersonSportLeagueType league);
    bool IsLeagueOf(SportspersonSportType sport, SportspersonSportLeagueType league);
    std::string SportIcon(SportspersonSportType sport);
    std::string GameSetScenario(SportspersonSportType sport);

    // Signing starts the career as a full-time job; losing the job ends it, keeping what each sport has learned.
    void StartSportspersonProfession(SportspersonSportLeagueType league, SportspersonSportType sport,
                                     std::string iconPath, std::string teamRole, int contractYears,
                                     int64_t contractValue, const Ref<SportTeam>& myNewSportTeam);
    void ShowOccupationView();
    void CompleteSportspersonProfession();

    // The year: count it and queue the season's final game. The season is settled when that game's result closes,
    // by the career record's own chain.
    void ProcessYearlyAlgorithms_SportspersonProfession();

    // A season of the league, stored as this year's table of the sport's record.
    SportTeams RunSeasonRankingGenerator(SportspersonSportType sport, SportspersonSportLeagueType league,
                                         bool isPlayerSkillsBased);
    SportTeams SetupRankingOfTeams(const std::vector<Ref<SportSeasonRow>>& rows, SportspersonSportType sport,
                                   SportspersonSportLeagueType league);
    // The place of the player's team, and the team of that name as the player's; 0 and nothing when absent.
    int GetStandingRankOfMyTeam(const SportTeams& teams);
    void UpdateMyTeamDataAfterSeason(const SportTeams& teams);

    // Whether a tryout earns an offer, and what a contract is worth over how many years (never fewer than one).
    bool CheckIfNeedToMakeContractOfferAfterTryout(int overallSkill, int teamPower);
    std::pair<int64_t, int> GenerateContract(SportspersonSportType sport, int roleType, int overallSkill,
                                             int fameValue);
    // One contract model per career sport; GenerateContract picks the sport's. roleType is a value of its position
    // enum, and one outside it takes the sport's default spread, no multiplier and no change of years.
    std::pair<int64_t, int> GenerateContractValueForSoccerPlayerBasedOnSkillAndRole(int roleType, int overallSkill,
                                                                                    int fameValue);
    std::pair<int64_t, int> GenerateContractValueForFootballPlayerBasedOnSkillAndRole(int roleType, int overallSkill,
                                                                                      int fameValue);
    std::pair<int64_t, int> GenerateContractValueForBasketballPlayerBasedOnSkillAndRole(int roleType, int overallSkill,
                                                                                        int fameValue);
    std::pair<int64_t, int> GenerateContractValueForBaseballPlayerBasedOnSkillAndRole(int roleType, int overallSkill,
                                                                                      int fameValue);
    std::pair<int64_t, int> GenerateContractValueForHockeyPlayerBasedOnSkillAndRole(int roleType, int overallSkill,
                                                                                    int fameValue);
    void PayForContractYear();
    // The position of a role as the player reads it ("Point Guard"); none when the sport has no such position.
    std::optional<int> ParseRole(SportspersonSportType sport, std::string_view role);
    std::vector<std::string> Positions(SportspersonSportType sport);

    // Training at a club or after a good game: fitter, and every skill of the sport a little higher.
    void ImproveSportSkills(SportspersonSportType sport);

    // The paragraph of the season's result: how it went, by the player's skill, mastery, injury and position.
    std::string CalculatePersonalSeasonResult(int overallSkill, int mastery, bool wasInjured);

    // Whether the player carries an injury.
    bool IsInjured();

    // The team renews a contract that has run its years, or lets it end.
    void RenewOrFinishContractAndShowPopup(int myTeamStanding);
};

} // namespace TOVRENNA_FILES::Scripts
