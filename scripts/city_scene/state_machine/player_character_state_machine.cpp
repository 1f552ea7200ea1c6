#include "scripts/city_scene/state_machine/player_character_state_machine.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/path_line.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

namespace TOVRENNA_FILES::Scripts {

PlayerCharacterStateMachine::PlayerCharacterStateMachine(PlayerCharacter& player)
    : Interacter(player.Owner().Get<class Interacter>()), MainCameraTransform(engine::World::FindByTag("MainCamera")),
      player(player), pathLine(player.Owner().GetInChildren<PathLine>())
{
    TakePartsOf(player);
    agent->turnsToFaceTheWay = false;
    agent->acceleration = 20;
    agent->speed = 6;
    // The player's half second between attacks is set here rather than at the first frame, so that a fight ordered
    // before that frame (the stage's, the fight manager's) already attacks at the player's pace.
    TimeAttackInterval = 0.5f;
    ResetDrawPathLine();
    AddPeacefulStates();
    AddCombatStates();
}

void PlayerCharacterStateMachine::OnEnable()
{
    const Lifetime& owner = WhileEnabled();
    player->OnStateChangedToWalking.Subscribe(owner, [this](bool hasGap) { SwitchStateToWalking(hasGap); });
    player->OnStateChangedToConversation.Subscribe(owner, [this] { SwitchStateToConversation(); });
    player->OnStateChangedToIdle.Subscribe(owner, [this] { SwitchStateToIdle(); });
    player->OnStateChangedToBodyGesture.Subscribe(
        owner, [this](BodyGestureType gesture, bool isTimed) { SwitchStateToBodyGesturing(gesture, isTimed); });
    player->OnStateChangedToDead.Subscribe(owner, [this] { Player_OnDead(); });
    player->OnStateChangedToFreeMove.Subscribe(owner, [this] { SwitchStateToFreeMove(); });
    player->OnStateChangedToAttacking.Subscribe(owner, [this] { SwitchStateToAttacking(); });
    HUDScript::OnInteractionEvent.Subscribe(owner, [this] { OnInteractionEvent.Raise(); });
    TovrennaEventsDispatcher::PlayerState_OnChangeToFreeMove.Subscribe(owner, [this] { SwitchStateToFreeMove(); });
    CutscenePopupView::MurderMainButtonOneClick.Subscribe(owner, [this] { SwitchStateToAttackingOnce(); });
    MainPopupController::MainPopupViewTextLogActivated.Subscribe(owner,
                                                                 [this](bool isOn) { SetIsTextLogNeeded(isOn); });
}

void PlayerCharacterStateMachine::Start()
{
    characterWorldUI->SetupName(CharacterService::GET_MainCharacterData()->FirstName());
    BeginIn(
        static_cast<uint8_t>(SceneHelperService::IfSceneIsMain() ? PlayerStateType::Idle : PlayerStateType::FreeMove));
}

void PlayerCharacterStateMachine::SwitchStateToBodyGesturing(BodyGestureType gesture, bool isTimedGesture)
{
    BodyGestureInUse = gesture;
    IsTimedGesture = isTimedGesture;
    SwitchTo(PlayerStateType::BodyGesturing);
}

void PlayerCharacterStateMachine::SwitchStateToAiming(const Ref<WeaponConfig>& weapon)
{
    WeaponConfigCurrent = weapon;
    SwitchTo(PlayerStateType::Aiming);
}

void PlayerCharacterStateMachine::SwitchStateToDrawWeapon(const Ref<WeaponConfig>& weapon)
{
    WeaponConfigCurrent = weapon;
    SwitchTo(PlayerStateType::DrawWeapon);
}

void PlayerCharacterStateMachine::RefreshSubEvents(AnimationEventReceiver& opponent)
{
    Fighter& fighter = opponent.GetFighter();
    fighter.OnDamagedPlayer.Subscribe(RenewBlowsFrom(fighter.UID), [this] { Health_OnDamaged(); });
}

void PlayerCharacterStateMachine::Health_OnDamaged()
{
    engine::Log(std::string("Current State name: ").append(CurrentStateName()));
    if (State() == PlayerStateType::Impact || State() == PlayerStateType::Dead)
        return;
    const int damage =
        CharacterStatsDataService::CheckHowHardShouldHitInFight(CharacterService::GET_MainCharacterData());
    SetTakenDamage(damage, damage >= CriticalDamage);
    SwitchTo(PlayerStateType::Impact);
}

void PlayerCharacterStateMachine::Player_OnDead()
{
    engine::Log(std::string("Current State name: ").append(CurrentStateName()));
    if (State() != PlayerStateType::Dead)
        SwitchTo(PlayerStateType::Dead);
}

bool PlayerCharacterStateMachine::IsInRangeOfInteractingObject() const
{
    return IsWithin(Interacter->interactingObject, InteractionRange);
}

void PlayerCharacterStateMachine::DrawPathLine(bool isAgentMoving)
{
    std::vector<engine::Vec3> corners =
        isAgentMoving ? agent->PathCorners() : engine::NavSurface::CalculatePath(Owner().Position(), CoordsToGoTo);
    // A way of one corner is drawn as the player's own place; a longer one runs along its corners.
    if (corners.size() == 1)
        corners[0] = Owner().Position();
    pathLine->SetPoints(std::move(corners));
}

void PlayerCharacterStateMachine::ResetDrawPathLine()
{
    pathLine->SetPoints({});
}

void PlayerBaseCharacterState::ResetAnimator() const
{
    if (!machine.animator) {
        engine::Log("Player Character GetAnimator is null");
        return;
    }
    CharacterState::ResetAnimator();
}

void PlayerBaseCharacterState::UpdateAnimator(float deltaTime) const
{
    EaseForwardSpeed(glm::dot(machine.agent->Velocity(), Body().Forward()), deltaTime);
}

void PlayerBaseCharacterState::RotateCharacter() const
{
    if (const engine::Vec3 velocity = machine.agent->Velocity(); glm::dot(velocity, velocity) > 1)
        Face(Body().Position() + velocity);
}

void PlayerBaseCharacterState::GoTo(engine::Vec3 point) const
{
    if (machine.agent->SetDestination(point))
        Face(point);
}

void PlayerBaseCharacterState::GoToDestination(const engine::Object& destination) const
{
    if (!machine.agent->IsOnNavMesh())
        return;
    machine.agent->SetDestination(destination.Position());
    Body().SetRotation(destination.Rotation());
}

bool PlayerBaseCharacterState::CheckIfIsInsideInteractionRadiusWithAnchorPos() const
{
    return machine.Interacter->isInsideInteractionRadius && machine.Interacter->interactionAnchorPosition;
}

bool PlayerBaseCharacterState::StartGoingToInteraction()
{
    if (!CheckIfIsInsideInteractionRadiusWithAnchorPos())
        return false;
    isInteractingNow = true;
    GoToDestination(*machine.Interacter->interactionAnchorPosition);
    return true;
}

bool PlayerBaseCharacterState::IsReadyToStartInteractionAction(float deltaTime)
{
    if (!isInteractingNow)
        return false;
    UpdateAnimator(deltaTime);
    RotateCharacter();
    // Our agent plans its path within the call that sets the destination and drops it only on arrival within its
    // stopping distance; so a path still being planned, a way still to go and a walk still under way all read as the
    // agent still having its path.
    isInteractingNow = machine.agent->HasPath();
    return !isInteractingNow;
}

} // namespace TOVRENNA_FILES::Scripts
