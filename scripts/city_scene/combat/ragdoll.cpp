#include "scripts/city_scene/combat/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "scripts/city_scene/characters/scene_character.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

using engine::ColliderShape;
using engine::Object;
using engine::Vec3;

namespace {

int LargestComponent(Vec3 p)
{
    p = glm::abs(p);
    return p.z > std::max(p.x, p.y) ? 2 : p.y > p.x ? 1 : 0;
}

int SmallestComponent(Vec3 p)
{
    p = glm::abs(p);
    return p.z < std::min(p.x, p.y) ? 2 : p.y < p.x ? 1 : 0;
}

// The signed unit axis that is nearest to a direction.
Vec3 CalculateDirectionAxis(Vec3 p)
{
    const int direction = LargestComponent(p);
    Vec3 axis(0);
    axis[direction] = p[direction] > 0 ? 1 : -1;
    return axis;
}

// A box in one bone's space, which starts as the point at its origin.
struct BoneBounds {
    const Object& space;
    Vec3 low{0}, high{0};

    void Grow(const Object& other)
    {
        low = glm::min(low, space.ToLocal(other.Position()));
        high = glm::max(high, space.ToLocal(other.Position()));
    }

    void GrowBelow(const Object& bone)
    {
        for (const Object* child : bone.Children()) {
            Grow(*child);
            GrowBelow(*child);
        }
    }
};

template <class Part>
void RemoveAll(const Object& bone)
{
    for (Part* part : bone.GetAllInChildren<Part>()) {
        part->SetEnabled(false);
        part->Remove();
    }
}

template <class Part>
void SwitchIfPresent(Part* part, bool isEnabled)
{
    if (part)
        part->SetEnabled(isEnabled);
}

} // namespace

void RagdollBuilderScript::AssignFigureBones(const Object& rig)
{
    pelvis = rig.FindDescendant("Root");
    leftHips = rig.FindDescendant("Thigh.L");
    leftKnee = rig.FindDescendant("Shin.L");
    rightHips = rig.FindDescendant("Thigh.R");
    rightKnee = rig.FindDescendant("Shin.R");
    leftArm = rig.FindDescendant("Shoulder.L");
    leftElbow = rig.FindDescendant("Forearm.L");
    rightArm = rig.FindDescendant("Shoulder.R");
    rightElbow = rig.FindDescendant("Forearm.R");
    middleSpine = rig.FindDescendant("Spine1");
    head = rig.FindDescendant("Head");
}

void RagdollBuilderScript::PrepareBones()
{
    const engine::Quat toWorld = pelvis ? pelvis->Rotation() : engine::NoRotation;
    const Vec3 x = toWorld * right, y = toWorld * up, z = toWorld * forward;
    bones = {
        {"Pelvis", "", pelvis, -1, x, z, 0, 0, 0, 0, 2.5f},
        {"Left Hips", "Hips", leftHips, 0, x, z, -20, 70, 30, 0.3f, 1.5f},
        {"Right Hips", "Hips", rightHips, 0, x, z, -20, 70, 30, 0.3f, 1.5f},
        {"Left Knee", "Knee", leftKnee, 1, x, z, -80, 0, 0, 0.25f, 1.5f},
        {"Right Knee", "Knee", rightKnee, 2, x, z, -80, 0, 0, 0.25f, 1.5f},
        {"Middle Spine", "", middleSpine, 0, x, z, -20, 20, 10, 0, 2.5f},
        {"Left Arm", "Arm", leftArm, 5, y, z, -70, 10, 50, 0.25f, 1},
        {"Right Arm", "Arm", rightArm, 5, y, z, -70, 10, 50, 0.25f, 1},
        {"Left Elbow", "Elbow", leftElbow, 6, z, y, -90, 0, 0, 0.2f, 1},
        {"Right Elbow", "Elbow", rightElbow, 7, z, y, -90, 0, 0, 0.2f, 1},
        {"Head", "", head, 5, x, z, -40, 25, 25, 0, 1},
    };
}

std::string RagdollBuilderScript::CheckConsistency()
{
    PrepareBones();
    for (const BoneInfo& bone : bones) {
        const BoneInfo& first = *std::ranges::find(bones, bone.anchor, &BoneInfo::anchor);
        if (bone.anchor && &first != &bone)
            return bone.name + " and " + first.name + " may not be assigned to the same bone.";
    }
    for (const BoneInfo& bone : bones)
        if (!bone.anchor)
            return bone.name + " has not been assigned yet.\n";
    return "";
}

bool RagdollBuilderScript::BuildRagdoll()
{
    if (!CheckConsistency().empty())
        return false;
    Cleanup();
    for (int index = 0; index < std::ssize(bones); ++index)
        if (bones[index].radiusScale > 0)
            BuildCapsule(index);
    AddBreastCollider(*pelvis, false);
    AddBreastCollider(*middleSpine, true);
    AddHeadCollider();
    BuildBodiesAndJoints();
    return true;
}

void RagdollBuilderScript::Cleanup() const
{
    RemoveAll<engine::Joint>(*pelvis);
    RemoveAll<engine::RigidBody>(*pelvis);
    RemoveAll<engine::Collider>(*pelvis);
}

