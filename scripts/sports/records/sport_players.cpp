/*
 * Turns the results of one match, game, round or tournament into updates of a sport record's
 * season tallies, career totals and, in most sports, rates, form and morale. A recorder adds the
 * new numbers first and works the rates out afterwards, because the rates read the totals just
 * raised. Two small helpers keep the shared arithmetic in bounds: one for ratings, one for
 * fractions with nothing to divide by. The season resets of hockey, golf, tennis and volleyball
 * clear tallies and rates together and leave career totals, form and morale standing. Recording
 * the same event twice counts it twice.
 */
#include "scripts/sports/records/sport_players.h"

namespace TOVRENNA_FILES::Scripts {

// Each RECORD class of the header has one definition here, and each text ends in the name of its
// class.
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

// Form, morale and a few ratings pass through here after each change, so a win at 99 with 2 to add
// stops at 100 and a loss at 0.5 with 1 to take stops at 0.
float Clamped(float value)
{
    return std::clamp(value, 0.f, 100.f);
}

// A fraction, not a percentage: 3 of 4 gives 0.75. With a whole below 1 the answer is 0, so a
// player with no attempts yet has a rate of 0. The casts matter, since dividing the two integers
// would give 0 for 3 of 4.
float Ratio(int part, int whole)
{
    return whole < 1 ? 0.f : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

// Adds one match to the season and to the career side by side; the two sets of totals are separate
// fields and neither is worked out from the other.
void SportSoccer::RecordMatch(bool win, bool draw, int goals, int assists, int tackles, int interceptions, int yellow,
                              int red, bool cleanSheet)
{
    ++MatchesPlayed_;
    // The choice yields the field itself, which is then raised, so exactly one of the three moves
    // and together they grow in step with the matches played.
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
    // The career keeps wins but not draws or losses, so matches less wins gives those two
    // together.
    CareerWins_ += win ? 1 : 0;
}

// Raises the season's totals, then the figures that depend on them, then form and morale, and last
// the career's totals.
void SportFootball::RecordGame(bool win, int passingYards, int passingTDs, int rushingYards, int rushingTDs,
                               int receivingYards, int receivingTDs, int completions, int attempts, int tackles,
                               int sacks, int interceptions, int forcedFumbles, int recoveries, int penalties,
                               int yardsLost)
{
    ++(win ? Wins_ : Losses_);
    // Must come before the passer rating below, which divides by this count; raised first, it is 1
    // and not 0 in the season's first game.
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
    // Worked out from the season's totals and not averaged game by game: 20 of 30 followed by 10
    // of 10 gives 30 of 40, or 0.75.
    PassCompletionRate_ = Ratio(Completions_, Attempts_);
    // Season yards over 25, plus 5 a touchdown, less 2 an interception, shared out over the games.
    // A first game of 300 yards, 2 touchdowns and 1 interception gives (12 + 10 - 2) / 1 = 20. A
    // negative result is held at 0.
    QBPasserRating_ = Clamped((static_cast<float>(PassingYards_) / 25 + 5.f * static_cast<float>(PassingTouchdowns_) -
                               2.f * static_cast<float>(Interceptions_)) /
                              static_cast<float>(GamesPlayed_));
    // Only the result counts for form and morale here, whatever the player's own figures were.
    FormRating_ = Clamped(FormRating_ + (win ? 1.5f : -1.f));
    Morale_ = Clamped(Morale_ + (win ? 2.f : -1.f));
    ++CareerGames_;
    // Season and career results are raised apart, so setting one back leaves the other alone.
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

// Mixes two kinds of figures: totals that grow over the season, and percentages and efficiency
// that describe the latest game alone.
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
    // These three are stored as given, with no clamp and no averaging, so their scale is the
    // caller's.
    FieldGoalPercentage_ = fgPercent;
    ThreePointPercentage_ = threePercent;
    FreeThrowPercentage_ = ftPercent;
    // Uses the arguments and not the season's totals. A game of 25 points, 5 assists, 8 rebounds,
    // 2 steals, 1 block and 3 turnovers gives 38 * 0.5 = 19. Fouls and minutes do not enter.
    EfficiencyRating_ = Clamped(static_cast<float>(points + assists + rebounds + steals + blocks - turnovers) * 0.5f);
    // Form follows the player's scoring while morale follows the team's result: 25 points in a
    // defeat raise form by 2 and lower morale by 0.5. The line is at 20, so 19 points already cost
    // form.
    FormRating_ = Clamped(FormRating_ + (points >= 20 ? 2.f : -1.f));
    Morale_ = Clamped(Morale_ + (win ? 1.f : -0.5f));
    ++CareerGames_;
    ++(win ? CareerWins_ : CareerLosses_);
    // Points, assists, rebounds, steals and blocks go on into the career; turnovers, fouls and
    // minutes stay with the season.
    CareerPoints_ += points;
    CareerAssists_ += assists;
    CareerRebounds_ += rebounds;
    CareerSteals_ += steals;
    CareerBlocks_ += blocks;
}

// Season totals first, then the average and form, then the career's share of the same numbers.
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
    // Needs both the hits and the game counted above. Three hits in the first game and none in the
    // second give 3 / 2 = 1.5, so the figure can pass 1.
    BattingAverage_ = Ratio(Hits_, GamesPlayed_);
    // Three hits or more lift form even in a defeat; two or fewer lower it even in a win.
    FormRating_ = Clamped(FormRating_ + (hits >= 3 ? 2.f : -1.f));
    ++CareerGames_;
    ++(win ? CareerWins_ : CareerLosses_);
    // Runs, hits, home runs and RBIs carry over to the career, while strikeouts, walks, errors and
    // stolen bases are season figures only.
    CareerRuns_ += runs;
    CareerHits_ += hits;
    CareerHomeRuns_ += homeRuns;
    CareerRBIs_ += rbis;
}

// Keeps the skater's side of the record. Wins, losses and penalty minutes of the season are shared
// with the goalie's recorder below; the games count and the ice time used here are not.
void SportHockey::RecordSkaterGame(bool teamWin, int goals, int assists, int shotsOnGoal, int hits, int blocks, int pim,
                                   int plusMinusDelta, int faceoffWins, int faceoffsTaken, int toiMinutes, int ppGoals,
                                   int ppPoints, int shGoals, int gameWinningGoals)
{
    ++(teamWin ? Wins_ : Losses_);
    ++GamesPlayed_;
    Goals_ += goals;
    Assists_ += assists;
    // Points are derived here from goals and assists and are not passed in, so the three stay in
    // step.
    Points_ += goals + assists;
    // The change may be negative, and so may the season's total.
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
    // Five goals from 40 shots give 0.125; a season without a shot gives 0.
    ShootingPercentage_ = Ratio(Goals_, ShotsOnGoal_);
    FaceoffWinRate_ = Ratio(FaceoffWins_, FaceoffsTaken_);
    // Average minutes for a skater's game: goalie games add to neither the minutes nor the games
    // used here.
    AvgTOI_ = Ratio(TimeOnIceMinutes_, GamesPlayed_);
    // The best case is tested first: two goals or a winning goal score 1.8, any other goal or
    // assist 0.8, and a game without a point -0.5.
    const float value = goals >= 2 || gameWinningGoals >= 1 ? 1.8f : goals + assists >= 1 ? 0.8f : -0.5f;
    Morale_ = Clamped(Morale_ + value * 0.5f);
    // Form takes the whole score plus the team's result, while morale took half of the score
    // alone. One ordinary goal in a win gives form 0.8 + 0.5 = 1.3 and morale 0.4.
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

// Counts a game in goal. It has its own games, wins and losses for the season, and it also adds to
// the season's shared wins and losses.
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
    // Saves over shots faced, both for the season: 27 of 30 give 0.9. The caller supplies saves,
    // shots and goals separately, and nothing here checks them against each other.
    SavePercentage_ = Ratio(Saves_, ShotsAgainst_);
    // Goals allowed for each 60 minutes in goal: 5 goals in 120 minutes give 2.5. Without a minute
    // on record the average is 0, which avoids a division by zero.
    GoalsAgainstAverage_ = GoalieTimeOnIceMinutes_ < 1
                               ? 0.f
                               : static_cast<float>(GoalsAgainst_) * 60.f / static_cast<float>(GoalieTimeOnIceMinutes_);
    // A shutout is judged by its flag before the goals are looked at. Otherwise up to 2 goals
    // score 1 and 3 or more cost 0.8, so a win with 2 allowed moves form by 1.6 and morale by 0.5.
    const float value = shutout ? 2.2f : goalsAllowed < 3 ? 1.0f : -0.8f;
    Morale_ = Clamped(Morale_ + value * 0.5f);
    FormRating_ = Clamped(FormRating_ + value + (win ? 0.6f : -0.3f));
    // Career games in goal go to totals of their own, apart from the career games counted for a
    // skater.
    ++CareerGoalieGames_;
    ++(win ? CareerGoalieWins_ : CareerGoalieLosses_);
    CareerSaves_ += savesMade;
    CareerShotsAgainst_ += shotsFaced;
    CareerGoalsAgainst_ += goalsAllowed;
    CareerShutouts_ += shutout ? 1 : 0;
}

// Starts a new season for skater and goalie alike.
void SportHockey::ResetSeasonTallies()
{
    // The list holds the address of each season count. A new season count in the record has to be
    // added here too, or it would carry over into the next season.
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
    // Rates are stored and not worked out on reading, so clearing the counts alone would leave
    // last season's rates showing until the next game.
    for (float* rate : {&ShootingPercentage_, &FaceoffWinRate_, &AvgTOI_, &SavePercentage_, &GoalsAgainstAverage_})
        *rate = 0;
}

namespace {

// Takes its limits from the caller, unlike the rating clamp above; lowest must not exceed highest,
// as std::clamp requires.
float Bounded(float value, float lowest, float highest)
{
    return std::clamp(value, lowest, highest);
}

} // namespace

// Works in a fixed order: totals, then rates from the totals, then strokes gained from the rates.
void SportGolf::RecordRound(int strokes, int parForRound, int holesInRound, int fairwaysHit, int fairwaysPossible,
                            int greensInReg, int putts, int sandSavesMade, int sandSaveChances, int upAndDownsMade,
                            int upAndDownChances, int birdies, int eagles, int bogeys, int doublesOrWorse,
                            float drivingDistanceAvg)
{
    // Read before the count goes up, since afterwards it could no longer be 0. After a season
    // reset it is true again.
    const bool isFirstRound = RoundsPlayed_ == 0;
    // Strokes above par add and strokes below par subtract: 70 on a par of 72 moves the season by
    // -2.
    SeasonScoreToPar_ += strokes - parForRound;
    ++RoundsPlayed_;
    HolesPlayed_ += holesInRound;
    // Each hole played is one chance at a green in regulation, so this grows together with the
    // holes.
    GIRChances_ += holesInRound;
    TotalStrokes_ += strokes;
    FairwaysHit_ += fairwaysHit;
    FairwaysPossible_ += fairwaysPossible;
    GreensInRegulation_ += greensInReg;
    PuttsMade_ += putts;
    SandSavesMade_ += sandSavesMade;
    SandSaveChances_ += sandSaveChances;
    UpAndDownsMade_ += upAndDownsMade;
    UpAndDownChances_ += upAndDownChances;
    Birdies_ += birdies;
    Eagles_ += eagles;
    Bogeys_ += bogeys;
    DoubleBogeyOrWorse_ += doublesOrWorse;
    DrivingAccuracyPct_ = Ratio(FairwaysHit_, FairwaysPossible_);
    GIRPct_ = Ratio(GreensInRegulation_, GIRChances_);
    PuttsPerRound_ = Ratio(PuttsMade_, RoundsPlayed_);
    // Average per hole scaled to 18, so short rounds compare with full ones: 36 strokes over 9
    // holes and 76 over 18 give 112 / 27 * 18, about 74.7.
    ScoringAverage_ = Ratio(TotalStrokes_, HolesPlayed_) * 18;
    // The first round sets the average outright, as blending it with 0 would give a fifth of the
    // real distance. Later rounds weigh 20 percent: 280 followed by 300 gives 284.
    AvgDrivingDistance_ = isFirstRound ? drivingDistanceAvg : 0.8f * AvgDrivingDistance_ + 0.2f * drivingDistanceAvg;
    // Judged by the round against its par: under par 1.5, level 0.3, over par -0.8. Form takes it
    // whole and morale takes 60 percent.
    const float value = strokes < parForRound ? 1.5f : strokes == parForRound ? 0.3f : -0.8f;
    FormRating_ = Clamped(FormRating_ + value);
    Morale_ = Clamped(Morale_ + 0.6f * value);
    // An estimate from the season's rate of greens hit, with 0.6 as the level that gives 0; a rate
    // of 0.7 gives about 1.2.
    StrokesGainedApproach_ = Bounded((GIRPct_ - 0.6f) * 12, -5, 5);
    // Distance and accuracy are added before the bound: 300 on average with 0.65 of fairways hit
    // makes 5 + 1 = 6, held at 5.
    StrokesGainedOffTee_ = Bounded((AvgDrivingDistance_ - 285) / 3 + (DrivingAccuracyPct_ - 0.55f) * 10, -5, 5);
    // Fewer putts score higher: 28 a round give 1, 30 give 0.8 and 38 give 0.
    StrokesGainedPutting_ = Bounded(1 - (PuttsPerRound_ - 28) / 10, -5, 5);
    ++CareerRounds_;
    CareerHoles_ += holesInRound;
}

// Counts the event and its money for season and career; rounds are recorded separately.
void SportGolf::RecordTournamentResult(int, bool madeCut, bool won, bool top10, int64_t prizeMoney)
{
    ++TournamentsPlayed_;
    TournamentsWon_ += won ? 1 : 0;
    CutsMade_ += madeCut ? 1 : 0;
    Top10Finishes_ += top10 ? 1 : 0;
    PrizeMoney_ += prizeMoney;
    // Only the first case that fits moves form, so a winner flagged for the top ten as well gains
    // 3 and not 4.5. A player who made the cut but finished outside the top ten keeps the same
    // form.
    if (won) {
        FormRating_ = Clamped(FormRating_ + 3);
        ++CareerWins_;
    } else if (top10) {
        FormRating_ = Clamped(FormRating_ + 1.5f);
    } else if (!madeCut) {
        FormRating_ = Clamped(FormRating_ - 1);
    }
    ++CareerTournaments_;
    CareerCutsMade_ += madeCut ? 1 : 0;
    // The top ten count follows its own flag, also for a winner.
    CareerTop10s_ += top10 ? 1 : 0;
    CareerEarnings_ += prizeMoney;
}

// Clears rounds, tournaments and derived figures at once; zero rounds also makes the next round
// set the driving average afresh.
void SportGolf::ResetSeasonTallies()
{
    // Prize money is a 64-bit value, so it cannot join the list of int pointers below. The
    // career's earnings are kept.
    PrizeMoney_ = 0;
    for (int* tally :
         {&RoundsPlayed_,    &HolesPlayed_,        &TournamentsPlayed_, &TournamentsWon_,   &CutsMade_,
          &Top10Finishes_,   &TotalStrokes_,       &SeasonScoreToPar_,  &Birdies_,          &Eagles_,
          &Bogeys_,          &DoubleBogeyOrWorse_, &FairwaysHit_,       &FairwaysPossible_, &GreensInRegulation_,
          &GIRChances_,      &PuttsMade_,          &SandSavesMade_,     &SandSaveChances_,  &UpAndDownsMade_,
          &UpAndDownChances_})
        *tally = 0;
    for (float* rate : {&AvgDrivingDistance_, &DrivingAccuracyPct_, &GIRPct_, &PuttsPerRound_, &ScoringAverage_,
                        &StrokesGainedPutting_, &StrokesGainedApproach_, &StrokesGainedOffTee_})
        *rate = 0;
}

// Adds the match to the season, then refreshes the rates, then scores the player's day for form
// and morale.
void SportTennis::RecordMatch(bool win, int setsWon, int setsLost, int gamesWon, int gamesLost, int aces,
                              int doubleFaults, int winners, int unforcedErrors, int breakPointsConverted,
                              int breakPointsTotal, int firstServesIn, int firstServeAttempts, int firstServePointsWon,
                              int secondServePointsWon, int netPointsWon, int netPointsPlayed)
{
    ++MatchesPlayed_;
    ++(win ? Wins_ : Losses_);
    SetsWon_ += setsWon;
    SetsLost_ += setsLost;
    GamesWon_ += gamesWon;
    GamesLost_ += gamesLost;
    Aces_ += aces;
    DoubleFaults_ += doubleFaults;
    Winners_ += winners;
    UnforcedErrors_ += unforcedErrors;
    BreakPointsConverted_ += breakPointsConverted;
    BreakPointsOpportunities_ += breakPointsTotal;
    FirstServesIn_ += firstServesIn;
    FirstServeAttempts_ += firstServeAttempts;
    FirstServePointsWon_ += firstServePointsWon;
    SecondServePointsWon_ += secondServePointsWon;
    NetPointsWon_ += netPointsWon;
    NetPointsPlayed_ += netPointsPlayed;
    // The rates here are fractions of season totals, and 0 where the player has had no chance yet.
    FirstServePercentage_ = Ratio(FirstServesIn_, FirstServeAttempts_);
    BreakPointConversionRate_ = Ratio(BreakPointsConverted_, BreakPointsOpportunities_);
    NetPointsWinRate_ = Ratio(NetPointsWon_, NetPointsPlayed_);
    WinRate_ = Ratio(Wins_, MatchesPlayed_);
    // Sets on both sides count: a 2-1 and a 2-0 make 5 sets in 2 matches, or 2.5.
    AverageSetsPerMatch_ = Ratio(SetsWon_ + SetsLost_, MatchesPlayed_);
    // Games on both sides over sets on both sides: 30 games in 3 sets give 10, and no sets give 0.
    AverageGamesPerSet_ = Ratio(GamesWon_ + GamesLost_, SetsWon_ + SetsLost_);
    ++CareerMatches_;
    ++(win ? CareerWins_ : CareerLosses_);
    // The result is the base and the balance of play adjusts it. A win with 30 winners to 20
    // errors and 8 aces to 2 double faults gives 1.5 + 0.2 + 0.3 = 2, so form gains 2 and morale
    // 1.
    const float value = (win ? 1.5f : -1.f) + static_cast<float>(winners - unforcedErrors) * 0.02f +
                        static_cast<float>(aces - doubleFaults) * 0.05f;
    FormRating_ = Clamped(FormRating_ + value);
    Morale_ = Clamped(Morale_ + 0.5f * value);
}

// The three finish flags are counted independently, so a champion adds to the finals and
// semifinals only if the caller sets those flags too.
void SportTennis::RecordTournament(bool won, bool finalist, bool semifinal, int64_t prizeMoney)
{
    ++TournamentsPlayed_;
    TournamentsWon_ += won ? 1 : 0;
    FinalsReached_ += finalist ? 1 : 0;
    SemiFinalsReached_ += semifinal ? 1 : 0;
    PrizeMoney_ += prizeMoney;
    ++CareerTournaments_;
    // A title gives 2, a lost final 1, and an earlier exit takes 0.5, a semifinal included.
    if (won) {
        ++CareerTitles_;
        FormRating_ = Clamped(FormRating_ + 2);
    } else {
        FormRating_ = Clamped(FormRating_ + (finalist ? 1.f : -0.5f));
    }
    CareerEarnings_ += prizeMoney;
}

// Clears matches, tournaments and rates for a new season; titles and earnings of the career
// remain.
void SportTennis::ResetSeasonTallies()
{
    // Set apart because its type is wider than the counts in the loop.
    PrizeMoney_ = 0;
    for (int* tally : {&MatchesPlayed_,
                       &Wins_,
                       &Losses_,
                       &TournamentsPlayed_,
                       &TournamentsWon_,
                       &FinalsReached_,
                       &SemiFinalsReached_,
                       &SetsWon_,
                       &SetsLost_,
                       &GamesWon_,
                       &GamesLost_,
                       &Aces_,
                       &DoubleFaults_,
                       &Winners_,
                       &UnforcedErrors_,
                       &BreakPointsConverted_,
                       &BreakPointsOpportunities_,
                       &FirstServesIn_,
                       &FirstServeAttempts_,
                       &FirstServePointsWon_,
                       &SecondServePointsWon_,
                       &NetPointsWon_,
                       &NetPointsPlayed_})
        *tally = 0;
    // These fields hold the last computed values, so they are cleared along with the counts they
    // came from.
    for (float* rate : {&FirstServePercentage_, &BreakPointConversionRate_, &NetPointsWinRate_, &WinRate_,
                        &AverageSetsPerMatch_, &AverageGamesPerSet_})
        *rate = 0;
}

// Covers attack, block, serve, reception and defence in one call, with season totals raised before
// the rates that read them.
void SportVolleyball::RecordMatch(bool win, int setsWon, int setsLost, int minutesPlayed, int rotationsPlayed,
                                  int attacks, int kills, int attackErrors, int assists, int digs, int blocksSolo,
                                  int blocksAssist, int blockErrors, int servesAttempted, int aces, int serviceErrors,
                                  int receptionsAttempted, int receptionErrors, int pointsWonOnCourt)
{
    ++MatchesPlayed_;
    ++(win ? Wins_ : Losses_);
    SetsWon_ += setsWon;
    SetsLost_ += setsLost;
    MinutesPlayed_ += minutesPlayed;
    RotationsPlayed_ += rotationsPlayed;
    Attacks_ += attacks;
    Kills_ += kills;
    AttackErrors_ += attackErrors;
    Assists_ += assists;
    Digs_ += digs;
    BlocksSolo_ += blocksSolo;
    BlocksAssist_ += blocksAssist;
    BlockErrors_ += blockErrors;
    ServesAttempted_ += servesAttempted;
    Aces_ += aces;
    ServiceErrors_ += serviceErrors;
    ReceptionsAttempted_ += receptionsAttempted;
    ReceptionErrors_ += receptionErrors;
    PointsWonOnCourt_ += pointsWonOnCourt;
    // Errors count against kills, so 12 kills and 4 errors in 30 attacks give 8 / 30, about 0.27,
    // and more errors than kills give a negative figure.
    AttackEfficiency_ = Ratio(Kills_ - AttackErrors_, Attacks_);
    KillPercentage_ = Ratio(Kills_, Attacks_);
    // Only the attempts and errors are passed in; the good receptions are the difference, so 40
    // attempts with 4 errors give 0.9.
    ReceptionSuccessRate_ = Ratio(ReceptionsAttempted_ - ReceptionErrors_, ReceptionsAttempted_);
    ServeAceRate_ = Ratio(Aces_, ServesAttempted_);
    ServeErrorRate_ = Ratio(ServiceErrors_, ServesAttempted_);
    // Sets won and lost together, the divisor of the three figures below; while it is 0, they are
    // 0.
    const int sets = SetsWon_ + SetsLost_;
    DigsPerSet_ = Ratio(Digs_, sets);
    AssistsPerSet_ = Ratio(Assists_, sets);
    // A shared block counts half, halved as an integer: 3 solo and 5 shared make 3 + 2 = 5 blocks.
    BlocksPerSet_ = Ratio(BlocksSolo_ + BlocksAssist_ / 2, sets);
    ++CareerMatches_;
    ++(win ? CareerWins_ : CareerLosses_);
    // A smaller set goes into the career: kills, assists, digs, both kinds of block and aces.
    CareerKills_ += kills;
    CareerAssists_ += assists;
    CareerDigs_ += digs;
    CareerBlocksSolo_ += blocksSolo;
    CareerBlocksAssist_ += blocksAssist;
    CareerAces_ += aces;
    // Kills set the base, and the balance of aces and blocks adjusts it. With 16 kills, 3 aces, 1
    // service error, 2 solo and 2 shared blocks the score is 1.5 + 0.3 + 0.3 = 2.1.
    const float value = (kills >= 15  ? 1.5f
                         : kills >= 8 ? 0.7f
                                      : -0.3f) +
                        static_cast<float>(aces - serviceErrors) * 0.15f +
                        (static_cast<float>(blocksSolo) + static_cast<float>(blocksAssist) * 0.5f) * 0.1f;
    Morale_ = Clamped(Morale_ + 0.5f * value);
    // The result of the match touches form alone: that score of 2.1 in a win gives form 2.6, and
    // morale 1.05.
    FormRating_ = Clamped(FormRating_ + value + (win ? 0.5f : -0.3f));
}

// Clears the season's counts and the rates drawn from them; the career's totals are not listed and
// so survive.
void SportVolleyball::ResetSeasonTallies()
{
    for (int* tally : {&MatchesPlayed_,
                       &Wins_,
                       &Losses_,
                       &SetsWon_,
                       &SetsLost_,
                       &PointsWonOnCourt_,
                       &Attacks_,
                       &Kills_,
                       &AttackErrors_,
                       &Assists_,
                       &Digs_,
                       &BlocksSolo_,
                       &BlocksAssist_,
                       &BlockErrors_,
                       &Aces_,
                       &ServiceErrors_,
                       &ServesAttempted_,
                       &ReceptionsAttempted_,
                       &ReceptionErrors_,
                       &RotationsPlayed_,
                       &MinutesPlayed_})
        *tally = 0;
    for (float* rate : {&AttackEfficiency_, &KillPercentage_, &ReceptionSuccessRate_, &ServeAceRate_, &ServeErrorRate_,
                        &BlocksPerSet_, &DigsPerSet_, &AssistsPerSet_})
        *rate = 0;
}

} // namespace TOVRENNA_FILES::Scripts
