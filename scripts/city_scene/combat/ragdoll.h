#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scripts/foundation/common.h"

#include <deque>
#include <map>

namespace TOVRENNA_FILES::Scripts {

// Turns a skeleton into eleven jointed bodies: capsules for the limbs, boxes for the trunk and a ball for the head.
class RagdollBuilderScript : public engine::Component {
public:
    // The feet are assigned with the rest, but the build makes no part of them: a foot goes with its shin.
    Handle<engine::Object> pelvis, leftHips, leftKnee, leftFoot, rightHips, rightKnee, rightFoot, leftArm, leftElbow,
        rightArm, rightElbow, middleSpine, head;
    float totalMass = 20;
    // A setting of the builder that the build does not read.
    float strength = 0;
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
    enum class PartCollider { None, Capsule, Box, Sphere };

    // One body part: its bone, the joint to its parent part, the limits of that joint about the character's axes, the
    // collider it is given and its share of the mass.
    struct BoneInfo {
        std::string name;
        std::string_view kind; // "Hips" for both hips, as limbRadii names them
        Handle<engine::Object> anchor;
        Handle<engine::Joint> joint;
        BoneInfo* parent = nullptr;
        float minLimit = 0, maxLimit = 0, swingLimit = 0;
        engine::Vec3 axis{0}, normalAxis{0};
        float radiusScale = 1;
        PartCollider colliderType = PartCollider::None;
        std::vector<BoneInfo*> children;
        float density = 1;
        float summedMass = 0;
    };
    using Bodies = std::map<const BoneInfo*, engine::RigidBody*>;

    // A box in one bone's space.
    struct Bounds {
        engine::Vec3 low{0}, high{0};
    };

    void PrepareBones();
    // The part's parent is the part of that name, or else of that name on the part's own side.
    void AddJoint(std::string name, std::string_view kind, const Handle<engine::Object>& anchor,
                  std::string_view parent, engine::Vec3 worldTwistAxis, engine::Vec3 worldSwingAxis, float minLimit,
                  float maxLimit, float swingLimit, PartCollider collider, float radiusScale, float density);
    void AddMirroredJoint(std::string_view name, const Handle<engine::Object>& left,
                          const Handle<engine::Object>& right, std::string_view parent, engine::Vec3 worldTwistAxis,
                          engine::Vec3 worldSwingAxis, float minLimit, float maxLimit, float swingLimit,
                          PartCollider collider, float radiusScale, float density);
    BoneInfo* FindBone(std::string_view name);

    void Cleanup() const;
    void BuildCapsules() const;
    void BuildCapsule(const BoneInfo& bone) const;
    // The box round hips and shoulders in a bone's space, half as deep as it is long.
    Bounds GetBreastBounds(const engine::Object& relativeTo) const;
    // Cuts the box at clipTransform along its length, keeping the half below it or the half above.
    Bounds Clip(Bounds box, const engine::Object& relativeTo, const engine::Object& clipTransform, bool below) const;
    void AddBreastColliders() const;
    void AddHeadCollider() const;
    Bodies BuildBodies() const;
    void BuildJoints(const Bodies& bodies);
    // Shares totalMass out among the parts by their densities.
    void CalculateMass(const Bodies& bodies);
    float CalculateMassRecurse(BoneInfo& bone, const Bodies& bodies);

    engine::Vec3 _right = engine::Axis::Right, _up = engine::Axis::Up, _forward = engine::Axis::Forward;
    engine::Vec3 _worldRight = _right, _worldUp = _up, _worldForward = _forward;
    // The parts, the root (the pelvis) first, in a list that keeps each part where it was put as it grows.
    std::deque<BoneInfo> _bones;
    BoneInfo* _rootBone = nullptr;
};

// Hands a character's bones to its animator or to its ragdoll, and carries the whole hurt of the 3D scenes: run over
// by a car, punched or shot, the player's own blows taken, health lost with its numbers and bar, getting up again, the
// player's death with its reason, the fight club's slow motion and the police chase that hurting someone starts.
// A fighter keeps its health in its CombatAgent; the player's is the life's own.
//
// The engine layer: our characters are made by code at run time, with no editor to set their references, and their
// limbs are built at the first fall (BuildRagdollIfNeeded), so there is nothing to collect or to switch off when the
// component first updates: the collection and the hand-over to the animator come with the build. The rig's root and
// animator, the body's own collider and animator (so no _mainCollider or _mainAnimator is kept), and the scene's sound
// helper, combat mode manager, HUD, camera zoom and player, with the character's own fighter, pedestrian and shooting
// parts, are likewise asked for where they are used, since the scene builds them in an order of its own and a reference
// taken when this component was made could be missing; the blood is the packaged templates below, and the passers-by's
// flight message the constant _pedestrianFleeFromPlayer.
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
    // A second blow has switched the player's walk off, and the stand-up has not given it back yet.
    bool IsHoldingTheWalk() const { return isHoldingTheWalk; }
    bool IsSlowMotion() const { return _isSlowMotion; }

    // The message on the scene's bus, with itself as parameter, that makes the passers-by run from the player.
    static constexpr const char* _pedestrianFleeFromPlayer = "pedestrianFleeFromPlayer";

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

    // The damage routine. Whether a car dealt the blow is handed in by the run-over and read by nothing.
    Routine AddDamage(float damage, float delay, bool isHitByCar);
    Routine MakeAIStandUpAfterHit();
    Routine StandUpAfterHit(float seconds);
    Routine SlowMotionAttack();

    std::vector<Handle<engine::Collider>> _ragdollColliders;
    std::vector<Handle<engine::RigidBody>> _limbsRigidbodies;
    // The car that is shoving the player while it touches him.
    Handle<engine::Object> pushingCar;
    bool _isPersonDamaged = false;
    bool isHoldingTheWalk = false;
    bool _isPoliceChaseActive = false;
    bool _isSlowMotion = false;
    std::string _deathReason = "Got killed by a stranger.";
};

} // namespace TOVRENNA_FILES::Scripts
