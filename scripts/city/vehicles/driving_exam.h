#pragma once

#include "engine/physics/collider.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The driving exam, on a course of its own beside the town: the player drives the exam car through eighteen gates in
// turn, and the last one grants the licence and goes home.
class DrivingTestManager : public engine::Component {
public:
    static constexpr int Checkpoints = 18;

    // Asked for by the driving school and the exam's life event, and cleared when the exam begins.
    static bool& isDrivingExam();

    // Puts the town in its driving-test mode, for the exam or for practice, for when it is next loaded.
    static void PrepareExam(bool isExam);
    // The same, and loads the town.
    static void LoadExam(bool isExam);

    std::vector<Handle<engine::Object>> drivingWayPoints;
    Handle<engine::Object> car;

    void SpawnCar();
    void StartDrivingExam();
    void ActivateNextEscapeWaypoint(int waypointNum);
    // Closes every gate, so that none counts until the exam starts again.
    void DeactivateAllEscapeWaypoints();
    void ShowSuccessPopup();
    int ActiveCheckpoint() const;

    // The licence comes with the story line, before the dialog, so that closing the game on it keeps the licence.
    static void GrantLicence();

private:
    void Start() override;
};

// One gate of the course; entered by a car, it hands on to the next.
class DrivingExamWaypoint : public engine::Component {
public:
    explicit DrivingExamWaypoint(int waypointNumber) : waypointNumber(waypointNumber) {}

    const int waypointNumber;

private:
    void OnEnable() override;
};

} // namespace TOVRENNA_FILES::Scripts
