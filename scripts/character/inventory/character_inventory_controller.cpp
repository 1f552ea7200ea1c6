#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"

namespace TOVRENNA_FILES::Scripts {

void CharacterInventoryController::SetupControllerAndSpawnView() const
{
    // TODO(wire): UIViewService::SpawnUIView of CharacterInventoryView from Model.ViewPrefabPath
}

void CharacterInventoryController::ExecuteInteraction(InteractionType interactionType)
{
    switch (interactionType) {
    case InteractionType::CharacterAndInventory_Assets:
        AssetsOrOccupationController(AssetsOrOccupationViewType::AssetsView).SetupControllerAndSpawnView();
        break;
    case InteractionType::CharacterAndInventory_Items:
        // TODO(wire): ItemsListController
        break;
    case InteractionType::CharacterAndInventory_Skills:
        // TODO(wire): SkillsController
        break;
    case InteractionType::CharacterAndInventory_Attributes:
        // TODO(wire): PowerModeController for the current life, its three flags false
        break;
    case InteractionType::CharacterAndInventory_WantsAndFears:
        // TODO(wire): WantsAndFearsListController
        break;
    case InteractionType::CharacterAndInventory_Finances:
        AssetsOrOccupationController(AssetsOrOccupationViewType::FinancesView).SetupControllerAndSpawnView();
        break;
    default: break;
    }
}

} // namespace TOVRENNA_FILES::Scripts
