#include "scripts/city_scene/combat/players_bullet.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

const engine::Prefab Template(PlayersBullet::TemplatePath, [](Object& root) {
    engine::MeshBuilder streak;
    streak.Paint(0xFFF3B0).Capsule({0, 0, -0.12f}, {0, 0, 0.12f}, 0.01f, 0.02f, 6);
    root.Add<engine::MeshRenderer>(streak.Finish(), engine::Material{.glow = 1, .castsShadows = false});
    root.Add<engine::Collider>(engine::ColliderShape::Sphere(0.06f), true);
});

} // namespace

PlayersBullet& PlayersBullet::Fire(Vec3 muzzle, Object& from, Object* target, int damage, Place place,
                                   std::string_view templatePath)
{
    Object& object = *engine::Prefab::Spawn(templatePath, place == Place::BelowShooter ? &from : from.Parent());
    object.SetPosition(muzzle);
    object.SetRotation(from.Rotation());
    PlayersBullet& bullet = object.Add<PlayersBullet>();
    bullet.shooter = from;
    bullet.damage = damage;
    if (target && target->IsActiveInScene())
        bullet.currentTarget = *target;
    bullet.StartBullet();
    return bullet;
}

// The engine layer's way: the template's sphere is a trigger already, and a collider without a rigid body goes where
// its object goes and tells what enters it, so the bullet needs no kinematic, gravity-free body (no _rigidbody) and no
// mark that it moves; what is left to start is keeping the sphere and listening for what it meets.
void PlayersBullet::StartBullet()
{
    _sphereCollider = Owner().Get<engine::Collider>();
    if (_sphereCollider)
        _sphereCollider->TriggerEntered.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            // Another trigger, as a talk's or a door's reach, is no body to stop in: a shot across a shop's doorway
            // would end in thin air (an obvious fault mended).
            if (other && !other->IsTrigger() && !_collided && !IsShooterPart(other->Owner()))
                Touch(other->Owner());
        });
}

void PlayersBullet::Start()
{
    if (!currentTarget)
        return;
    if (auto* agent = currentTarget->Get<CombatAgent>())
        targetAgent = *agent;
    _pos = targetAgent ? targetAgent->HitPoint() : currentTarget->Position();
}

// The one who fired is no target, nor is the bullet itself: a shot made under its shooter, at the shooter's hand,
// does not stop on the shooter's own body or weapon. An obvious fault mended: a collider of the held gun or of a limb
// would stop the shot at the muzzle, as it did the projectiles'.
bool PlayersBullet::IsShooterPart(const Object& object) const
{
    for (const Object* part = &object; part; part = part->Parent())
        if (part == shooter.Get() || part == &Owner())
            return true;
    return false;
}

// A sweep along the frame's flight catches what so small and fast a bullet would step over: at 70 a second it moves
// more than a figure's width between two frames, and a shot at someone close went through them unfelt (an obvious fault
// mended).
void PlayersBullet::Update()
{
    if (_collided) {
        Owner().Destroy();
        return;
    }
    const Vec3 from = Owner().Position();
    Vec3 step;
    if (currentTarget && _pos) {
        _adjustTargetPosition = *_pos - from;
        const float length = glm::length(_adjustTargetPosition);
        const Vec3 direction = length < 0.00001f ? Vec3(0) : _adjustTargetPosition / length;
        step = direction * engine::Clock::DeltaTime() * Speed;
        if (length >= 0.00001f)
            Owner().LookAt(*_pos);
    } else {
        // A shot at nobody flies at the same 70 a second as an aimed one, an obvious fault mended: 70 a frame, not
        // scaled by the frame's time, would cross the town in a blink and go faster on a faster phone.
        step = Owner().Forward() * Speed * engine::Clock::DeltaTime();
    }
    const float length = glm::length(step);
    if (length > 0)
        for (const engine::RayHit& hit : engine::Physics::RaycastAll(from, step / length, length))
            if (hit.collider && !IsShooterPart(hit.collider->Owner())) {
                Owner().SetPosition(hit.point);
                Touch(hit.collider->Owner());
                return;
            }
    Owner().SetPosition(from + step);
    if ((_timeoutTimer += engine::Clock::DeltaTime()) >= LifeSeconds)
        Owner().Destroy();
}

// What the bullet meets ends its flight; only a fighter is hurt by it, and nothing is left where it stopped. A fighter
// is found from the limb or weapon that was touched up to the figure; one with no ragdoll takes the shot's damage
// straight, since a bullet that struck a fighter and hurt nobody would be a plainly wrong result (an obvious fault
// mended).
void PlayersBullet::Touch(Object& other)
{
    _collided = true;
    // The NPCs' combat AI fires these bullets too; its shot that strikes a car starts the car's damage. The player's
    // own bullets leave a car as they found it.
    if (shooter && shooter->Get<CombatAgent>() && !shooter->Get<PlayerCharacter>())
        if (VehicleCollisionHelper* car = other.GetInParents<VehicleCollisionHelper>()) {
            car->AddDamageToCar();
            return;
        }
    Object* body = &other;
    while (body && !body->Get<RagdollOnOff>() && !body->Get<CombatAgent>())
        body = body->Parent();
    if (!body)
        return;
    auto* ragdoll = body->Get<RagdollOnOff>();
    if (body->Get<CombatAgent>()) {
        if (ragdoll)
            ragdoll->DamageAI();
        else
            body->Get<CombatAgent>()->TakeDamage(damage);
    } else if (ragdoll && body->Get<PlayerCharacter>() && shooter && !shooter->Get<PlayerCharacter>()) {
        ragdoll->AddDamageToMainPlayer(static_cast<float>(damage));
    }
}

void PlayerShootEventListener::OnEnable()
{
    if (auto* animator = Owner().Get<engine::Animator>())
        animator->ClipEvent.Subscribe(WhileEnabled(), [this](const std::string& event) {
            if (event == EventName)
                CombatAttackEvent();
        });
}

void PlayerShootEventListener::CombatAttackEvent() const
{
    if (shootingAIScript)
        shootingAIScript->AttackEvent();
}

} // namespace TOVRENNA_FILES::Scripts
