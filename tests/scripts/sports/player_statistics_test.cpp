/*
 * Feeds hand-picked game figures to the record classes of the different sports and compares the
 * rates, form, morale and tallies they derive. The tests share no state: each builds its own
 * records and reads them after one or a few recorded games. Order matters within a test, because
 * form, morale and career totals carry over from one call to the next. Several tests end by
 * resetting the season, which clears the season's figures and keeps the career's.
 */
#include "scripts/sports/records/sport_players.h"

#include <gtest/gtest.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Skills and mastery stay within 0 and 100 except where SetMastery is told otherwise; a skill outside the sport's
// enumeration changes nothing; the overall skill is the mean rounded down; the skills' map is a copy.
TEST(PlayerStatistics, SkillsAndMasteryKeepTheirBoundsAndTheOverallSkillRoundsDown)
{
    SportSoccer soccer;
    EXPECT_EQ(soccer.GetOverallSkill(), 0);
    // This map is taken while every skill is still at its starting value; its first key shows that
    // the skills are listed in the order of the enumeration.
    const auto fresh = soccer.GetSkillsDic();
    ASSERT_EQ(fresh.size(), 9u);
    EXPECT_EQ(fresh.begin()->first, SportSoccerSkillType::BallHandling);
    // Only the steps are clamped: 98 + 5 stops at 100 and 3 - 5 at 0, whereas SetMastery stores
    // 120 as given.
    soccer.SetMastery(98);
    soccer.IncreaseMastery(5);
    EXPECT_EQ(soccer.Mastery(), 100);
    soccer.SetMastery(3);
    soccer.DecreaseMastery(5);
    EXPECT_EQ(soccer.Mastery(), 0);
    soccer.SetMastery(120);
    EXPECT_EQ(soccer.Mastery(), 120);

    soccer.SetPassing(97);
    soccer.IncreaseSkill(SportSoccerSkillType::Passing, 6);
    EXPECT_EQ(soccer.Passing(), 100);
    soccer.SetTricks(2);
    soccer.DecreaseSkill(SportSoccerSkillType::Tricks, 5);
    EXPECT_EQ(soccer.Tricks(), 0);
    // The nine skills have the values 0 to 8, so 9 is the first one outside. Were it stored, it
    // would add to the sum checked below.
    soccer.IncreaseSkill(static_cast<SportSoccerSkillType>(9), 10);
    auto copy = soccer.GetSkillsDic();
    copy[SportSoccerSkillType::Passing] = 1;
    EXPECT_EQ(soccer.Passing(), 100);
    EXPECT_EQ(soccer.GetSkillsDic()[SportSoccerSkillType::Passing], 100);

    // 458 over nine skills is 50; six 99s and a 100 are 99.
    for (const auto skill : {SportSoccerSkillType::BallHandling, SportSoccerSkillType::Shooting,
                             SportSoccerSkillType::Speed, SportSoccerSkillType::Stamina, SportSoccerSkillType::Defense,
                             SportSoccerSkillType::Leadership, SportSoccerSkillType::Teamwork})
        soccer.IncreaseSkill(skill, 51);
    // Tricks stood at 0, so the sum is 7 * 51 + 100 + 1 = 458.
    soccer.IncreaseSkill(SportSoccerSkillType::Tricks, 1);
    EXPECT_EQ(soccer.GetOverallSkill(), 458 / 9);
    SportBaseball baseball;
    for (const auto skill : engine::EnumValues<SportBaseballSkillType>())
        baseball.IncreaseSkill(skill, 99);
    baseball.IncreaseSkill(SportBaseballSkillType::Focus, 1);
    // The value 7 is just past baseball's seven skills. The sum stays 6 * 99 + 100 = 694, and 694
    // / 7 rounds down to 99.
    baseball.IncreaseSkill(static_cast<SportBaseballSkillType>(7), 50);
    EXPECT_EQ(baseball.GetOverallSkill(), 99);
}

