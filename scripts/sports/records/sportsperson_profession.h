#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/sports/records/sport_players.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// The player's own figures for one season.
class SportsSeason : public engine::Record {
    RECORD(SportsSeason, engine::Record);
    PROPERTY(int, Year);
    PROPERTY(int, MatchesPlayed);
    PROPERTY(int, Wins);
    PROPERTY(int, Losses);
    PROPERTY(int, Draws);
    PROPERTY(bool, InjuryOccurred);
    PROPERTY(bool, ChampionshipWon);
    PROPERTY(int, PositionInChampionship);
    PROPERTY(int, OpponentsCount);
    PROPERTY(int, Assists);
    PROPERTY(int, BlockedShots);
    PROPERTY(int, Goals);
    PROPERTY(int, Tackles);
    PROPERTY(std::string, TeamName);

public:
    SportsSeason() = default;
    explicit SportsSeason(int year);
};

class SportspersonAward : public engine::Record {
    RECORD(SportspersonAward, engine::Record);
    PROPERTY(std::string, AwardName);
    PROPERTY(std::string, Category);
    PROPERTY(int, Year);

public:
    SportspersonAward() = default;
    SportspersonAward(std::string awardName, std::string category, int year);

    std::string ToString() const;
};

// A life in sport: the running contract, and a record for each sport ever played, which outlasts its careers. The job
// title and the icons are unset until a career gives them, the notes always.
class SportspersonProfession : public engine::Record {
    RECORD(SportspersonProfession, engine::Record);
    PROPERTY(bool, IsActive);
    PROPERTY(SportspersonSportType, SportType);
    PROPERTY(SportspersonSportLeagueType, LeagueType);
    TEXT_OR_ABSENT_PROPERTY(Title);
    TEXT_OR_ABSENT_PROPERTY(IconPath);
    TEXT_OR_ABSENT_PROPERTY(SubIconPath);
    PROPERTY(int, SeasonNum);
    PROPERTY(int, ContractYears);
    PROPERTY(int64_t, ContractValue);
    PROPERTY(int, ContractYearsPassed);
    PROPERTY(bool, WasInjured);
    PROPERTY(int, YearsActive);
    PROPERTY(int64_t, TotalEarnings);
    PROPERTY(int, LastTimePlayerAgeGeneratedSeasonRankingProEnglishSoccerLeague);
    PROPERTY(int, LastTimePlayerAgeGeneratedSeasonRankingProSpanishSoccerLeague);
    PROPERTY(int, LastTimePlayerAgeGeneratedSeasonRankingProAmericanFootballLeague);
    PROPERTY(int, LastTimePlayerAgeGeneratedSeasonRankingProAmericanBasketballLeague);
    PROPERTY(int, LastTimePlayerAgeGeneratedSeasonRankingProAmericanBaseballLeague);
    PROPERTY(int, LastTimePlayerAgeGeneratedSeasonRankingProAmericanHockeyLeague);
    PROPERTY(Ref<class SportSoccer>, SportSoccer);
    PROPERTY(Ref<class SportFootball>, SportFootball);
    PROPERTY(Ref<class SportBasketball>, SportBasketball);
    PROPERTY(Ref<class SportBaseball>, SportBaseball);
    PROPERTY(Ref<class SportHockey>, SportHockey);
    PROPERTY(Ref<class SportGolf>, SportGolf);
    PROPERTY(Ref<class SportVolleyball>, SportVolleyball);
    PROPERTY(Ref<class SportTennis>, SportTennis);
    PROPERTY(std::vector<Ref<SportspersonAward>>, Awards);
    TEXT_OR_ABSENT_PROPERTY(MiscNotes);

public:
    void IncrementSeasonNum() { ++SeasonNum_; }
    void ResetSeasonNum() { SeasonNum_ = 0; }
    void IncrementYearsActive() { ++YearsActive_; }
    void IncrementContractYearsPassed() { ++ContractYearsPassed_; }
    void IncreaseTotalEarnings(int64_t amount) { TotalEarnings_ += amount; }

    // Clears the running contract; what each sport has learned, and its tables, stay.
    void ResetSportspersonData();

    // The career's year: the counters rise and the season's final game is queued. The season is settled after it.
    void ProcessYearlyCareerProgress();
    void ProcessYearlyAlgorithmsAfterSimulationGame();
    void CheckIfNeedToMakeFamous(int mastery);

    // Of the current sport, unless another is named. Asking opens a team sport's record; the other sports give 0.
    int GetMastery();
    int GetOverallSkill(std::optional<SportspersonSportType> sport = std::nullopt);

    // These change the current sport's record, if it has one.
    void IncreaseMastery(int amount);
    void DecreaseMastery(int amount);
    void IncreaseChampionshipsNum();

private:
    // Hands the visitor a team sport's slot, which may be empty.
    template <class Visitor>
    void VisitSlot(SportspersonSportType sport, Visitor visit);
};

} // namespace TOVRENNA_FILES::Scripts
