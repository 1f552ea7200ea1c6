#include "scripts/city/police/police_officer.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_types.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

std::string PoliceOfficer::ArrestReason(bool didStealCar)
{
    return didStealCar ? "Car Theft" : "Dangerous Driving";
}

void PoliceOfficer::RandomlyArrestPlayer(bool openCarDoor)
{
    if (!_isCurrentlyOpeningPlayersCar && !_isArrestStarting)
        StartRoutine(Arrest(openCarDoor));
}

namespace {

float FlatDistance(engine::Vec3 a, engine::Vec3 b)
{
    return glm::distance(engine::Vec3(a.x, 0, a.z), engine::Vec3(b.x, 0, b.z));
}

} // namespace

// Walking up to the player's car, a step anew each second as the car may move; beside it, the arrest. Nothing else in
// the town starts an arrest, and the arrest is what stops a driving player, so it is wired here as the town's police
// were decided to be: an officer called out by a chasing car who reaches the player's car starts it.
void PoliceOfficer::Update()
{
    engine::Object* car = PlayerVehicle::Current();
    if (!car || _isCurrentlyOpeningPlayersCar || _isArrestStarting)
        return;
    // One officer makes the arrest; the other stands by.
    for (const PoliceOfficer* other : engine::World::FindAll<PoliceOfficer>())
        if (other != this && (other->_isCurrentlyOpeningPlayersCar || other->_isArrestStarting))
            return;
    if (FlatDistance(Owner().Position(), car->Position()) < Reach())
        return RandomlyArrestPlayer(true);
    _nextStepTowardCar -= engine::Clock::DeltaTime();
    if (_nextStepTowardCar > 0)
        return;
    _nextStepTowardCar = 1;
    if (NPCCharacter* self = Owner().Get<NPCCharacter>())
        self->WalkGoTo(car->Position());
}

// An officer set on the player's car holds it at the distance from which it attacks: a gun's range, or arm's length.
float PoliceOfficer::Reach() const
{
    const CombatAgent* agent = Owner().Get<CombatAgent>();
    const engine::Object* car = PlayerVehicle::Current();
    if (!agent || !car || agent->behaviour != CombatBehaviour::Aggressive || agent->combatTarget.Get() != car)
        return ArrestReach;
    const bool isRanged = agent->weaponType == CombatWeaponKind::Ranged && !agent->isWeaponPutAway;
    return std::max(ArrestReach, (isRanged ? agent->firingRange : agent->attackDistance) + 0.5f);
}

// The officer stops fighting to make the arrest: no target, no drawn weapon, nobody to run at.
void PoliceOfficer::StandDown() const
{
    if (CombatAgent* agent = Owner().Get<CombatAgent>()) {
        agent->SetPassive();
        agent->confidence = CombatConfidence::Coward;
        agent->isCombatStateActive = false;
        agent->ClearTarget();
    }
}

bool PoliceOfficer::IsAnyArrestUnderWay()
{
    return std::ranges::any_of(engine::World::FindAll<PoliceOfficer>(),
                               [](const PoliceOfficer* officer) { return officer->IsArresting(); });
}

// An officer standing by while another makes the arrest lowers the gun, as "we will shoot" waits for an answer.
void PoliceOfficer::HoldFire() const
{
    if (CombatAgent* agent = Owner().Get<CombatAgent>()) {
        agent->SetPassive();
        agent->ClearTarget();
    }
}

