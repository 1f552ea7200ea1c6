#include "scripts/sports/records/sport_players.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(BaseSport, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.BaseSport");
DEFINE_RECORD(SportSoccer, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportSoccer");
DEFINE_RECORD(SportFootball, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportFootball");
DEFINE_RECORD(SportBasketball,
              "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportBasketball");
DEFINE_RECORD(SportBaseball, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportBaseball");
DEFINE_RECORD(SportHockey, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportHockey");
DEFINE_RECORD(SportGolf, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportGolf");
DEFINE_RECORD(SportTennis, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportTennis");
DEFINE_RECORD(SportVolleyball,
              "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportVolleyball");

} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {

namespace {

float Clamped(float value)
{
    return std::clamp(value, 0.f, 100.f);
}

float Ratio(int part, int whole)
{
    return whole < 1 ? 0.f : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

void SportSoccer::RecordMatch(bool win, bool draw, int goals, int assists, int tackles, int interceptions, int yellow,
                              int red, bool cleanSheet)
{
    ++MatchesPlayed_;
    ++(win ? Wins_ : draw ? Draws_ : Losses_);
    Goals_ += goals;
    Assists_ += assists;
    Tackles_ += tackles;
    Interceptions_ += interceptions;
    YellowCards_ += yellow;
    RedCards_ += red;
    CleanSheets_ += cleanSheet ? 1 : 0;
    ++CareerMatches_;
    CareerGoals_ += goals;
    CareerAssists_ += assists;
    CareerWins_ += win ? 1 : 0;
}

void SportFootball::RecordGame(bool win, int passingYards, int passingTDs, int rushingYards, int rushingTDs,
                               int receivingYards, int receivingTDs, int completions, int attempts, int tackles,
                               int sacks, int interceptions, int forcedFumbles, int recoveries, int penalties,
                               int yardsLost)
{
    ++(win ? Wins_ : Losses_);
    ++GamesPlayed_;
    PassingYards_ += passingYards;
    PassingTouchdowns_ += passingTDs;
    RushingYards_ += rushingYards;
    RushingTouchdowns_ += rushingTDs;
    ReceivingYards_ += receivingYards;
    ReceivingTouchdowns_ += receivingTDs;
    Completions_ += completions;
    Attempts_ += attempts;
    Tackles_ += tackles;
    Sacks_ += sacks;
    Interceptions_ += interceptions;
    ForcedFumbles_ += forcedFumbles;
    Recoveries_ += recoveries;
    Penalties_ += penalties;
    YardsLostToPenalties_ += yardsLost;
    PassCompletionRate_ = Ratio(Completions_, Attempts_);
    QBPasserRating_ = Clamped((static_cast<float>(PassingYards_) / 25 + 5.f * static_cast<float>(PassingTouchdowns_) -
                               2.f * static_cast<float>(Interceptions_)) /
                              static_cast<float>(GamesPlayed_));
    FormRating_ = Clamped(FormRating_ + (win ? 1.5f : -1.f));
    Morale_ = Clamped(Morale_ + (win ? 2.f : -1.f));
    ++CareerGames_;
    ++(win ? CareerWins_ : CareerLosses_);
    CareerPassingYards_ += passingYards;
    CareerPassingTouchdowns_ += passingTDs;
    CareerRushingYards_ += rushingYards;
    CareerRushingTouchdowns_ += rushingTDs;
    CareerReceivingYards_ += receivingYards;
    CareerReceivingTouchdowns_ += receivingTDs;
    CareerTackles_ += tackles;
    CareerSacks_ += sacks;
    CareerInterceptions_ += interceptions;
}

void SportBasketball::RecordGame(bool win, int points, int assists, int rebounds, int steals, int blocks, int turnovers,
                                 int fouls, float fgPercent, float threePercent, float ftPercent, int minutesPlayed)
{
    ++GamesPlayed_;
    ++(win ? Wins_ : Losses_);
    Points_ += points;
    Assists_ += assists;
    Rebounds_ += rebounds;
    Steals_ += steals;
    Blocks_ += blocks;
    Turnovers_ += turnovers;
    Fouls_ += fouls;
    MinutesPlayed_ += minutesPlayed;
    FieldGoalPercentage_ = fgPercent;
    ThreePointPercentage_ = threePercent;
    FreeThrowPercentage_ = ftPercent;
    EfficiencyRating_ = Clamped(static_cast<float>(points + assists + rebounds + steals + blocks - turnovers) * 0.5f);
    FormRating_ = Clamped(FormRating_ + (points >= 20 ? 2.f : -1.f));
    Morale_ = Clamped(Morale_ + (win ? 1.f : -0.5f));
    ++CareerGames_;
    ++(win ? CareerWins_ : CareerLosses_);
    CareerPoints_ += points;
    CareerAssists_ += assists;
    CareerRebounds_ += rebounds;
    CareerSteals_ += steals;
    CareerBlocks_ += blocks;
}

void SportBaseball::RecordGame(bool win, int runs, int hits, int homeRuns, int rbis, int strikeouts, int walks,
                               int errors, int stolenBases)
{
    ++(win ? Wins_ : Losses_);
    ++GamesPlayed_;
    Runs_ += runs;
    Hits_ += hits;
    HomeRuns_ += homeRuns;
    RBIs_ += rbis;
    Strikeouts_ += strikeouts;
    Walks_ += walks;
    Errors_ += errors;
    StolenBases_ += stolenBases;
    BattingAverage_ = Ratio(Hits_, GamesPlayed_);
    FormRating_ = Clamped(FormRating_ + (hits >= 3 ? 2.f : -1.f));
    ++CareerGames_;
    ++(win ? CareerWins_ : CareerLosses_);
    CareerRuns_ += runs;
    CareerHits_ += hits;
    CareerHomeRuns_ += homeRuns;
    CareerRBIs_ += rbis;
}

void SportHockey::RecordSkaterGame(bool teamWin, int goals, int assists, int shotsOnGoal, int hits, int blocks, int pim,
                                   int plusMinusDelta, int faceoffWins, int faceoffsTaken, int toiMinutes, int ppGoals,
                                   int ppPoints, int shGoals, int gameWinningGoals)
{
    ++(teamWin ? Wins_ : Losses_);
    ++GamesPlayed_;
    Goals_ += goals;
    Assists_ += assists;
    Points_ += goals + assists;
    PlusMinus_ += plusMinusDelta;
    ShotsOnGoal_ += shotsOnGoal;
    HitsMade_ += hits;
    Blocks_ += blocks;
    PenaltyMinutes_ += pim;
    PowerPlayGoals_ += ppGoals;
    PowerPlayPoints_ += ppPoints;
    ShortHandedGoals_ += shGoals;
    GameWinningGoals_ += gameWinningGoals;
    FaceoffWins_ += faceoffWins;
    FaceoffsTaken_ += faceoffsTaken;
    TimeOnIceMinutes_ += toiMinutes;
    ShootingPercentage_ = Ratio(Goals_, ShotsOnGoal_);
    FaceoffWinRate_ = Ratio(FaceoffWins_, FaceoffsTaken_);
    AvgTOI_ = Ratio(TimeOnIceMinutes_, GamesPlayed_);
    const float value = goals >= 2 || gameWinningGoals >= 1 ? 1.8f : goals + assists >= 1 ? 0.8f : -0.5f;
    Morale_ = Clamped(Morale_ + value * 0.5f);
    FormRating_ = Clamped(FormRating_ + value + (teamWin ? 0.5f : -0.2f));
    ++CareerGames_;
    ++(teamWin ? CareerWins_ : CareerLosses_);
    CareerGoals_ += goals;
    CareerAssists_ += assists;
    CareerPoints_ += goals + assists;
    CareerShotsOnGoal_ += shotsOnGoal;
    CareerHits_ += hits;
    CareerBlocks_ += blocks;
    CareerPIM_ += pim;
}

void SportHockey::RecordGoalieGame(bool win, int savesMade, int shotsFaced, int goalsAllowed, bool shutout,
                                   int toiMinutes, int pim)
{
    ++GoalieGames_;
    ++(win ? GoalieWins_ : GoalieLosses_);
    ++(win ? Wins_ : Losses_);
    Saves_ += savesMade;
    ShotsAgainst_ += shotsFaced;
    GoalsAgainst_ += goalsAllowed;
    GoalieTimeOnIceMinutes_ += toiMinutes;
    PenaltyMinutes_ += pim;
    Shutouts_ += shutout ? 1 : 0;
    SavePercentage_ = Ratio(Saves_, ShotsAgainst_);
    GoalsAgainstAverage_ = GoalieTimeOnIceMinutes_ < 1
                               ? 0.f
                               : static_cast<float>(GoalsAgainst_) * 60.f / static_cast<float>(GoalieTimeOnIceMinutes_);
    const float value = shutout ? 2.2f : goalsAllowed < 3 ? 1.0f : -0.8f;
    Morale_ = Clamped(Morale_ + value * 0.5f);
    FormRating_ = Clamped(FormRating_ + value + (win ? 0.6f : -0.3f));
    ++CareerGoalieGames_;
    ++(win ? CareerGoalieWins_ : CareerGoalieLosses_);
    CareerSaves_ += savesMade;
    CareerShotsAgainst_ += shotsFaced;
    CareerGoalsAgainst_ += goalsAllowed;
    CareerShutouts_ += shutout ? 1 : 0;
}

void SportHockey::ResetSeasonTallies()
{
    for (int* tally : {&GamesPlayed_,      &Wins_,
                       &Losses_,           &Goals_,
                       &Assists_,          &Points_,
                       &PlusMinus_,        &ShotsOnGoal_,
                       &HitsMade_,         &Blocks_,
                       &PenaltyMinutes_,   &PowerPlayGoals_,
                       &PowerPlayPoints_,  &ShortHandedGoals_,
                       &GameWinningGoals_, &FaceoffWins_,
                       &FaceoffsTaken_,    &TimeOnIceMinutes_,
                       &GoalieGames_,      &GoalieWins_,
                       &GoalieLosses_,     &Saves_,
                       &ShotsAgainst_,     &GoalsAgainst_,
                       &Shutouts_,         &GoalieTimeOnIceMinutes_})
        *tally = 0;
    for (float* rate : {&ShootingPercentage_, &FaceoffWinRate_, &AvgTOI_, &SavePercentage_, &GoalsAgainstAverage_})
        *rate = 0;
}

} // namespace TOVRENNA_FILES::Scripts
