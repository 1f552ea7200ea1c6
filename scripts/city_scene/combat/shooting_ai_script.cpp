#include "scripts/city_scene/combat/shooting_ai_script.h"

#include "engine/animation/human_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/quest/message_bus.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/person.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/city_scene/combat/players_bullet.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;
using enum CharacterAnimationType;

namespace {

// A flat ring on the ground round whoever the player aims at.
const engine::Prefab TargetCircle(ShootingAIScript::TargetCirclePath, [](Object& root) {
    engine::MeshBuilder ring;
    ring.Paint(0xFF4D5E).Torus({0, 0, 0}, 0.55f, 0.08f, 24);
    root.Add<engine::MeshRenderer>(ring.Finish(),
                                   engine::Material{.glow = 0.8f, .castsShadows = false, .twoSided = true});
});

// A spent case: a bright tink, and a fainter one as it bounces.
const engine::AudioClip BulletShellDrop("Audio/Combat/BulletShellDrop",
                                        {{engine::Tone::Wave::Bell, 0, 0.08f, 3400, 3300, 0.12f},
                                         {engine::Tone::Wave::Bell, 0.11f, 0.07f, 3000, 2900, 0.07f},
                                         {engine::Tone::Wave::Bell, 0.2f, 0.06f, 2800, 2750, 0.04f}});

// Mended: just clear of the pavement, which stands a little above the ground that people walk on; at 0.1 the ring
// lay under the pavement's top and could not be seen round a target standing on it.
constexpr float RingHeight = 0.2f;

constexpr std::pair<const char*, const char*> PlayerGuns[] = {
    {"Pistol", Weapons::Pistol}, {"RifleGun_Ak47", Weapons::AssaultRifle}, {"RifleGun_m4", Weapons::Carbine}};

float FlatAngle(Vec3 direction, Vec3 forward)
{
    direction.y = forward.y = 0;
    const float lengths = glm::length(direction) * glm::length(forward);
    if (lengths < 1e-8f)
        return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(direction, forward) / lengths, -1.f, 1.f)));
}

} // namespace

bool ShootingAIScript::IsPlayer() const
{
    return Owner().Get<PlayerCharacter>() != nullptr;
}

void ShootingAIScript::Awake()
{
    animation = Owner().Get<CharacterAnimationManager>();
    if (!bulletShellSound)
        if (Object* shell = Owner().FindDescendant("BulletShellDropSound"))
            bulletShellSound = shell->Get<engine::AudioSource>();
    _detectionRadius = SceneHelperService::IfScene_BankHeist() ? 1 : 7;
}

void ShootingAIScript::Start()
{
    // The guns start put away, unless one was drawn before the first frame, as a hold-up on the stage draws it.
    if (!isPoliceShooter && playersGun && !isUsingGun) {
        if (Object* holder = playersGun->Parent())
            for (Object* gun : holder->Children())
                if (gun->Name() == "Pistol" || gun->Name() == "RifleGun_m4")
                    gun->SetActive(false);
        playersGun->SetActive(false);
    }
    if (IsPlayer())
        ListenToTheFiguresAttacks();
    else
        SetUpRole();
    // Our animator keeps its state while its object is switched off, so there is nothing to set for that.
}

// The shot leaves and the fist lands at the moment that the figure's shooting or punching clip marks.
void ShootingAIScript::ListenToTheFiguresAttacks()
{
    auto* character = Owner().Get<SceneCharacter>();
    if (!character || !character->Customization)
        return;
    Object& figure = engine::AnimatorOf(*character->Customization).Owner();
    auto* listener = figure.Get<PlayerShootEventListener>();
    if (!listener)
        listener = &figure.Add<PlayerShootEventListener>();
    listener->shootingAIScript = *this;
}

// The player's pistol and two rifles are built into the figure's hand here, hidden, since the figure is made at run
// time and nothing else would hold them ready.
void ShootingAIScript::ArmPlayer()
{
    if (playersGun)
        return;
    if (!bulletShellSound)
        bulletShellSound = Object::Create("BulletShellDropSound", &Owner()).Add<engine::AudioSource>(&BulletShellDrop);
    auto* character = Owner().Get<SceneCharacter>();
    if (!character || !character->CharacterObject)
        return;
    for (const auto& [name, path] : PlayerGuns) {
        const Ref<WeaponConfig> weapon = WeaponConfig::Load(path);
        if (!weapon)
            continue;
        weapon->EquipOn(*character->CharacterObject);
        if (Object* gun = weapon->GetEquippedWeaponObject().Get()) {
            gun->SetName(name);
            gun->SetActive(false);
            if (std::string_view(name) == "Pistol")
                playersGun = *gun;
        }
    }
    if (character->Customization)
        playersHeadTransform = character->Customization->BoneObject(engine::Bone::Head);
    ListenToTheFiguresAttacks();
    isGunPistol = true;
    // The gun is built by code, so its muzzle is found by the name its builder gives it, not by a reference set up
    // beforehand.
    if (playersGun)
        bulletFiringPoint = playersGun->FindDescendant("ShootPoint");
}

