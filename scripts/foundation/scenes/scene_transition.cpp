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

struct Transitions {
    Handle<SceneTransition> instance;
    bool shouldPlayOpeningAnimation = false;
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
    Transitions& transitions = engine::RunWide<Transitions>();
    transitions.instance = this;
    if (!std::exchange(transitions.shouldPlayOpeningAnimation, false))
        return GetCanvas().SetEnabled(false);
    // The fill and its percentage are one kit part, so a full bar also reads "100%".
    Find("Progress").SetValue(1).SetText(PercentageText(1));
    Animate(1, 0, [this] { GetCanvas().SetEnabled(false); });
}

// A scene that made no curtain of its own gets one here: firing the closing on a missing one would dereference
// nothing and crash, a plain fault mended.
void SceneTransition::SwitchToScene(std::string sceneName)
{
    const Handle<SceneTransition> present = engine::RunWide<Transitions>().instance;
    SceneTransition& transition = present ? *present : Create();
    transition._loadingSceneOperation.emplace(std::move(sceneName));
    transition.Find("Progress").SetValue(0);
    transition.GetCanvas().SetEnabled(true);
    transition.Animate(0, 1, [&transition] { transition.OnAnimationOver(); });
}

std::string SceneTransition::PercentageText(float progress)
{
    return fmt::format("{}%", engine::RoundToInt(progress * 100));
}

void SceneTransition::Update()
{
    if (!_loadingSceneOperation)
        return;
    // The engine builds a scene by code a frame after it is asked for, with no steps between, so the load reads 0%
    // until it is ready and then 100%.
    const float progress = _loadingSceneOperation->IsReady() ? 1 : 0;
    const Widget bar = Find("Progress");
    bar.SetText(PercentageText(progress));
    bar.SetValue(engine::Lerp(static_cast<float>(bar.Value()), progress, 5 * engine::Clock::DeltaTime()));
}

// The closing of a scene ("sceneClosing") fades the curtain in, and the opening ("sceneOpening") out: a tween of its
// opacity rather than two animator states. The curtain's one "Progress" bar shows the fill and its percentage, the
// loading bar and the percentage text (LoadingProgressBar, LoadingPercentage) in one kit part.
void SceneTransition::Animate(float from, float to, Action done)
{
    constexpr float AnimationSeconds = 0.5f;
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    StopAllRoutines();
    StartRoutine(engine::RealTween(from, to, AnimationSeconds, engine::Ease::InOutSine, setAlpha, std::move(done)));
}

void SceneTransition::OnAnimationOver()
{
    engine::RunWide<Transitions>().shouldPlayOpeningAnimation = true;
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

// A child counts as ahead of the camera once it lies beyond the near plane: the engine's projection starts there,
// and nothing nearer than it can be drawn in the view anyway. The engine names no camera as the one rendering at a
// given moment: the cameras that render are those live and shown in a widget, and a child in view of any of them is
// in view.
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
