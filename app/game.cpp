#include "app/game.h"

#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"

namespace TOVRENNA_FILES {

void RegisterScenes()
{
    // TODO(wire): the builders of View_Main, View_CreateNewLife, View_CharacterVisualCustomizer and
    // View_CharacterAndInventory.
    engine::World::RegisterScene("View_Main", [] {});
}

static void TellThePlayerOfSaveTrouble()
{
    engine::SaveStore::OnSaveFailed.Subscribe(
        engine::WholeRun(), [] { engine::Window::ShowToast("Saving failed. Check that your device has free space."); });
    Scripts::CharacterService::OnSaveDamaged.Subscribe(
        engine::WholeRun(), [] { engine::Window::ShowToast("A saved life was damaged and has been set aside."); });
}

void StartGame()
{
    TellThePlayerOfSaveTrouble();
    RegisterScenes();
    Scripts::ColorThemes::ApplyStored();
    engine::World::LoadScene("View_Main");
}

} // namespace TOVRENNA_FILES