// A limb reaches to the next part; the last one goes on in its parent's direction, as far as anything below it.
void RagdollBuilderScript::BuildCapsule(int index) const
{
    const BoneInfo& bone = bones[index];
    Object& anchor = *bone.anchor;
    const auto next = std::ranges::find(bones, index, &BoneInfo::parent);
    const bool isLast = next == bones.end();
    const Vec3 end = anchor.ToLocal(isLast ? 2.f * anchor.Position() - bones[bone.parent].anchor->Position()
                                           : next->anchor->Position());
    const int direction = LargestComponent(end);
    float distance = end[direction];
    if (isLast && !anchor.Children().empty()) {
        BoneBounds bounds{anchor};
        bounds.GrowBelow(anchor);
        distance = (distance > 0 ? bounds.high : bounds.low)[direction];
    }

    Vec3 centre(0);
    centre[direction] = distance / 2;
    const auto given = limbRadii.find(bone.kind);
    const float radius = given != limbRadii.end() ? given->second : std::abs(distance * bone.radiusScale);
    anchor.Add<engine::Collider>(ColliderShape::Capsule(radius, std::abs(distance), centre, direction));
}

// The trunk is the box between hips and shoulders, half as deep as it is long, cut in two at the middle spine.
void RagdollBuilderScript::AddBreastCollider(Object& bone, bool isUpperHalf) const
{
    BoneBounds bounds{bone};
    for (const auto& limb : {leftHips, rightHips, leftArm, rightArm})
        bounds.Grow(*limb);
    const Vec3 middle = (bounds.low + bounds.high) / 2.f;
    Vec3 size = bounds.high - bounds.low;
    const int length = LargestComponent(size);
    size[SmallestComponent(size)] = size[length] / 2;

    Vec3 low = middle - size / 2.f, high = middle + size / 2.f;
    const Vec3 localUp = glm::inverse(bone.Rotation()) * (pelvis->Rotation() * up);
    const bool isHighAbove = glm::dot(localUp, high) > glm::dot(localUp, low);
    (isHighAbove == isUpperHalf ? low : high)[length] = bone.ToLocal(middleSpine->Position())[length];
    bone.Add<engine::Collider>(ColliderShape::Box(glm::abs(high - low), (low + high) / 2.f));
}

void RagdollBuilderScript::AddHeadCollider() const
{
    const float radius = glm::distance(leftArm->Position(), rightArm->Position()) / 4;
    const Vec3 towardsBody = CalculateDirectionAxis(head->ToLocal(pelvis->Position()));
    head->Add<engine::Collider>(ColliderShape::Sphere(radius, -radius * towardsBody));
}

void RagdollBuilderScript::BuildBodiesAndJoints() const
{
    float densities = 0;
    for (const BoneInfo& bone : bones)
        densities += bone.density;

    std::vector<engine::RigidBody*> bodies;
    for (const BoneInfo& bone : bones) {
        bodies.push_back(&bone.anchor->Add<engine::RigidBody>(totalMass * bone.density / densities));
        if (bone.parent < 0)
            continue;
        const engine::Quat toBone = glm::inverse(bone.anchor->Rotation());
        bone.anchor->Add<engine::Joint>(*bodies[bone.parent],
                                        engine::JointLimits{CalculateDirectionAxis(toBone * bone.axis),
                                                            CalculateDirectionAxis(toBone * bone.normalAxis),
                                                            bone.minLimit, bone.maxLimit, bone.swingLimit});
    }
}

void RagdollBuilderScript::CalculateAxes()
{
    if (pelvis && head)
        up = CalculateDirectionAxis(pelvis->ToLocal(head->Position()));
    if (pelvis && rightElbow) {
        const Vec3 elbow = pelvis->ToLocal(rightElbow->Position());
        right = CalculateDirectionAxis(elbow - up * glm::dot(up, elbow));
    }
    forward = glm::cross(right, up) * (flipForward ? -1.f : 1.f);
}

Object& RagdollOnOff::RigRoot() const
{
    const auto* character = Owner().Get<SceneCharacter>();
    return character ? *character->CharacterObject : Owner();
}

void RagdollOnOff::GetRagdollBits()
{
    colliders.clear();
    bodies.clear();
    for (engine::RigidBody* body : RigRoot().GetAllInChildren<engine::RigidBody>())
        if (&body->Owner() != &Owner())
            bodies.emplace_back(body);
    for (engine::Collider* collider : RigRoot().GetAllInChildren<engine::Collider>())
        if (&collider->Owner() != &Owner())
            colliders.emplace_back(collider);
    RagdollModeOff();
}

void RagdollOnOff::SetLimp(bool isLimp)
{
    SwitchIfPresent(RigRoot().GetInChildren<engine::Animator>(), !isLimp);
    SwitchIfPresent(Owner().Get<engine::NavAgent>(), !isLimp);
    SwitchIfPresent(Owner().Get<engine::Collider>(), !isLimp);
    for (const auto& collider : colliders)
        SwitchIfPresent(collider.Get(), isLimp);
    for (const auto& body : bodies)
        if (body)
            body->SetKinematic(!isLimp);
}

} // namespace TOVRENNA_FILES::Scripts
