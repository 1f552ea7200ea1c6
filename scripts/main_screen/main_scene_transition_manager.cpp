#include "scripts/main_screen/main_scene_transition_manager.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace SharedConstants::SceneNames;

engine::Canvas& FadeCover(float from, float to)
{
    constexpr float Seconds = 0.35f;
    engine::Canvas& cover = engine::Canvas::Spawn("Prefabs/UI/UIViewPrefabs/LevelLoader");
    cover.SetSortOrder(engine::Canvas::OverlayOrder);
    // Lifting the cover after a load is paced: the long frame that built and first drew the scene counts for nothing,
    // so the new scene is seen arriving whole.
    const auto tween = to < from ? engine::PacedTween : engine::Tween;
    cover.StartRoutine(
        tween(from, to, Seconds, engine::Ease::InOutSine, [&cover](float alpha) { cover.SetAlpha(alpha); }, {}));
    if (to == 0)
        cover.Owner().DestroyAfter(Seconds);
    return cover;
}

void CoverAndLeave(float waitSeconds, Action leave)
{
    Globals().IS_INITIAL_START_SCENE = false;
    FadeCover(0, 1).After(waitSeconds, std::move(leave));
}

} // namespace

void MainSceneTransitionManager::Start()
{
    if (engine::World::HasScene(CityGeneralPrototypeScene))
        city.emplace(CityGeneralPrototypeScene);
}

void MainSceneTransitionManager::PlaySceneTransition()
{
    if (!Globals().IS_INITIAL_START_SCENE)
        FadeCover(1, 0);
}

void MainSceneTransitionManager::LoadCity()
{
    const auto* manager = engine::World::Find<MainSceneTransitionManager>();
    // Off the main screen, where nothing has prepared the scene, it is loaded as it is asked for.
    if (manager && manager->city)
        CoverAndLeave(1, [city = *manager->city] { city.Activate(); });
    else if (engine::World::HasScene(CityGeneralPrototypeScene))
        LoadScene(CityGeneralPrototypeScene, 1);
    else
        engine::Log("MainSceneTransitionManager: there is no 3D scene to load");
}

// The prisoner goes to the prison of the 3D scene; its close button comes back to the main screen's prison look.
void MainSceneTransitionManager::LoadPrisonSceneWithDelay()
{
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Prison;
    LoadCity();
}

void MainSceneTransitionManager::LoadCharacterScene()
{
    LoadScene(ViewCharacterScene, 0.5f);
}

void MainSceneTransitionManager::LoadMainSceneAgainWithDelay()
{
    LoadScene(ViewMainScene, 4);
}

void MainSceneTransitionManager::LoadScene(std::string sceneName, float waitSeconds)
{
    CoverAndLeave(waitSeconds, [sceneName = std::move(sceneName)] { engine::World::LoadScene(sceneName); });
}

} // namespace TOVRENNA_FILES::Scripts
