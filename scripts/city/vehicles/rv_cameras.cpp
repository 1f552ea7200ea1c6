#include "scripts/city/vehicles/rv_cameras.h"

#include "engine/core/clock.h"
#include "engine/core/smooth_damp.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

#include <algorithm>
#include <cmath>

namespace TOVRENNA_FILES::Scripts {

float FollowYaw(float current, float wanted, float share)
{
    float difference = wanted - current;
    difference = std::clamp(difference - 360 * std::floor(difference / 360), 0.f, 360.f);
    if (difference > 180)
        difference -= 360;
    return current + difference * std::clamp(share, 0.f, 1.f);
}

// A mend of an obvious fault: an empty name would pick up the first unnamed object of the scene as the car to follow.
engine::Object* CameraTarget::Find()
{
    if (!Target && findbyname && !Gameobjname.empty())
        Target = engine::World::FindByName(Gameobjname);
    return Target.Get();
}

namespace {

// The engine layer: on a phone there is no mouse, so our engine feeds the axes "Mouse X" and "Mouse Y" from a drag
// across the picture, and a drag belongs to the camera whose picture was dragged. The mouse therefore turns only a
// camera that is being looked through; turned by it too, a camera out of view would come back turned when switched to.
engine::Vec2 MouseFor(const engine::Object& lens)
{
    const engine::Camera* camera = lens.Get<engine::Camera>();
    if (camera && !camera->IsEnabled())
        return engine::Vec2(0);
    return {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
}

// The height follow: from the camera's height before this update's move towards the target's plus the lift.
float FollowHeight(float oldHeight, float targetHeight, float lift, float share)
{
    return oldHeight + (targetHeight + lift - oldHeight) * std::clamp(share, 0.f, 1.f);
}

} // namespace

engine::Vec3 SlerpVector(engine::Vec3 from, engine::Vec3 to, float share)
{
    share = std::clamp(share, 0.f, 1.f);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f)
        return glm::mix(from, to, share);
    const engine::Vec3 a = from / fromLength, b = to / toLength;
    engine::Vec3 axis = glm::cross(a, b);
    const float angle = std::atan2(glm::length(axis), glm::dot(a, b));
    if (angle < 1e-5f)
        return glm::mix(from, to, share);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any axis square to them turns one into the other.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? engine::Axis::Right : engine::Axis::Up);
    }
    const engine::Vec3 direction = glm::angleAxis(angle * share, glm::normalize(axis)) * a;
    return direction * glm::mix(fromLength, toLength, share);
}

void RVThirdPersonCarmera::Snap()
{
    if (!Find())
        return;
    const float yaw = engine::YawOf(Target->Rotation());
    const engine::Vec3 behind = engine::Euler(0, yaw, 0) * engine::Axis::Forward;
    Owner().SetPosition(Target->Position() - behind * DistanceFromTarget + engine::Vec3(0, HeightFromTarget, 0));
    Owner().LookAt(Target->Position());
}

// The engine layer: our clock keeps no smoothed frame time, so the frame's own time paces the follow at each physics
// step, as the smoothed one does in the original engine.
void RVThirdPersonCarmera::FixedUpdate()
{
    if (!Find())
        return;
    const float t = engine::Clock::DeltaTime();
    engine::Object& camera = Owner();
    const engine::Vec3 target = Target->Position();
    const float yaw =
        FollowYaw(engine::YawOf(camera.Rotation()), engine::YawOf(Target->Rotation()), RotationDamping * t);
    const engine::Vec3 wanted = target - engine::Euler(0, yaw, 0) * engine::Axis::Forward * DistanceFromTarget;
    const float share = std::clamp(FollowSpeed * t, 0.f, 1.f);
    const float oldHeight = camera.Position().y;
    // The engine layer: our engine draws the town through one camera object, which comes to the car from wherever the
    // walking camera left it, where the original rig cut to a camera of its own for the car. Turned as a position of
    // the world, that one camera swings round the middle of the town on its way in: a car driven in from its card was
    // first filmed some 30 degrees from the side. So the follow turns the camera's place on the ground round the car,
    // and the height follows on its own.
    const auto ground = [&target](engine::Vec3 place) {
        return engine::Vec3(place.x - target.x, 0, place.z - target.z);
    };
    const engine::Vec3 from = ground(camera.Position()), to = ground(wanted);
    engine::Vec3 place =
        target + (_lerptype == LerpType::Linear ? glm::mix(from, to, share) : SlerpVector(from, to, share));
    place.y = FollowHeight(oldHeight, target.y, HeightFromTarget, HeightDamping * t);
    camera.SetPosition(place);
    camera.LookAt(target);
}

