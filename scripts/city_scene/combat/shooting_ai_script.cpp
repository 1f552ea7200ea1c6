#include "scripts/city_scene/combat/shooting_ai_script.h"

#include "engine/animation/animator.h"
#include "engine/animation/human_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/person.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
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
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"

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

// A mend of an obvious fault: the ring sits just clear of the pavement, which stands a little above the ground that
// people walk on; at 0.1 the ring lay under the pavement's top and could not be seen round a target standing on it.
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
    FindReferences();
    // The engine layer: the figures' one animator holds the pistol's and the fists' states alike, so the two sets are
    // loaded without a controller of their own to put on the animator (_pistolAnimator, _fistFightAnimator).
    _pistolAnimationProfile = AnimationProfile::Find(AnimationProfiles::Pistol);
    _fistFightAnimationProfile = AnimationProfile::Find(AnimationProfiles::FistFight);
    // The engine layer: our figures are built at run time and carry their sound objects under them rather than in the
    // scene at large, so the two are looked for by name among the character's own objects.
    if (!shootingSound)
        if (Object* report = Owner().FindDescendant("ShootingSound"))
            shootingSound = report->Get<engine::AudioSource>();
    if (!bulletShellSound)
        if (Object* shell = Owner().FindDescendant("BulletShellDropSound"))
            bulletShellSound = shell->Get<engine::AudioSource>();
    _detectionRadius = SceneHelperService().IfScene_BankHeist() ? 1 : 7;
}

