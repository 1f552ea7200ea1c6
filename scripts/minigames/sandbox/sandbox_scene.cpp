/*
 * Builds and opens the test scene. Open stores the request, registers BuildScene under the scene's
 * name and starts the transition; BuildScene then makes the root, light, camera, test character,
 * dialog box and HUD, and reads the request back to decide on the photo booth. The request travels
 * through run-wide storage because the builder takes no arguments. The HUD finds the camera and
 * the photo batch through the world, and not through references handed to it.
 */
#include "scripts/minigames/sandbox/sandbox_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/human_animation.h"
#include "engine/core/run_wide.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/minigames/sandbox/sandbox_components.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::SandboxScene {

namespace {

using engine::Object;
using engine::Vec3;

struct Request {
    bool withPhotos = false;
};

// The scene's display: its live picture, the demonstration's button and the way back.
class SandboxHud : public UIView {
    void Update() override
    {
        // The batch exists only when photos were asked for; without it the text is left alone. One
        // is added because the count is of finished looks: with 3 saved it reads "Look 4 of 10".
        if (const auto* batch = engine::World::Find<SaveRenderTextureToPng>())
            Find("BoothStatus")
                .SetText(
                    batch->IsDone()
                        ? fmt::format("{} looks and {} portraits saved", batch->LooksSaved(), batch->PortraitsSaved())
                        : fmt::format("Look {} of {}", batch->LooksSaved() + 1, SaveRenderTextureToPng::Looks));
    }

    void Awake() override
    {
        // BuildScene creates this camera before it spawns the view, so it is there to be found.
        // The name check keeps the camera of another object out of the picture.
        if (auto* camera = engine::World::Find<engine::Camera>(); camera && camera->Owner().Name() == "SandboxCamera")
            camera->ShowIn(Find("Picture"));
        Find("Close").OnTap(
            [] { MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.3f); });
    }
};

void PlaceTestCharacter(Object& root)
{
    Object& holder = Object::Create(CharacterShoot::TestCharacterName, &root);
    Object& model = Object::Create("Model", &holder);
    engine::Figure& figure = model.Add<engine::Figure>(BodyOf(GenderType::Male));
    Look look = figure.Setup();
    CharacterGeneratorTovrenna().GenerateRandomCharacterBody(look, GenderType::Male, RaceType::European);
    figure.Apply(look);
    figure.SetAge(30);
    holder.SetRotation(engine::Euler(0, 135, 0));
    engine::AnimatorOf(figure).SetController(CharacterShoot::ShootingController());
    // Added last, when the model, its figure and the controller are in place, so that an animator
    // is there to pick up.
    holder.Add<CharacterShoot>();
}

} // namespace

void Open(bool withPhotos)
{
    // Set before the load, since BuildScene reads it. The whole request is overwritten, so a scene
    // opened without photos does not inherit an earlier choice.
    engine::RunWide<Request>() = {.withPhotos = withPhotos};
    engine::World::RegisterScene(SceneName, BuildScene);
    MainSceneTransitionManager::LoadScene(SceneName, 0.2f);
}

void BuildScene()
{
    Object& root = Object::Create("Sandbox");
    Object& sun = Object::Create("Sun", &root);
    sun.SetRotation(engine::LookRotation(Vec3(0.4f, -0.8f, 0.6f)));
    sun.Add<engine::Light>().brightness = 0.6f;

    Object& lens = Object::Create("SandboxCamera", &root);
    engine::Camera& camera = lens.Add<engine::Camera>(root);
    camera.background = engine::Color::FromHex(0xDCE6F7);
    lens.SetPosition(Vec3(0, 1.2f, -3.4f));
    // The target (0, 1, 0) less the position gives (0, -0.2, 3.4): straight ahead with a slight
    // downward tilt.
    lens.SetRotation(engine::LookRotation(Vec3(0, 1.0f, 0) - lens.Position()));

    PlaceTestCharacter(root);
    Object::Create("CustomisationPlaceholder", &root).Add<CharCustomTestLogic>();

    // The scene's one dialog box, which the dialog demonstration fills.
    if (!ConfirmDialogUI::Instance())
        ConfirmDialogUI::Create(SharedConstants::PopupNamePath::SupportPopupButtons2WithIconCloseBtn);
    const auto hud = UIViewService::SpawnUIView<SandboxHud>(HudPath, false);
    Object::Create("DialogDemo", &root).Add<Demo>(hud->Find("ShowDialogs"), LongText);

    const Request& request = engine::RunWide<Request>();
    if (request.withPhotos) {
        Object& holder = Object::Create("PhotoBoothHolder");
        auto& booth = holder.Add<CenterCameraAtCharFace>();
        booth.GetCamera().ShowIn(hud->Find("Booth"));
        Object::Create("PhotoBatch", &root).Add<SaveRenderTextureToPng>(&booth, &holder);
    }
    // Runs with and without photos, so that the card is hidden when no booth was built.
    hud->Find("BoothCard").SetVisible(request.withPhotos);
    MainSceneTransitionManager::PlaySceneTransition();
}

} // namespace TOVRENNA_FILES::Scripts::SandboxScene
