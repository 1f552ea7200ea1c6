#include "scripts/outlaw/notoriety_level_manager.h"

#include "engine/core/log.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/outlaw/crime_service.h"

#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Badge {
    const char* title;
    const char* icon;
};

// By level. The names of the second and third picture do not follow their titles.
constexpr Badge Badges[] = {
    {"Noob", "Icons/NotorietyLevels/iconNotorietyLevel_Noob"},
    {"Rookie", "Icons/NotorietyLevels/iconNotorietyLevel_Nuisance"},
    {"Crook", "Icons/NotorietyLevels/iconNotorietyLevel_Rookie"},
    {"Accomplice", "Icons/NotorietyLevels/iconNotorietyLevel_Accomplice"},
    {"Culprit", "Icons/NotorietyLevels/iconNotorietyLevel_Culprit"},
    {"Convict", "Icons/NotorietyLevels/iconNotorietyLevel_Convict"},
    {"Gangster", "Icons/NotorietyLevels/iconNotorietyLevel_Gangster"},
    {"Mafia Boss", "Icons/NotorietyLevels/iconNotorietyLevel_MafiaBoss"},
    {"Kingpin", "Icons/NotorietyLevels/iconNotorietyLevel_Kingpin"},
};

} // namespace

void NotorietyLevelManager::Start() const
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto& record = player->CharacterCrimeData();
    if (!record) {
        AnalyticsWrapperService::LogAnalyticsEvent("NotorietyLevelManager_null_crimeData");
        return;
    }
    const int points = record->CharacterNotoriety()->Exp();
    engine::Log(fmt::format("== characterNotorietyData.exp: {}", points));
    ConvertExperienceToProgressAndSetupProgressBar(points);
    CrimeService::SetNotorietyLevelPerTotalExpToCharacter(player, false);
}

void NotorietyLevelManager::ConvertExperienceToProgressAndSetupProgressBar(int points) const
{
    panel.Find("XP").SetText(fmt::format("{0} XP", points));
    const float progress = std::clamp(static_cast<float>(points) / CharacterNotoriety::MaxExp, 0.0f, 1.0f);
    engine::Log(fmt::format("== result: {}", progress));
    SetProgressBar(progress);
}

// The level follows from the share of the whole bar, by the record's own bands, which fall on the same points as the
// nine thresholds of the level table: one table, so that the panel and the record cannot come to disagree.
void NotorietyLevelManager::SetProgressBar(float progress) const
{
    panel.Find("Progress").SetValue(progress);
    const int points = static_cast<int>(std::lround(progress * CharacterNotoriety::MaxExp));
    SetupProgressBarToLevel(CharacterNotoriety::LevelOf(points));
}

// The template moves the badge to the level's place and hides the placeholder icons from the first up to the level's
// own, from its "level": a screen's look follows what its view sets, so the view hides no icon one by one.
void NotorietyLevelManager::SetupProgressBarToLevel(NotorietyLevelType level) const
{
    const int index = static_cast<int>(level);
    panel.Set("level", index);
    panel.Find("LevelTitle").SetText(Badges[index].title);
    panel.Find("LevelIcon").SetImage(Badges[index].icon);
}

} // namespace TOVRENNA_FILES::Scripts