void ShootingAIScript::SetUpRole()
{
    if (usePistolAsGun && hasGun)
        SwitchToPistolGun();
    else if (!hasGun)
        SwitchAIToFistFight();
    if (!isPoliceShooter)
        DisableShooterAIsTarget();
    if (isGangShooter)
        SetupGangShooter();
    // The boss's turf war is won member by member; the boss himself is not counted.
    if (isGangShooter && !isBossOfGangShooter)
        if (auto* agent = Owner().Get<CombatAgent>())
            agent->Died.Subscribe(*this, [] { engine::MessageBus::Send(GangShooterDown, GangShooterDown); });

    auto* npc = Owner().Get<NPCCharacter>();
    if (!npc || !npc->Customization || !npc->CharacterData)
        return;
    const GenderType gender = npc->CharacterData->Gender();
    if (isPoliceShooter || isSwatShooter)
        CharacterGeneratorTovrenna::CreateOutfit_Police(npc->Customization->Edit(), gender);
    else if (isBossOfGangShooter)
        CharacterGeneratorTovrenna::CreateOutfit_ManSuit(npc->Customization->Edit(), gender);
    if (isPoliceShooter || isSwatShooter || isBossOfGangShooter)
        RagdollOnOff::Equip(Owner());
}

// A gang member stands ready to be knocked down: its limbs are built now. One without a gun keeps its gun put away.
void ShootingAIScript::SetupGangShooter()
{
    if (Owner().Get<RagdollBuilderScript>())
        if (auto* ragdoll = Owner().Get<RagdollOnOff>())
            ragdoll->BuildRagdollIfNeeded();
    if (!hasGun)
        if (auto* agent = Owner().Get<CombatAgent>())
            agent->PutAwayWeapon();
}

// Our figures are built at run time, so a fighter holds no pistol and rifle models set up beforehand to show and hide:
// the pistol is put into its hand from the weapon table here, and its muzzle is the firing point.
void ShootingAIScript::SwitchToPistolGun()
{
    auto* agent = Owner().Get<CombatAgent>();
    if (!agent)
        return;
    if (const AnimationProfile* profile = AnimationProfile::Find(AnimationProfiles::Pistol))
        ShootingAIScriptExtension::ReloadAnimator(Owner(), *profile);
    agent->weaponType = CombatWeaponKind::Ranged;
    agent->isWeaponPutAway = false;
    if (const Ref<WeaponConfig> pistol = WeaponConfig::Load(Weapons::Pistol); pistol && Owner().Get<SceneCharacter>())
        if (Object* model = Owner().Get<SceneCharacter>()->CharacterObject.Get()) {
            pistol->EquipOn(*model);
            agent->rangedFiringPoint = pistol->GetShootPoint();
        }
}

// Fists, at an opponent level drawn from 1 to 10: a stronger fighter strikes more often.
void ShootingAIScript::SwitchAIToFistFight()
{
    auto* agent = Owner().Get<CombatAgent>();
    if (!agent)
        return;
    if (const AnimationProfile* profile = AnimationProfile::Find(AnimationProfiles::FistFight))
        ShootingAIScriptExtension::ReloadAnimator(Owner(), *profile);
    agent->attackDistance = 1;
    agent->forceWalkDistance = 2.5f;
    agent->attackHeight = 20;
    agent->tooCloseDistance = 0.1f;
    agent->maxDamageAngle = 180;
    const int level = SharedRandom().Next(1, 11);
    const FightClubOpponentsLevelHelper levels;
    agent->minMeleeAttackSpeed = static_cast<float>(levels.GetMinMeleeAttackSpeed(level));
    agent->maxMeleeAttackSpeed = static_cast<float>(levels.GetMaxMeleeAttackSpeed(level));
    agent->weaponType = CombatWeaponKind::Melee;
    // One attack per blow the fist-fight set has; the level sets the pace only, the damage stays the attack's own.
    agent->meleeAttacks.clear();
    const AnimationProfile* fists = AnimationProfile::Find(AnimationProfiles::FistFight);
    const auto attacks = fists ? fists->lists.find(AnimationFamily::Attack) : decltype(fists->lists.end()){};
    const int blows = fists && attacks != fists->lists.end() ? static_cast<int>(attacks->second.size()) : 1;
    for (int index = 0; index < blows; ++index)
        agent->meleeAttacks.push_back({.animationIndex = index});
}

