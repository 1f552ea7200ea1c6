#include "scripts/city_scene/combat/projectile.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/prefab.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Color;
using engine::Object;
using engine::Vec3;

namespace {

constexpr const char* SparksPath = "Prefabs/Weapons/HitSparks";
constexpr Color Flame = Color::FromHex(0xFFB340), Glare = Color::FromHex(0xFFF3B0);
constexpr engine::Material Shining{.glow = 1, .castsShadows = false};

engine::Mesh Streak(float length, float radius)
{
    return engine::MeshBuilder()
        .Paint(Glare)
        .Capsule({0, 0, -length / 2}, {0, 0, length / 2}, radius / 2, radius, 6)
        .Finish();
}

const engine::Prefab Sparks(SparksPath, [](Object& root) {
    root.Add<engine::ParticleEmitter>(engine::ParticleStyle{.colors = {Flame, Glare},
                                                            .size = 0.04f,
                                                            .lifeSeconds = 0.35f,
                                                            .velocity = {0, 0.5f, -1},
                                                            .scatter = 2,
                                                            .gravity = 5,
                                                            .firstBurst = 12});
    root.DestroyAfter(0.5f);
});

// The trigger is as long as one frame's flight, so that it cannot step over anyone.
const engine::Prefab Bullet(Projectile::BulletPath, [](Object& root) {
    Object& body = Object::Create("Body", &root);
    body.Add<engine::MeshRenderer>(Streak(0.2f, 0.015f), Shining);
    root.Add<engine::Collider>(engine::ColliderShape::Capsule(0.04f, 0.7f, {0, 0, -0.3f}, 2), true);
    Projectile& bullet = root.Add<Projectile>();
    bullet.speed = 20;
    bullet.hitEffect = SparksPath;
    bullet.destroyOnHit = {body};
});

const engine::Prefab Gunshot(GunshotVFX::TemplatePath, [](Object& root) {
    root.Add<engine::ParticleEmitter>(engine::ParticleStyle{.mesh = Streak(14, 0.4f),
                                                            .size = 0.03f,
                                                            .lifeSeconds = 0.25f,
                                                            .velocity = {0, 0, 25},
                                                            .scatter = 0,
                                                            .firstBurst = 1});
    engine::MeshBuilder flash;
    flash.Paint(Flame).Cone({0, 0, 0.05f}, {0, 0, 0.22f}, 0.05f, 0, 6).Paint(Glare).Sphere({0, 0, 0.05f}, 0.055f, 6);
    Object::Create("LightFlash", &root).Add<engine::MeshRenderer>(flash.Finish(), Shining);
    root.Add<GunshotVFX>();
});

} // namespace

void Projectile::SetTarget(Object* shooter, float amount, Object* object, Vec3 point)
{
    instigator = shooter;
    damage = amount;
    target = object;
    targetPoint = point;
    Owner().DestroyAfter(maxLifeTime);
}

// The point kept is where the object stood, not the world's origin. An obvious fault mended: should the object go
// while the shot flies, the shot would turn for the middle of the map and leave its spark there.
void Projectile::SetTarget(Object& object, Object* shooter, float amount)
{
    SetTarget(shooter, amount, &object, object.Position());
}

void Projectile::SetTarget(Vec3 point, Object* shooter, float amount)
{
    SetTarget(shooter, amount, nullptr, point);
}

void Projectile::Start()
{
    Owner().LookAt(AimLocation());
    if (auto* trigger = Owner().Get<engine::Collider>())
        trigger->TriggerEntered.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            // Another trigger, as a talk's or a door's reach, is no body to stop in: an obvious fault mended, as
            // such a reach stopped a shot in the air a step short of anyone.
            if (other && !other->IsTrigger())
                Hit(other->Owner());
        });
}

void Projectile::Update()
{
    if (target && isHoming)
        Owner().LookAt(AimLocation());
    Owner().SetPosition(Owner().Position() + Owner().Forward() * speed * engine::Clock::DeltaTime());
}

// The middle of a standing character.
Vec3 Projectile::AimLocation() const
{
    if (!target)
        return targetPoint;
    const auto* collider = target->Get<engine::Collider>();
    const bool isCapsule = collider && collider->Shape().kind == engine::ColliderShape::Kind::Capsule;
    return target->Position() + engine::Axis::Up * (isCapsule ? collider->Shape().size.y / 2 : 0);
}

// The shooter's own parts are the shooter too. An obvious fault mended: a collider of the held gun or of a limb
// stopped the shot at the muzzle.
void Projectile::Hit(const Object& other)
{
    for (const Object* part = &other; part; part = part->Parent())
        if (part == instigator.Get())
            return;
    speed = 0;
    onHit.Raise();
    if (Object* effect = hitEffect.empty() ? nullptr : engine::Prefab::Spawn(hitEffect)) {
        effect->SetPosition(AimLocation());
        effect->SetRotation(Owner().Rotation());
    }
    for (const Handle<Object>& part : destroyOnHit)
        if (part)
            part->Destroy();
    Owner().DestroyAfter(lifeAfterImpact);
}

// The flash is looked up by its name rather than as the second child's first child: the effect is built here in one
// piece, and its parts are bound by name as our engine binds every template's (the engine layer's way).
void GunshotVFX::Awake()
{
    _lightFlash = Owner().FindDescendant("LightFlash");
    After(0.2f, [this] {
        if (_lightFlash)
            _lightFlash->SetActive(false);
    });
    Owner().DestroyAfter(2);
}

} // namespace TOVRENNA_FILES::Scripts
