#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// One car of the town's traffic. It follows its lane round and round, brakes for whatever stands close ahead and
// drives on once the way is clear. Taken out of the traffic, it stays parked where it stopped.
class TrafficCar : public engine::Component {
public:
    TrafficCar(std::vector<engine::Vec3> lane, size_t nextPoint, float cruiseSpeed)
        : lane(std::move(lane)), nextPoint(nextPoint), cruiseSpeed(cruiseSpeed)
    {}

    void StopDriving() { isStoppedByOrder = true; }
    void ContinueDriving() { isStoppedByOrder = false; }
    bool IsDriving() const { return speed > 0.05f; }
    bool IsStoppedByOrder() const { return isStoppedByOrder; }
    float Speed() const { return speed; }
    const std::vector<engine::Vec3>& Lane() const { return lane; }
    size_t NextPoint() const { return nextPoint; }
    float CruiseSpeed() const { return cruiseSpeed; }

    // Beyond this from the player, a car looks ahead only every few frames: nobody sees it brake a little late.
    static constexpr float FarFromPlayer = 40;
    static constexpr int FarLookEvery = 3;

private:
    void Update() override;
    bool IsWayBlocked() const;
    bool IsFarFromPlayer() const;
    void HitWhoeverIsAtTheBumper();

    std::vector<engine::Vec3> lane;
    size_t nextPoint;
    float cruiseSpeed;
    float speed = 0;
    bool isStoppedByOrder = false;
    bool isWayBlocked = false;
    // Spreads the far cars' looks over the frames.
    int lookPhase = 0;
};

// The traffic of the running scene.
class TrafficSystem {
public:
    static std::vector<TrafficCar*> AllVehicles();

    // The car leaves the traffic for good, and stands where it is.
    static void RemoveVehicle(TrafficCar& car);

    // Places to stop beside the lanes, away from the crossings: each a point of a lane and the way along it that
    // leaves the kerb on the right, so that a car stands at Kerb to that side.
    static std::vector<std::pair<engine::Vec3, engine::Vec3>> KerbsideSpots();
    static constexpr float Kerb = 3.6f;
    // A car standing at the kerb of that spot, facing along the lane.
    static std::pair<engine::Vec3, engine::Quat> AtTheKerb(const std::pair<engine::Vec3, engine::Vec3>& spot);
};

} // namespace TOVRENNA_FILES::Scripts