void ShootingAIScript::EnablePlayerShooting()
{
    EnableShooting(true);
    isCombatState = true;
    ShowCombatBtn(true);
    if (animation)
        animation->StartAnimationSeq(Owner(), isGunPistol ? ShootingPistolState : ShootingRiffleState);
}

void ShootingAIScript::EnablePlayerFistFight()
{
    ArmPlayer();
    EnableNormalState();
    isUsingGun = false;
    isCombatState = true;
    EnableCombatJoystick(true);
    ShowCombatBtn(true);
    if (animation)
        animation->StartAnimationSeq(Owner(), FistFightState);
}

void ShootingAIScript::EnableNormalState()
{
    // The ring goes with the gun: left shown, it would mark someone the player no longer aims at.
    if (currentShootingTarget)
        HighlightTarget(*currentShootingTarget, false);
    EnableShooting(false);
    isCombatState = false;
    ShowCombatBtn(false);
    if (animation)
        animation->StartAnimationSeq(Owner(), NormalState);
}

void ShootingAIScript::EnableShooting(bool isEnabled)
{
    isUsingGun = isCombatState = isEnabled;
    if (playersGun)
        playersGun->SetActive(isEnabled);
}

void ShootingAIScript::ShowCombatBtn(bool isShown) const
{
    if (const CombatModeManager* combat = CombatModeManager::Instance())
        combat->ShowCombatBtn(isShown);
}

void ShootingAIScript::EnableCombatJoystick(bool isEnabled) const
{
    if (const CombatModeManager* combat = CombatModeManager::Instance())
        combat->EnableCombatJoystick(isEnabled);
}

void ShootingAIScript::ChooseGun(std::string_view name, bool isPistol)
{
    Object* holder = playersGun ? playersGun->Parent() : nullptr;
    if (!holder)
        return;
    const auto children = holder->Children();
    const auto chosen = std::ranges::find_if(children, [&](const Object* gun) { return gun->Name() == name; });
    if (chosen == children.end())
        return;
    // The gun in hand is put away; the chosen one shows when shooting is switched on.
    playersGun->SetActive(false);
    playersGun = **chosen;
    isGunPistol = isPistol;
    bulletFiringPoint = playersGun->FindDescendant("ShootPoint");
}

// The rifle sits in the figure's hand bone, so each clip carries it into its pose; there are no pose transforms to copy
// it onto, and the state is kept for those who ask.
void ShootingAIScript::SetGunState(GunState state)
{
    if (!isGunPistol)
        gunState = state;
}

void ShootingAIScript::MakePlayerAttack()
{
    if (!animation)
        return;
    if (isUsingGun) {
        animation->StartAnimationSeq(Owner(), isGunPistol ? PistolShooting : RiffleShooting);
        SetGunState(GunState::ShootingIdle);
        return;
    }
    ThrowPunch();
    StartRoutine(StopPlayerAttacking());
}

// The fist lands as the blow's clip reaches its reach.
void ShootingAIScript::ThrowPunch()
{
    if (animation)
        animation->StartAnimationSeq(Owner(), Punch);
}

void ShootingAIScript::StopPlayerAttack()
{
    if (animation)
        animation->StartAnimationSeq(Owner(), isUsingGun ? StopShooting : StopPunch);
    if (isUsingGun)
        After(1.25f, [this] { SetGunState(GunState::Idle); });
}

Routine ShootingAIScript::StopPlayerAttacking()
{
    co_await engine::Seconds(1);
    if (animation)
        animation->StartAnimationSeq(Owner(), isUsingGun ? StopShooting : StopPunch);
}

void ShootingAIScript::AttackEvent()
{
    if (!isUsingGun)
        return DamageAI();
    PlayShootingSound();
    CreateBulletAndShootAtTarget();
}

void ShootingAIScript::PlayShootingSound()
{
    const char* path = isGunPistol ? Weapons::Pistol : Weapons::AssaultRifle;
    if (const Ref<WeaponConfig> weapon = WeaponConfig::Load(path))
        weapon->PlayActivationAudio();
    if (bulletShellSound)
        StartRoutine(DropBulletShell());
}

// In real time, so that the case lands as soon in slow motion.
Routine ShootingAIScript::DropBulletShell()
{
    co_await engine::RealSeconds(0.25f);
    if (bulletShellSound)
        bulletShellSound->Play();
}

