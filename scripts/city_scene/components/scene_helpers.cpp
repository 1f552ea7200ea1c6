/*
 * Runs five small scene behaviours that share no state: a trigger zone, a bobbing balloon, a
 * camera visibility test, a zoom or rotate switch and an overhead camera. The zone reacts to its
 * collider's events and the balloon runs a routine from its first frame. The other three do their
 * work when called. Scene objects are looked up by name, tag or type, and nearly every step checks
 * its handle first, so a scene that lacks one of them skips that step.
 */
#include "scripts/city_scene/components/scene_helpers.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/movement/scroll_zoom.h"

#include <array>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

void ActivationZone::OnEnable()
{
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) {
        // _hasEntered lets one entry through until the player leaves, so a repeated enter event
        // neither logs nor shows the content again.
        if (!_isActive || _hasEntered || !other || other->Owner().Tag() != "Player")
            return;
        engine::Log(fmt::format("Collision with Player TAG: {}", other->Owner().Tag()));
        _hasEntered = true;
        ShowContent(true);
    });
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) {
        if (!_isActive || !other || other->Owner().Tag() != "Player")
            return;
        _hasEntered = false;
        ShowContent(false);
    });
}

void ActivationZone::ShowContent(bool isShown) const
{
    const std::vector<Object*> children = Owner().Children();
    // Only the first child is switched. Further children keep their state, and a zone without
    // children does nothing.
    if (!children.empty())
        children.front()->SetActive(isShown);
}

void BalloonFloating::Start()
{
    // The rest position has to be taken before Bob runs, because every step of the bob is measured
    // from it.
    initialPosition = Owner().LocalPosition();
    floatingTween = StartRoutine(Bob());
}

// The tween library plays one way; back and forth without end is two tweens in turn.
Routine BalloonFloating::Bob()
{
    // The place is worked out from the rest position rather than the current one, so offsets never
    // add up: t = 0 is rest, and t = 0.5 is 0.075 sideways and 0.125 up.
    const auto place = [this](float t) { Owner().SetLocalPosition(initialPosition + t * Vec3(0.15f, 0.25f, 0)); };
    while (true) {
        // The second tween begins at the value where the first ends, so the balloon turns round
        // without a jump.
        co_await engine::Tween(0, 1, 2, engine::Ease::InOutSine, place);
        co_await engine::Tween(1, 0, 2, engine::Ease::InOutSine, place);
    }
}