void ShootingAIScript::Start()
{
    // The guns start put away, unless one was drawn before the first frame, as a hold-up on the stage draws it: put
    // away then, the robber would stand in the bank with empty hands (an obvious fault mended).
    if (!isPoliceShooter && playersGun && !isUsingGun) {
        if (Object* holder = playersGun->Parent())
            for (Object* gun : holder->Children())
                if (gun->Name() == "Pistol" || gun->Name() == "RifleGun_m4")
                    gun->SetActive(false);
        playersGun->SetActive(false);
    }
    if (IsPlayer())
        ListenToTheFiguresAttacks();
    SetUpRole();
    // The engine layer: our animator keeps its state while its object is switched off, so there is nothing to set for
    // that.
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

// The engine layer: the player's pistol and two rifles are built into the figure's hand here, hidden, since the figure
// is made at run time and nothing else would hold them ready.
void ShootingAIScript::ArmPlayer()
{
    if (playersGun)
        return;
    if (!shootingSound)
        shootingSound =
            Object::Create("ShootingSound", &Owner()).Add<engine::AudioSource>(SoundService::FindClip(Sounds::Gunshot));
    if (!bulletShellSound)
        bulletShellSound = Object::Create("BulletShellDropSound", &Owner()).Add<engine::AudioSource>(&BulletShellDrop);
    auto* character = Owner().Get<SceneCharacter>();
    if (!character || !character->CharacterObject)
        return;
    for (const auto& [name, path] : PlayerGuns) {
        const Ref<WeaponConfig> weapon = WeaponConfig::Load(path);
        if (!weapon)
            continue;
        PutWeaponInHand(*weapon, *character->CharacterObject);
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
    // The engine layer: the gun is built by code, so its muzzle is found by the name its builder gives it, not by a
    // reference set up beforehand.
    if (playersGun)
        bulletFiringPoint = playersGun->FindDescendant("ShootPoint");
}

// A police officer is made switched off by the pedestrian service, which lists the three of them and shows them when
// a chase takes them out; this runs at the first update after that, so switching the officer off here, as a set-up
// at the start of the scene would, would hide the officer the moment the chase shows them, an obvious fault mended.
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
    // The engine layer: the rig has no empty body object named for a sex to tell the female variant by; the figure is
    // built in code with the body of its character's gender, so the character record picks the variant.
    const GenderType gender = npc->CharacterData->Gender();
    if (isPoliceShooter || isSwatShooter)
        CharacterGeneratorTovrenna().CreateOutfit_Police(npc->Customization->Edit(), gender);
    else if (isBossOfGangShooter)
        CharacterGeneratorTovrenna().CreateOutfit_ManSuit(npc->Customization->Edit(), gender);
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

// The engine layer: our figures are built at run time, so a fighter holds no pistol and rifle models set up beforehand
// to show and hide: the pistol is put into its hand from the weapon table here, and its muzzle is the firing point.
void ShootingAIScript::SwitchToPistolGun()
{
    auto* agent = Owner().Get<CombatAgent>();
    if (!agent)
        return;
    if (const Ref<WeaponConfig> pistol = WeaponConfig::Load(Weapons::Pistol); pistol && Owner().Get<SceneCharacter>())
        if (Object* model = Owner().Get<SceneCharacter>()->CharacterObject.Get()) {
            PutWeaponInHand(*pistol, *model);
            agent->rangedFiringPoint = pistol->GetShootPoint();
        }
    if (_pistolAnimationProfile)
        ShootingAIScriptExtension::ReloadAnimator(Owner(), *_pistolAnimationProfile);
    agent->weaponType = CombatWeaponKind::Ranged;
    agent->isWeaponPutAway = false;
}

// Fists, at an opponent level drawn from 1 to 10: a stronger fighter strikes more often.
void ShootingAIScript::SwitchAIToFistFight()
{
    auto* agent = Owner().Get<CombatAgent>();
    if (!agent)
        return;
    if (_fistFightAnimationProfile)
        ShootingAIScriptExtension::ReloadAnimator(Owner(), *_fistFightAnimationProfile);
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
    const AnimationProfile* fists = _fistFightAnimationProfile;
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
    // The ring goes with the gun: left shown, it would mark someone the player no longer aims at (an obvious fault
    // mended).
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

// The references found when the component is made. The town's managers (the combat mode manager, the car's entry,
// the police chase's controller) and the player's mover are made by code as the scene is built, in an order of their
// own, so each missing one is looked for again when it is next needed, as the combat joystick's switch does, a mend of
// an obvious fault: kept empty from creation, the combat buttons would never show and no shot would start a chase.
void ShootingAIScript::FindReferences() const
{
    if (!_combatModeManager)
        _combatModeManager = CombatModeManager::Instance();
    if (!_enterOrExitCar)
        _enterOrExitCar = engine::World::Find<EnterOrExitCar>();
    if (!_rhdGameController)
        _rhdGameController = RHDGameController::Instance();
    if (!mover)
        mover = Owner().Get<Mover>();
}

void ShootingAIScript::ShowCombatBtn(bool isShown) const
{
    FindReferences();
    if (_combatModeManager)
        _combatModeManager->ShowCombatBtn(isShown);
}

void ShootingAIScript::EnableCombatJoystick(bool isEnabled) const
{
    FindReferences();
    if (_combatModeManager)
        _combatModeManager->EnableCombatJoystick(isEnabled);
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

// The engine layer: the rifle sits in the figure's hand bone, so each clip carries it into its pose; there are no pose
// transforms to copy it onto, and the state is kept for those who ask.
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
    if (shootingSound)
        SoundService::Instance().PlaySoundFromAudioSource_OneShot(*shootingSound);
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
    SceneHelperService scenes;
    const Vec3 muzzle = scenes.IfScene_BankHeist() || !bulletFiringPoint ? Owner().ToWorld(GetBulletFiringPoint())
                                                                         : bulletFiringPoint->Position();
    Object* target =
        currentShootingTarget && currentShootingTarget->IsActiveInScene() ? currentShootingTarget.Get() : nullptr;
    if (target && scenes.IfSceneIsNOTMain())
        Owner().LookAt({target->Position().x, Owner().Position().y, target->Position().z});
    PlayersBullet::Fire(muzzle, Owner(), target, 0, PlayersBullet::Place::BelowShooter, bulletPrefab);
    FindReferences();
    if (_rhdGameController)
        _rhdGameController->StartPoliceChaseIfPoliceCarIsInScene();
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
    const bool isHeist = SceneHelperService().IfScene_BankHeist();
    if (!agent)
        return;
    if (isHeist && shooter && (shooter->_isFleeingFromPlayer || agent->behaviour == CombatBehaviour::Aggressive))
        return;
    // A mend of an obvious fault: the flight is handed to the agent as it stands: switching the object off and on to
    // restart its components would reset that agent and drop the flight just begun. The agent's flight clears its
    // combat state, which stands for the animator's "Combat State Active": the fleeing figure runs, not in its fighting
    // stance.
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
    FindReferences();
    if (mover && mover->IsLive() && isCombatState && isUsingGun && updateGunState)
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
// it, a mend of an obvious fault: with an arbitrary order the first candidate would as often be one behind the player,
// and the aim would drop.
void ShootingAIScript::FindTarget()
{
    const bool isMain = SceneHelperService().IfSceneIsMain();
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
    // The ray is cast on every layer, as a ray's default is: no layer of our scenes is one that rays pass through.
    if (FlatAngle(t - head, Owner().Forward()) < 90) {
        const Vec3 aim(t.x - head.x, t.y + 0.5f * candidate.LocalScale().y - head.y, t.z - head.z);
        const float length = glm::length(aim);
        if (length > 0 &&
            engine::Physics::Raycast(head, aim / length, static_cast<float>(_detectionRadius), engine::AllLayers)) {
            // The circle leaves the last target as the aim moves on, a mend of an obvious fault: it marks whom the
            // player aims at, and left where it was, two people would stand marked while only one is aimed at.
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

// Every turn toward a target here keeps the figure upright, turning it about the vertical alone: a figure turned to
// look straight at a target above or below it would lean off its feet (an obvious fault mended).
void ShootingAIScript::MakePlayerLookAtTarget(Object& target) const
{
    FindReferences();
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
    // The ring is the car component's template. A scene without one, as the bank and the fight club are, marks the
    // target with the ring's own template, a mend of an obvious fault: the gun there would mark nobody it aims at.
    FindReferences();
    Object* circle = engine::Prefab::Spawn(_enterOrExitCar ? std::string_view(_enterOrExitCar->shootingTargetCircle)
                                                           : std::string_view(TargetCirclePath),
                                           &target, {0, RingHeight, 0});
    if (!circle)
        return;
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

// Held by the run rather than by the object, which is switched off while it waits, a mend of an obvious fault: a
// routine of the object would end as the object is switched off, and the object would never come back.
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
    // Refused during anyone's arrest, not only this officer's, a mend of an obvious fault: the others would otherwise
    // open fire on the player who stands out of the car waiting to answer the warning.
    if (!agent || agent->isDead || !Owner().IsActiveInScene() || (officer && PoliceOfficer::IsAnyArrestUnderWay()))
        return;
    // An officer who cannot find the walkable ground would stand and shoot from wherever the car left them.
    if (auto* walker = Owner().GetInChildren<engine::NavAgent>(); walker && !walker->IsOnNavMesh())
        return;
    agent->OverrideTarget(target);
}

namespace {

float FlatDistanceOf(Vec3 a, Vec3 b)
{
    return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z));
}

} // namespace

// An officer already making an arrest, or waiting to start one, is not sent a second time, a mend of an obvious fault:
// two arrest routines on one officer would walk it to the car twice and put up two warnings for one stop.
void ShootingAIScript::RandomlyArrestPlayer(bool openCarDoor)
{
    if (!_isCurrentlyOpeningPlayersCar && !_isArrestStarting)
        StartRoutine(Arrest(openCarDoor));
}

// The officer stops fighting to make the arrest: no target, no drawn weapon, nobody to run at.
void ShootingAIScript::StandDown() const
{
    if (CombatAgent* agent = Owner().Get<CombatAgent>()) {
        agent->SetPassive();
        agent->confidence = CombatConfidence::Coward;
        agent->isCombatStateActive = false;
        agent->ClearTarget();
    }
}

// An officer standing by while another makes the arrest lowers the gun, as "we will shoot" waits for an answer.
void ShootingAIScript::HoldFire() const
{
    if (CombatAgent* agent = Owner().Get<CombatAgent>()) {
        agent->SetPassive();
        agent->ClearTarget();
    }
}

Routine ShootingAIScript::Arrest(bool openCarDoor)
{
    _isArrestStarting = true;
    const auto* officer = Owner().Get<PoliceOfficer>();
    const float reach = officer ? officer->Reach() : PoliceOfficer::ArrestReach;
    co_await engine::Seconds(static_cast<float>(ProbabilityAndRandomizerService::RandomizerRandom().Next(3, 10)));
    _isArrestStarting = false;
    FindReferences();
    const EnterOrExitCar* player = _enterOrExitCar.Get();
    engine::Object* car = PlayerVehicle::Current();
    VehicleCollisionHelper* helper = car ? car->Get<VehicleCollisionHelper>() : nullptr;
    NPCCharacter* self = Owner().Get<NPCCharacter>();
    if (!player || !helper || !self || !Owner().IsActiveInScene())
        co_return;
    // A car driven off while the officer waited is not stopped from afar: it would stand braked with nobody coming to
    // it, and the arrest would never end (an obvious fault mended).
    if (FlatDistanceOf(Owner().Position(), car->Position()) > 2 * reach)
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
    // hang with the car stopped (an obvious fault mended).
    const engine::Vec3 door = helper->carEntryExitPos ? helper->carEntryExitPos->Position() : car->Position();
    const engine::Vec3 spot(door.x + x, door.y, door.z - z);
    co_await WalkThenAct(spot, 12);
}

// Every walk of the arrest ends in the same step: at the door the officer opens it, anywhere else takes aim. A mend
// of an obvious fault: the step comes once the walk is over, since the walk's own end returns the figure to its
// standing pose and would cut short a gesture begun while it still walked: an officer already beside the spot still
// finishes the walk first. A spot that cannot be reached is given up after the patience, and the officer acts from
// where they stand, where the arrest would else hang with the car stopped.
Routine ShootingAIScript::WalkThenAct(engine::Vec3 spot, float patience)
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

void ShootingAIScript::FacePlayer()
{
    if (const PlayerCharacter* figure = engine::World::Find<PlayerCharacter>()) {
        const engine::Object& player = figure->GetPlayerObject();
        Owner().LookAt({player.Position().x, Owner().Position().y, player.Position().z});
    }
}

void ShootingAIScript::Signal(std::string_view trigger) const
{
    if (const auto* animation = Owner().GetInChildren<CharacterAnimationManager>())
        if (engine::Animator* animator = animation->GetAnimator().Get())
            animator->SetTrigger(trigger);
}

// At the door the officer opens it and gets the player out; off to one side, or once the door is open, the officer
// takes aim and calls for the player's hands.
void ShootingAIScript::MakePoliceOpenPlayersCarDoor()
{
    engine::Object* car = PlayerVehicle::Current();
    VehicleCollisionHelper* helper = car ? car->Get<VehicleCollisionHelper>() : nullptr;
    FacePlayer();
    if (_openPlayersCarDoor && helper && !helper->isCarDoorOpen) {
        helper->isCarDoorOpen = true;
        Signal(PoliceOfficer::OpenCarDoorTrigger);
        helper->OpenDoor();
        StartRoutine(GetPlayerOutOfTheirCar());
        return;
    }
    // The gun keeps the grip that the hand gives it: a fixed turn of its own would fit another figure's hand and
    // point this one's gun away from the player (an obvious fault mended).
    Signal(PoliceOfficer::HandsUpTrigger);
}

// The officer steps back from the open door, the player gets out, and the two face each other before the warning.
Routine ShootingAIScript::GetPlayerOutOfTheirCar()
{
    co_await engine::Seconds(2.75f);
    FacePlayer();
    // Stepped back, the officer takes aim, as at the end of every walk of the arrest.
    StartRoutine(WalkThenAct(Owner().Position() - engine::Vec3(2, 0, 2), 4));
    co_await engine::Seconds(0.5f);
    FacePlayer();
    co_await engine::Seconds(2);
    FindReferences();
    EnterOrExitCar* cars = _enterOrExitCar.Get();
    const std::string reason = PoliceOfficer::ArrestReason(cars && cars->DidPlayerStealCar());
    if (cars)
        cars->ExitPlayerFromCar();
    co_await engine::Seconds(0.25f);
    // Out of the car the player is in reach of every officer's gun, and one set on the player or on the car before
    // would shoot while the warning waits (an obvious fault mended).
    StandDown();
    for (const PoliceOfficer* other : engine::World::FindAll<PoliceOfficer>())
        if (const auto* theirs = other->Owner().Get<ShootingAIScript>(); theirs && theirs != this)
            theirs->HoldFire();
    co_await engine::Seconds(1.5f);
    if (PlayerCharacter* figure = engine::World::Find<PlayerCharacter>()) {
        figure->Owner().LookAt(Owner().Position());
        Owner().LookAt(figure->Owner().Position());
    }
    co_await engine::Seconds(2);
    ShowPoliceArrestPopup(reason);
}

// A player who runs may walk again, solid, with the officer after them.
void ShootingAIScript::EnablePlayerMovementAgain()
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
    // The player's state machine goes back to free move, a mend of an obvious fault: the figure comes out of the car in
    // the idle state that took it in, which writes no walking pose and switched the stick off, so after "Run" it would
    // slide over the ground standing, and a player who steers by the stick could not move at all.
    figure->MakeFreeMove();
    if (CombatAgent* agent = Owner().Get<CombatAgent>())
        agent->OverrideTarget(player);
}

// The warning is a two-button box of its own at the top of the scene, its icon large, that stays until the player
// answers; each answer destroys it.
void ShootingAIScript::ShowPoliceArrestPopup(std::string reason)
{
    ConfirmDialogUI& box = ConfirmDialogUI::Create(SharedConstants::PopupNamePath::SupportPopupButtons2);
    const Handle<engine::Object> popup(&box.Owner());
    box.SetLargeIcon()
        .SetTitle("Police")
        .SetMessage("You're going to be arrested, show us your hands or we will shoot at you.")
        .SetPositiveButtonText("Surrender")
        .SetNegativeButtonText("Run")
        .OnPositiveButtonClicked([self = Handle<ShootingAIScript>(this), popup, reason] {
            VibrationService::Instance().VibrateHaptic();
            PoliceOfficer::SurrenderToPolice(reason);
            if (popup)
                popup->Destroy();
            if (self)
                self->_isCurrentlyOpeningPlayersCar = false;
            if (HUDScript* hud = HUDScript::Instance())
                hud->ShowMainScene();
        })
        .OnNegativeButtonClicked([self = Handle<ShootingAIScript>(this), popup] {
            VibrationService::Instance().VibrateHaptic();
            if (self) {
                self->_isCurrentlyOpeningPlayersCar = false;
                self->EnablePlayerMovementAgain();
            }
            if (popup)
                popup->Destroy();
        })
        .Show();
}

} // namespace TOVRENNA_FILES::Scripts
