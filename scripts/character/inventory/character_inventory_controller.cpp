/*
 * Spawns the character screen and turns an interaction type into the page it opens. The screen
 * holds a copy of the controller and, when a cell is tapped, hands that entry's type to
 * ExecuteInteraction. A constant table there pairs the type with a log line and a function, which
 * builds the page's own controller on the spot.
 */
#include "scripts/character/inventory/character_inventory_controller.h"
#include "engine/core/log.h"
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
    // The view copies the controller, so this one may be a temporary. Without a stored copy, a
    // tapped cell opens nothing.
    CharacterInventoryView::SetViewController(*this);
    UIViewService::SpawnUIView<CharacterInventoryView>(Model.ViewPrefabPath, true);
}

void CharacterInventoryController::ExecuteInteraction(InteractionType interactionType) const
{
    using enum InteractionType;
    struct Page {
        InteractionType type;
        const char* logLine;
        // A plain function pointer, so a row's lambda can't capture; whatever it needs it must
        // fetch itself when run.
        void (*open)();
    };
    static constexpr Page Pages[] = {
        {CharacterAndInventory_Assets, "Assets clicked",
         [] { AssetsOrOccupationController(AssetsOrOccupationViewType::AssetsView).SetupControllerAndSpawnView(); }},
        {CharacterAndInventory_Items, "Items clicked", [] { ItemsListController().SetupControllerAndSpawnView(); }},
        {CharacterAndInventory_Skills, "Skills clicked", [] { SkillsController().SetupControllerAndSpawnView(); }},
        {CharacterAndInventory_Attributes, "Attributes clicked",
         [] {
             PowerModeController(CharacterService::GET_MainCharacterData())
                 .SetupControllerAndSpawnView(false, false, false);
         }},
        {CharacterAndInventory_WantsAndFears, "Wants clicked",
         [] { WantsAndFearsListController().SetupControllerAndSpawnView(); }},
        {CharacterAndInventory_Finances, "Finances clicked",
         [] { AssetsOrOccupationController(AssetsOrOccupationViewType::FinancesView).SetupControllerAndSpawnView(); }},
    };
    // The first row of a type wins, so a second row for the same type would never run.
    const auto page = std::ranges::find(Pages, interactionType, &Page::type);
    if (page == std::end(Pages))
        return;
    engine::Log(page->logLine);
    page->open();
}

} // namespace TOVRENNA_FILES::Scripts
