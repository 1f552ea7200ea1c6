#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/outlaw/crime_types.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

// The notoriety panel of the outlaw menu: a bar of the player's points, with the level's badge and title riding above
// it to the level's place. A component of the outlaw menu's list view, which it fills when its object starts.
class NotorietyLevelManager : public engine::Component {
public:
    static constexpr const char* PanelPath = "Prefabs/UI/Panels/NotorietyPanel";
    static constexpr int LevelCount = 9;

    // Binds the panel's parts by name.
    explicit NotorietyLevelManager(const engine::Widget& panel);

    void ConvertExperienceToProgressAndSetupProgressBar(int points) const;
    void SetProgressBar(float progress) const;
    void SetupProgressBarToLevel(NotorietyLevelType level) const;
    void HidePlaceholderIcons(NotorietyLevelType level) const;

private:
    // Shows the player's notoriety, and brings the level on record in step with the points.
    void Start() override;

    static constexpr float Level1 = 0.0f, Level2 = 0.15f, Level3 = 0.265f, Level4 = 0.385f, Level5 = 0.5f,
                           Level6 = 0.615f, Level7 = 0.73f, Level8 = 0.85f, Level9 = 1.0f;

    engine::Widget progressBarInner;
    engine::Widget iconAndTitleHolder;
    engine::Widget icon;
    engine::Widget title;
    engine::Widget XP;
    std::array<engine::Widget, LevelCount> progressLevelPos;
    std::array<engine::Widget, LevelCount> progressLevelIconsPlaceholders;
    const int _totalExperience = 1000;
};

} // namespace TOVRENNA_FILES::Scripts
