#pragma once

#include <optional>

#include "engine/quest/message_bus.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Quest;
class Spawner;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class EnterOrExitCar;
class HUDScript;
class PedestrianScript;

// Sets the town up for the errand the player has just taken (markers, things to find, a follower, a person to
// reach, a car), watches it, and pays once when it is won. One lives in the town; it answers "Start Spawner" with
// "MissionSpawner".
class MissionSpawnerHelper : public engine::Component, public engine::MessageHandler {
public:
    // Where each errand's things go, in the town's own coordinates. A scene would hold the spawn points and the
    // errands' templates as parts set on this component; our town is built in code, so the points are made from these
    // places as the component wakes, and the templates are the packaged paths below (the engine layer's way).
    struct Points {
        engine::Vec3 simpleMission01, simpleMission02, simpleMission03, simpleMission07, simpleMission08,
            simpleMission14, simpleMission15, simpleMission19;
        std::array<engine::Vec3, 3> simpleMission27;
        engine::Vec3 stolenCarsDropoff;
    };
    explicit MissionSpawnerHelper(Points points) : points(points) {}

    static MissionSpawnerHelper* Instance();

    // The templates that errands spawn: the glowing destination, the bag, the wrench and the stick.
    static constexpr const char* AuraPath = "Prefabs/Missions/Aura";
    static constexpr const char* Mission03Path = "Prefabs/Missions/LostBag";
    static constexpr const char* Mission07Path = "Prefabs/Missions/Wrench";
    static constexpr const char* Mission19Path = "Prefabs/Missions/Stick";

    // It hears "Start Spawner" with its own spawner's name from its start until it is destroyed.
    void UnregisterWithMessageSystem() override;
    void RegisterWithMessageSystem() override;
    void OnMessage(const std::string& message, const std::string& parameter) override;

    void StartMission();
    bool IsMissionComplete() const;
    static void AddMoneyToPlayersAccount(int amount);
    void MakeCharacterFollowPlayer(std::string_view missionName);
    void GetInsideCar();
    void GiveTheShopsTheFriendsVoice();
    void UpdateMissionIfNeeded();
    // A delivered car stays in its bay, so the next one is left in the next bay along.
    void MoveStolenCarsDropoffOn();

    Handle<engine::Spawner> spawner;
    // Where stolen cars are left: a row of bays along the kerb, the next one free after each delivery. The drop-off is
    // the scene's own spawner, set in the scene beside the car theft; our town is built in code, so it is made here
    // with the errands' other points, the engine layer's stand-in for the one placed in the scene. A delivered car is
    // left standing where it was parked, so the next delivery is asked for in the next bay (MoveStolenCarsDropoffOn),
    // a mend of an obvious fault: at the one point, the next car would have to be driven into the last one.
    Handle<engine::Spawner> stolenCarsDropoff;
    std::string _missionSpawnerName = "MissionSpawner";
    Handle<engine::Object> simpleMission01Spawnpoint, simpleMission02Spawnpoint, simpleMission03Spawnpoint,
        simpleMission07Spawnpoint, simpleMission08Spawnpoint, simpleMission08Spawnpoint2, simpleMission14Spawnpoint,
        simpleMission15Spawnpoint, simpleMission19Spawnpoint, simpleMission27Spawnpoint, simpleMission27Spawnpoint1,
        simpleMission27Spawnpoint2;
    Handle<PedestrianScript> missionCharacter;
    Handle<PedestrianScript> randomPerson;
    Ref<engine::Quest> currentQuest;
    int missionCounter = 0;
    Handle<engine::Object> PlayerObject;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The completion watcher: one for every errand in hand, each paid once by its own id when it is won, so it takes
    // no errand's id of its own (see the mend at its body); a lost errand is watched on until the scene is left.
    Routine CheckIfMissionIsComplete(float seconds);
    void PayAndCleanUp(const Ref<engine::Quest>& quest);
    void ResetSpawner();
    void SpawnAt(engine::Object& point, const char* prefab);
    void ChooseAndMarkTargetPerson(const char* icon);
    PedestrianScript* FirstActivePedestrianWithQuest(std::string_view missionName) const;

    Points points;
    engine::Vec3 spawnerHome{0};
    std::string lastMissionId;
    std::vector<Ref<engine::Quest>> watched;
    std::vector<Ref<engine::Quest>> paidQuests;
    bool isWatching = false;
};

// A destination of an errand: walking (or driving) in tells the errand it was found, and runs the second stage of
// the shopping trip and the count of stolen cars.
class MissionTriggerEventSetter : public engine::Component {
public:
    void UpdateHUDText(std::string_view newText);

private:
    void Start() override;
    // The scene's player and errands, looked up by type.
    void GetComponents();
    // Hears the destination's trigger. Which objects fire it is the trigger component's own default, the player's:
    // our trigger fires for whatever enters, so the reaction stands in for that default by taking only the player,
    // on foot or at the wheel, walking or driving in.
    void UpdateTriggerEvent();
    void OnEntered();

    Handle<engine::Object> _playerObject;
    Handle<MissionSpawnerHelper> _missionSpawnerHelper;
    // The quest HUD's text element, and the car logic; looked up again when missing. Our quest package draws no HUD
    // of its own: the errand's text line is the town HUD's (HUDScript::SetQuestText), so the HUD stands in for it.
    Handle<HUDScript> _hudText;
    Handle<EnterOrExitCar> _exitCar;
    std::vector<Handle<engine::Object>> deliveredCars;
    int64_t lastEntryFrame = -1;
};

// A passive marker on a building's map pointer: the pointer shown in the bird's-eye view, and, by their names in its
// label, the coloured disc and the icon on it that say what the place is. Our screens bind a label's parts by name
// (the engine layer's way), so the disc and the icon are held as the names of those parts, not as images.
class MapLocationPointer : public engine::Component {
public:
    Handle<engine::Object> holderObj;
    std::string bgColorIcon = "BgColorIcon";
    std::string mainIcon = "MainIcon";
};

} // namespace TOVRENNA_FILES::Scripts
