#include "scripts/city_scene/state_machine/character_state_machine.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/floating_number.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/city_scene/state_machine/gesture_animations.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/popups/main_popup/main_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

using namespace AnimationConstants::AnimationParameterHashName;
using namespace AnimationConstants::AnimationStateHashName::CharacterAnimation;
using engine::Object;
using engine::Vec3;

namespace {

float SquaredDistance(Vec3 a, Vec3 b)
{
    return glm::dot(a - b, a - b);
}

} // namespace

Object& CharacterState::Body() const
{
    return base.Owner();
}

// No log lines here: every walker asks this every frame, and four lines a call would bury the ones that tell a story.
bool CharacterState::HasReachedDestination(Vec3 myPos, Vec3 dest, float stoppingDistance)
{
    return SquaredDistance(myPos, dest) <= stoppingDistance * stoppingDistance;
}

void CharacterState::SetPace(float speed, float acceleration) const
{
    base.agent->speed = speed;
    base.agent->acceleration = acceleration;
}

void CharacterState::Face(Vec3 point) const
{
    const Vec3 way = (point - Body().Position()) * Vec3(1, 0, 1);
    if (way != Vec3(0))
        Body().SetRotation(engine::LookRotation(way));
}

void CharacterState::CrossFade(std::string_view animation) const
{
    if (base.animator)
        base.animator->CrossFade(animation, BlendSeconds);
}

void CharacterState::EaseForwardSpeed(float value, float deltaTime) const
{
    if (base.animator)
        base.animator->SetFloat(ForwardSpeedParamHash, value, BlendSeconds, deltaTime);
}

void CharacterState::ResetAnimator() const
{
    if (base.animator)
        base.animator->Play("Exit");
}

// The state that the animator is blending into, or else the one it plays.
float CharacterState::GetNormalizedTime(const engine::Animator* animator)
{
    const auto playing = animator ? animator->NextState() : engine::Animator::StateInfo();
    return playing.tag == "Attack" ? playing.normalizedTime : 0;
}

// A figure built after the machine took its parts is found again here: its animation component when the machine has
// none, and the component's animator when the machine has the component but no animator, where only a missing
// component was looked for again and a gesture on a figure built late played nothing (an obvious fault mended).
std::string_view CharacterState::SwitchGestureAnimation(CharacterStateMachine& characterStateMachine)
{
    CharacterStateMachine& machine = characterStateMachine;
    if (!machine.animator) {
        if (!machine.CharacterAnimation)
            machine.AssignAnimatorAgainIfNeeded();
        if (machine.CharacterAnimation) {
            machine.CharacterAnimation->AssignAnimatorIfNeeded();
            machine.animator = machine.CharacterAnimation->GetAnimator();
        }
    }
    return machine.animator ? PlayGesture(*machine.animator, machine.BodyGestureInUse) : std::string_view();
}

// A held pose is let go; a wave or a blown kiss that has not played yet still plays once.
void CharacterState::EndGesture(std::string_view parameter) const
{
    if (base.animator)
        base.animator->SetBool(parameter, false);
    ResetAnimator();
}

void CharacterState::ThrowRandomBlow() const
{
    const std::string_view blow =
        SharedRandom().Pick(std::array{FightPunching1SH, FightPunching2SH, FightPunching3SH, FightKick1SH});
    CrossFade(blow);
    WeaponConfig::Load(blow == FightKick1SH ? Weapons::Kick : Weapons::Punch)->PlayActivationAudio();
}

bool CharacterState::FireWeapon() const
{
    const WeaponType type = TypeOf(base.WeaponConfigCurrent);
    if (type != WeaponType::Pistol && type != WeaponType::AR)
        return false;
    CrossFade(type == WeaponType::Pistol ? WeaponPistolShootSH : RifleShot03SH);
    base.WeaponConfigCurrent->PlayActivationAudio();
    base.WeaponConfigCurrent->SpawnVFXShotTracerAndFlash();
    return true;
}

MainPopupView* CharacterState::FindFightLog() const
{
    return base.IsTextLogNeeded ? engine::World::Find<MainPopupView>() : nullptr;
}

void CharacterState::LogFight(MainPopupView* log, const std::string& line)
{
    if (log)
        log->AddTextToStoryLog(line);
}

void CharacterState::SufferTakenDamage(const TovrennaCharacter& person, MainPopupView* log) const
{
    LogFight(log, person.FirstName() + " is hit by " + std::to_string(base.TakenDamage));
    person.CharacterStatsData()->DecreaseHealth(base.TakenDamage);
    base.characterWorldUI->UpdateHealthBar(person.CharacterStatsData()->Health());
}

