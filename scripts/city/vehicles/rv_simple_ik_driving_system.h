#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Animator;
}

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;

enum class SteerRotationAxis { XAxis, YAxis, ZAxis };
enum class Sign { Negative, Positive };

// The driver seen at the wheel: the steering wheel turns with the car's steering, and the driver's hands hold it
// where its two grips are while the eyes follow the look point. Our animator has no inverse-kinematics pass of its
// own to hand the targets and weights to, so this component does that pass in its place: after the animator has
// posed the figure for the frame, in the late update, each arm is bent at the elbow in the plane it already bends in
// so that the hand reaches its grip, and the head turns to the look point.
class RV_SimpleIkDrivingSystem : public engine::Component {
public:
    Sign _sign = Sign::Negative;
    SteerRotationAxis steerRotation = SteerRotationAxis::ZAxis;
    bool UpdateAnimInEdit = true;
    float IKWeight = 1;
    float LookWeight = 0.5f;
    float BodyWeight = 0, HeadWeight = 0, Eyeweight = 0, ClampWeight = 0;
    Handle<engine::Object> LookPos;
    Handle<engine::Object> LeftHandIkTarget, RightHandIKTarget;
    Handle<engine::Animator> animator;
    Handle<RVVehicleController> vehicleController;
    float SteerAngle = 25;
    Handle<engine::Object> Steering;

    // The arm's three joints, found below the figure by their bone names when not set.
    struct Arm {
        Handle<engine::Object> shoulder, forearm, hand;
    };
    Arm leftArm, rightArm;
    Handle<engine::Object> head;

    // Lays the hands on their grips and turns the head towards the look point by the weights.
    void OnAnimatorIK();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Reach(const Arm& arm, const engine::Object& target) const;
};

} // namespace TOVRENNA_FILES::Scripts
