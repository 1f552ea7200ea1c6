/*
 * Declares a record for each sport, holding mastery, skills, season figures, form and career
 * totals. Soccer, football, basketball, baseball and hockey each hand an array of pointers to
 * their own skill fields to shared templates, which list, average or change the skills; the order
 * of that array ties it to the sport's skill enumeration. Golf, tennis and volleyball offer
 * mastery steps but no such skill operations. The recorders are the path by which results reach
 * the season and career fields, and four of the records can clear their season while keeping the
 * career.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/sports/records/sport_team.h"

#include <algorithm>
#include <array>

namespace TOVRENNA_FILES::Scripts {

// A league's teams as last ranked: absent until the league's first ranking, and shared, as set, with whoever set it.
using SportTeamList = engine::List<Ref<SportTeam>>;

// The player's standing in one sport: mastery and skills from 0 to 100, then the season's figures and the career's.
// The last position signed for is unset until a career signs one.
class BaseSport : public engine::Record {
    RECORD(BaseSport, engine::Record);
    // Text, so one field in the shared base can serve every sport that has positions; the typed
    // role sits in the sport's own record.
    TEXT_OR_ABSENT_PROPERTY(LastRoleTypeString);
};

// What the records do alike with their skills, each through like-named operations of its own: the records share no
// base beyond BaseSport and no interface, and a caller picks the record by the sport.
namespace SportSkills {

// The skills as their record lists them, in the order of its skill enumeration.
template <class SkillType, size_t Count>
engine::OrderedMap<SkillType, int> Dic(const std::array<int*, Count>& skills)
{
    // Filled with copies of the values, so changing the returned map does not change the record.
    engine::OrderedMap<SkillType, int> dic;
    // The slot number is taken as the enumeration's value, so the enumeration must count up from 0
    // in the order of the slots. Reordering either side alone would still compile and would pair
    // names with the wrong skills.
    for (size_t number = 0; number < Count; ++number)
        dic[static_cast<SkillType>(number)] = *skills[number];
    return dic;
}

// The mean, rounded down.
template <size_t Count>
int Overall(const std::array<int*, Count>& skills)
{
    // Each skill has the same weight, and mastery is not among the slots.
    int total = 0;
    for (const int* skill : skills)
        total += *skill;
    // Seven skills that total 405 give 57. The cast keeps the division in int, as Count is
    // unsigned.
    return total / static_cast<int>(Count);
}

// The range used when a record passes no clamp of its own; soccer and football rely on it.
inline int Bounded(int value)
{
    return std::clamp(value, 0, 100);
}

// A type that names no skill of the record changes nothing; the skill it names moves by the amount, kept in bounds by
// the record's own clamp where it has one.
template <class SkillType, size_t Count>
void Change(const std::array<int*, Count>& skills, SkillType type, int amount, int (*clamp)(int) = Bounded)
{
    // As an unsigned number a negative value becomes very large, so one test turns away values on
    // both sides of the range. With 7 slots, 0 to 6 pass and 7 does nothing. A skill at 95 raised
    // by 10 ends at 100.
    if (const auto number = static_cast<size_t>(type); number < Count)
        *skills[number] = clamp(*skills[number] + amount);
}

} // namespace SportSkills

// The one sport here with two league lists, nine skills and a count of draws.
class SportSoccer : public BaseSport {
    RECORD(SportSoccer, BaseSport);
    // The position as the sport's own enumeration, beside the text of the last role in the base.
    PROPERTY(SportspersonSoccerPlayerType, RoleType);
    PROPERTY(int, MyShirtNumber);
    PROPERTY(int, PlayersCount);
    // A reference to a team record held elsewhere as well, so it is not a private copy of the
    // team.
    PROPERTY(Ref<SportTeam>, MyTeam);
    // One list for each of the two soccer leagues, so ranking one does not disturb the other.
    PROPERTY(Ref<SportTeamList>, AllTeamsProEnglishSoccerLeague);
    PROPERTY(Ref<SportTeamList>, AllTeamsProSpanishSoccerLeague);
    // Stands apart from the skills below: changing it does not move them, and the overall skill
    // does not read it.
    PROPERTY(int, Mastery);
    // From here to Teamwork are the nine skills. A new one also needs a place in SkillSlots and in
    // the skill enumeration, at the same position.
    PROPERTY(int, BallHandling);
    PROPERTY(int, Shooting);
    PROPERTY(int, Passing);
    PROPERTY(int, Speed);
    PROPERTY(int, Stamina);
    PROPERTY(int, Defense);
    PROPERTY(int, Leadership);
    PROPERTY(int, Tricks);
    PROPERTY(int, Teamwork);

    // Season figures, each apart from its career counterpart; RecordMatch raises wins, draws and
    // losses so that they add up to the matches it has counted.
    PROPERTY(int, MatchesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Draws);
    PROPERTY(int, Losses);
    PROPERTY(int, Goals);
    PROPERTY(int, Assists);
    PROPERTY(int, ShotsOnTarget);
    PROPERTY(int, Tackles);
    PROPERTY(int, Interceptions);
    PROPERTY(int, YellowCards);
    PROPERTY(int, RedCards);
    PROPERTY(int, CleanSheets);
    PROPERTY(int, Injuries);
    PROPERTY(int, CurrentSeason);
    PROPERTY(int, TeamId);
    PROPERTY(bool, IsCaptain);

    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);

    // Raised by RecordMatch together with the season's figures, never derived from them.
    PROPERTY(int, CareerMatches);
    PROPERTY(int, CareerGoals);
    PROPERTY(int, CareerAssists);
    PROPERTY(int, CareerWins);
    // Not touched by RecordMatch; a championship is counted through IncreaseCareerChampionships.
    PROPERTY(int, CareerChampionships);

public:
    // Bounded at the top only, so value should be 0 or more: 95 and 10 give 100.
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    // Bounded at the bottom only, the mirror of the step above: 5 less 10 gives 0.
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }
    // One step for each title won; calling it again for the same title counts it again.
    void IncreaseCareerChampionships() { SetCareerChampionships(CareerChampionships() + 1); }
    // A snapshot in the order of the enumeration; to change a skill use the two methods below.
    engine::OrderedMap<SportSoccerSkillType, int> GetSkillsDic() const
    {
        return SportSkills::Dic<SportSoccerSkillType>(SkillSlots());
    }
    // The result is held between 0 and 100 by the shared default clamp, and a type outside the
    // nine is ignored.
    void IncreaseSkill(SportSoccerSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, amount);
    }
    // Takes the size of the drop as a positive number and turns the sign here; a negative amount
    // would raise the skill.
    void DecreaseSkill(SportSoccerSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, -amount);
    }
    // The plain mean of the nine: a total of 500 gives 55.
    int GetOverallSkill() const { return SportSkills::Overall(SkillSlots()); }

    // One match's results; a win counts as a win even when a draw is flagged too.
    void RecordMatch(bool win, bool draw, int goals, int assists, int tackles, int interceptions, int yellow, int red,
                     bool cleanSheet);

private:
    // Gives the addresses of the fields themselves, so a change through a slot writes the record.
    // That works from a const method because the fields stay writable there, as the int pointers
    // require. The pointers are good only while the record lives.
    std::array<int*, 9> SkillSlots() const
    {
        return std::array{&BallHandling_, &Shooting_,   &Passing_, &Speed_,   &Stamina_,
                          &Defense_,      &Leadership_, &Tricks_,  &Teamwork_};
    }
};

// Seven skills, and a season with passing, rushing, receiving and defence side by side, whatever
// the player's position.
class SportFootball : public BaseSport {
    RECORD(SportFootball, BaseSport);
    PROPERTY(SportspersonFootballPlayerType, RoleType);
    PROPERTY(Ref<SportTeam>, MyTeam);
    // The teams of the sport's single league, shared with whoever set the list.
    PROPERTY(Ref<SportTeamList>, AllTeamsProAmericanFootballLeague);
    PROPERTY(int, Mastery);
    // The seven skills run from here to TeamCoordination and must match the slots below in number
    // and order.
    PROPERTY(int, Strength);
    PROPERTY(int, ThrowingAccuracy);
    PROPERTY(int, Catching);
    PROPERTY(int, Speed);
    PROPERTY(int, Tactics);
    PROPERTY(int, Defense);
    PROPERTY(int, TeamCoordination);

    // Also the divisor of the passer rating, so a change here by hand shifts that rating at the
    // next game.
    PROPERTY(int, GamesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Losses);
    PROPERTY(int, PassingYards);
    PROPERTY(int, PassingTouchdowns);
    PROPERTY(int, RushingYards);
    PROPERTY(int, RushingTouchdowns);
    PROPERTY(int, ReceivingYards);
    PROPERTY(int, ReceivingTouchdowns);
    PROPERTY(int, Completions);
    PROPERTY(int, Attempts);
    PROPERTY(int, Tackles);
    PROPERTY(int, Sacks);
    PROPERTY(int, Interceptions);
    PROPERTY(int, ForcedFumbles);
    PROPERTY(int, Recoveries);
    PROPERTY(int, FumblesLost);
    PROPERTY(int, Penalties);
    PROPERTY(int, YardsLostToPenalties);
    // A fraction from 0 to 1 as long as completions do not exceed attempts; it is 0 before the
    // first attempt.
    PROPERTY(float, PassCompletionRate);
    // A season figure on a scale from 0 to 100, reckoned by the formula in RecordGame; it is
    // stored, so it changes only when a game is recorded or the value is set.
    PROPERTY(float, QBPasserRating);

    // Form and morale are moved by each recorded game and held from 0 to 100; fitness is not moved
    // by RecordGame.
    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);

    // Career totals have their own games, wins and losses, so they do not depend on the season's.
    PROPERTY(int, CareerGames);
    PROPERTY(int, CareerWins);
    PROPERTY(int, CareerLosses);
    PROPERTY(int, CareerPassingYards);
    PROPERTY(int, CareerPassingTouchdowns);
    PROPERTY(int, CareerRushingYards);
    PROPERTY(int, CareerRushingTouchdowns);
    PROPERTY(int, CareerReceivingYards);
    PROPERTY(int, CareerReceivingTouchdowns);
    PROPERTY(int, CareerTackles);
    PROPERTY(int, CareerSacks);
    PROPERTY(int, CareerInterceptions);
    PROPERTY(int, CareerChampionships);

public:
    // Expects a value of 0 or more, since the lower bound is left to DecreaseMastery.
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }
    void IncreaseCareerChampionships() { SetCareerChampionships(CareerChampionships() + 1); }
    engine::OrderedMap<SportFootballSkillType, int> GetSkillsDic() const
    {
        return SportSkills::Dic<SportFootballSkillType>(SkillSlots());
    }
    // Goes through the slots to the field itself and not through a setter.
    void IncreaseSkill(SportFootballSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, amount);
    }
    void DecreaseSkill(SportFootballSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, -amount);
    }
    // A total of 500 over seven skills gives 71; the remainder is dropped.
    int GetOverallSkill() const { return SportSkills::Overall(SkillSlots()); }

    // One game's results, with the season's completion rate and passer rating worked out again.
    void RecordGame(bool win, int passingYards, int passingTDs, int rushingYards, int rushingTDs, int receivingYards,
                    int receivingTDs, int completions, int attempts, int tackles, int sacks, int interceptions,
                    int forcedFumbles, int recoveries, int penalties, int yardsLost);

private:
    // The order here must be that of SportFootballSkillType, since position 0 is read as its first
    // value.
    std::array<int*, 7> SkillSlots() const
    {
        return std::array{&Strength_, &ThrowingAccuracy_, &Catching_,        &Speed_,
                          &Tactics_,  &Defense_,          &TeamCoordination_};
    }
};

// Unlike the records above, it passes a clamp of its own when a skill changes.
class SportBasketball : public BaseSport {
    RECORD(SportBasketball, BaseSport);
    PROPERTY(SportspersonBasketballPlayerType, RoleType);
    PROPERTY(Ref<SportTeam>, MyTeam);
    PROPERTY(Ref<SportTeamList>, AllTeamsProAmericanBasketballAssociation);
    PROPERTY(int, Mastery);
    // Seven skills down to CourtVision, kept apart from mastery.
    PROPERTY(int, Dribbling);
    PROPERTY(int, ShootingAccuracy);
    PROPERTY(int, Passing);
    PROPERTY(int, Defense);
    PROPERTY(int, SpeedAndAgility);
    PROPERTY(int, VerticalLeap);
    PROPERTY(int, CourtVision);

    PROPERTY(int, GamesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Losses);
    PROPERTY(int, Points);
    PROPERTY(int, Assists);
    PROPERTY(int, Rebounds);
    PROPERTY(int, Steals);
    PROPERTY(int, Blocks);
    PROPERTY(int, Turnovers);
    PROPERTY(int, Fouls);
    PROPERTY(int, MinutesPlayed);
    // The three shooting percentages are on whatever scale the caller of RecordGame uses; the
    // record does not convert them.
    PROPERTY(float, FieldGoalPercentage);
    PROPERTY(float, ThreePointPercentage);
    PROPERTY(float, FreeThrowPercentage);
    // Describes the latest game and not the season, held from 0 to 100.
    PROPERTY(float, EfficiencyRating);

    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);

    // Of the box score, points, assists, rebounds, steals and blocks have a career total.
    PROPERTY(int, CareerGames);
    PROPERTY(int, CareerWins);
    PROPERTY(int, CareerLosses);
    PROPERTY(int, CareerPoints);
    PROPERTY(int, CareerAssists);
    PROPERTY(int, CareerRebounds);
    PROPERTY(int, CareerSteals);
    PROPERTY(int, CareerBlocks);
    PROPERTY(int, CareerChampionships);

public:
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }
    void IncreaseCareerChampionships() { SetCareerChampionships(CareerChampionships() + 1); }
    engine::OrderedMap<SportBasketballSkillType, int> GetSkillsDic() const
    {
        return SportSkills::Dic<SportBasketballSkillType>(SkillSlots());
    }
    // A skill at 98 raised by 5 stops at 100; the amount that did not fit is lost, so lowering it
    // by 5 again gives 95.
    void IncreaseSkill(SportBasketballSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, amount, ClampSkill);
    }
    void DecreaseSkill(SportBasketballSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, -amount, ClampSkill);
    }
    int GetOverallSkill() const { return SportSkills::Overall(SkillSlots()); }

    // One game's results; its shooting percentages replace the last game's.
    void RecordGame(bool win, int points, int assists, int rebounds, int steals, int blocks, int turnovers, int fouls,
                    float fgPercent, float threePercent, float ftPercent, int minutesPlayed);

private:
    // Static, so that it can be passed as a plain function pointer. Its range equals the shared
    // default; widening it here would affect this sport alone.
    static int ClampSkill(int value) { return std::clamp(value, 0, 100); }
    // Returned by value: the array is a copy, but the pointers in it lead to the live fields.
    std::array<int*, 7> SkillSlots() const
    {
        return std::array{&Dribbling_,       &ShootingAccuracy_, &Passing_,    &Defense_,
                          &SpeedAndAgility_, &VerticalLeap_,     &CourtVision_};
    }
};

// Batting and pitching figures share one record, whatever the player's role.
class SportBaseball : public BaseSport {
    RECORD(SportBaseball, BaseSport);
    PROPERTY(SportspersonBaseballPlayerType, RoleType);
    PROPERTY(Ref<SportTeam>, MyTeam);
    PROPERTY(Ref<SportTeamList>, AllTeamsProAmericanBaseballLeague);
    PROPERTY(int, Mastery);
    // The seven skills down to Focus, in the order the slots repeat.
    PROPERTY(int, BattingPower);
    PROPERTY(int, BattingAccuracy);
    PROPERTY(int, PitchControl);
    PROPERTY(int, Fielding);
    PROPERTY(int, Throwing);
    PROPERTY(int, Speed);
    PROPERTY(int, Focus);

    // Divisor of the batting average, raised once for each recorded game.
    PROPERTY(int, GamesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Losses);
    PROPERTY(int, Runs);
    PROPERTY(int, Hits);
    PROPERTY(int, HomeRuns);
    PROPERTY(int, RBIs);
    PROPERTY(int, Strikeouts);
    PROPERTY(int, Walks);
    PROPERTY(int, Errors);
    PROPERTY(int, StolenBases);
    PROPERTY(int, OutsPitched);
    PROPERTY(int, InningsPitched);
    // Refreshed by RecordGame from the season's totals, so 3 hits in 2 games read 1.5.
    PROPERTY(float, BattingAverage);
    PROPERTY(float, ERA);
    // RecordGame moves form by the player's hits and not by the result.
    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);

    // RBIs, home runs, hits and runs are kept for the career as well as the season.
    PROPERTY(int, CareerGames);
    PROPERTY(int, CareerWins);
    PROPERTY(int, CareerLosses);
    PROPERTY(int, CareerRuns);
    PROPERTY(int, CareerHits);
    PROPERTY(int, CareerHomeRuns);
    PROPERTY(int, CareerRBIs);
    PROPERTY(int, CareerChampionships);

public:
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }
    void IncreaseCareerChampionships() { SetCareerChampionships(CareerChampionships() + 1); }
    engine::OrderedMap<SportBaseballSkillType, int> GetSkillsDic() const
    {
        return SportSkills::Dic<SportBaseballSkillType>(SkillSlots());
    }
    // A type outside the seven leaves the record as it was, without an error to the caller.
    void IncreaseSkill(SportBaseballSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, amount, ClampSkillValue);
    }
    void DecreaseSkill(SportBaseballSkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, -amount, ClampSkillValue);
    }
    int GetOverallSkill() const { return SportSkills::Overall(SkillSlots()); }

    // One game's results; the batting average is hits per game.
    void RecordGame(bool win, int runs, int hits, int homeRuns, int rbis, int strikeouts, int walks, int errors,
                    int stolenBases);

private:
    // Handed to the shared Change for raising and lowering alike, so both directions obey the same
    // bounds.
    static int ClampSkillValue(int value) { return std::clamp(value, 0, 100); }
    // A skill left out of this array would be missing from the map, the mean and the changes at
    // once.
    std::array<int*, 7> SkillSlots() const
    {
        return std::array{&BattingPower_, &BattingAccuracy_, &PitchControl_, &Fielding_, &Throwing_, &Speed_, &Focus_};
    }
};

// One record for both kinds of player: skater figures and goalie figures lie side by side, each
// kept by its own recorder.
class SportHockey : public BaseSport {
    RECORD(SportHockey, BaseSport);
    PROPERTY(SportspersonHockeyPlayerType, RoleType);
    PROPERTY(Ref<SportTeam>, MyTeam);
    PROPERTY(Ref<SportTeamList>, AllTeamsProAmericanHockeyLeague);
    PROPERTY(int, Mastery);
    // Seven skills down to Stamina, used alike for skaters and goalies.
    PROPERTY(int, StickHandling);
    PROPERTY(int, Shooting);
    PROPERTY(int, Checking);
    PROPERTY(int, SkatingSpeed);
    PROPERTY(int, Defense);
    PROPERTY(int, Passing);
    PROPERTY(int, Stamina);

    // Skater games only. The wins and losses that follow also take in games in goal, so they can
    // add up to more than this count.
    PROPERTY(int, GamesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Losses);
    PROPERTY(int, Goals);
    PROPERTY(int, Assists);
    PROPERTY(int, Points);
    // Can be negative, since the change for a game can be.
    PROPERTY(int, PlusMinus);
    PROPERTY(int, ShotsOnGoal);
    PROPERTY(int, HitsMade);
    PROPERTY(int, Blocks);
    PROPERTY(int, PenaltyMinutes);
    PROPERTY(int, PowerPlayGoals);
    PROPERTY(int, PowerPlayPoints);
    PROPERTY(int, ShortHandedGoals);
    PROPERTY(int, GameWinningGoals);
    PROPERTY(int, FaceoffWins);
    PROPERTY(int, FaceoffsTaken);
    PROPERTY(int, TimeOnIceMinutes);
    // Shooting and faceoff figures are fractions of season totals, while AvgTOI is in minutes for
    // each skater game.
    PROPERTY(float, ShootingPercentage);
    PROPERTY(float, FaceoffWinRate);
    PROPERTY(float, AvgTOI);

    // Moved by RecordGoalieGame alone and cleared with the rest of the season.
    PROPERTY(int, GoalieGames);
    PROPERTY(int, GoalieWins);
    PROPERTY(int, GoalieLosses);
    PROPERTY(int, Saves);
    PROPERTY(int, ShotsAgainst);
    PROPERTY(int, GoalsAgainst);
    PROPERTY(int, Shutouts);
    // Kept apart from the skater's ice time because it is the base of the goals against average.
    PROPERTY(int, GoalieTimeOnIceMinutes);
    PROPERTY(float, SavePercentage);
    // Goals for each 60 minutes, so a lower value is better; 0 can also mean that no minutes are
    // on record yet.
    PROPERTY(float, GoalsAgainstAverage);

    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);

    // Counts skater games; the career in goal has its own games, wins and losses further down.
    PROPERTY(int, CareerGames);
    PROPERTY(int, CareerWins);
    PROPERTY(int, CareerLosses);
    PROPERTY(int, CareerGoals);
    PROPERTY(int, CareerAssists);
    PROPERTY(int, CareerPoints);
    PROPERTY(int, CareerShotsOnGoal);
    PROPERTY(int, CareerHits);
    PROPERTY(int, CareerBlocks);
    PROPERTY(int, CareerPIM);
    PROPERTY(int, CareerGoalieGames);
    PROPERTY(int, CareerGoalieWins);
    PROPERTY(int, CareerGoalieLosses);
    PROPERTY(int, CareerSaves);
    PROPERTY(int, CareerShotsAgainst);
    PROPERTY(int, CareerGoalsAgainst);
    PROPERTY(int, CareerShutouts);
    PROPERTY(int, CareerChampionships);

public:
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }
    void IncreaseCareerChampionships() { SetCareerChampionships(CareerChampionships() + 1); }
    engine::OrderedMap<SportHockeySkillType, int> GetSkillsDic() const
    {
        return SportSkills::Dic<SportHockeySkillType>(SkillSlots());
    }
    // The clamp is passed along with the slots, so the shared code needs to know nothing of this
    // class.
    void IncreaseSkill(SportHockeySkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, amount, ClampSkill);
    }
    void DecreaseSkill(SportHockeySkillType skillType, int amount)
    {
        SportSkills::Change(SkillSlots(), skillType, -amount, ClampSkill);
    }
    int GetOverallSkill() const { return SportSkills::Overall(SkillSlots()); }

    // One game on skates or in goal. A season's tallies start again from 0; form, morale and careers stay.
    void RecordSkaterGame(bool teamWin, int goals, int assists, int shotsOnGoal, int hits, int blocks, int pim,
                          int plusMinusDelta, int faceoffWins, int faceoffsTaken, int toiMinutes, int ppGoals,
                          int ppPoints, int shGoals, int gameWinningGoals);
    // Leaves the skater's games and ice time alone, so the skater averages do not shift.
    void RecordGoalieGame(bool win, int savesMade, int shotsFaced, int goalsAllowed, bool shutout, int toiMinutes,
                          int pim);
    // Call it between seasons, after the finished season's figures have been read, because they
    // are not stored anywhere here first.
    void ResetSeasonTallies();

private:
    static int ClampSkill(int value) { return std::clamp(value, 0, 100); }
    // Must follow SportHockeySkillType value for value; the compiler checks the count of 7 against
    // the return type but not the order.
    std::array<int*, 7> SkillSlots() const
    {
        return std::array{&StickHandling_, &Shooting_, &Checking_, &SkatingSpeed_, &Defense_, &Passing_, &Stamina_};
    }
};

// An individual sport: no role, team or league list, and both rounds and tournaments to record.
class SportGolf : public BaseSport {
    RECORD(SportGolf, BaseSport);
    PROPERTY(int, Mastery);
    // These skills have no shared slots, so they are read and changed one by one through their own
    // properties.
    PROPERTY(int, SwingPower);
    PROPERTY(int, ShotAccuracy);
    PROPERTY(int, PuttingSkill);
    PROPERTY(int, WindReading);
    PROPERTY(int, Focus);
    PROPERTY(int, Composure);
    PROPERTY(int, CourseStrategy);

    // Also tells RecordRound whether the season has begun: at 0 the next round sets the driving
    // average.
    PROPERTY(int, RoundsPlayed);
    PROPERTY(int, HolesPlayed);
    PROPERTY(int, TournamentsPlayed);
    PROPERTY(int, TournamentsWon);
    PROPERTY(int, CutsMade);
    PROPERTY(int, Top10Finishes);
    PROPERTY(int, TotalStrokes);
    // Below zero means under par for the season.
    PROPERTY(int, SeasonScoreToPar);
    PROPERTY(int, Birdies);
    PROPERTY(int, Eagles);
    PROPERTY(int, Bogeys);
    PROPERTY(int, DoubleBogeyOrWorse);
    PROPERTY(int, FairwaysHit);
    PROPERTY(int, FairwaysPossible);
    PROPERTY(int, GreensInRegulation);
    // Equals the holes played as long as both are raised through RecordRound.
    PROPERTY(int, GIRChances);
    PROPERTY(int, PuttsMade);
    PROPERTY(int, SandSavesMade);
    PROPERTY(int, SandSaveChances);
    PROPERTY(int, UpAndDownsMade);
    PROPERTY(int, UpAndDownChances);
    // A moving average that leans to recent rounds, not the plain mean of the season.
    PROPERTY(float, AvgDrivingDistance);
    PROPERTY(float, DrivingAccuracyPct);
    PROPERTY(float, GIRPct);
    // Counts putts for each round recorded, whatever its length, while the scoring average beside
    // it is scaled to 18 holes.
    PROPERTY(float, PuttsPerRound);
    PROPERTY(float, ScoringAverage);
    // The three strokes gained figures are estimates from the season's rates, each held from -5 to
    // 5.
    PROPERTY(float, StrokesGainedPutting);
    PROPERTY(float, StrokesGainedApproach);
    PROPERTY(float, StrokesGainedOffTee);

    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);
    // The season's money, 64 bits wide; it is cleared with the season while CareerEarnings goes on
    // growing.
    PROPERTY(int64_t, PrizeMoney);

    PROPERTY(int, CareerRounds);
    PROPERTY(int, CareerHoles);
    PROPERTY(int, CareerTournaments);
    // Counts tournaments won, raised by RecordTournamentResult and not by single rounds.
    PROPERTY(int, CareerWins);
    PROPERTY(int, CareerCutsMade);
    PROPERTY(int, CareerTop10s);
    PROPERTY(int64_t, CareerEarnings);
    PROPERTY(int, CareerChampionships);

public:
    // Same steps and bounds as in the team sports; here they are the only operations on the
    // player's ability beside the plain properties.
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }

    // One round, with the season's rates and strokes gained worked out again; and a tournament's finish.
    void RecordRound(int strokes, int parForRound, int holesInRound, int fairwaysHit, int fairwaysPossible,
                     int greensInReg, int putts, int sandSavesMade, int sandSaveChances, int upAndDownsMade,
                     int upAndDownChances, int birdies, int eagles, int bogeys, int doublesOrWorse,
                     float drivingDistanceAvg);
    // The flags are taken as given, so a winner should also carry the cut and top ten flags if
    // those counts are to rise.
    void RecordTournamentResult(int finishingPosition, bool madeCut, bool won, bool top10, int64_t prizeMoney);
    // Clears the season's prize money and strokes gained too; form and morale carry over.
    void ResetSeasonTallies();
};

// No base of the game's own. The engine layer: a saved record derives from the engine's record, from which the save
// store learns its properties, where the original engine's serializer read any class.
class SportTennis : public engine::Record {
    // Derives straight from the engine's record, so it has no text of a last role and cannot stand
    // where a BaseSport is expected.
    RECORD(SportTennis, engine::Record);
    PROPERTY(int, Mastery);
    // Seven skills without slots, changed through their own properties.
    PROPERTY(int, ServePower);
    PROPERTY(int, ReturnAccuracy);
    PROPERTY(int, Stamina);
    PROPERTY(int, Footwork);
    PROPERTY(int, Focus);
    PROPERTY(int, SpinAndControl);
    PROPERTY(int, MentalResilience);

    PROPERTY(int, MatchesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Losses);
    // Raised by RecordTournament, separately from the matches, so a tournament adds no match by
    // itself.
    PROPERTY(int, TournamentsPlayed);
    PROPERTY(int, TournamentsWon);
    PROPERTY(int, FinalsReached);
    PROPERTY(int, SemiFinalsReached);
    PROPERTY(int, SetsWon);
    PROPERTY(int, SetsLost);
    PROPERTY(int, GamesWon);
    PROPERTY(int, GamesLost);
    PROPERTY(int, Aces);
    PROPERTY(int, DoubleFaults);
    PROPERTY(int, Winners);
    PROPERTY(int, UnforcedErrors);
    PROPERTY(int, BreakPointsConverted);
    // Chances, not failures: the conversion rate divides the converted points by this number.
    PROPERTY(int, BreakPointsOpportunities);
    PROPERTY(int, FirstServesIn);
    PROPERTY(int, FirstServeAttempts);
    PROPERTY(int, FirstServePointsWon);
    PROPERTY(int, SecondServePointsWon);
    PROPERTY(int, NetPointsWon);
    PROPERTY(int, NetPointsPlayed);
    // The rates from here to WinRate are fractions, so 0.65 stands for 65 percent; the two
    // averages after them are plain numbers.
    PROPERTY(float, FirstServePercentage);
    PROPERTY(float, BreakPointConversionRate);
    PROPERTY(float, NetPointsWinRate);
    PROPERTY(float, WinRate);
    PROPERTY(float, AverageSetsPerMatch);
    PROPERTY(float, AverageGamesPerSet);

    // Moved by both matches and tournaments, so a title won in the final lifts form twice when
    // both are recorded.
    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);
    // Grows with each tournament and is cleared with the season.
    PROPERTY(int64_t, PrizeMoney);

    PROPERTY(int, CareerMatches);
    PROPERTY(int, CareerWins);
    PROPERTY(int, CareerLosses);
    PROPERTY(int, CareerTournaments);
    // Titles rise only with a won tournament, while CareerWins counts single matches.
    PROPERTY(int, CareerTitles);
    PROPERTY(int64_t, CareerEarnings);
    PROPERTY(int, CareerChampionships);

public:
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }

    // One match, with the season's rates worked out again; and a tournament's finish.
    void RecordMatch(bool win, int setsWon, int setsLost, int gamesWon, int gamesLost, int aces, int doubleFaults,
                     int winners, int unforcedErrors, int breakPointsConverted, int breakPointsTotal, int firstServesIn,
                     int firstServeAttempts, int firstServePointsWon, int secondServePointsWon, int netPointsWon,
                     int netPointsPlayed);
    // Call it once for a finished tournament, with its matches recorded on their own.
    void RecordTournament(bool won, bool finalist, bool semifinal, int64_t prizeMoney);
    // Matches, tournaments, money and rates go back to 0; CareerEarnings and CareerTitles are
    // kept.
    void ResetSeasonTallies();
};

// A team sport with a role and a league list but no reference to a team of the player's own.
class SportVolleyball : public BaseSport {
    RECORD(SportVolleyball, BaseSport);
    PROPERTY(SportspersonVolleyballPlayerType, RoleType);
    // A general name, as the record holds one list of teams and not one for each league.
    PROPERTY(Ref<SportTeamList>, Teams);
    PROPERTY(int, Mastery);
    // The skills down to Stamina have no operations of their own here and are set singly.
    PROPERTY(int, SpikingPower);
    PROPERTY(int, Blocking);
    PROPERTY(int, ServingAccuracy);
    PROPERTY(int, Reception);
    PROPERTY(int, Agility);
    PROPERTY(int, TeamCoordination);
    PROPERTY(int, Stamina);

    PROPERTY(int, MatchesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Losses);
    // Sets won and lost add up to the divisor of the per set figures.
    PROPERTY(int, SetsWon);
    PROPERTY(int, SetsLost);
    PROPERTY(int, PointsWonOnCourt);
    PROPERTY(int, Attacks);
    PROPERTY(int, Kills);
    PROPERTY(int, AttackErrors);
    PROPERTY(int, Assists);
    PROPERTY(int, Digs);
    PROPERTY(int, BlocksSolo);
    // Blocks shared with a teammate, counted whole here and halved only when the rate or the form
    // score is worked out.
    PROPERTY(int, BlocksAssist);
    PROPERTY(int, BlockErrors);
    PROPERTY(int, Aces);
    PROPERTY(int, ServiceErrors);
    PROPERTY(int, ServesAttempted);
    PROPERTY(int, ReceptionsAttempted);
    PROPERTY(int, ReceptionErrors);
    PROPERTY(int, RotationsPlayed);
    PROPERTY(int, MinutesPlayed);
    // Can fall below 0 when attack errors outnumber kills, while the kill percentage beside it
    // leaves errors out.
    PROPERTY(float, AttackEfficiency);
    PROPERTY(float, KillPercentage);
    PROPERTY(float, ReceptionSuccessRate);
    PROPERTY(float, ServeAceRate);
    PROPERTY(float, ServeErrorRate);
    // Blocks, digs and assists for each set of the season, the lost sets included; 0 until a set
    // is recorded.
    PROPERTY(float, BlocksPerSet);
    PROPERTY(float, DigsPerSet);
    PROPERTY(float, AssistsPerSet);

    PROPERTY(float, FormRating);
    PROPERTY(float, Morale);
    PROPERTY(float, Fitness);

    // Holds fewer kinds of figures than the season: attacks, errors, receptions, rotations and
    // minutes have no career total.
    PROPERTY(int, CareerMatches);
    PROPERTY(int, CareerWins);
    PROPERTY(int, CareerLosses);
    PROPERTY(int, CareerKills);
    PROPERTY(int, CareerAssists);
    PROPERTY(int, CareerDigs);
    PROPERTY(int, CareerBlocksSolo);
    PROPERTY(int, CareerBlocksAssist);
    PROPERTY(int, CareerAces);
    PROPERTY(int, CareerChampionships);

public:
    void IncreaseMastery(int value) { SetMastery(std::min(Mastery() + value, 100)); }
    void DecreaseMastery(int value) { SetMastery(std::max(Mastery() - value, 0)); }

    // One match, with the season's rates worked out again.
    void RecordMatch(bool win, int setsWon, int setsLost, int minutesPlayed, int rotationsPlayed, int attacks,
                     int kills, int attackErrors, int assists, int digs, int blocksSolo, int blocksAssist,
                     int blockErrors, int servesAttempted, int aces, int serviceErrors, int receptionsAttempted,
                     int receptionErrors, int pointsWonOnCourt);
    // Takes sets back to 0 as well, so the per set figures start again at the next match.
    void ResetSeasonTallies();
};

} // namespace TOVRENNA_FILES::Scripts
