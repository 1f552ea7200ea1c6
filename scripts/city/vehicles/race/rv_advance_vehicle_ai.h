#pragma once

#include "engine/physics/wheel_collider.h"
#include "scripts/foundation/common.h"

namespace engine {
class RigidBody;
}

namespace TOVRENNA_FILES::Scripts {

enum class UpdateTargetType { ByDistance, ByTriggerEnter };

// A race opponent that follows a chain of path nodes at its own distance from the middle of the road, slows for bends,
// swerves past a car it runs up to and goes faster for a while on nitro. It drives its own wheels every frame; the
// race gives it its first node, and at the end of an open chain it brakes for good.
class RVAdvanceVehicleAI : public engine::Component {
public:
    std::vector<Handle<engine::WheelCollider>> frontwheel, rearwheel;
    std::vector<Handle<engine::Object>> FrontWheelMesh, RearWheelMesh;
    float EngineTorque = 1000;
    float BrakeTorque = 1e8f;
    float TopSpeed = 120;
    float NitroTopSpeed = 150;
    float MaxNitroValue = 100;
    float NitroExpense = 0.5f;
    float RoadWidth = 5;
    float OvertakeDistance = 10;
    float SmoothTargetSpeed = 75;
    bool Navigate = true;
    float SideSensor = 3;
    float SteerBalanceFactor = 1;
    UpdateTargetType targetType = UpdateTargetType::ByTriggerEnter;
    float UpdateTargetDistance = 10;
    Handle<engine::Object> TargetNode;
    float CurrentSpeed = 0;

    // What the car decided last.
    float random = 0;
    Handle<engine::Object> ObjectInFront;
    bool LeftSide = false, RightSide = false;
    bool do_nitro = false;
    float newsteer = 0;
    float nitroval = 0;
    int DoNitroIndex = 0;
    engine::Vec3 relativevec{0};
    engine::Vec3 Tar{0};

    // The wheels and drawn wheels of a car built by the game's car builder.
    void UseWheelsOf(engine::Object& car);

    void OnTriggerEnter(engine::Object& other);
    void NitroProb();

private:
    void Start() override;
    void Update() override;
    Routine NitroDraws();

    void SteerBalance();
    void AiBehavior();
    void ApplySteer();
    void ArrangeWheelMesh();
    void Motor();
    void CarSpeed();
    void DoNitro();

    Handle<engine::RigidBody> _rigidbody;
    float OldRot = 0;
    float bactopspeed = 0;
};

} // namespace TOVRENNA_FILES::Scripts
