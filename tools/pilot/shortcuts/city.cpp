#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open scene-mode MODE: the 3D scene, loaded from the main screen in that mode as the feature that owns it would.
const pilot::Shortcut SceneInMode("scene-mode", [](pilot::Words words) {
    const auto mode = engine::ParseEnum<CityActiveSceneMode>(words.Text(0));
    if (!mode)
        throw std::runtime_error("no scene mode " + words.Text(0));
    CityGeneralSceneManager::ActiveScene() = *mode;
    MainSceneTransitionManager::LoadCity();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
