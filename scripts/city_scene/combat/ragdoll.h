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
    void BuildCapsule(int index) const;
    void AddBreastCollider(engine::Object& bone, bool isUpperHalf) const;
    void AddHeadCollider() const;
    void BuildBodiesAndJoints() const;

    engine::Vec3 right = engine::Axis::Right, up = engine::Axis::Up, forward = engine::Axis::Forward;
    std::vector<BoneInfo> bones;
};

// Hands a character's bones to its animator or to its ragdoll.
class RagdollOnOff : public engine::Component {
public:
    engine::Object& RigRoot() const;

    // Collects what the builder has made, and leaves the animator in charge.
    void GetRagdollBits();
    void RagdollModeOn() { SetLimp(true); }
    void RagdollModeOff() { SetLimp(false); }

    // TODO(city): the damage from cars, bullets and fists that ends in RagdollModeOn.

private:
    void SetLimp(bool isLimp);

    std::vector<Handle<engine::Collider>> colliders;
    std::vector<Handle<engine::RigidBody>> bodies;
};

} // namespace TOVRENNA_FILES::Scripts
