/*
 * Sets up the scene that shows the warlord's base, and holds the ways in and out of it. BuildScene
 * makes the light, ground, player, following camera and manager in code, then spawns the view,
 * which shows the camera's picture and leads back to the main scene. The compound itself comes
 * from the manager's Start. ProcessAndLoadWarlordBase takes another way, through the town's scene.
 */
#include "scripts/warlord/base/warlord_base_scene.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/warlord/base/unique_professions_manager.h"
#include "scripts/warlord/company/warlord_system.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

void InteractionWarlordBaseHQ::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionWarlordBase");
    DynamicDetailsActionsController(DetailsViewType::WarlordBase, "", 0, "").SetupControllerAndSpawnView();
}

void InteractionWarlordBaseHQ::ProcessAndLoadWarlordBase()
{
    // Set before the city view is asked for, because the step that puts a UniqueProfessionsManager
    // into the town is registered for this mode.
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::UniqueProfession;
    MainBottomPanelController().ShowCityView();
}

void WarlordBaseScene::Open()
{
    MainSceneTransitionManager::LoadScene(SceneName, 0.2f);
}

void WarlordBaseScene::BuildScene()
{
    Object& scene = Object::Create("WarlordBaseScene");
    Object& world = Object::Create("World", &scene);

    Object& sun = Object::Create("Sun", &world);
    sun.SetLocalRotation(engine::Euler(110, -35, 0));
    auto& sunLight = sun.Add<engine::Light>(engine::Light::Kind::Directional, engine::Color{1, 0.94f, 0.82f}, 0.62f);
    sunLight.castsShadows = true;
    Object& fill = Object::Create("Fill", &world);
    fill.SetLocalRotation(engine::Euler(35, 150, 0));
    fill.Add<engine::Light>(engine::Light::Kind::Directional, engine::Color{0.92f, 0.94f, 1}, 0.25f).castsShadows =
        false;

    // The desert round the compound, so that it never ends in bare sky.
    TownPainter desert;
    // Its top is at 0, just under the compound's own sand at 0.02, so the compound's ground stays
    // visible.
    desert.Slab(0xEAD7A6, {0, -0.01f, 0}, {400, 0.02f, 400});
    for (int dune = 0; dune < 14; ++dune) {
        // Fourteen dunes 0.45 radians apart end at 5.85, which leaves about 0.43 to the full turn,
        // so the ring closes evenly. With radius 14 and centres at -6 they rise 8 above the sand.
        const float angle = dune * 0.45f;
        desert.Ball(dune % 2 ? 0xE2C98E : 0xDDBF82, {std::cos(angle) * 90, -6, std::sin(angle) * 80}, 14, 10);
    }
    Object::Create("Desert", &world).Add<engine::MeshRenderer>(desert.Finish());

    Object& spawnPoint = Object::Create("WarlordBaseSpawnPoint", &world);

    Object& playerHolder = Object::Create("PlayerHolder", &world);
    // Spawned before the manager is added, whose OnEnable looks for a PlayerCharacter; without one
    // the base would still be placed, but nobody moved to a spawn place.
    PlayerCharacter& player = PlayerCharacter::Spawn(&playerHolder);

    Object& follow = Object::Create("Follow Camera", &world);
    follow.SetTag("FollowCamera");
    auto& rig = follow.Add<engine::FollowCamera>();
    rig.target = player.Owner();
    rig.offset = {0, 1.2f, 0};
    rig.distance = 36;
    rig.damping = 0.2f;
    follow.SetRotation(engine::Euler(34, 205, 0));
    Object& lens = Object::Create("Main Camera", &follow);
    lens.SetTag("MainCamera");
    auto& camera = lens.Add<engine::Camera>(world);
    camera.fieldOfView = 42;
    // Reaches well past the dunes, which end within 104 of the middle, even with the camera 36
    // behind the player.
    camera.farClip = 260;
    camera.background = engine::Color::FromHex(0xBFE2F2);
    camera.skyLight = {0.62f, 0.62f, 0.66f};

    auto& manager = scene.Add<UniqueProfessionsManager>();
    // Start leaves the base out when this is empty, so it is set as soon as the component exists.
    manager._warlordBaseSpawnPoint = spawnPoint;

    // Comes after the camera, since the view's Awake looks one up and leaves its picture unset if
    // there is none.
    UIViewService::SpawnUIView<WarlordBaseView>("Prefabs/UI/UIViewPrefabs/WarlordBaseView", false);
    MainSceneTransitionManager::PlaySceneTransition();
}

void WarlordBaseView::Awake()
{
    BaseInitialize();
    if (engine::Camera* camera = engine::World::Find<engine::Camera>())
        camera->ShowIn(Find("Picture"));
    const auto company = WarlordSystem().PlayersCompany();
    Find("Title").SetText(company ? company->Name() : "Base HQ");
    Find("Close").OnTap(
        [] { MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.3f); });
}

} // namespace TOVRENNA_FILES::Scripts
