/*
 * Answers where the player is from two separate sources: the running scene's name and the run-wide
 * scene mode.
 */
#include "scripts/foundation/scenes/scene_helper_service.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace TOVRENNA_FILES::Scripts {

SceneMode& ActiveSceneMode()
{
    return engine::RunWide<SceneMode>();
}

const std::string& SceneHelperService::GetSceneName()
{
    return engine::World::SceneName();
}

bool SceneHelperService::NameContains(std::string_view part)
{
    // Being static, this makes a service of its own to call the non-static GetSceneName.
    return engine::Contains(SceneHelperService().GetSceneName(), part);
}

} // namespace TOVRENNA_FILES::Scripts
