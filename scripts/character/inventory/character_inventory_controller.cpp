#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_inventory_view.h"
#include "scripts/character/wants/wants_and_fears_list.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/main_screen/items/items_list.h"
#include "scripts/main_screen/power_mode/power_mode_controller.h"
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
    case InteractionType::CharacterAndInventory_Items: ItemsListController().SetupControllerAndSpawnView(); break;
    case InteractionType::CharacterAndInventory_Skills: SkillsController().SetupControllerAndSpawnView(); break;
    case InteractionType::CharacterAndInventory_Attributes:
        PowerModeController(CharacterService::GET_MainCharacterData())
            .SetupControllerAndSpawnView(PowerModeScreen::Attributes);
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
