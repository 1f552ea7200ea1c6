#include "app/game.h"

#include "engine/scene/world.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"

namespace TOVRENNA_FILES {

void RegisterScenes()
{
    // TODO(wire): the builders of View_Main, View_CreateNewLife, View_CharacterVisualCustomizer and
    // View_CharacterAndInventory.
    engine::World::RegisterScene("View_Main", [] {});
}

void StartGame()
{
    RegisterScenes();
    Scripts::ColorThemes::ApplyStored();
    engine::World::LoadScene("View_Main");
}

} // namespace TOVRENNA_FILES
