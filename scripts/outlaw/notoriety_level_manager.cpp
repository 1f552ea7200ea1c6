#include "scripts/outlaw/notoriety_level_manager.h"

#include "engine/core/log.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/image_service.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/outlaw/crime_service.h"

#include <algorithm>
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

NotorietyLevelManager::NotorietyLevelManager(const engine::Widget& panel)
    : progressBarInner(panel.Find("Progress")), iconAndTitleHolder(panel.Find("IconAndTitleHolder")),
      icon(panel.Find("LevelIcon")), title(panel.Find("LevelTitle")), XP(panel.Find("XP"))
{
    for (int level = 0; level < LevelCount; ++level) {
        progressLevelPos.at(level) = panel.Find("LevelPos" + std::to_string(level));
        progressLevelIconsPlaceholders.at(level) = panel.Find("LevelPlaceholder" + std::to_string(level));
    }
}

void NotorietyLevelManager::Start()
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto& record = player->CharacterCrimeData();
    if (!record) {
        AnalyticsWrapperService::LogAnalyticsEvent("NotorietyLevelManager_null_crimeData");
        return;
    }
    const auto& characterNotorietyData = record->CharacterNotoriety();
    engine::Log(fmt::format("== characterNotorietyData.exp: {}", characterNotorietyData->Exp()));
    ConvertExperienceToProgressAndSetupProgressBar(characterNotorietyData->Exp());
    CrimeService().SetNotorietyLevelPerTotalExpToCharacter(player, characterNotorietyData->Exp(), false);
}

void NotorietyLevelManager::ConvertExperienceToProgressAndSetupProgressBar(int points) const
{
    XP.SetText(fmt::format("{0} XP", points));
    const float progress = std::clamp(static_cast<float>(points) / static_cast<float>(_totalExperience), 0.0f, 1.0f);
    engine::Log(fmt::format("== result: {}", progress));
    SetProgressBar(progress);
}

void NotorietyLevelManager::SetProgressBar(float progress) const
{
    progressBarInner.SetValue(progress);
    constexpr float levels[] = {Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9};
    SetupProgressBarToLevel(CharacterNotoriety::LevelOfProgress(progress, levels));
}

// The holder goes to the level's marker by naming it: the marker's place is the widget kit's, laid out afresh as the
// bar takes its width, and the holder keeps to it as it moves (the engine layer's way of placing one widget at
// another's position, in place of copying a position that is not yet laid out when the panel starts).
void NotorietyLevelManager::SetupProgressBarToLevel(NotorietyLevelType level) const
{
    HidePlaceholderIcons(level);
    const int index = static_cast<int>(level);
    iconAndTitleHolder.Set("marker", progressLevelPos.at(index).Name());
    title.SetText(Badges[index].title);
    ImageService::LoadImageRaw(Badges[index].icon, icon);
}

// The placeholders beyond the level keep what the template gives them.
void NotorietyLevelManager::HidePlaceholderIcons(NotorietyLevelType level) const
{
    for (int placeholder = 0; placeholder <= static_cast<int>(level); ++placeholder)
        progressLevelIconsPlaceholders.at(placeholder).SetVisible(false);
}

} // namespace TOVRENNA_FILES::Scripts