void CharacterStateMachine::SaveThePlayersWoundAwayFromTheStage()
{
    if (SceneHelperService().IfSceneIsNOTMain())
        CharacterService().SaveMainCharacterDataToFile();
}

void CharacterState::Flinch() const
{
    CrossFade(ImpactSH);
    FloatingNumber::ShowOver(Body(), base.TakenDamage, base.IsCriticalTakenDamage);
}

void CharacterState::ExitToPreviousStateInTime(float seconds)
{
    base.StartCoroutineWithDelay(
        [this] {
            ResetAnimator();
            base.SwitchToPreviousState();
        },
        seconds);
}

void CharacterStateMachine::TakePartsOf(SceneCharacter& character)
{
    CharacterAnimation = character.CharacterAnimation;
    animator = CharacterAnimation->GetAnimator();
    agent = character.Owner().Get<engine::NavAgent>();
    // The name and health display is taken as the machine is made rather than at its first frame: an order that comes
    // before that frame, a death or a hit, would otherwise reach for a display not yet taken and fail (an obvious
    // fault mended). The first frame still writes the name on it.
    characterWorldUI = character.WorldUI();
}

void CharacterStateMachine::BeginIn(const CachedState* firstState, uint8_t number)
{
    if (!currentState) {
        SwitchState(firstState, number);
    } else if (!previousState && firstState) {
        previousState = firstState->state.get();
        previousStateNumber = number;
    }
}

void CharacterStateMachine::Update()
{
    if (currentState)
        currentState->Tick(engine::Clock::DeltaTime());
}

void CharacterStateMachine::SwitchState(const CachedState* newState, uint8_t newNumber)
{
    visit.Renew();
    if (currentState) {
        engine::Log(std::string("Exit: ").append(currentStateName));
        currentState->Exit();
        if (currentState->IsResumed()) {
            previousState = currentState;
            previousStateNumber = currentStateNumber;
        }
    }
    currentState = newState ? newState->state.get() : nullptr;
    currentStateName = newState ? newState->name : std::string_view();
    currentStateNumber = newNumber;
    if (!newState)
        return;
    engine::Log(std::string("Enter: ").append(newState->name));
    currentState->Enter();
}

void CharacterStateMachine::StartCoroutineWithDelay(Action callback, float delay)
{
    After(delay, [thisVisit = visit.Watched(), callback = std::move(callback)] {
        if (thisVisit.Alive())
            callback();
    });
}

const engine::Lifetime& CharacterStateMachine::RenewBlowsFrom(const std::string& fighterUID)
{
    Lifetime& subscription = opponents[fighterUID];
    subscription.Renew();
    return subscription;
}

void CharacterStateMachine::SetInteractionTargetSceneCharacter(SceneCharacter* character)
{
    InteractionTargetSceneCharacter = character;
}

void CharacterStateMachine::AssignAnimatorAgainIfNeeded()
{
    CharacterAnimation = Owner().Get<CharacterAnimationManager>();
}

void CharacterStateMachine::SetWeaponConfigCurrent(const Ref<WeaponConfig>& weapon)
{
    WeaponConfigCurrent = weapon;
    TimeAttackInterval = 2;
    AttackRange = weapon->GetWeaponRange();
}

void CharacterStateMachine::UnregisterEnemy(Object& enemy)
{
    engine::RemoveFirst(*Enemies, Handle(enemy));
}

Object* CharacterStateMachine::GetClosestEnemy(Vec3 position, const Object* excluded) const
{
    Object* closest = nullptr;
    for (const Handle<Object>& enemy : *Enemies) {
        if (!enemy || enemy.Get() == excluded || enemy.Get() == &Owner())
            continue;
        if (!closest || SquaredDistance(position, enemy->Position()) < SquaredDistance(position, closest->Position()))
            closest = enemy.Get();
    }
    return closest;
}

bool CharacterStateMachine::FindNewTarget(const Object* excluded)
{
    Object* closest = GetClosestEnemy(Owner().Position(), excluded);
    if (closest)
        TargetInteractionObject = closest;
    return closest;
}

bool CharacterStateMachine::IsWithin(const Handle<Object>& other, float range) const
{
    return other && SquaredDistance(Owner().Position(), other->Position()) <= range * range;
}

} // namespace TOVRENNA_FILES::Scripts
