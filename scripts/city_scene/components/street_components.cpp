/*
 * Turns world labels to a camera, lets a car's hit free a street obstacle's body, warns the player
 * at a road block and answers where walkers go next. The label, obstacle and road block act from
 * engine callbacks, the last two through subscriptions made in OnEnable; the path holds no state
 * and reads its children on each call.
 */
#include "scripts/city_scene/components/street_components.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Null when nothing has the tag or the tagged object has no camera; a billboard then keeps its
// rotation until SetCameraToUse gives it one.
engine::Camera* MainCamera()
{
    engine::Object* lens = engine::World::FindByTag("MainCamera");
    return lens ? lens->Get<engine::Camera>() : nullptr;
}

} // namespace

void BillboardCanvas::Awake()
{
    _cameraToUse = MainCamera();
}

void BillboardCanvas::SetCameraToUse(engine::Camera& camera)
{
    _cameraToUse = camera;
    engine::Log(fmt::format("Set camera to: {}", camera.Owner().Name()));
}

// Looking at a point straight ahead of the camera, with the camera's up, is taking the camera's own turn.
void BillboardCanvas::LateUpdate()
{
    if (const engine::Camera* camera = _cameraToUse.Get())
        Owner().SetRotation(camera->Owner().Rotation());
}

void CityObstaclesHelper::OnEnable()
{
    if (auto* body = Owner().Get<engine::RigidBody>())
        body->Collided.Subscribe(WhileEnabled(), [this](Handle<engine::Object> other, engine::Vec3) { Hit(other); });
}

// Whether the player drives is read once: an obstacle set up while walking is not knocked by the player's car.
void CityObstaclesHelper::Update()
{
    // The exchange sets the flag as it reads it, so a first update that finds no player leaves
    // _isPlayerDrivingCar false for good.
    if (std::exchange(hasLooked, true))
        return;
    if (const auto* player = engine::World::Find<PlayerCharacter>())
        _isPlayerDrivingCar = player->IsPlayerDrivingCar();
}

void CityObstaclesHelper::Hit(const Handle<engine::Object>& other)
{
    if (!other)
        return;
    const std::string& tag = other->Tag();
    // A "DriveableCar" always passes; "Player" passes only if the first update found the player
    // driving.
    if (tag != "DriveableCar" && !(tag == "Player" && _isPlayerDrivingCar))
        return;
    if (auto* body = Owner().Get<engine::RigidBody>())
        body->SetKinematic(false);
}

void MilitaryRoadBlockWarning::OnEnable()
{
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [](Handle<engine::Collider> other) {
        if (other && other->Owner().Tag() == "Player")
            SupportPopup().LoadAndShowSupportPopupInfo(
                "Road Is Blocked", "You are entering a quarantine area of the city. Immediately "
                                   "turn around and leave. We are hoping to lift restrictions soon.");
    });
}

int PedestriansWalkingPaths::Count() const
{
    return static_cast<int>(Owner().Children().size());
}

engine::Vec3 PedestriansWalkingPaths::GetWaypoint(int index) const
{
    // An index outside the children throws std::out_of_range, a negative one too, as the cast
    // makes it huge.
    const std::vector<engine::Object*> points = Owner().Children();
    return points.at(static_cast<size_t>(index))->Position();
}

int PedestriansWalkingPaths::GetNextIndex(int index) const
{
    // Of four points, 1 leads to 2 and 3 back to 0.
    return index + 1 >= Count() ? 0 : index + 1;
}

} // namespace TOVRENNA_FILES::Scripts
