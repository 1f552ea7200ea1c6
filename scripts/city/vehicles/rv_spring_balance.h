#pragma once

#include "engine/physics/wheel_collider.h"

namespace engine {
class RigidBody;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// An anti-roll bar for one axle: the side whose spring is squeezed more is pushed down, the other up, so that the car
// leans less in a bend.
class RVSpringBalance : public engine::Component {
public:
    engine::Handle<engine::WheelCollider> m_mywheelleft, m_mywheelright;
    float AntiRollFactor = 0;

    // How far each spring hangs out, from 0 squeezed to 1 at full length; 1 in the air.
    static float Travel(const engine::WheelCollider& wheel);

private:
    void Start() override;
    void FixedUpdate() override;

    engine::Handle<engine::RigidBody> CarRigidBody;
};

} // namespace TOVRENNA_FILES::Scripts
