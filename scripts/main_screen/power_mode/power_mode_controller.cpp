#include "scripts/main_screen/power_mode/power_mode_controller.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/power_mode/power_mode_views.h"

#include <algorithm>
#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

void EditCharacter(const InteractionRequest& request)
{
    PowerModeController(request.character).SetupControllerAndSpawnView(false, false, true);
}

const InteractionRows rows(InteractionMenu::Person, {{InteractionType::NPC_EditPowerMode, EditCharacter}});

} // namespace

PowerModeController::PowerModeController(Ref<TovrennaCharacter> characterInUse)
    : _powerModeModel(std::move(characterInUse))
{}

// Our views are made with what they show, so each screen is handed the person or this controller as it is made rather
// than reading a class-wide slot (_viewController) when it wakes (engine layer); the flags and the stats are therefore
// ready before the editor is made.
void PowerModeController::SetupControllerAndSpawnView(bool isEditing,
                                                      bool isMainCharacterNewLifeCustomAttributesEditing,
                                                      bool isPowerModeView)
{
    if (isPowerModeView) {
        UIViewService::SpawnUIView<PowerModeView>(PowerModeModel::ViewPrefabPowerModePath, true,
                                                  _powerModeModel.CharacterInUse);
        return;
    }
    const bool isNewLife = isMainCharacterNewLifeCustomAttributesEditing;
    _powerModeModel.SetIsEditing(isEditing);
    _powerModeModel.SetIsMainCharacterNewLifeCustomAttributesEditing(isNewLife);
    // A new life's rolled stats are a record of the editor's own until they are saved, so an editor closed without
    // saving leaves the stats chosen before as they were, an obvious fault mended: putting the roll in their place at
    // once would hand the next life values the player never kept and lose the ones they saved.
    stats = isNewLife ? New<CharacterStatsData>() : _powerModeModel.CharacterInUse->CharacterStatsData();
    if (isNewLife)
        stats->GenerateRandomStats();
    UIViewService::SpawnUIView<AttributesEditView>(PowerModeModel::ViewPrefabPath, true, *this);
}

std::vector<AttributeStat>& PowerModeController::GetListViewContent()
{
    const bool isNewLife = _powerModeModel.IsMainCharacterNewLifeCustomAttributesEditing();
    _attributeStats = AttributeStatsAt(isNewLife ? 0 : _powerModeModel.CharacterInUse->Age());
    return _attributeStats;
}

void PowerModeController::SetInitialValuesFromCharacterStats()
{
    for (AttributeStat& row : _attributeStats)
        if (const auto stat = StatOf(row.Type))
            row.SetValue(stats->Get(*stat));
}

// Halves go to the even neighbour.
void PowerModeController::SetValuesToCharacterStats()
{
    for (const AttributeStat& row : _attributeStats)
        if (const auto stat = StatOf(row.Type))
            stats->Set(*stat, std::nearbyint(row.Value));
}

void PowerModeController::SetValueOfAttribute(double value, const AttributeStat& attributeStat)
{
    const auto row = std::ranges::find(_attributeStats, attributeStat.Type, &AttributeStat::Type);
    if (row != _attributeStats.end())
        row->SetValue(value);
}

// Each row goes to its stat's own setter (SetHealth to SetResponsibility) through CharacterStatsData::Set.
void PowerModeController::ProcessAndSaveAttributes()
{
    if (_powerModeModel.IsMainCharacterNewLifeCustomAttributesEditing()) {
        Globals().CUSTOM_CHARACTER_STATS_DATA = stats;
        Globals().IS_CUSTOM_CHARACTER_STATS_SELECTED = true;
    }
    SetValuesToCharacterStats();
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
