#pragma once

#include "engine/physics/collider.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The driving exam, on a course of its own beside the town: the player drives the exam car through eighteen gates in
// turn, and the last one grants the licence and goes home.
class DrivingTestManager : public engine::Component {
public:
    static constexpr int Checkpoints = 18;

    // Asked for by the driving school and the exam's life event, and cleared when the exam begins. Kept as run-wide
    // state rather than a bare static, so that a game restarted within one run starts with no exam asked for.
    static bool& isDrivingExam();

    // Puts the town in its driving-test mode, for the exam or for practice, for when it is next loaded.
    static void PrepareExam(bool isExam);
    // The same, and loads the town.
    static void LoadExam(bool isExam);

    std::vector<Handle<engine::Object>> drivingWayPoints;
    Handle<engine::Object> car;
    Handle<engine::Object> carSpawnPos;
    // The car camera, taken from the town as the exam starts: our car camera is two components on one object, the
    // follow rig that is told to follow the car and the chase camera that the snap switches off and on, so the object
    // that holds both is kept.
    Handle<engine::Object> virtualCam;

    void SpawnCar();
    void StartDrivingExam();
    void ActivateNextEscapeWaypoint(int waypointNum);
    // Closes every gate, so that none counts until the exam starts again.
    void DeactivateAllEscapeWaypoints();
    void ShowSuccessPopup();
    // The car camera off for a moment and on again, so that it jumps to the car instead of gliding there.
    Routine SnapCamera();
    int ActiveCheckpoint() const;

    // The licence comes with the story line, before the dialog, so that closing the game on it keeps the licence.
    static void GrantLicence();

private:
    void Start() override;
};

// On a car's "CarHolder/DrivingObjects": the parts a car shows only while it is driven, its direct children, which
// start switched off. A car's static "Wheels", a sibling of it, take the opposite state when asked.
class DrivingObjects : public engine::Component {
public:
    void EnableObjects(bool enable, bool hideWheels);

private:
    void Awake() override;
};

// A marker for the developers' own builds; it does nothing.
class DevMode : public engine::Component {};

// One gate of the course; entered by a car, it hands on to the next.
class DrivingExamWaypoint : public engine::Component {
public:
    explicit DrivingExamWaypoint(int waypointNumber) : waypointNumber(waypointNumber) {}

    const int waypointNumber;

private:
    void OnEnable() override;
};

} // namespace TOVRENNA_FILES::Scripts
