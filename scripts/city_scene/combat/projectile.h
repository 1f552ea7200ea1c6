#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// A shot in flight, on an object with a trigger collider. It carries its damage for whoever handles the hit.
class Projectile : public engine::Component {
public:
    static constexpr const char* BulletPath = "Prefabs/Weapons/Bullet";

    // Call one of them as soon as it is in place. It never hits its instigator. Aimed at an object it homes on it;
    // aimed at a point it flies straight there.
    void SetTarget(engine::Object* shooter, float amount, engine::Object* object, engine::Vec3 point);
    void SetTarget(engine::Object& object, engine::Object* shooter, float amount);
    void SetTarget(engine::Vec3 point, engine::Object* shooter, float amount);
    float Damage() const { return damage; }

    float speed = 1;
    bool isHoming = true;
    float maxLifeTime = 10;
    float lifeAfterImpact = 2;
    std::string hitEffect;
    std::vector<Handle<engine::Object>> destroyOnHit;
    Event<> onHit;

private:
    void Start() override;
    void Update() override;
    engine::Vec3 AimLocation() const;
    void Hit(const engine::Object& other);

    Handle<engine::Object> target, instigator;
    engine::Vec3 targetPoint{0};
    float damage = 0;
};

// The flash and tracer of one shot.
class GunshotVFX : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Weapons/ShotTracerAndFlash";

private:
    void Awake() override;

    // The flash of light, hidden a moment after the shot.
    Handle<engine::Object> _lightFlash;
};

} // namespace TOVRENNA_FILES::Scripts
