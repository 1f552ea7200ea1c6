#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scripts/foundation/common.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {

// Turns a skeleton into eleven jointed bodies: capsules for the limbs, boxes for the trunk and a ball for the head.
class RagdollBuilderScript : public engine::Component {
public:
    Handle<engine::Object> pelvis, leftHips, leftKnee, rightHips, rightKnee, leftArm, leftElbow, rightArm, rightElbow,
        middleSpine, head;
    float totalMass = 20;
    bool flipForward = false;

    // By "Hips", "Knee", "Arm" or "Elbow". A limb that is not named is as thick as its length suggests.
    std::map<std::string, float, std::less<>> limbRadii;

    // Takes the bones of an engine::Figure, by their names.
    void AssignFigureBones(const engine::Object& rig);

    // Replaces an earlier ragdoll. Does nothing, and gives false, when CheckConsistency has a complaint.
    bool BuildRagdoll();
    std::string CheckConsistency();

    // For a rig whose pelvis is not upright and facing +z: works the axes out from the head and the right elbow.
    void CalculateAxes();

private:
    struct BoneInfo {
        std::string name;
        std::string_view kind;
        Handle<engine::Object> anchor;
        int parent;
        engine::Vec3 axis, normalAxis;
        float minLimit, maxLimit, swingLimit;
        float radiusScale; // 0 for a part that is no capsule
        float density;
    };

    void PrepareBones();
    void Cleanup() const;
    void BuildCapsules() const;
    void BuildCapsule(int index) const;
    void AddBreastColliders() const;
    void AddBreastCollider(engine::Object& bone, bool isUpperHalf) const;
    void AddHeadCollider() const;
    std::vector<engine::RigidBody*> BuildBodies() const;
    void BuildJoints(const std::vector<engine::RigidBody*>& bodies) const;

    engine::Vec3 right = engine::Axis::Right, up = engine::Axis::Up, forward = engine::Axis::Forward;
    std::vector<BoneInfo> bones;
};

// Hands a character's bones to its animator or to its ragdoll, and carries the whole hurt of the 3D scenes: run over
// by a car, punched or shot, the player's own blows taken, health lost with its numbers and bar, getting up again, the
// player's death with its reason, the fight club's slow motion and the police chase that hurting someone starts.
// A fighter keeps its health in its CombatAgent; the player's is the life's own.
class RagdollOnOff : public engine::Component {
public:
    // The parts that a character needs to be hurt: a ragdoll builder, built at the first fall, and this.
    static RagdollOnOff& Equip(engine::Object& character);

    engine::Object& RigRoot() const;

    // Collects what the builder has made, and leaves the animator in charge.
    void GetRagdollBits();
    // Builds the limbs from the figure's bones, once.
    void BuildRagdollIfNeeded();

    // Limp anywhere; animated again only in town, where people get up.
    void RagdollModeOn();
    void RagdollModeOff();
    void DisableAllColliders(bool isDisabled);

    // A punch or a bullet of the player, and a blow that someone deals to the player.
    void DamageAI();
    void AddDamageToMainPlayer(float damage);

    // A car has begun to touch this character.
    void OnHitByCar(engine::Object& car);

    void MakePlayerDead();
    void RemovePlayersTarget();
    void StopOpponentFromAttackingAgain() const;
    void EnableShooterAIsTarget() const;
    bool IsPoliceChaseActive() const;

    bool disableRagdollMode = false;
    bool isRagdollModeOn = false;
    bool isCharacterDead = false;
    std::string DeathReason() const { return _deathReason; }
    bool IsPersonDamaged() const { return _isPersonDamaged; }
    bool IsSlowMotion() const { return _isSlowMotion; }

    static constexpr const char* PedestrianFleeFromPlayer = "pedestrianFleeFromPlayer";

    // Raised when someone hurt by the player should make the passers-by run.
    static inline Event<engine::Object&> OnPedestriansFlee;

private:
    void FixedUpdate() override;
    bool IsPlayer() const;
    void SetLimp(bool isLimp);
    void DisablePlayerWalking();
    void TurnOffWalking();
    void PlayAIGetHitAnimation();
    void ActivatePoliceChase();
    void DisablePoliceShooters();
    void PlayDeathSound() const;
    void PlayPunchSound() const;
    bool IsWoman() const;

    Routine AddDamage(float damage, float delay);
    Routine MakeAIStandUpAfterHit();
    Routine StandUpAfterHit(float seconds);
    Routine SlowMotionAttack();

    std::vector<Handle<engine::Collider>> _ragdollColliders;
    std::vector<Handle<engine::RigidBody>> _limbsRigidbodies;
    // The car that is shoving the player while it touches him.
    Handle<engine::Object> pushingCar;
    bool _isPersonDamaged = false;
    bool _isPoliceChaseActive = false;
    bool _isSlowMotion = false;
    std::string _deathReason = "Got killed by a stranger.";
};

} // namespace TOVRENNA_FILES::Scripts
