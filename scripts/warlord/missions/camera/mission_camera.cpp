#include "scripts/warlord/missions/camera/mission_camera.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/stage/action_studio.h"

#include <fmt/format.h>

#include <limits>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

void Rest(engine::FollowCamera& follow, engine::Camera* camera)
{
    follow.target = nullptr;
    follow.offset = engine::Vec3(0, 1, 0);
    follow.distance = CameraSystemManager::RestingDistance;
    if (camera)
        camera->fieldOfView = CameraSystemManager::RestingFieldOfView;
}

} // namespace

void CameraSystemManager::Awake()
{
    if (ActionStudio* studio = ActionStudio::Instance()) {
        if (!_followCutsceneCameraObj)
            _followCutsceneCameraObj = &studio->GetFollowCameraCutsceneObj();
        if (!_cutsceneCameraObj)
            _cutsceneCameraObj = &studio->GetCamera().Owner();
    }
    virtualCamera = _followCutsceneCameraObj ? _followCutsceneCameraObj->Get<engine::FollowCamera>() : nullptr;
    vcFraming = virtualCamera;
}

void CameraSystemManager::StopAndResetCameraFollow()
{
    if (!virtualCamera)
        return;
    virtualCamera->target = nullptr;
    // Our follow camera looks at its target plus an offset, a metre up for people, which the rides on a bullet or a
    // helicopter set to nothing; at rest it is given back.
    virtualCamera->offset = engine::Vec3(0, 1, 0);
    if (auto* lens = virtualCamera->Owner().GetInChildren<engine::Camera>())
        lens->fieldOfView = RestingFieldOfView;
    if (vcFraming)
        vcFraming->distance = RestingDistance;
}

void CameraSystemManager::StopAndResetCameraFollowInScene()
{
    if (auto* manager = engine::World::Find<CameraSystemManager>()) {
        manager->StopAndResetCameraFollow();
        return;
    }
    if (ActionStudio* studio = ActionStudio::Instance())
        Rest(studio->GetFollowCamera(), &studio->GetCamera());
}

// ---- The sights

CrosshairDrag* CrosshairDrag::InScene()
{
    return engine::World::Find<CrosshairDrag>();
}

void CrosshairDrag::Awake()
{
    if (ActionStudio* studio = ActionStudio::Instance()) {
        _cam = &studio->GetCamera();
        _followCam = &studio->GetFollowCameraCutsceneObj();
    }
    StartRoutine(TouchDelay());
}

Routine CrosshairDrag::TouchDelay()
{
    acceptsTouches = false;
    co_await engine::Seconds(3);
    // The camera has glided to the sniper's view meanwhile; the aim turns about where it came to rest.
    if (_followCam)
        baseRotation = _followCam->LocalRotation();
    acceptsTouches = true;
}

void CrosshairDrag::Bind(engine::Widget widget)
{
    _crosshairImage = widget;
    if (!_crosshairImage)
        return;
    _crosshairImage.OnDrag([self = Handle<CrosshairDrag>(this)](const engine::Drag& drag) {
        if (!self)
            return;
        switch (drag.phase) {
        case engine::Drag::Phase::Pressed: self->OnBeginDrag(drag.position); break;
        case engine::Drag::Phase::Moved: self->OnDrag(drag.position); break;
        case engine::Drag::Phase::Released: self->OnEndDrag(drag.position); break;
        }
    });
}

void CrosshairDrag::OnBeginDrag(Vec2 position)
{
    if (!acceptsTouches || isCollected)
        return;
    isDragging = true;
    lastDragPos = position;
}

void CrosshairDrag::OnDrag(Vec2 position)
{
    if (!isDragging)
        return;
    // A finger that leaves the picture aims no further than its edge; a leap of a whole screen counts as the clamp.
    const Vec2 moved = position - lastDragPos;
    lastDragPos = position;
    currentOffset.x = std::clamp(currentOffset.x - moved.y * cameraMoveSpeed, -maxRotation.x, maxRotation.x);
    currentOffset.y = std::clamp(currentOffset.y + moved.x * cameraMoveSpeed, -maxRotation.y, maxRotation.y);
    ApplyCameraRotation(currentOffset.x, currentOffset.y);
}

void CrosshairDrag::OnEndDrag(Vec2)
{
    if (!isDragging)
        return;
    isDragging = false;
    FireSniper();
}

// The sway waits for the touch delay with the aim: the base rotation is taken once the camera has glided to the
// sniper's view, and a sway about the rotation it had before would snap the view back for those three seconds.
void CrosshairDrag::Update()
{
    if (acceptsTouches && !isDragging && !isCollected)
        ApplyCameraRotation(currentOffset.x, currentOffset.y);
}

void CrosshairDrag::ApplyCameraRotation(float x, float y)
{
    if (!isDragging) {
        const float t = static_cast<float>(engine::Clock::Time());
        x += breathingSwayAmount * std::sin(t * breathingSwaySpeed);
        y += breathingSwayAmount * std::cos(t * breathingSwaySpeed * 0.9f);
    }
    if (_followCam)
        _followCam->SetLocalRotation(baseRotation * engine::Euler(0, y, 0) * engine::Euler(-x, 0, 0));
}

void CrosshairDrag::FireSniper()
{
    engine::Log("FIRE SNIPER");
    if (!_cam)
        return;
    const Object& eye = _cam->Owner();
    const Vec3 origin = eye.Position(), direction = eye.Forward();
    engine::Log(fmt::format("Ray origin: ({}, {}, {}) | Ray direction: ({}, {}, {})", origin.x, origin.y, origin.z,
                            direction.x, direction.y, direction.z));
    // Cast without a limit of its own: the engine's ray reaches as far as its longest, beyond any mission set.
    const auto hit = engine::Physics::Raycast(origin, direction, std::numeric_limits<float>::infinity());
    if (!hit || !hit->collider) {
        engine::Log("Sniper hit nothing");
        return;
    }
    engine::Log("Sniper target hit: " + hit->collider->Owner().Name());
    shotAtTargetPosition = hit->point;
    shotAtTargetObj = &hit->collider->Owner();
    engine::Log(fmt::format("1 Hit point: ({}, {}, {})", hit->point.x, hit->point.y, hit->point.z));
}

std::pair<Vec3, Object*> CrosshairDrag::GetShotAtTargetPositionAndObjectAndSelfDestruct()
{
    if (!isCollected) {
        // Sights that no release has aimed yet shoot where they point now: the sniper's view may open on the target,
        // and Shoot pressed without a drag must not send the bullet to the world's origin.
        if (!shotAtTargetObj)
            FireSniper();
        isCollected = true;
        isDragging = false;
        // The sights go from the picture at once, taking no more touches, and their object half a second later.
        if (_crosshairImage) {
            _crosshairImage.OnDrag({});
            _crosshairImage.SetVisible(false);
        }
        After(0.5f, [this] {
            if (onCollected)
                onCollected();
            Owner().Destroy();
        });
    }
    return {shotAtTargetPosition, shotAtTargetObj.Get()};
}

} // namespace TOVRENNA_FILES::Scripts
