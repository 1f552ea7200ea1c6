#include "engine/physics/wheel_collider.h"

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Brakes beyond this hold any wheel still; the cap keeps the largest float from overflowing into the spin.
constexpr float StrongestBrake = 1e7f;

// How long a wheel's rolling losses take to build up once nothing drives it.
constexpr float DriveLineSpinDownSeconds = 1.5f;

float Finite(float value, float fallback = 0)
{
    return std::isfinite(value) ? value : fallback;
}

Quat FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace

float WheelFrictionCurve::Evaluate(float slip) const
{
    slip = std::abs(Finite(slip));
    const float peakSlip = std::max(extremumSlip, 1e-4f);
    float grip;
    if (slip <= peakSlip)
        grip = extremumValue * slip / peakSlip;
    else if (slip < asymptoteSlip)
        grip = extremumValue + (asymptoteValue - extremumValue) * (slip - peakSlip) / (asymptoteSlip - peakSlip);
    else
        grip = asymptoteValue;
    return std::max(Finite(grip * stiffness), 0.f);
}

bool WheelCollider::GetGroundHit(WheelHit& ground) const
{
    ground = grounded ? hit : WheelHit{};
    return grounded;
}

float WheelCollider::Rpm() const
{
    return angularVelocity * 60 / (2 * std::numbers::pi_v<float>);
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const
{
    const RigidBody* rigid = AttachedRigidBody();
    const Quat body = rigid ? rigid->Owner().Rotation() : Owner().Rotation();
    position = Owner().Position() - body * Axis::Up * hanging;
    rotation = body * Euler(0, Finite(steerAngle), 0) * Euler(spin, 0, 0);
}

RigidBody* WheelCollider::AttachedRigidBody() const
{
    return IsLive() ? PhysicsWorld::Get().RigidBodyAbove(*this) : Owner().GetInParents<RigidBody>();
}

void WheelCollider::OnEnable()
{
    hanging = suspensionDistance;
    PhysicsWorld::Get().Add(*this);
}

void WheelCollider::OnDisable()
{
    PhysicsWorld::Get().Remove(*this);
    grounded = false;
}

// A spring and damper hold the body up; the tread's grip then takes out as much of the slip, along and across, as the
// friction curves allow for the load on the wheel, and no more than would stop the slip within this slice.
void PhysicsWorld::SimulateWheel(WheelCollider& wheel, float seconds)
{
    wheel.grounded = false;
    wheel.hit = {};
    RigidBody* rigid = wheel.AttachedRigidBody();
    btRigidBody* body = rigid ? DynamicBodyOf(rigid->Owner()) : nullptr;
    const float radius = std::max(Finite(wheel.radius, 0.3f), 0.05f);
    const float travel = std::max(Finite(wheel.suspensionDistance), 0.f);
    if (!body || seconds <= 0) {
        wheel.hanging = travel;
        return;
    }
    const Object& car = ObjectOf(*body);
    const Quat turn = FromBullet(body->getOrientation());
    const Vec3 centre = FromBullet(body->getCenterOfMassPosition());
    const Vec3 mount = centre + turn * (car.ToLocal(wheel.Owner().Position()) * car.Scale() - CentreOf(*body));
    const Vec3 up = turn * Axis::Up;

    const float inertia = std::max(0.5f * std::max(Finite(wheel.mass, 20), 1.f) * radius * radius, 0.01f);
    const float motor = std::clamp(Finite(wheel.motorTorque), -StrongestBrake, StrongestBrake);
    const float brake = std::clamp(Finite(wheel.brakeTorque), 0.f, StrongestBrake);
    float& spin = wheel.angularVelocity;
    spin += motor / inertia * seconds;
    if (motor != 0)
        body->activate();

    // The wheels on the ground that share this body's slip, and whether any of the body's wheels is driven.
    int sharing = 0;
    bool coasting = true;
    for (const WheelCollider* other : wheels) {
        if (other->AttachedRigidBody() != rigid)
            continue;
        sharing += other->grounded;
        coasting &= other->motorTorque == 0;
    }

    const auto ground = RaycastBodies(mount, mount - up * (travel + radius), body);
    if (ground) {
        const float compression = std::clamp(travel + radius - ground->distance, 0.f, travel + radius);
        const float squeezing = (compression - wheel.compression) / seconds;
        wheel.compression = compression;
        wheel.hanging = std::clamp(ground->distance - radius, 0.f, travel);
        const float load = std::max(Finite(wheel.spring) * compression + Finite(wheel.damper) * squeezing, 0.f) *
                           (compression > travel ? 4.f : 1.f);

        const Vec3 normal = Normalized(ground->normal);
        const Vec3 heading = turn * (Euler(0, Finite(wheel.steerAngle), 0) * Axis::Forward);
        const Vec3 forward = Normalized(heading - normal * glm::dot(heading, normal));
        const Vec3 side = Normalized(glm::cross(normal, forward));
        const Vec3 velocity = FromBullet(body->getVelocityInLocalPoint(ToBullet(ground->point - centre)));
        const float along = glm::dot(velocity, forward);
        const float across = glm::dot(velocity, side);

        // Each wheel may take out only its own share of the slip, or the wheels together would overshoot and shake.
        const btVector3 arm = ToBullet(ground->point - centre);
        const auto share = [&](Vec3 direction) {
            const float denominator =
                body->computeImpulseDenominator(arm + body->getCenterOfMassPosition(), ToBullet(direction));
            return denominator > 0 ? 1 / denominator / static_cast<float>(std::max(sharing, 2)) : 0.f;
        };

        // A tyre that can take out the whole slip grips, and shows the small slip its force needs on the rising part
        // of the curve; one that cannot slides, and gives only the grip of the slip it has.
        const auto tread = [&](const WheelFrictionCurve& curve, float slip, float stopping, float& shown) {
            const float peak = curve.Evaluate(curve.extremumSlip) * load * seconds;
            if (std::abs(stopping) <= peak) {
                shown = peak > 0 ? std::copysign(curve.extremumSlip * std::abs(stopping) / peak, slip) : 0;
                return stopping;
            }
            shown = slip;
            return std::copysign(curve.Evaluate(slip) * load * seconds, stopping);
        };
        const float slip = spin * radius - along;
        const float alongShare = share(forward);
        float shownSlip = 0, shownDrift = 0;
        float push = alongShare > 0 ? tread(wheel.forwardFriction, slip,
                                            slip / (radius * radius / inertia + 1 / alongShare), shownSlip)
                                    : 0.f;
        float grip = tread(wheel.sidewaysFriction, across, -across * share(side), shownDrift);

        // One patch of rubber cannot give its whole grip both ways at once.
        const float pushLimit = wheel.forwardFriction.Evaluate(wheel.forwardFriction.extremumSlip) * load * seconds;
        const float gripLimit = wheel.sidewaysFriction.Evaluate(wheel.sidewaysFriction.extremumSlip) * load * seconds;
        const float both = std::hypot(pushLimit > 0 ? push / pushLimit : 0, gripLimit > 0 ? grip / gripLimit : 0);
        if (both > 1) {
            push /= both;
            grip /= both;
        }
        spin -= push * radius / inertia;

        const Vec3 impulse = forward * push + side * grip + up * load * seconds;
        const Vec3 at = ground->point + up * Finite(wheel.forceAppPointDistance);
        body->applyImpulse(ToBullet(impulse), ToBullet(at - centre));
        if (glm::dot(velocity, velocity) > 1e-4f)
            body->activate();

        wheel.grounded = true;
        wheel.hit = {ground->collider, ground->point, normal, forward, side, load, shownSlip, shownDrift};
    } else {
        wheel.compression = 0;
        wheel.hanging = travel;
    }

    // A car that nothing drives coasts down: its rolling losses act on each wheel as a light brake that grows with the
    // load on it. Under power the engine's torque, tuned on the road, already pays for them, and they take hold as the
    // drive line spins down, so the half second of a gear change costs little.
    wheel.coastingSeconds = coasting ? wheel.coastingSeconds + seconds : 0;
    const float loss = wheel.grounded ? std::max(Finite(wheel.wheelDampingRate), 0.f) * wheel.hit.force * radius *
                                            std::min(wheel.coastingSeconds / DriveLineSpinDownSeconds, 1.f)
                                      : 0.f;
    const float stop = (brake + loss) / inertia * seconds;
    spin = std::abs(spin) <= stop ? 0.f : spin - std::copysign(stop, spin);
    if (!wheel.grounded)
        spin *= 1 - std::min(0.5f * seconds, 1.f);
    wheel.spin = std::fmod(wheel.spin + glm::degrees(spin * seconds), 360.f);
}

} // namespace engine
