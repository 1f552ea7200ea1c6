#include "scripts/main_screen/main_scene_transition_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_transition.h"
#include "scripts/foundation/shared_constants.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace SharedConstants::SceneNames;

struct UncoverHold {
    double until = 0;
};

// The tip given on the cover of the scene that is left, which the cover of the next one keeps until it lifts.
struct CoverTip {
    std::string text;
};

// The cover is a screen that fades in over everything ("SceneTransition_Start") and out again ("SceneTransition_End"):
// two tweens of its opacity, which is what the engine layer gives in place of the two states of an animation state
// machine (sceneTransition), since the repository holds no animator assets.
engine::Canvas& SpawnCover()
{
    engine::Canvas& cover = engine::Canvas::Spawn("Prefabs/UI/UIViewPrefabs/LevelLoader");
    cover.SetSortOrder(engine::Canvas::OverlayOrder);
    cover.SetCover(true);
    cover.Owner().Add<LevelLoaderScript>();
    return cover;
}

void Lift(engine::Canvas& cover, bool isPaced)
{
    // Lifting the cover right after a load is paced: the long frame that built and first drew the scene counts for
    // nothing, so the new scene is seen arriving whole.
    const auto tween = isPaced ? engine::PacedTween : engine::RealTween;
    // The scene below is built and moves as it is uncovered, and a tap on what the player sees of it is answered at
    // once: a lifting cover lets every touch through.
    cover.SetBlocksTouches(false);
    cover.StartRoutine(tween(
        1, 0, MainSceneTransitionManager::CoverSeconds, engine::Ease::InOutSine,
        [&cover](float alpha) { cover.SetAlpha(alpha); }, [&cover] { cover.Owner().Destroy(); }));
}

// A scene built before the cover's wait was over waits behind it with its time stopped, so that it begins as the
// player first sees it; time runs again however the wait ends, the scene's leaving included.
Routine HoldThenLift(engine::Canvas& cover, float hold)
{
    struct TimeRunsAgain {
        ~TimeRunsAgain()
        {
            if (engine::Clock::TimeScale() == 0)
                engine::Clock::SetTimeScale(1);
        }
    } const resume;
    engine::Clock::SetTimeScale(0);
    co_await engine::RealSeconds(hold);
    engine::Clock::SetTimeScale(1);
    Lift(cover, false);
}

engine::Canvas& CoverUp()
{
    engine::Canvas& cover = SpawnCover();
    cover.StartRoutine(engine::RealTween(0, 1, MainSceneTransitionManager::CoverSeconds, engine::Ease::InOutSine,
                                         [&cover](float alpha) { cover.SetAlpha(alpha); }, {}));
    return cover;
}

// The way out keeps to real time, as the cover does: leaving a paused game must not wait for it to run again.
Routine ThenRun(float seconds, Action action)
{
    co_await engine::RealSeconds(seconds);
    action();
}

void CoverAndLeave(float waitSeconds, Action leave)
{
    Globals().IS_INITIAL_START_SCENE = false;
    CoverUp().StartRoutine(ThenRun(waitSeconds, std::move(leave)));
}

// The next scene is built as soon as the cover is whole, and its uncovering waits for the rest of the wait: what the
// engine layer does in place of a preload held until the wait is over. Our engine builds a scene in one long frame
// rather than loading it beforehand in the background, so that frame falls behind the cover, and the player still
// sees the new scene when the whole wait is over, at 1 s for the town.
void CoverAndBuild(float waitSeconds, Action load)
{
    Globals().IS_INITIAL_START_SCENE = false;
    const float covered = std::min(waitSeconds, MainSceneTransitionManager::CoverSeconds);
    CoverUp().StartRoutine(ThenRun(covered, [load = std::move(load), rest = waitSeconds - covered] {
        MainSceneTransitionManager::HoldUncovering(rest);
        load();
    }));
}

} // namespace

engine::Handle<MainSceneTransitionManager> MainSceneTransitionManager::Instance()
{
    return engine::RunWide<engine::Handle<MainSceneTransitionManager>>();
}

void MainSceneTransitionManager::Awake()
{
    engine::RunWide<engine::Handle<MainSceneTransitionManager>>() = this;
}

void MainSceneTransitionManager::Start()
{
    if (engine::World::HasScene(CityGeneralPrototypeScene))
        _asyncOperation.emplace(CityGeneralPrototypeScene);
}

void MainSceneTransitionManager::StartSceneTransition()
{
    Globals().IS_INITIAL_START_SCENE = false;
    CoverUp();
}

void MainSceneTransitionManager::PlaySceneTransition()
{
    if (Globals().IS_INITIAL_START_SCENE)
        return;
    engine::Canvas& cover = SpawnCover();
    cover.SetAlpha(1);
    if (std::string tip = std::exchange(engine::RunWide<CoverTip>().text, {}); !tip.empty())
        cover.Find("Tips").SetText(tip);
    const auto hold =
        static_cast<float>(std::exchange(engine::RunWide<UncoverHold>().until, 0) - engine::Clock::RealTime());
    if (hold <= 0)
        return Lift(cover, true);
    cover.StartRoutine(HoldThenLift(cover, hold));
}

void MainSceneTransitionManager::HoldUncovering(float seconds)
{
    engine::RunWide<UncoverHold>().until = engine::Clock::RealTime() + seconds;
}

void MainSceneTransitionManager::LoadCity()
{
    const auto manager = Instance();
    // Off the main screen, where nothing has prepared the scene, it is loaded as it is asked for.
    if (manager && manager->_asyncOperation)
        CoverAndBuild(1, [city = *manager->_asyncOperation] { city.Activate(); });
    else if (engine::World::HasScene(CityGeneralPrototypeScene))
        CoverAndBuild(1, [] { engine::World::LoadScene(CityGeneralPrototypeScene); });
    else
        engine::Log("MainSceneTransitionManager: there is no 3D scene to load");
}

void MainSceneTransitionManager::ShowBusinessTip()
{
    LevelLoaderScript* loader = engine::World::Find<LevelLoaderScript>();
    if (!loader)
        return;
    loader->SetBusinessText();
    if (loader->Root().Has("Tips"))
        engine::RunWide<CoverTip>().text = loader->Find("Tips").Text();
}

// The prisoner goes to the prison of the 3D scene; its close button comes back to the main screen's prison look.
void MainSceneTransitionManager::LoadPrisonSceneWithDelay()
{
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

void MainSceneTransitionManager::LoadScene(std::string sceneName, float waitSeconds, engine::Action afterLoad)
{
    CoverAndLeave(waitSeconds, [sceneName = std::move(sceneName), afterLoad = std::move(afterLoad)] {
        engine::World::LoadScene(sceneName);
        if (afterLoad)
            afterLoad();
    });
}

} // namespace TOVRENNA_FILES::Scripts
