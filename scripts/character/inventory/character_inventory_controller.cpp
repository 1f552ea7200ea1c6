#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/character/inventory/character_inventory_view.h"
#include "scripts/character/wants/wants_and_fears_list.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/progression/skills_view.h"

namespace TOVRENNA_FILES::Scripts {

void CharacterInventoryController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<CharacterInventoryView>(Model.ViewPrefabPath, true);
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
    case InteractionType::CharacterAndInventory_Skills: SkillsController().SetupControllerAndSpawnView(); break;
    case InteractionType::CharacterAndInventory_Attributes:
        // TODO(wire): PowerModeController for the current life, its three flags false
        break;
    case InteractionType::CharacterAndInventory_WantsAndFears:
        WantsAndFearsListController().SetupControllerAndSpawnView();
        break;
    case InteractionType::CharacterAndInventory_Finances:
        AssetsOrOccupationController(AssetsOrOccupationViewType::FinancesView).SetupControllerAndSpawnView();
        break;
    default: break;
    }
}

} // namespace TOVRENNA_FILES::Scripts