Routine PoliceOfficer::Arrest(bool openCarDoor)
{
    _isArrestStarting = true;
    const float reach = Reach();
    co_await engine::Seconds(static_cast<float>(ProbabilityAndRandomizerService::RandomizerRandom().Next(3, 10)));
    _isArrestStarting = false;
    const EnterOrExitCar* player = EnterOrExitCar::Instance();
    engine::Object* car = PlayerVehicle::Current();
    VehicleCollisionHelper* helper = car ? car->Get<VehicleCollisionHelper>() : nullptr;
    NPCCharacter* self = Owner().Get<NPCCharacter>();
    if (!player || !helper || !self || !Owner().IsActiveInScene())
        co_return;
    // A car driven off while the officer waited is not stopped from afar: it would stand braked with nobody coming to
    // it, and the arrest would never end (an obvious fault mended).
    if (FlatDistance(Owner().Position(), car->Position()) > 2 * reach)
        co_return;
    _isCurrentlyOpeningPlayersCar = true;
    StandDown();
    _openPlayersCarDoor = openCarDoor;

    // The car stops; the officer walks to its door, or to a spot off to one side.
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    const float x = openCarDoor ? 0.f : static_cast<float>(random.Next(3, 8));
    const float z =
        openCarDoor ? 0.f : static_cast<float>(random.NextDouble() > 0.5 ? random.Next(2, 4) : random.Next(-4, -2));
    helper->StopTheCar(true);
    // A car with no marked door is walked up to itself: otherwise the officer would never set off and the arrest would
    // hang with the car stopped.
    const engine::Vec3 door = helper->carEntryExitPos ? helper->carEntryExitPos->Position() : car->Position();
    const engine::Vec3 spot(door.x + x, door.y, door.z - z);
    co_await WalkThenAct(spot, 12);
}

// Every walk of the arrest ends in the same step: at the door the officer opens it, anywhere else takes aim. The step
// comes once the walk is over, since the walk's own end returns the figure to its standing pose and would cut short a
// gesture begun while it still walked: an officer already beside the spot still finishes the walk first. A spot that
// cannot be reached is given up after the patience, and the officer acts from where they stand.
Routine PoliceOfficer::WalkThenAct(engine::Vec3 spot, float patience)
{
    NPCCharacter* self = Owner().Get<NPCCharacter>();
    if (self)
        self->WalkGoTo(spot);
    const auto hasArrived = [&] {
        return glm::distance(Owner().Position(), spot) <= 1.2f && !(self && self->GetCurrentState_Walking());
    };
    for (float waited = 0; waited < patience && !hasArrived(); waited += 0.25f)
        co_await engine::Seconds(0.25f);
    MakePoliceOpenPlayersCarDoor();
}

void PoliceOfficer::FacePlayer()
{
    if (const PlayerCharacter* figure = engine::World::Find<PlayerCharacter>()) {
        const engine::Object& player = figure->GetPlayerObject();
        Owner().LookAt({player.Position().x, Owner().Position().y, player.Position().z});
    }
}

void PoliceOfficer::Signal(std::string_view trigger) const
{
    if (const auto* animation = Owner().GetInChildren<CharacterAnimationManager>())
        if (engine::Animator* animator = animation->GetAnimator().Get())
            animator->SetTrigger(trigger);
}

// At the door the officer opens it and gets the player out; off to one side, or once the door is open, the officer
// takes aim and calls for the player's hands.
void PoliceOfficer::MakePoliceOpenPlayersCarDoor()
{
    engine::Object* car = PlayerVehicle::Current();
    VehicleCollisionHelper* helper = car ? car->Get<VehicleCollisionHelper>() : nullptr;
    FacePlayer();
    if (_openPlayersCarDoor && helper && !helper->isCarDoorOpen) {
        helper->isCarDoorOpen = true;
        Signal(OpenCarDoorTrigger);
        helper->OpenDoor();
        StartRoutine(GetPlayerOutOfTheirCar());
        return;
    }
    // The gun keeps the grip that the hand gives it: a fixed turn of its own would fit another figure's hand and
    // point this one's gun away from the player (an obvious fault mended).
    Signal(HandsUpTrigger);
}

