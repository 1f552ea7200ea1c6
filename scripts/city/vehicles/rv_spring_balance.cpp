/*
 * Each physics step, compares how far the springs of a left and a right wheel hang out and turns
 * the difference into two opposite forces on the car's body, one at each wheel.
 */
#include "scripts/city/vehicles/rv_spring_balance.h"

#include "engine/physics/rigid_body.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

// An obvious fault mended: a wheel set up with no spring travel would divide by nought; it counts as hanging free.
float RVSpringBalance::Travel(const engine::WheelCollider& wheel)
{
    engine::WheelHit hit;
    if (!wheel.GetGroundHit(hit) || wheel.suspensionDistance <= 0)
        return 1;
    // The contact's depth below the wheel's own origin, less the radius, is the spring's
    // extension: 0.43 down with radius 0.34 and suspensionDistance 0.18 gives 0.5.
    return (-wheel.Owner().ToLocal(hit.point).y - wheel.radius) / wheel.suspensionDistance;
}

void RVSpringBalance::Start()
{
    CarRigidBody = Owner().Get<engine::RigidBody>();
}

void RVSpringBalance::FixedUpdate()
{
    if (!CarRigidBody || !m_mywheelleft || !m_mywheelright)
        return;
    engine::WheelHit hit;
    const bool leftDown = m_mywheelleft->GetGroundHit(hit);
    const float left = Travel(*m_mywheelleft);
    const bool rightDown = m_mywheelright->GetGroundHit(hit);
    const float right = Travel(*m_mywheelright);
    if (glm::dot(hit.normal, hit.normal) < 1e-10f)
        return;
    // With left 0.25, right 0.75 and a factor of 5000 this is -2500, so the more squeezed left
    // side is lifted and the right pressed down.
    const float force = (left - right) * AntiRollFactor;
    if (leftDown)
        CarRigidBody->AddForceAt(-force * (m_mywheelleft->Owner().Rotation() * engine::Axis::Up),
                                 m_mywheelleft->Owner().Position());
    if (rightDown)
        CarRigidBody->AddForceAt(force * (m_mywheelright->Owner().Rotation() * engine::Axis::Up),
                                 m_mywheelright->Owner().Position());
}

} // namespace TOVRENNA_FILES::Scripts
