#include "scripts/foundation/scenes/scene_transition.h"

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The engine layer: the class-wide Instance and _shouldPlayOpeningAnimation are run-wide state, which a test can reset
// with the rest of the run, and they outlive the change of scene all the same.
struct Transitions {
    Handle<SceneTransition> instance;
    bool _shouldPlayOpeningAnimation = false;
};

} // namespace

SceneTransition& SceneTransition::Create()
{
    engine::Canvas& canvas = engine::Canvas::Spawn("Prefabs/UI/SceneTransition");
    canvas.SetSortOrder(engine::Canvas::OverlayOrder);
    canvas.SetCover(true);
    return canvas.Owner().Add<SceneTransition>();
}

void SceneTransition::Awake()
{
    // The engine layer: our kit's bar shows its fill and its percentage in one part, "Progress", so both fields hold
    // it, and a full bar also reads "100%".
    LoadingPercentage = LoadingProgressBar = Find("Progress");
    Transitions& transitions = engine::RunWide<Transitions>();
    transitions.instance = this;
    if (!std::exchange(transitions._shouldPlayOpeningAnimation, false))
        return GetCanvas().SetEnabled(false);
    LoadingProgressBar.SetValue(1);
    LoadingPercentage.SetText(PercentageText(1));
    Animate(1, 0, [this] { GetCanvas().SetEnabled(false); });
}

// A mend of an obvious fault: firing the closing on a scene that made no curtain of its own would dereference nothing
// and crash, so such a scene gets one here.
void SceneTransition::SwitchToScene(std::string sceneName)
{
    const Handle<SceneTransition> present = engine::RunWide<Transitions>().instance;
    SceneTransition& transition = present ? *present : Create();
    transition.GetCanvas().SetEnabled(true);
    transition.Animate(0, 1, [&transition] { transition.OnAnimationOver(); });
    transition._loadingSceneOperation.emplace(std::move(sceneName));
    transition.LoadingProgressBar.SetValue(0);
}

std::string SceneTransition::PercentageText(float progress)
{
    return fmt::format("{}%", engine::RoundToInt(progress * 100));
}

void SceneTransition::Update()
{
    if (!_loadingSceneOperation)
        return;
    // The engine layer: the engine builds a scene by code a frame after it is asked for, with no steps between, so the
    // load reads 0% until it is ready and then 100%.
    const float progress = _loadingSceneOperation->IsReady() ? 1 : 0;
    LoadingPercentage.SetText(PercentageText(progress));
    LoadingProgressBar.SetValue(
        engine::Lerp(static_cast<float>(LoadingProgressBar.Value()), progress, 5 * engine::Clock::DeltaTime()));
}

// The engine layer: our screens have no animator, so the curtain keeps none (_componentAnimator) and fires no triggers.
// The closing of a scene ("sceneClosing") fades the curtain in and the opening ("sceneOpening") fades it out, a tween
// of its opacity in the two animator states' place, and the end of the closing tween calls OnAnimationOver.
void SceneTransition::Animate(float from, float to, Action done)
{
    constexpr float AnimationSeconds = 0.5f;
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    StopAllRoutines();
    StartRoutine(engine::RealTween(from, to, AnimationSeconds, engine::Ease::InOutSine, setAlpha, std::move(done)));
}

void SceneTransition::OnAnimationOver()
{
    engine::RunWide<Transitions>()._shouldPlayOpeningAnimation = true;
    _loadingSceneOperation->Activate();
}

// The tip is one of the game's shared draws; the office behind the cover draws its staff and customers from the
// engine's own source, which the tip leaves alone.
void LevelLoaderScript::Awake()
{
    if (Root().Has("Tips"))
        tipsTxt = Find("Tips");
}

void LevelLoaderScript::SetBusinessText()
{
    if (!tipsTxt)
        return;
    tipsTxt.SetText("Business Tip:\n" + std::string(SharedRandom().Pick(GeneralTextsData::Data::BusinessAdvices)));
}

// The engine layer: a child counts as ahead of the camera once it lies beyond the near plane, since the engine's
// projection starts there and nothing nearer than it can be drawn in the view anyway. The engine names no camera as the
// one rendering at a given moment: the cameras that render are those live and shown in a widget, and a child in view of
// any of them is in view.
void SceneObjectsScript::MakeVisible()
{
    for (const engine::Camera* camera : engine::World::FindAll<engine::Camera>()) {
        if (!camera->IsLive() || !camera->ShownIn())
            continue;
        const engine::ScreenRect picture = camera->ShownIn().Rect();
        for (engine::Object* child : Owner().Children()) {
            const auto point = camera->WorldToPicture(child->Position(), picture.width / picture.height);
            if (point && point->x >= 0 && point->x <= 1 && point->y >= 0 && point->y <= 1)
                child->SetActive(true);
        }
    }
}

} // namespace TOVRENNA_FILES::Scripts
