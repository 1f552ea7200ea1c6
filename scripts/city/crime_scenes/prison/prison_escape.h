#pragma once

#include "engine/scene/object.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/foundation/common.h"

#include <array>

namespace engine {
class Figure;
}

namespace TOVRENNA_FILES::Scripts {

// The prison's way out: a trail of markers from the cells to the exit, the three gates that open for it, officers
// standing along the way, and the two endings, caught with another year or out through the exit.
class PrisonMissionEscape : public engine::Component {
public:
    static PrisonMissionEscape* Instance();

    std::vector<Handle<engine::Object>> escapeWayPoints;
    std::vector<Handle<engine::Object>> _npcPositions;
    Handle<engine::Object> ExitDoor_1, ExitDoor_2, ExitDoor_3;
    std::vector<Handle<engine::Object>> NPCObjects;
    bool isEscapeMissionInProgress = false;

    // The gates' poses, in their frames' space: the first turns a quarter on its hinge, the other two slide 2.93 back
    // and 2.84 forward. Our prison is built to its own measure, each gate a panel in a frame set where its wall has
    // the opening, so the poses are the same moves taken from the closed place of each panel in its frame, not
    // fixed points in a prison laid out elsewhere.
    static constexpr float DoorOneOpenYaw = 90;
    engine::Vec3 doorTwoClosed{0}, doorTwoOpen{0, 0, -2.93f};
    engine::Vec3 doorThreeClosed{0}, doorThreeOpen{0, 0, 2.84f};

    void StartMissionEscape();
    void EndMissionEscape();
    void OpenDoors();
    void CloseDoors();
    void ActivateNextEscapeWaypoint(int waypointNum);
    void DeactivateAllEscapeWaypoints();
    void ShowCatchPrisonEscapePopup();
    // Offers freedom at the exit, to whichever object reached it: the portal tapped, or the exit walked into. The
    // dialog opens over the whole scene whoever asks.
    static void InteractWith_EscapePrisonPortal(const engine::Object& caller);

    // Switches the guards' watch on or off with the escape.
    static void SetGuardsWatching(bool isWatching);

    // A marker of the trail shows, with its dot on the HUD's map, or goes with it.
    void ShowEscapeWaypoint(size_t index);
    static void HideEscapeWaypoint(engine::Object& waypoint);

    // The officers are built by the walking character's template (NPCCharacter::SpawnUndressed), which names the
    // figure "<relation>_<first name>", sets the person on it and starts its machine. The engine layer: our engine
    // makes a character from its template, not by copying a character standing in the scene, so there is no `_npcObj`
    // to copy and hand over; the copies still go under the given parent.
    NPCCharacter& CreateNPCAtCoords(engine::Object& parent, const engine::Object& spawnPos,
                                    const Ref<TovrennaCharacter>& characterToUse, NPCType npcType);
    static void CreateVisualAndSpawnCharacterAtPos(const Ref<TovrennaCharacter>& character,
                                                   const engine::Object& spawnPos, NPCCharacter& npc, NPCType npcType);
    static void CreateNPCVisualAvatarData(const Ref<TovrennaCharacter>& character, engine::Figure& figure,
                                          GenderType gender, NPCType npcType);

private:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void SpawnNewPolice();
    Routine Catch();

    static inline Handle<PrisonMissionEscape> instance;
};

// One marker of the escape trail: walked through, it goes and the next shows.
class PrisonEscapeWaypoint : public engine::Component {
public:
    int waypointNumber = 0;

private:
    void OnEnable() override;
};

// A prison guard's eyes: nine metres and thirty degrees either side, through no wall. The first sight of the player
// during an escape calls the catch.
class GuardPatrolAI : public engine::Component {
public:
    Handle<engine::Object> exclamationAlert, lineOfSightAngle;
    float rotationSpeed = 2, visDist = 9, visAngle = 30, shootDist = 1;
    std::string state = "IDLE";
    bool hasNoticedPlayer = false, hasShownAlert = false;
    bool doesNeedToStartSearching = false, hasStoppedSearching = false;
    bool hasSentMessageToCallPopup = true;
    // The player's walking figure and the prison's escape mission, taken as the guard starts.
    Handle<engine::Object> player;
    Handle<PrisonMissionEscape> prisonMissionEscape;

private:
    void Start() override;
    void LateUpdate() override;
    bool SeesThePlayer(const engine::Object& player) const;
};

// A workout in the prison yard, on the player's walking object: one of four, with its equipment, rewards, story line
// and the "Getting Fit" popup once the progress bar is full.
class WorkoutManager : public engine::Component {
public:
    static WorkoutManager* Instance();

    Handle<engine::Object> dumbell_1, dumbell_2, barbell;

    // The yard's place for workouts when the prison has no "GymYard" marker of its own.
    static constexpr engine::Vec3 GymYard{-344, 0, 164};

    void ActivateWorkout_Biceps();
    void ActivateWorkout_SitUps();
    void ActivateWorkout_PushUps();
    void ActivateWorkout_OverheadSquat();
    void PlaceCharacterToTheGymYard();
    void HideGymEquipment();

private:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void LateUpdate() override;
    void Workout(int animationType, float fillSeconds);

    static inline Handle<WorkoutManager> instance;
};

} // namespace TOVRENNA_FILES::Scripts