// The batting average here is a figure per game, so it can exceed 1.
TEST(PlayerStatistics, BaseballFormFollowsHitsAndTheAverageIsPerGame)
{
    SportBaseball baseball;
    // Starting at 99 leaves room for one point only, so a good game shows the cap at 100.
    baseball.SetFormRating(99);
    baseball.RecordGame(true, 1, 3, 0, 1, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(baseball.FormRating(), 100);
    for (int game = 0; game < 3; ++game)
        baseball.RecordGame(false, 0, 1, 0, 0, 1, 0, 0, 0);
    // The third argument adds up to 3 + 1 + 1 + 1 = 6 over four games, which gives 1.5.
    EXPECT_FLOAT_EQ(baseball.BattingAverage(), 1.5f);
    EXPECT_EQ(baseball.CareerWins(), 1);
    EXPECT_EQ(baseball.CareerLosses(), 3);
}

// The efficiency is read after the first game alone, before a second one can replace or blend it.
TEST(PlayerStatistics, BasketballEfficiencyIsOfTheGameAndFoulsDoNotCount)
{
    SportBasketball basketball;
    basketball.RecordGame(true, 30, 5, 10, 2, 1, 4, 6, 0.5f, 0.4f, 0.8f, 36);
    EXPECT_FLOAT_EQ(basketball.EfficiencyRating(), 22);
    EXPECT_FLOAT_EQ(basketball.FormRating(), 2);
    basketball.RecordGame(false, 19, 0, 0, 0, 0, 0, 0, 0.3f, 0.2f, 0.9f, 30);
    // The loss takes one point off the 2 left by the win, so form accumulates from game to game.
    EXPECT_FLOAT_EQ(basketball.FormRating(), 1);
    // The free throw rate is the last game's 0.9, not the mean of 0.8 and 0.9.
    EXPECT_FLOAT_EQ(basketball.FreeThrowPercentage(), 0.9f);
}

// Two separate records are used so that the good game cannot lift the poor one's rating.
TEST(PlayerStatistics, FootballPasserRatingIsOverTheSeasonAndNeverBelowZero)
{
    SportFootball football;
    football.RecordGame(true, 250, 2, 0, 0, 0, 0, 20, 30, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(football.QBPasserRating(), 18);
    SportFootball poor;
    // Apart from one count of 3 everything is zero. The rating has to stop at 0, and a completion
    // rate over no attempts must come out as 0, not as a division by zero.
    poor.RecordGame(false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(poor.QBPasserRating(), 0);
    EXPECT_FLOAT_EQ(poor.PassCompletionRate(), 0);
}

// Skater and goalie games are recorded by separate calls but move the same form and morale.
TEST(PlayerStatistics, HockeyGamesMoveFormAndMoraleByTheirValue)
{
    SportHockey hockey;
    hockey.SetFormRating(10);
    hockey.SetMorale(10);
    // Even a lost game can raise both values: form goes from 10 to 10.6 and morale to 10.4. One
    // goal from four shots gives the 0.25.
    hockey.RecordSkaterGame(false, 1, 0, 4, 0, 0, 0, 0, 0, 0, 18, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(hockey.Morale(), 10.4f);
    EXPECT_FLOAT_EQ(hockey.FormRating(), 10.6f);
    EXPECT_FLOAT_EQ(hockey.ShootingPercentage(), 0.25f);

    hockey.RecordGoalieGame(true, 30, 30, 0, true, 60, 0);
    EXPECT_FLOAT_EQ(hockey.FormRating(), 13.4f);
    EXPECT_FLOAT_EQ(hockey.Morale(), 11.5f);
    // The goalie game is not added to GamesPlayed, which still counts only the skater's game;
    // CareerGames below is 1 for the same reason.
    EXPECT_EQ(hockey.GamesPlayed(), 1);
    EXPECT_EQ(hockey.CareerShutouts(), 1);

    hockey.IncreaseCareerChampionships();
    // The reset empties the season's counts and the rates built on them, but form stays at 13.4
    // and the career figures remain.
    hockey.ResetSeasonTallies();
    EXPECT_EQ(hockey.GamesPlayed(), 0);
    EXPECT_EQ(hockey.GoalieGames(), 0);
    EXPECT_FLOAT_EQ(hockey.SavePercentage(), 0);
    EXPECT_FLOAT_EQ(hockey.FormRating(), 13.4f);
    EXPECT_EQ(hockey.CareerGames(), 1);
    EXPECT_EQ(hockey.CareerChampionships(), 1);
}

// Contradictory flags are settled in favour of the win, and the match is counted once, not as a
// win and a draw.
TEST(PlayerStatistics, ASoccerMatchFlaggedBothWonAndDrawnIsAWin)
{
    SportSoccer soccer;
    soccer.RecordMatch(true, true, 2, 1, 3, 1, 1, 0, true);
    EXPECT_EQ(soccer.Wins(), 1);
    EXPECT_EQ(soccer.Draws(), 0);
    EXPECT_EQ(soccer.CleanSheets(), 1);
    EXPECT_EQ(soccer.CareerGoals(), 2);
}

// After one round the averages equal that round's own figures; the second round shows how a new
// one is blended in.
TEST(PlayerStatistics, AGolfRoundSetsTheSeasonsRatesAndStrokesGained)
{
    SportGolf golf;
    golf.RecordRound(70, 72, 18, 10, 14, 12, 29, 0, 0, 0, 0, 3, 0, 1, 0, 300);
    EXPECT_FLOAT_EQ(golf.ScoringAverage(), 70);
    EXPECT_FLOAT_EQ(golf.DrivingAccuracyPct(), 10.f / 14);
    EXPECT_FLOAT_EQ(golf.GIRPct(), 12.f / 18);
    EXPECT_FLOAT_EQ(golf.PuttsPerRound(), 29);
    EXPECT_FLOAT_EQ(golf.FormRating(), 1.5f);
    EXPECT_FLOAT_EQ(golf.Morale(), 0.9f);
    EXPECT_NEAR(golf.StrokesGainedApproach(), 0.8f, 1e-5);
    EXPECT_NEAR(golf.StrokesGainedPutting(), 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(golf.StrokesGainedOffTee(), 5);
    golf.RecordRound(74, 72, 18, 7, 14, 9, 31, 0, 0, 0, 0, 1, 0, 3, 0, 250);
    // The plain mean of 300 and 250 would be 275. The expected 290 gives the new round a weight of
    // one fifth: 0.8 * 300 + 0.2 * 250.
    EXPECT_FLOAT_EQ(golf.AvgDrivingDistance(), 290);
    golf.RecordTournamentResult(1, true, true, true, 250'000);
    EXPECT_EQ(golf.CareerWins(), 1);
    // The prize money was booked twice, for the season and for the career, and only the season's
    // share goes back to 0.
    golf.ResetSeasonTallies();
    EXPECT_EQ(golf.RoundsPlayed(), 0);
    EXPECT_EQ(golf.PrizeMoney(), 0);
    EXPECT_EQ(golf.CareerEarnings(), 250'000);
    EXPECT_EQ(golf.CareerRounds(), 2);
}

// Rates come from the match's own counts, while form adds up one contribution after another.
TEST(PlayerStatistics, TennisAndVolleyballMatchesMoveTheirRatesAndForm)
{
    SportTennis tennis;
    tennis.RecordMatch(true, 2, 1, 15, 10, 5, 1, 30, 10, 3, 6, 40, 60, 30, 10, 8, 10);
    EXPECT_FLOAT_EQ(tennis.WinRate(), 1);
    EXPECT_FLOAT_EQ(tennis.BreakPointConversionRate(), 0.5f);
    // Sets of 2 and 1 and games of 15 and 10 make 25 games over 3 sets.
    EXPECT_FLOAT_EQ(tennis.AverageGamesPerSet(), 25.f / 3);
    EXPECT_FLOAT_EQ(tennis.FormRating(), 1.5f + 0.4f + 0.2f);
    tennis.RecordTournament(false, true, true, 10'000);
    // The tournament adds 1 to the 2.1 left by the match.
    EXPECT_FLOAT_EQ(tennis.FormRating(), 3.1f);

    SportVolleyball volleyball;
    volleyball.RecordMatch(true, 3, 1, 90, 20, 40, 16, 4, 2, 10, 2, 3, 0, 20, 2, 1, 30, 3, 25);
    // The errors are taken off before dividing: (16 - 4) / 40 = 0.3. Reception works alike, (30 -
    // 3) / 30 = 0.9, and blocks are spread over all 3 + 1 sets.
    EXPECT_FLOAT_EQ(volleyball.AttackEfficiency(), 0.3f);
    EXPECT_FLOAT_EQ(volleyball.BlocksPerSet(), 3.f / 4);
    EXPECT_FLOAT_EQ(volleyball.ReceptionSuccessRate(), 0.9f);
    EXPECT_NEAR(volleyball.FormRating(), 1.5f + 0.15f + 0.35f + 0.5f, 1e-5);
    volleyball.ResetSeasonTallies();
    EXPECT_EQ(volleyball.MatchesPlayed(), 0);
    EXPECT_EQ(volleyball.CareerKills(), 16);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
