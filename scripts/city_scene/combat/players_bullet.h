#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Collider;
}

namespace TOVRENNA_FILES::Scripts {

class CombatAgent;
class ShootingAIScript;

// A bullet in flight: to where its target stood when it left, or straight ahead, 70 metres a second, for a second at
// most. The first body that it meets ends it; a fighter that it meets is hurt through that fighter's ragdoll.
class PlayersBullet : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Weapons/PlayersBullet";
    static constexpr float Speed = 70;
    static constexpr float LifeSeconds = 1;

    // A new bullet from the muzzle. A bullet of the player hurts fighters; one of a fighter hurts the player too.
    // A bullet of the shooting script is made below its shooter, and flies in the world's space all the same; a
    // fighter's is its sibling. Another template than the bullet's own must carry a sphere collider.
    // Our combat agent, which stands in for the NPC combat AI of a platform, fires its own shots as these bullets (the
    // engine layer's way), so a bullet knows its shooter and the damage it carries, and for that agent it hurts the
    // player (RagdollOnOff::AddDamageToMainPlayer) or a car (VehicleCollisionHelper::AddDamageToCar) as that AI's
    // shots did; the shooting script's bullets, the player's, keep to the shape above.
    enum class Place { BesideShooter, BelowShooter };
    static PlayersBullet& Fire(engine::Vec3 muzzle, engine::Object& shooter, engine::Object* target, int damage = 0,
                               Place place = Place::BesideShooter, std::string_view templatePath = TemplatePath);

    Handle<engine::Object> currentTarget;
    // The target's fighter, when it has one, kept when the bullet first moves.
    Handle<CombatAgent> targetAgent;
    Handle<engine::Object> shooter;
    int damage = 0;

    void StartBullet();
    bool HasCollided() const { return _collided; }

private:
    void Start() override;
    void Update() override;
    void Touch(engine::Object& other);
    bool IsShooterPart(const engine::Object& object) const;

    // The template's trigger sphere.
    Handle<engine::Collider> _sphereCollider;
    std::optional<engine::Vec3> _pos;
    engine::Vec3 _adjustTargetPosition{0};
    bool _collided = false;
    float _timeoutTimer = 0;
};

// Sits on the animated character beside its animator, and passes the moment of a shot or a blow in its animation on to
// the character's shooting script.
class PlayerShootEventListener : public engine::Component {
public:
    // The name of the moment in the shooting and punching clips.
    static constexpr const char* EventName = "CombatAttackEvent";

    Handle<ShootingAIScript> shootingAIScript;

    void CombatAttackEvent() const;

private:
    void OnEnable() override;
};

} // namespace TOVRENNA_FILES::Scripts
