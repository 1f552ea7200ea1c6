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
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

namespace TOVRENNA_FILES::Scripts {

PlayerCharacterStateMachine::PlayerCharacterStateMachine(PlayerCharacter& player)
    : LineRender(player.Owner().GetInChildren<PathLine>()), Interacter(player.Owner().Get<class Interacter>()),
      MainCameraTransform(engine::World::FindByTag("MainCamera")),
      CityGeneralSceneManager(Scripts::CityGeneralSceneManager::Instance()), player(player)
{
    TakePartsOf(player);
    agent->turnsToFaceTheWay = false;
    agent->acceleration = 20;
    agent->speed = 6;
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
    TovrennaEventsDispatcher::PlayerState_OnChangeToFreeMove.Subscribe(owner, [this] { SwitchStateToFreeMove(); });
    CutscenePopupView::MurderMainButtonOneClick.Subscribe(owner, [this] { SwitchStateToAttackingOnce(); });
    MainPopupController::MainPopupViewTextLogActivated.Subscribe(owner,
                                                                 [this](bool isOn) { SetIsTextLogNeeded(isOn); });
}

void PlayerCharacterStateMachine::Start()
{
    // The player attacks every half second.
    TimeAttackInterval = 0.5f;
    // The engine layer: the town is built in code, and its manager after the player's figure, where a loaded scene
    // held both at once; a manager that was not there yet when the machine was made is found with the first frame,
    // when the whole scene stands.
    if (!CityGeneralSceneManager)
        CityGeneralSceneManager = Scripts::CityGeneralSceneManager::Instance();
    calculatedPath.clear();
    characterWorldUI->SetupName(CharacterService::GET_MainCharacterData()->FirstName());
    const auto first =
        static_cast<uint8_t>(SceneHelperService().IfSceneIsMain() ? PlayerStateType::Idle : PlayerStateType::FreeMove);
    BeginIn(cachedStates.Find(first), first);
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
        CharacterStatsDataService().CheckHowHardShouldHitInFight(CharacterService::GET_MainCharacterData());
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
    if (!isAgentMoving)
        calculatedPath = engine::NavSurface::CalculatePath(Owner().Position(), CoordsToGoTo);
    std::vector<engine::Vec3> corners = isAgentMoving ? agent->PathCorners() : calculatedPath;
    // A way of one corner is drawn as the player's own place; a longer one runs along its corners.
    if (corners.size() == 1)
        corners[0] = Owner().Position();
    LineRender->SetPoints(std::move(corners));
}

void PlayerCharacterStateMachine::ResetDrawPathLine()
{
    LineRender->SetPoints({});
}

void PlayerBaseCharacterState::ResetAnimator() const
{
    if (!CharacterStateMachine.animator) {
        engine::Log("Player Character GetAnimator is null");
        return;
    }
    CharacterState::ResetAnimator();
}

void PlayerBaseCharacterState::UpdateAnimator(float deltaTime) const
{
    EaseForwardSpeed(glm::dot(CharacterStateMachine.agent->Velocity(), Body().Forward()), deltaTime);
}

// The figure is turned upright to its way, where a turn that kept its pitch and roll would leave a player who had
// looked up at someone in a talk walking on tilted (an obvious fault mended).
void PlayerBaseCharacterState::RotateCharacter() const
{
    if (const engine::Vec3 velocity = CharacterStateMachine.agent->Velocity(); glm::dot(velocity, velocity) > 1)
        Face(Body().Position() + velocity);
}

// The figure turns round to the point and stays upright, where a look straight at a point above or below its feet
// would tip the walking figure over towards it (an obvious fault mended).
void PlayerBaseCharacterState::GoTo(engine::Vec3 point) const
{
    if (!CharacterStateMachine.agent->IsOnNavMesh())
        return;
    Face(point);
    CharacterStateMachine.agent->SetDestination(point);
}

void PlayerBaseCharacterState::GoToDestination(const engine::Object& destination) const
{
    if (!CharacterStateMachine.agent->IsOnNavMesh())
        return;
    CharacterStateMachine.agent->SetDestination(destination.Position());
    Body().SetRotation(destination.Rotation());
}

bool PlayerBaseCharacterState::CheckIfIsInsideInteractionRadiusWithAnchorPos() const
{
    return CharacterStateMachine.Interacter->isInsideInteractionRadius &&
           CharacterStateMachine.Interacter->interactionAnchorPosition;
}

bool PlayerBaseCharacterState::StartGoingToInteraction()
{
    if (!CheckIfIsInsideInteractionRadiusWithAnchorPos())
        return false;
    isInteractingNow = true;
    GoToDestination(*CharacterStateMachine.Interacter->interactionAnchorPosition);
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
    isInteractingNow = CharacterStateMachine.agent->HasPath();
    return !isInteractingNow;
}

void PlayerCharacterStateMachine::SwitchCachedState(uint8_t cachedState)
{
    if (const CachedState* found = cachedStates.Find(cachedState))
        SwitchState(found, cachedState);
}

} // namespace TOVRENNA_FILES::Scripts
