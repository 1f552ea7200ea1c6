#pragma once

#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts {

enum class LerpType { Linear, spherical };

// A chase camera: it swings round behind the car as the car turns, rises and falls with it, and looks at it.
class RVThirdPersonCarmera : public engine::Component {
public:
    engine::Handle<engine::Object> Target;
    float FollowSpeed = 50;
    float DistanceFromTarget = 4;
    float HeightFromTarget = 2;
    float RotationDamping = 1.5f;
    float HeightDamping = 1.5f;
    LerpType _lerptype = LerpType::spherical;

    // Where it looks, above the car's origin.
    float lookHeight = 0.8f;

    // Puts the camera behind the target at once.
    void Snap();

private:
    void LateUpdate() override;
    int ExecutionOrder() const override { return 50; }
};

// The yaw a follower turns to, by a share of the way, the short way round.
float FollowYaw(float current, float wanted, float share);

} // namespace TOVRENNA_FILES::Scripts
