/*
 * Builds the crime records and turns notoriety points into levels. Points and level change
 * separately: AddExpToNotorietyLevel moves only the points, and the level catches up when
 * SetNotorietyLevelPerTotalExp is called.
 */
#include "scripts/outlaw/crime_data.h"

#include "scripts/character/character_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(Crime, "TOVRENNA_FILES.Scripts.Outlaw.Model.Crime");
DEFINE_RECORD(CharacterNotoriety, "TOVRENNA_FILES.Scripts.Outlaw.Model.CharacterNotoriety");
DEFINE_RECORD(CrimeData, "TOVRENNA_FILES.Scripts.Outlaw.Model.CrimeData");
DEFINE_RECORD(FightData, "TOVRENNA_FILES.Scripts.Outlaw.Model.FightData");
DEFINE_RECORD(KilledCharacter, "TOVRENNA_FILES.Scripts.Outlaw.Model.KilledCharacter");

Crime::Crime(enum CrimeType crimeType, int years, bool hasServed)
    : CrimeType_(crimeType), YearsArrest_(years), HasServed_(hasServed)
{}

// The band's index is cast straight to the level, so the thresholds must rise and keep the order
// of NotorietyLevelType. With the standard thresholds 149 points give 0.149 and Noob, 150 give
// Rookie, 999 give MafiaBoss.
NotorietyLevelType CharacterNotoriety::LevelOfProgress(float progress, const float (&thresholds)[9])
{
    progress = std::clamp(progress, 0.0f, 1.0f);
    for (int band = 0; band + 1 < 9; ++band)
        if (thresholds[band] <= progress && progress < thresholds[band + 1])
            return static_cast<NotorietyLevelType>(band);
    // Reached at a share of 1.0, which no half-open band with the standard thresholds takes in.
    return NotorietyLevelType::Kingpin;
}

NotorietyLevelType CharacterNotoriety::LevelOf(int exp)
{
    return LevelOfProgress(static_cast<float>(exp) / MaxExp, Thresholds);
}

CharacterNotoriety::CharacterNotoriety()
    : _level_1(Thresholds[0]), _level_2(Thresholds[1]), _level_3(Thresholds[2]), _level_4(Thresholds[3]),
      _level_5(Thresholds[4]), _level_6(Thresholds[5]), _level_7(Thresholds[6]), _level_8(Thresholds[7]),
      _level_9(Thresholds[8])
{}

void CharacterNotoriety::AddExpToNotorietyLevel(int exp, bool isSaved)
{
    // Summed in 64 bits so that a huge gain cannot overflow before the clamp: 990 plus 25 ends at
    // 1000, and 10 minus 50 at 0.
    Exp_ = static_cast<int>(std::clamp<int64_t>(int64_t{Exp_} + exp, 0, MaxExp));
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void CharacterNotoriety::SetNotorietyLevel(NotorietyLevelType newLevel, bool isSaved)
{
    level = newLevel;
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

// The level is stored, and saved when asked, as any level set; a save asked for is then written once more.
void CharacterNotoriety::SetNotorietyLevelPerTotalExp(int, bool isSaved)
{
    const float thresholds[] = {_level_1, _level_2, _level_3, _level_4, _level_5,
                                _level_6, _level_7, _level_8, _level_9};
    SetNotorietyLevel(LevelOfProgress(static_cast<float>(Exp_) / MaxExp, thresholds), isSaved);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

// Made along with the record because CrimeService calls through it without a null check. The word
// "class" is needed since the property of the same name hides the type here.
CrimeData::CrimeData() : CharacterNotoriety_(New<class CharacterNotoriety>()) {}

KilledCharacter::KilledCharacter() : CharacterThatWasKilled_(New<TovrennaCharacter>()) {}

} // namespace TOVRENNA_FILES::Scripts