// The officer steps back from the open door, the player gets out, and the two face each other before the warning.
Routine PoliceOfficer::GetPlayerOutOfTheirCar()
{
    co_await engine::Seconds(2.75f);
    FacePlayer();
    // Stepped back, the officer takes aim, as at the end of every walk of the arrest.
    StartRoutine(WalkThenAct(Owner().Position() - engine::Vec3(2, 0, 2), 4));
    co_await engine::Seconds(0.5f);
    FacePlayer();
    co_await engine::Seconds(2);
    EnterOrExitCar* cars = EnterOrExitCar::Instance();
    const std::string reason = ArrestReason(cars && cars->DidPlayerStealCar());
    if (cars)
        cars->ExitPlayerFromCar();
    co_await engine::Seconds(0.25f);
    // Out of the car the player is in reach of every officer's gun, and one set on the player or on the car before
    // would shoot while the warning waits.
    StandDown();
    for (const PoliceOfficer* other : engine::World::FindAll<PoliceOfficer>())
        if (other != this)
            other->HoldFire();
    co_await engine::Seconds(1.5f);
    if (PlayerCharacter* figure = engine::World::Find<PlayerCharacter>()) {
        figure->Owner().LookAt(Owner().Position());
        Owner().LookAt(figure->Owner().Position());
    }
    co_await engine::Seconds(2);
    ShowPoliceArrestPopup(reason);
}

// A player who runs may walk again, solid, with the officer after them.
void PoliceOfficer::EnablePlayerMovementAgain()
{
    PlayerCharacter* figure = engine::World::Find<PlayerCharacter>();
    if (!figure)
        return;
    engine::Object& player = figure->Owner();
    for (engine::Collider* collider : player.GetAllInChildren<engine::Collider>())
        if (&collider->Owner() == &player && collider->Shape().kind != engine::ColliderShape::Kind::Sphere)
            collider->SetEnabled(true);
    if (engine::RigidBody* body = player.Get<engine::RigidBody>())
        body->SetKinematic(false);
    if (Mover* mover = player.Get<Mover>()) {
        mover->SetEnabled(true);
        mover->EnablePlayersMovement(true);
    }
    figure->MakeFreeMove();
    if (CombatAgent* agent = Owner().Get<CombatAgent>())
        agent->OverrideTarget(player);
}

// The warning is the confirm dialog alone. No two-button support popup is made beneath it: nothing would fill that
// popup, which would stand as an empty card behind the dialog until the player answered (an obvious fault mended).
void PoliceOfficer::ShowPoliceArrestPopup(std::string reason)
{
    ConfirmDialogUI::Ask({.Title = "Police",
                          .Message = "You're going to be arrested, show us your hands or we will shoot at you.",
                          .icon = "Icons/QuestionIcons/014-police station",
                          .PositiveButtonText = "Surrender",
                          .NegativeButtonText = "Run",
                          .PositiveButtonClickAction =
                              [self = Handle<PoliceOfficer>(this), reason] {
                                  VibrationService::VibrateHaptic();
                                  if (self)
                                      self->_isCurrentlyOpeningPlayersCar = false;
                                  SurrenderToPolice(reason);
                              },
                          .NegativeButtonClickAction =
                              [self = Handle<PoliceOfficer>(this)] {
                                  VibrationService::VibrateHaptic();
                                  if (!self)
                                      return;
                                  self->_isCurrentlyOpeningPlayersCar = false;
                                  self->EnablePlayerMovementAgain();
                              }});
}

void PoliceOfficer::SurrenderToPolice(const std::string& reason)
{
    const bool theft = engine::Contains(reason, "Theft");
    PoliceAndLawPopupDataService::EnqueuePopupDataAndShow_PoliceArrest(
        reason, {theft ? CrimeType::Theft : CrimeType::ObstructingPolice});
    MainStoryDataService::AddTextToStoryline(
        theft ? "I got arrested by the cops for stealing a car. I had no choice but to surrender."
              : "I got arrested by cops for dangerous driving. I had no choice but to surrender.",
        "Icons/OutlawIcons/iconOutlaw_BankRobbery", true);
    if (HUDScript* hud = HUDScript::Instance())
        hud->ShowMainScene();
}

} // namespace TOVRENNA_FILES::Scripts
