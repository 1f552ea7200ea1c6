#include "app/game.h"

#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/window.h"
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_and_inventory_view.h"
#include "scripts/city/vehicles/race_track.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "scripts/sports/animations/match_animation_scene.h"
#include "scripts/warlord/base/warlord_base_scene.h"

namespace TOVRENNA_FILES {

void RegisterScenes()
{
    using namespace Scripts::SharedConstants::SceneNames;
    engine::World::RegisterScene(ViewMainScene, Scripts::BuildMainScene);
    engine::World::RegisterScene(ViewCreateNewLifeScene, Scripts::BuildCreateNewLifeScene);
    engine::World::RegisterScene(ViewCharacterVisualCustomizerScene,
                                 Scripts::CharacterVisualCustomizerView::BuildScene);
    engine::World::RegisterScene(ViewCharacterScene, Scripts::CharacterAndInventoryHUDView::BuildScene);
    engine::World::RegisterScene(Scripts::RaceTrack::SceneName, Scripts::RaceTrack::BuildScene);
    engine::World::RegisterScene(CityGeneralPrototypeScene, Scripts::BuildCityScene);
    engine::World::RegisterScene(Scripts::SportGamesSimulation::MatchAnimationScene::SceneName,
                                 Scripts::SportGamesSimulation::MatchAnimationScene::BuildScene);
    engine::World::RegisterScene(Scripts::WarlordBaseScene::SceneName, Scripts::WarlordBaseScene::BuildScene);
}

static void TellThePlayerOfSaveTrouble()
{
    engine::SaveStore::OnSaveFailed.Subscribe(
        engine::WholeRun(), [] { engine::Window::ShowToast("Saving failed. Check that your device has free space."); });
    Scripts::CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(), [](bool wentBackAYear) {
        engine::Window::ShowToast(
            wentBackAYear ? "Your saved life was damaged and has been set aside. It goes on from a year ago."
                          : "A saved life was damaged and has been set aside.");
    });
}

void StartGame()
{
    TellThePlayerOfSaveTrouble();
    RegisterScenes();
    Scripts::ColorThemes::ApplyStored();
    engine::World::LoadScene("View_Main");
}

} // namespace TOVRENNA_FILES