namespace CameraExtension {

// The box is out of sight only when all its corners lie beyond one and the same side of the view.
bool IsObjectVisible(const engine::Camera& camera, const engine::MeshRenderer& renderer)
{
    if (!renderer.mesh)
        return false;
    const auto [low, high] = renderer.mesh->Bounds();
    const engine::Mat4 toWorld = renderer.Owner().WorldMatrix();
    // This portrait shape, about 0.46, serves when the camera is shown in no widget or in one
    // without height, which also avoids dividing by zero.
    float aspect = 390.f / 844.f;
    if (const engine::Widget shown = camera.ShownIn()) {
        const engine::ScreenRect rect = shown.Rect();
        if (rect.height > 0)
            aspect = rect.width / rect.height;
    }
    const float slopeY = std::tan(glm::radians(camera.fieldOfView) / 2);
    // The slopes are half the view's height and width per unit of depth. A field of view of 60
    // degrees gives slopeY 0.577, and an aspect of 0.5 gives slopeX 0.289, so at depth 10 the view
    // reaches 5.77 up and 2.89 sideways.
    const float slopeX = slopeY * aspect;
    std::array<int, 6> outside{};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number pick low or high on x, y and z: corner 5, binary
        // 101, is high x, low y, high z.
        const Vec3 local((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const Vec3 world = Vec3(toWorld * glm::vec4(local, 1));
        const Vec3 seen = camera.Owner().ToLocal(world);
        outside[0] += seen.z < camera.nearClip;
        outside[1] += seen.z > camera.farClip;
        outside[2] += seen.x > seen.z * slopeX;
        outside[3] += seen.x < -seen.z * slopeX;
        outside[4] += seen.y > seen.z * slopeY;
        outside[5] += seen.y < -seen.z * slopeY;
    }
    // Corners split between sides are not enough to rule the box out, so a wide box that spans the
    // view with every corner outside still counts as visible. A box just off a corner of the view
    // may count as well.
    return std::ranges::none_of(outside, [](int count) { return count == 8; });
}

} // namespace CameraExtension

void GimbleRotator::Start()
{
    // zoomBtn alone decides the search, so a scene that sets it keeps its own rotateBtn too.
    if (!zoomBtn) {
        zoomBtn = engine::World::FindByName("ViewZoomBtn");
        rotateBtn = engine::World::FindByName("ViewRotateBtn");
    }
    if (zoomBtn)
        zoomBtn->SetActive(false);
}

void GimbleRotator::RotateCamera()
{
    if (!_scrollZoom)
        _scrollZoom = engine::World::Find<ScrollZoom>();
    isZoomModeOn = !isZoomModeOn;
    // The flag is copied rather than flipped over there, so the two agree after each press even if
    // they differed before.
    if (_scrollZoom)
        _scrollZoom->isZoomModeOn = isZoomModeOn;
    if (zoomBtn && rotateBtn) {
        zoomBtn->SetActive(isZoomModeOn);
        rotateBtn->SetActive(!isZoomModeOn);
    }
}

void GridTopCameraManager::UpdateCamera(bool isCameraUp)
{
    // The marker and the player are looked up on every call, since the scene may have changed
    // since the last one.
    _centerCameraPosition = engine::World::FindByName("CenterCameraPosition");
    if (engine::Object* follow = engine::World::FindByTag("FollowCamera"))
        _sceneFollowCamera = follow->Get<engine::FollowCamera>();
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        _mainPlayerObj = player->GetPlayerObject();
    // The switch comes before the check for a player, so the top view can be turned on or off
    // without one.
    if (_gridTopCamera)
        _gridTopCamera->SetActive(isCameraUp);
    const auto name = [](const auto& handle) { return handle ? handle->Name() : std::string("none"); };
    engine::Log(fmt::format("_gridTopCamera: {}", name(_gridTopCamera)));
    engine::Log(fmt::format("_sceneFollowCamera: {}",
                            _sceneFollowCamera ? _sceneFollowCamera->Owner().Name() : std::string("none")));
    engine::Log(fmt::format("_centerCameraPosition: {}", name(_centerCameraPosition)));
    engine::Log(fmt::format("_mainPlayerObj: {}", name(_mainPlayerObj)));
    // The furniture editor is made only when the scene shows a business office, after the town's scripts that hold this
    // camera manager, so the manager takes it up once it is there.
    if (!_cubePlacer)
        _cubePlacer = CubePlacer::Instance();
    const CubePlacer* placer = _cubePlacer.Get();
    engine::Log(fmt::format("_cubePlacer: {}", placer ? placer->Owner().Name() : std::string("none")));
    if (!_mainPlayerObj)
        return;
    const Vec3 player = _mainPlayerObj->Position();
    if (_gridTopCamera) {
        _gridTopCamera->SetPosition(player);
        _gridTopCamera->LookAt(player);
    }
    if (_centerCameraPosition)
        _centerCameraPosition->SetPosition(player);
    if (!_sceneFollowCamera)
        return;
    // While the furniture editor holds a piece, the views centre on that piece.
    const bool isItemInUse = placer && placer->GridItemInUse;
    // A piece can be in use while its object is gone. held is then null, and the views fall back
    // to the player.
    const engine::Object* held = isItemInUse ? placer->GridItemInUse->ItemObj.Get() : nullptr;
    if (_centerCameraPosition && held)
        _centerCameraPosition->SetPosition(held->Position());
    else if (_centerCameraPosition && _moveItemsAround)
        _centerCameraPosition->SetPosition(player);
    // The follow camera goes to the marker only when a piece is held and the marker exists.
    // Otherwise it follows the player.
    _sceneFollowCamera->target = held && _centerCameraPosition ? _centerCameraPosition : _mainPlayerObj;
    if (_gridTopCamera) {
        const Vec3 centre = held                    ? held->Position()
                            : _centerCameraPosition ? _centerCameraPosition->Position()
                                                    : player;
        // Only x and z follow the centre and the height is fixed: a piece at (4, 1, 9) puts the
        // camera at (4, 17, 9).
        _gridTopCamera->SetPosition({centre.x, 17, centre.z});
    }
    if (isItemInUse && !held)
        _sceneFollowCamera->offset = Vec3(0);
}

} // namespace TOVRENNA_FILES::Scripts
