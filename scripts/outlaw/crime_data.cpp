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

NotorietyLevelType CharacterNotoriety::LevelOf(int exp)
{
    constexpr int pointsForNextLevel[] = {150, 265, 385, 500, 615, 730, 850, MaxExp};
    const auto levelsGained = std::ranges::count_if(pointsForNextLevel, [&](int points) { return exp >= points; });
    return static_cast<NotorietyLevelType>(levelsGained);
}

void CharacterNotoriety::AddExpToNotorietyLevel(int exp, bool isSaved)
{
    Exp_ = static_cast<int>(std::clamp<int64_t>(int64_t{Exp_} + exp, 0, MaxExp));
    if (isSaved)
        CharacterService::SaveMainCharacterDataToFile();
}

void CharacterNotoriety::SetNotorietyLevel(NotorietyLevelType newLevel, bool isSaved)
{
    level = newLevel;
    if (isSaved)
        CharacterService::SaveMainCharacterDataToFile();
}

// The level is stored, and saved when asked, as any level set; a save asked for is then written once more.
void CharacterNotoriety::SetNotorietyLevelPerTotalExp(bool isSaved)
{
    SetNotorietyLevel(LevelOf(Exp_), isSaved);
    if (isSaved)
        CharacterService::SaveMainCharacterDataToFile();
}

CrimeData::CrimeData() : CharacterNotoriety_(New<class CharacterNotoriety>()) {}

KilledCharacter::KilledCharacter() : CharacterThatWasKilled_(New<TovrennaCharacter>()) {}

} // namespace TOVRENNA_FILES::Scripts