Vec3 ShootingAIScript::GetBulletFiringPoint() const
{
    return playersGun && engine::Contains(playersGun->Name(), "Pistol") ? Vec3(0.0119f, 1.3f, 0.63f)
                                                                        : Vec3(0.061f, 1.552f, 0.855f);
}

void ShootingAIScript::CreateBulletAndShootAtTarget()
{
    const Vec3 muzzle = SceneHelperService::IfScene_BankHeist() || !bulletFiringPoint
                            ? Owner().ToWorld(GetBulletFiringPoint())
                            : bulletFiringPoint->Position();
    Object* target =
        currentShootingTarget && currentShootingTarget->IsActiveInScene() ? currentShootingTarget.Get() : nullptr;
    if (target && SceneHelperService::IfSceneIsNOTMain())
        Owner().LookAt({target->Position().x, Owner().Position().y, target->Position().z});
    PlayersBullet::Fire(muzzle, Owner(), target, 0, PlayersBullet::Place::BelowShooter);
    if (RHDGameController* controller = RHDGameController::Instance())
        controller->StartPoliceChaseIfPoliceCarIsInScene();
}

void ShootingAIScript::DamageAI()
{
    if (!currentShootingTarget)
        return;
    Object& target = *currentShootingTarget;
    if (const auto* pedestrian = target.Get<PedestrianScript>(); pedestrian && pedestrian->isDead)
        return;
    const Vec3 offset = target.Position() - Owner().Position();
    if (glm::length(Vec3(offset.x, 0, offset.z)) > 1.25f)
        return;
    if (auto* ragdoll = target.Get<RagdollOnOff>())
        ragdoll->DamageAI();
    MakeTargetFleeOrChasePlayerIfNeeded();
}

void ShootingAIScript::MakeTargetFleeOrChasePlayerIfNeeded()
{
    if (!currentShootingTarget || isUsingGun)
        return;
    Object& target = *currentShootingTarget;
    auto* agent = target.Get<CombatAgent>();
    auto* shooter = target.Get<ShootingAIScript>();
    const bool isHeist = SceneHelperService::IfScene_BankHeist();
    if (!agent)
        return;
    if (isHeist && shooter && (shooter->_isFleeingFromPlayer || agent->behaviour == CombatBehaviour::Aggressive))
        return;
    // The flight is handed to the agent as it stands: switching the object off and on to restart its components would
    // reset that agent and drop the flight just begun. The agent's flight clears its combat state, which stands for
    // the animator's "Combat State Active": the fleeing figure runs, not in its fighting stance.
    if (isHeist && shooter && !shooter->hasGun && SharedRandom().NextDouble() >= 0.5) {
        shooter->_isFleeingFromPlayer = true;
        agent->FleeFrom(Owner());
        return;
    }
    agent->SetAggressive(&Owner());
}

void ShootingAIScript::FixedUpdate()
{
    if (!isCombatState || isManualTargetSet || !playersHeadTransform)
        return;
    RemoveTargetIfNotInScene();
    FindTarget();
}

void ShootingAIScript::Update()
{
    if (auto* mover = Owner().Get<Mover>(); mover && mover->IsLive() && isCombatState && isUsingGun && updateGunState)
        SetGunState(mover->isWalking ? GunState::Walking : GunState::Idle);
}

void ShootingAIScript::RemoveTargetIfNotInScene()
{
    if (currentShootingTarget && !currentShootingTarget->IsActiveInScene())
        DropTarget();
}

void ShootingAIScript::DropTarget()
{
    if (currentShootingTarget)
        HighlightTarget(*currentShootingTarget, false);
    currentShootingTarget = {};
}

// Those in front come first, the nearer before the farther, except that "ShootingAI" shooters come last. Our physics
// hands the overlaps back in no order of its own, so that order is set here first, and the stable sort by name keeps
// it: with an arbitrary order the first candidate would as often be one behind the player, and the aim would drop.
void ShootingAIScript::FindTarget()
{
    const bool isMain = SceneHelperService::IfSceneIsMain();
    auto found = engine::Physics::OverlapSphere(Owner().Position(), static_cast<float>(_detectionRadius),
                                                engine::MaskOf(0) | engine::MaskOf(1));
    const auto isNamed = [isMain](const Handle<engine::Collider>& collider) {
        const std::string& name = collider->Owner().Name();
        return engine::Contains(name, "ShootingAI") || (isMain && engine::Contains(name, "Pedestrian"));
    };
    std::erase_if(found, [](const Handle<engine::Collider>& collider) { return !collider; });
    const Vec3 here = Owner().Position(), ahead = Owner().Forward();
    const auto rank = [&](const Handle<engine::Collider>& collider) {
        const Vec3 offset = collider->Owner().Position() - here;
        return std::pair(FlatAngle(offset, ahead) >= 90, glm::length(offset));
    };
    std::ranges::sort(found, {}, rank);
    std::ranges::stable_partition(found, [&](const Handle<engine::Collider>& c) { return !isNamed(c); });
    for (const auto& collider : found) {
        Object& candidate = collider->Owner();
        const auto* agent = candidate.Get<CombatAgent>();
        if (&candidate == &Owner() || !candidate.IsActiveInScene() || !agent || agent->isDead)
            continue;
        LineOfSightDetection(candidate);
        return;
    }
}

