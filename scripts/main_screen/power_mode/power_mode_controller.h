#pragma once

#include "scripts/foundation/common.h"
#include "scripts/main_screen/power_mode/attribute_stats.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterStatsData;
class TovrennaCharacter;

// Which person the screen shows, and whether its sliders move and whether they choose the next life's stats.
class PowerModeModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/AttributesEditView";
    static constexpr const char* ViewPrefabPowerModePath = "Prefabs/UI/UIViewPrefabs/PowerModeView";

    explicit PowerModeModel(Ref<TovrennaCharacter> characterInUse) : CharacterInUse(std::move(characterInUse)) {}

    bool IsEditing() const { return isEditing; }
    void SetIsEditing(bool value) { isEditing = value; }
    bool IsMainCharacterNewLifeCustomAttributesEditing() const { return isMainCharacterNewLifeCustomAttributesEditing; }
    void SetIsMainCharacterNewLifeCustomAttributesEditing(bool value)
    {
        isMainCharacterNewLifeCustomAttributesEditing = value;
    }

    Ref<TovrennaCharacter> CharacterInUse;

private:
    bool isEditing = false;
    bool isMainCharacterNewLifeCustomAttributesEditing = false;
};

// Lets the player rewrite anyone in the life. Nothing changes until ProcessAndSaveAttributes.
class PowerModeController {
public:
    explicit PowerModeController(Ref<TovrennaCharacter> characterInUse);
    // The person's card with its ways to rewrite them (isPowerModeView), or their stats: to read, to edit, or as chosen
    // for the next life. Callers use (false, false, true), (true, false, false), (false, false, false) and
    // (true, true, false).
    void SetupControllerAndSpawnView(bool isEditing, bool isMainCharacterNewLifeCustomAttributesEditing,
                                     bool isPowerModeView);

    // The rows, a draft of the stats, built anew at each call and kept as the controller's own, each at 0 until
    // SetInitialValuesFromCharacterStats.
    std::vector<AttributeStat>& GetListViewContent();
    void SetInitialValuesFromCharacterStats();
    // Gives the value to the row of the same stat.
    void SetValueOfAttribute(double value, const AttributeStat& attributeStat);
    void ProcessAndSaveAttributes();

    const PowerModeModel& Model() const { return _powerModeModel; }

private:
    void SetValuesToCharacterStats();

    // The person's own, or a fresh roll for a new life.
    Ref<CharacterStatsData> stats;
    PowerModeModel _powerModeModel;
    std::vector<AttributeStat> _attributeStats;
};

} // namespace TOVRENNA_FILES::Scripts
