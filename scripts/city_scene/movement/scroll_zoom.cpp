#include "scripts/city_scene/movement/scroll_zoom.h"

#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"

#include <fmt/core.h>

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

void ScrollZoom::Awake()
{
    follow = Owner().Get<engine::FollowCamera>();
    lens = Owner().GetInChildren<engine::Camera>();
    if (follow)
        carCameraObject = follow->Owner();
}

void ScrollZoom::Start()
{
    cubePlacer = CubePlacer::Instance();
    // The figure itself, which carries the walk: our GetPlayerObject answers with the car while one is driven, and a
    // visit that starts at the wheel of the home's car would otherwise keep the car.
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        playerObject = player->Owner();
    if (follow) {
        follow->distance = startingCameraDistance;
        maxLookAheadTime = follow->lookAhead;
        adjustedLookAhead = follow->lookAhead;
        follow->distance = 13;
    }
    // A car driven into the town from home or from its card is filmed from behind from its first frame on: the
    // chase camera that took this camera over keeps the picture it was given.
    const RVThirdPersonCarmera* chase = Owner().Get<RVThirdPersonCarmera>();
    if (!chase || !chase->IsEnabled())
        Owner().SetRotation(engine::Euler(Pitch, xAngle, 0));
    if (CityTouches* touches = CityTouches::Instance()) {
        touches->Pinched.Subscribe(WhileEnabled(), [this](float factor) {
            if (factor > 0 && follow)
                NewCameraDistance(follow->distance - follow->distance / factor);
        });
        // The engine's touch layer reads the two fingers and hands on the turn between them in degrees, in place of
        // the component reckoning it from the touches' phases; and since a template here binds no release event, the
        // end of the gesture is where the walk is let go again, as the scene's controls did.
        touches->Twisted.Subscribe(WhileEnabled(), [this](float degrees) { RotateCamera(degrees); });
        touches->GestureEnded.Subscribe(WhileEnabled(), [this] {
            EnablePlayerMovement(true);
            SaveRotation();
        });
    }
}

// While a piece of furniture is being placed, the walk stays as the editor set it. Otherwise the camera holds the
// walk and the figure's animator for as long as the fingers turn or zoom it, and gives back only the hold it took: a
// mover that another feature holds off (a climb out of a car) is left off and its animator left playing, and a walk
// held when the player got into a car is left to the car, since giving it back at the gesture's end would set the
// player walking from the car seat, a mend. For the same reason the
// navigation agent is left as it is, and the walk is ended instead, so that the figure does not slide on posed still.
void ScrollZoom::EnablePlayerMovement(bool enable)
{
    if (!SceneHelperService().IfSceneIsCity())
        return;
    // The office's placer and the player are taken at the start, and looked up again when missing (the office is
    // built after the camera starts, and a new visit makes a new player).
    if (!cubePlacer)
        cubePlacer = CubePlacer::Instance();
    if (const CubePlacer* placer = cubePlacer.Get(); placer && placer->GridItemInUse && placer->GridItemInUse->ItemObj)
        return;
    isPlayerMovementEnabled = enable;
    if (!playerObject)
        if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
            playerObject = player->Owner();
    Mover* mover = playerObject ? playerObject->Get<Mover>() : nullptr;
    if (!mover)
        return;
    if (!enable && mover->IsEnabled()) {
        mover->MakePlayerIdle();
        mover->SetEnabled(false);
        mover->EnablePlayersMovement(false);
        heldMover = *mover;
    } else if (enable && heldMover.Get() == mover) {
        heldMover = {};
        mover->EnablePlayersMovement(true);
        // A player who got into a car while the fingers were on the glass is walked in, seated or driving: the car
        // holds the walk from then on and gives it back once the player is out again.
        if (!PlayerVehicle::Current())
            mover->SetEnabled(true);
    }
}

void ScrollZoom::NewCameraDistance(float adjustedScroll)
{
    if (!follow)
        return;
    EnablePlayerMovement(false);
    const float wanted = negateScrollDirection ? follow->distance + adjustedScroll : follow->distance - adjustedScroll;
    follow->distance = std::clamp(wanted, minCameraDistance, maxCameraDistance);
    // The engine's preference store holds whole numbers and text, so the distance is kept as its text.
    engine::Preferences::SetString(SharedConstants::ZoomCameraSave::SavedCameraPosition,
                                   fmt::format("{}", follow->distance));
    // Farther out the view leads the player by more, up to the rig's own lead.
    if (maxLookAheadTime != 0) {
        adjustedLookAhead = std::max(std::min(follow->distance / maxCameraDistance, maxLookAheadTime), 0.1f);
        follow->lookAhead = adjustedLookAhead;
    }
}

void ScrollZoom::RotateCamera(float degrees)
{
    if (SceneHelperService().IfSceneFightClub())
        return;
    EnablePlayerMovement(false);
    xAngle += degrees;
    const engine::Quat rotation = engine::Euler(Pitch, xAngle, 0);
    Owner().SetRotation(rotation);
    unsavedRotation = rotation;
}

// The turn is kept once the fingers part, or the camera goes, not at every step of it: our save store writes a file
// for each value saved, and a twist would queue one for every frame it lasts, all but the last overwritten at once.
void ScrollZoom::SaveRotation()
{
    if (const auto rotation = std::exchange(unsavedRotation, std::nullopt))
        engine::SaveStore::SaveLater(SharedConstants::RotateCameraSave::SavedCameraRotationPosition, *rotation);
}

void ScrollZoom::OnDisable()
{
    SaveRotation();
}

void ScrollZoom::SetNewCameraSettings()
{
    minCameraDistance = 17;
    if (!lens)
        lens = Owner().GetInChildren<engine::Camera>();
    if (lens)
        lens->nearClip = 3;
}

void ScrollZoom::ResetCameraSettings()
{
    minCameraDistance = 13;
    if (!lens)
        lens = Owner().GetInChildren<engine::Camera>();
    if (lens)
        lens->nearClip = 0.3f;
}

void ScrollZoom::SetCameraForCityTutorial()
{
    ZoomInTemp(13);
}

float ScrollZoom::CurrentScrollZoom() const
{
    return follow ? follow->distance : startingCameraDistance;
}

void ScrollZoom::ZoomInTemp(float distance)
{
    if (follow)
        follow->distance = distance;
}

} // namespace TOVRENNA_FILES::Scripts