void RVThirdPersonCamera360::FixedUpdate()
{
    const float t = engine::World::PhysicsStepSeconds();
    const engine::Vec2 mouse = MouseFor(Owner());
    mouseX += mouse.x * Sensitivity * t;
    mouseY = std::clamp(mouseY + mouse.y * Sensitivity * t, -ClampValue, lowerbound);
    rottarget = mouseX;
    if (!Find())
        return;
    HeightFromTarget = -mouseY;
    engine::Object& camera = Owner();
    const engine::Vec3 target = Target->Position();
    const float yaw =
        FollowYaw(engine::YawOf(camera.Rotation()), engine::YawOf(Target->Rotation()) + rottarget, RotationDamping * t);
    const engine::Vec3 wanted = target - engine::Euler(0, yaw, 0) * engine::Axis::Forward * DistanceFromTarget;
    const float oldHeight = camera.Position().y;
    engine::Vec3 place = glm::mix(camera.Position(), wanted, std::clamp(FollowSpeed * t, 0.f, 1.f));
    place.y = FollowHeight(oldHeight, target.y, HeightFromTarget, HeightDamping * t);
    camera.SetPosition(place);
    camera.LookAt(target);
}

void RVFpsCamera::LateUpdate()
{
    if (!Find())
        return;
    vehiclerotation = Target->Rotation().y;
    const engine::Vec2 mouse = MouseFor(Owner());
    mouseX = std::clamp(mouseX + mouse.x, -mouseXclamp, mouseXclamp);
    mouseY = engine::SmoothDamp(mouseY - mouse.y, vehiclerotation, Yorientationvelocity,
                                engine::Clock::DeltaTime() * SmoothSpeed, engine::Clock::DeltaTime());
    Owner().SetLocalRotation(engine::Euler(0, mouseX, mouseY));
}

// The camera only. The engine layer: our audio is heard without a listener, so a camera object carries none to be
// switched with its camera.
void RVCameraManager::camerasuffle(engine::Object* myobject, bool mybool)
{
    if (!myobject)
        return;
    if (engine::Camera* camera = myobject->Get<engine::Camera>(); camera && camera->IsEnabled() != mybool)
        camera->SetEnabled(mybool);
}

std::array<engine::Object*, 5> RVCameraManager::Cameras() const
{
    return {camera1.Get(), camera2.Get(), camera3.Get(), camera4.Get(), camera5.Get()};
}

void RVCameraManager::Only(int chosen)
{
    const auto cameras = Cameras();
    for (int index = 0; index < 5; ++index)
        camerasuffle(cameras[static_cast<size_t>(index)], index == chosen);
}

void RVCameraManager::Start()
{
    const int chosen = static_cast<int>(defaultcarmera);
    if (chosen >= 0 && chosen < 5)
        Only(chosen);
}

void RVCameraManager::Update()
{
    const char keys[] = {keyboardinput.camera1, keyboardinput.camera2, keyboardinput.camera3, keyboardinput.camera4,
                         keyboardinput.carmera5};
    for (int index = 0; index < 5; ++index)
        if (DrivingInput::KeyPressedThisFrame(keys[index]))
            Only(index);
}

} // namespace TOVRENNA_FILES::Scripts