void ShootingAIScript::LineOfSightDetection(Object& candidate)
{
    const Vec3 head = playersHeadTransform->Position();
    const Vec3 t = candidate.Position();
    if (FlatAngle(t - head, Owner().Forward()) < 90) {
        const Vec3 aim(t.x - head.x, t.y + 0.5f * candidate.LocalScale().y - head.y, t.z - head.z);
        const float length = glm::length(aim);
        if (length > 0 &&
            engine::Physics::Raycast(head, aim / length, static_cast<float>(_detectionRadius), engine::MaskOf(0))) {
            if (currentShootingTarget && currentShootingTarget != candidate)
                HighlightTarget(*currentShootingTarget, false);
            currentShootingTarget = candidate;
            MakePlayerLookAtTarget(candidate);
            MakeTargetFleeOrChasePlayerIfNeeded();
            return;
        }
    }
    DropTarget();
}

void ShootingAIScript::MakePlayerLookAtTarget(Object& target) const
{
    const auto* mover = Owner().Get<Mover>();
    if ((mover && mover->isWalking) || !isUsingGun)
        return;
    Owner().LookAt({target.Position().x, Owner().Position().y, target.Position().z});
    HighlightTarget(target, true);
}

void ShootingAIScript::HighlightTarget(Object& target, bool isEnabled) const
{
    if (!isUsingGun)
        return;
    for (Object* child : target.Children())
        if (child->Name() == TargetCircleName) {
            child->SetActive(isEnabled);
            return;
        }
    Object* circle = engine::Prefab::Spawn(TargetCirclePath, &target, {0, RingHeight, 0});
    circle->SetName(TargetCircleName);
}

engine::MeshRenderer* ShootingAIScript::GetMeshRenderer() const
{
    return Owner().Get<engine::MeshRenderer>();
}

void ShootingAIScript::SetManualTarget(Object& target)
{
    isManualTargetSet = true;
    currentShootingTarget = target;
    Owner().LookAt({target.Position().x, Owner().Position().y, target.Position().z});
}

void ShootingAIScript::DisableShooterAIsTarget() const
{
    if (!isPoliceShooter && !isGangShooter && !isBossOfGangShooter)
        return;
    if (auto* agent = Owner().Get<CombatAgent>()) {
        agent->SetPassive();
        agent->ClearTarget();
    }
}

void ShootingAIScript::StopTarget() const
{
    if (currentShootingTarget)
        if (auto* agent = currentShootingTarget->Get<CombatAgent>())
            agent->SetPassive();
}

namespace {

// Held by the run rather than by the object, which is switched off while it waits.
Routine ActivateLater(Handle<Object> object, int seconds)
{
    co_await engine::Seconds(static_cast<float>(seconds));
    if (object)
        object->SetActive(true);
}

} // namespace

void ShootingAIScript::ActivateGameObjectAgain(int seconds)
{
    engine::StartRoutine(engine::WholeRun(), ActivateLater(Owner(), seconds));
}

void ShootingAIScript::SetNewPoliceShooterAIsTarget(Object& target, bool) const
{
    auto* agent = Owner().Get<CombatAgent>();
    const auto* officer = Owner().Get<PoliceOfficer>();
    // Refused during anyone's arrest, not only this officer's: the others would otherwise open fire on the player
    // who stands out of the car waiting to answer the warning.
    if (!agent || agent->isDead || !Owner().IsActiveInScene() || (officer && PoliceOfficer::IsAnyArrestUnderWay()))
        return;
    // An officer who cannot find the walkable ground would stand and shoot from wherever the car left them.
    if (auto* walker = Owner().GetInChildren<engine::NavAgent>(); walker && !walker->IsOnNavMesh())
        return;
    agent->OverrideTarget(target);
}

void ShootingAIScript::RandomlyArrestPlayer(bool openCarDoor)
{
    if (auto* officer = Owner().Get<PoliceOfficer>())
        officer->RandomlyArrestPlayer(openCarDoor);
}

} // namespace TOVRENNA_FILES::Scripts
