#include "scripts/city/vehicles/rv_simple_ik_driving_system.h"

#include "engine/animation/animator.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

#include <glm/gtx/quaternion.hpp>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Quat;
using engine::Vec3;

// The turn that takes one direction onto another, none for a direction of no length.
Quat Between(Vec3 from, Vec3 to)
{
    if (glm::dot(from, from) < 1e-10f || glm::dot(to, to) < 1e-10f)
        return engine::NoRotation;
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

// The angles of a rotation in the engine's order (roll about z, then pitch about x, then yaw about y), as pitch, yaw
// and roll in degrees: the inverse of engine::Euler.
Vec3 EulerOf(const Quat& rotation)
{
    const Vec3 forward = rotation * engine::Axis::Forward;
    const float pitch = glm::degrees(std::asin(std::clamp(-forward.y, -1.f, 1.f)));
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const Quat rolled = glm::conjugate(engine::Euler(pitch, yaw, 0)) * rotation;
    return {pitch, yaw, glm::degrees(2 * std::atan2(rolled.z, rolled.w))};
}

void Turn(Object& joint, const Quat& turn, float weight)
{
    joint.SetRotation(glm::slerp(engine::NoRotation, turn, weight) * joint.Rotation());
}

} // namespace

void RV_SimpleIkDrivingSystem::Start()
{
    const auto find = [this](Handle<Object>& joint, const char* name) {
        if (!joint)
            if (Object* found = Owner().FindDescendant(name))
                joint = *found;
    };
    find(leftArm.shoulder, "Shoulder.L");
    find(leftArm.forearm, "Forearm.L");
    find(leftArm.hand, "Hand.L");
    find(rightArm.shoulder, "Shoulder.R");
    find(rightArm.forearm, "Forearm.R");
    find(rightArm.hand, "Hand.R");
    find(head, "Head");
    // The engine layer: no editor sets the animator or the joints either, so the figure's own are taken when none is
    // given.
    if (!animator)
        animator = Owner().GetInChildren<engine::Animator>();
}

// The wheel turns about its own axis by the steering, the other two angles as they are; the angles are the engine's,
// so a wheel tilted towards the driver turns about its own column.
void RV_SimpleIkDrivingSystem::Update()
{
    if (Steering && vehicleController) {
        Vec3 angles = EulerOf(Steering->LocalRotation());
        const float turn = SteerAngle * vehicleController->Steer * (_sign == Sign::Positive ? 1.f : -1.f);
        switch (steerRotation) {
        case SteerRotationAxis::XAxis: angles.x = turn; break;
        case SteerRotationAxis::YAxis: angles.y = turn; break;
        case SteerRotationAxis::ZAxis: angles.z = turn; break;
        }
        Steering->SetLocalRotation(engine::Euler(angles.x, angles.y, angles.z));
    }
    if (animator && UpdateAnimInEdit)
        animator->Advance(0);
}

void RV_SimpleIkDrivingSystem::LateUpdate()
{
    OnAnimatorIK();
}

void RV_SimpleIkDrivingSystem::OnAnimatorIK()
{
    if (!animator || !LeftHandIkTarget || !RightHandIKTarget || !LookPos)
        return;
    Reach(rightArm, *RightHandIKTarget);
    Reach(leftArm, *LeftHandIkTarget);
    // The look is one turn of the head, weighted by both weights. The engine layer, doing the animator's look-at in
    // its place: our figures have no eyes to turn on their own, and the body weight, 0 as the driver sits belted in,
    // has no joint of the seated figure to turn. The clamp narrows how far the head may turn, from a
    // half turn at 0 to none at 1, so that a look point behind the driver does not wring the neck round.
    if (head) {
        const Vec3 towards = LookPos->Position() - head->Position();
        Quat turn = Between(head->Rotation() * engine::Axis::Forward, towards);
        const float angle = glm::angle(turn);
        const float limit = (1 - std::clamp(ClampWeight, 0.f, 1.f)) * glm::pi<float>();
        if (angle > limit)
            turn = glm::slerp(engine::NoRotation, turn, limit / angle);
        Turn(*head, turn, LookWeight * HeadWeight);
    }
}

// Two bones: the upper arm swings so that the elbow lies where both bones meet the grip, then the forearm points at
// it, and the hand takes the grip's rotation.
void RV_SimpleIkDrivingSystem::Reach(const Arm& arm, const Object& target) const
{
    if (!arm.shoulder || !arm.forearm || !arm.hand || IKWeight <= 0)
        return;
    const Vec3 shoulder = arm.shoulder->Position(), elbow = arm.forearm->Position(), hand = arm.hand->Position();
    const float upper = glm::distance(shoulder, elbow), lower = glm::distance(elbow, hand);
    if (upper < 1e-4f || lower < 1e-4f)
        return;
    const Vec3 toTarget = target.Position() - shoulder;
    const float reach = std::clamp(glm::length(toTarget), std::abs(upper - lower) + 1e-3f, upper + lower - 1e-3f);
    const Vec3 along = engine::Normalized(toTarget);
    // The elbow keeps to the side it bends to now.
    Vec3 bend = (elbow - shoulder) - along * glm::dot(elbow - shoulder, along);
    if (glm::dot(bend, bend) < 1e-8f)
        bend = glm::cross(along, engine::Axis::Up);
    bend = engine::Normalized(bend);
    const float shoulderAngle =
        std::acos(std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.f, 1.f));
    const Vec3 newElbow = shoulder + (along * std::cos(shoulderAngle) + bend * std::sin(shoulderAngle)) * upper;

    Turn(*arm.shoulder, Between(elbow - shoulder, newElbow - shoulder), IKWeight);
    const Vec3 movedElbow = arm.forearm->Position();
    Turn(*arm.forearm, Between(arm.hand->Position() - movedElbow, target.Position() - movedElbow), IKWeight);
    arm.hand->SetRotation(glm::slerp(arm.hand->Rotation(), target.Rotation(), IKWeight));
}

} // namespace TOVRENNA_FILES::Scripts
