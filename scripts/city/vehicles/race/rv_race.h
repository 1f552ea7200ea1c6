#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// On every car of a lap race: how far along the nodes it is and on which lap, and a car stuck, on its roof or side,
// or going the wrong way put back at its last node once it has stayed so for ResetTime seconds.
class RVSmartRaceAgent : public engine::Component {
public:
    float ResetTime = 5;
    float ReSpawnYoffset = 0.5f;
    float RequiredIndexAmount = 10;
    float ResetAngle = 90;
    engine::Vec3 LastCheckPointPosition{0};
    engine::Quat LastCheckPointRotation{1, 0, 0, 0};
    engine::Vec3 LastCheckPointFwd{0};
    Handle<engine::Object> CheckPointTransform;
    float p = 0;
    float DistanceFromLastWayPoint = 0;
    float LapModifier = 0;
    int CurrentLap = 1;
    int numberofwaypointsattained = 0;
    bool countedlap = true;
    bool Reset = false;
    bool triggered = false;
    float ang = 0;
    float counter = 0;
    float Rang = 0;

    float GetWayPointIndentity() const;
    float GetDistanceFromLastWayPoint() const;
    void CheckForFlip();
    void CallReset() { CheckForFlip(); }
    void ResetVehiclePos_Rot();

    void OnNodeEntered(engine::Object& node);
    int RequiredIndexEntries() const { return _requiredIndexAmount; }

private:
    void Start() override;
    void Update() override;

    int _requiredIndexAmount = 0;
};

// The race: it lays out the nodes and the field of AI cars, ranks the player among them every frame, shows the
// position, the lap and a wrong-way notice, and after the last lap parks the player's car and shows the result. R
// then starts the race again.
class RV_New_RaceManager : public engine::Component {
public:
    Handle<engine::Object> Player;
    Handle<engine::Object> PathParent;
    std::string SceneName = "RaceTrack";
    engine::Widget PlayerNitroSlider, PositionText, ScoreText, SaluteText, LapText, ScorePanel, ReportText;
    int MaxLap = 5;
    std::vector<Handle<engine::Object>> AIvehicle;
    std::vector<Handle<engine::Object>> VehiclesAbove, VehiclesBehind;
    std::vector<Handle<engine::Object>> TargetNodes;
    bool OneCheck = false;

    // Runs once the scene's cars and nodes are in place; before then nothing is ranked.
    void Prepare();
    float GetPlayerPosition() const { return static_cast<float>(VehiclesAbove.size()) + 1; }

private:
    void LateUpdate() override;
    void RaceManagement();
    void AssignPlayerPos();
    void ShowText();
    void StopRace();

    bool isPrepared = false;
};

// The start and finish line of the older lap race: it grants a lap to a car that crosses it after it has left it
// once, puts flagged AI cars back at their last node and keeps the player's lap.
class RVRaceController : public engine::Component {
public:
    std::vector<Handle<engine::Object>> AI_vehicles;
    int Num_Of_Laps = 3;
    Handle<class RVAIRaceManager> PlayerCar;
    int currentlap = 0;

    void OnTriggerEnter(engine::Object& other);
    // Every frame: the flagged AI cars are put back, then the player's lap is copied.
    void RaceManager();
    void resetdamagevehicle();

private:
    void Start() override;
    void Update() override;
};

// The older race's lap display.
class RVRaceUI : public engine::Component {
public:
    engine::Widget MaxLap, Current_Lap, currpostxt;
    Handle<RVRaceController> rc;

private:
    void Update() override;
};

} // namespace TOVRENNA_FILES::Scripts
