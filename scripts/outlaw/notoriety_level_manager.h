#pragma once

#include "engine/ui/widget.h"
#include "scripts/outlaw/crime_types.h"

namespace TOVRENNA_FILES::Scripts {

// The notoriety panel of the outlaw menu: a bar of the player's points, with the level's badge riding above it.
class NotorietyLevelManager {
public:
    static constexpr const char* PanelPath = "Prefabs/UI/Panels/NotorietyPanel";

    explicit NotorietyLevelManager(engine::Widget panel) : panel(std::move(panel)) {}

    // Shows the player's notoriety, and brings the level on record in step with the points.
    void Start() const;

private:
    void ConvertExperienceToProgressAndSetupProgressBar(int points) const;
    void SetProgressBar(float progress) const;
    void SetupProgressBarToLevel(NotorietyLevelType level) const;

    engine::Widget panel;
};

} // namespace TOVRENNA_FILES::Scripts
