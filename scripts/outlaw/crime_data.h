#pragma once

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/outlaw/crime_types.h"

namespace TOVRENNA_FILES::Scripts {

// One crime, as charged or served, with the years in prison that it carries.
class Crime : public engine::Record {
    RECORD(Crime, engine::Record);
    GUARDED_PROPERTY(enum CrimeType, CrimeType);
    GUARDED_PROPERTY(int, YearsArrest);
    GUARDED_PROPERTY(bool, HasServed);

public:
    Crime() = default;
    Crime(enum CrimeType crimeType, int years, bool hasServed);
};

using CrimeList = std::vector<Ref<Crime>>;

// A criminal's reputation: 0 to 1000 points, which fall into nine levels. Only the points are saved.
class CharacterNotoriety : public engine::Record {
    RECORD(CharacterNotoriety, engine::Record);
    GUARDED_PROPERTY(int, Exp);

public:
    static constexpr int MaxExp = 1000;

    // The lower ends of the nine levels, as shares of the full scale.
    static constexpr float Thresholds[] = {0.0f, 0.15f, 0.265f, 0.385f, 0.5f, 0.615f, 0.73f, 0.85f, 1.0f};

    // The level whose lower end is at most the share and whose next is above it; the whole scale is the last level.
    static NotorietyLevelType LevelOfProgress(float progress, const float (&thresholds)[9]);
    static NotorietyLevelType LevelOf(int exp);

    CharacterNotoriety();

    void AddExpToNotorietyLevel(int exp, bool isSaved);

    void SetNotorietyLevel(NotorietyLevelType newLevel, bool isSaved);
    // The level follows the record's own points; the points given play no part.
    void SetNotorietyLevelPerTotalExp(int exp, bool isSaved);

private:
    // The tests' view of the level, which nothing of the game reads.
    friend struct CharacterNotorietyProbe;

    // The level last derived, which lags behind the points until it is derived again. Only the record reads it.
    NotorietyLevelType level = NotorietyLevelType::Noob;
    float _level_1, _level_2, _level_3, _level_4, _level_5, _level_6, _level_7, _level_8, _level_9;
};

// What the police, the courts and the prison know of a person.
class CrimeData : public engine::Record {
    RECORD(CrimeData, engine::Record);
    PROPERTY(int, CurrentYearsInPrisonTotal);
    PROPERTY(int, CurrentYearsInPrisonRemaining);
    PROPERTY(CrimeList, ChargesForCourtCrimes); // of the latest arrest
    PROPERTY(CrimeList, CurrentCrimes);         // of this term
    // Of the last finished term. SetHistoryCrimes copies the list given, as the writer of every saved list does (the
    // engine's records hold their lists as values); the crimes in it stay the same objects, and no caller changes a
    // list after handing it over, so nothing can tell the copy from the list itself.
    PROPERTY(CrimeList, HistoryCrimes);
    PROPERTY(int, PrisonCellNum, NoCell);
    PROPERTY(bool, HasFinishedPrisonOnboarding);
    PROPERTY(bool, IsInPrison);
    PROPERTY(bool, WasInPrison);
    PROPERTY(bool, IsOnTheRun);
    PROPERTY(CharacterList, PrisonCellmates);
    PROPERTY(CharacterList, PrisonGuards);
    GUARDED_PROPERTY(Ref<class CharacterNotoriety>, CharacterNotoriety);

public:
    static constexpr int NoCell = -1;

    CrimeData();

    void IncrementCurrentYearsInPrisonRemaining() { ++CurrentYearsInPrisonRemaining_; }
    void DecrementCurrentYearsInPrisonRemaining() { --CurrentYearsInPrisonRemaining_; }

    void AddToChargesForCourtCrimes(const Ref<Crime>& crime) { ChargesForCourtCrimes_.push_back(crime); }
    void ClearChargesForCourtCrimes() { ChargesForCourtCrimes_.clear(); }
    void AddToCurrentCrimes(const Ref<Crime>& crime) { CurrentCrimes_.push_back(crime); }
    void ClearCurrentCrimes() { CurrentCrimes_.clear(); }
};

// A person's tally of fist fights.
class FightData : public engine::Record {
    RECORD(FightData, engine::Record);
    PROPERTY(int, FightsTotal);
    PROPERTY(int, FightsWon);
    PROPERTY(int, FightsLost);
};

// The victim of a killing.
class KilledCharacter : public engine::Record {
    RECORD(KilledCharacter, engine::Record);
    PROPERTY(Ref<TovrennaCharacter>, CharacterThatWasKilled);
    PROPERTY(std::string, CharacterUID);
    PROPERTY(std::string, WeaponUsed);

public:
    KilledCharacter();
};

} // namespace TOVRENNA_FILES::Scripts
