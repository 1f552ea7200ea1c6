#pragma once

#include "engine/quest/message_bus.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Collider;
class Quest;
struct QuestAsset;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class TovrennaCharacter;

// A passer-by of the town: a stranger who walks from one spot of the walkways to another, stops a moment, and walks on.
// Made by the crowd (PedestrianService, below), a passer-by needs none of a placed one's own set-up: its group is the
// crowd it is made in, its look is made with it once (a relative's, for a giver who is one), and a driver thrown out of
// a stolen car is made by the car logic as the person it is; so a placed one's service reference, player object,
// known-to-player and run-away-driver flags and its animator's hold while switched off have nothing to hold here.
class PedestrianScript : public engine::Component, public engine::MessageHandler {
public:
    explicit PedestrianScript(std::vector<engine::Vec3> walkways) : walkways(std::move(walkways)) {}

    // A passer-by whose name says so hears "pedestrianFleeFromPlayer" from its start until it goes.
    static constexpr const char* pedestrianFleeFromPlayer = "pedestrianFleeFromPlayer";
    void UnregisterWithMessageSystem() override;
    void RegisterWithMessageSystem() override;
    void OnMessage(const std::string& message, const std::string& parameter) override;

    // Holds its place, as for a talk, until told to walk on.
    void StopPedestrianWalking();
    void ContinuePedestrianWalking();
    bool IsStopped() const { return isStopped; }
    // Taken out of the crowd for an errand: the crowd neither counts, hides nor retires them any more.
    void LeaveTheCrowd();

    // Set when a blow or a bullet has killed them; nothing hurts them after that.
    bool isDead = false;

    // The errand this passer-by offers, or the one they are the target of; none for most.
    Ref<engine::Quest> currentQuest;

    // Makes them a quest giver of that errand, standing still and marked on the map and over their head. A quest
    // chosen outside the town is handed over at once. The taxi at its rank offers the errand its own quest giver
    // carries, and takes no id.
    void EnableMission(const std::string& questId = {});
    // The taxi, whose name says so: it gives its own errand and is talked to from farther off.
    bool IsTaxiMission() const;
    // Sizes the talk sphere: wide and ahead of the middle for the taxi, close for a person.
    void SetSphereRadius(engine::Collider& sphere) const;
    // The errand a new quest giver offers: the one chosen outside the town, else one of the catalogue's; none when the
    // chosen one has no asset.
    static const engine::QuestAsset* GetQuest();
    // A gang boss's errand: the turf war in the town, the vault job in any other scene.
    static std::string GangBossQuestId();
    // Opens the talk with the player at once, as for a quest chosen outside the town.
    void GiveQuestToPlayer();
    // A sphere round them, off until the player taps them, that starts the talk when the player walks in.
    void AddTriggerToStartDialogueWithPlayer();
    void PedestrianMission();
    // Their errand is over: the marks go, they walk on, and the map shows what the errand hid.
    void DisableMission();
    bool IsMissionComplete() const;
    bool IsMissionGiver() const;
    bool HasTalkTrigger() const { return static_cast<bool>(talkTrigger); }
    void EnableOutline(bool isEnabled);

    // The living relative whose look a giver of that mission takes, or none.
    static Ref<TovrennaCharacter> ChangeLookOfPedestrianBasedOnMission(std::string_view relationTypeName);

private:
    void Start() override;
    void OnDestroy() override;
    Routine Stroll();
    void MakePedestrianFleeFromPlayer();
    void OnTalkTriggerEntered();
    void ShrinkTalkSphere();

    std::vector<engine::Vec3> walkways;
    Handle<NPCCharacter> character;
    Ref<TovrennaCharacter> person;
    Handle<engine::Object> talkTrigger;
    bool isStopped = false;
    bool _isMissionCompleted = false;
};

// Keeps a crowd of passers-by near the camera: at most a few, each made out of sight with a stranger's record and a
// look of their own, and retired once far behind. Nothing of them is saved.
// Our engine layer's crowd stands in for the original's placed groups of passers-by: those were all in the scene from
// its start, listed by their group (AddToPedestrianService, AddTaxiCarToPedestrianService), switched on a second or
// two after the start (EnableAllChildObjects, SetActiveAfterFewSeconds), kept on only while in the camera's view
// (LookForPedestriansNearBy, by each one's GetMeshRenderer, the shooters too) and given a record and a look the first
// time they were seen (BakeCharacter). Here a passer-by is made out of sight with its record and look, its errand drawn
// first so that a giver can take a relative's look (which is why EnableMission takes the errand drawn, and
// ChangeLookOfPedestrianBasedOnMission answers with the relative), and retired once out of sight and far: so the
// group's list, its camera, its player transform (_playerTransform: IsNearPlayer asks the scene's player), the
// shooters' list and the steps above have no counterpart. A relative's look is the record's own from the moment the
// passer-by is made, and no later step gives a look, so no pedestrian keeps an _isKnownToPlayer flag to spare it one.
class PedestrianService : public engine::Component {
public:
    static constexpr int MostPedestrians = 8;
    static constexpr float SpawnFrom = 18, SpawnTo = 32, RetireBeyond = 44;

    explicit PedestrianService(std::vector<engine::Vec3> walkways) : walkways(std::move(walkways)) {}

    void HideAllPedestrians(bool isHidden);
    int Count() const;
    // Whether something stands closer than three metres to the player on foot; nothing is near a player who is not
    // in the scene.
    static bool IsNearPlayer(const engine::Object& other);
    static PedestrianService* Instance();

    // One passer-by at a time offers an errand; once it is over, another may. The taxi at its rank offers its own.
    bool IsPedestrianMissionAssigned = false;
    bool IsTaxiMissionAssigned = false;
    static constexpr const char* MiniMapIcon = "Icons/CityIcons/cityIcon_Quest";
    static constexpr const char* BreadIcon = "Icons/CityIcons/cityIcon_Bread";
    static constexpr const char* AppleJuiceIcon = "Icons/CityIcons/cityIcon_AppleJuice";
    static constexpr const char* AlcoholIcon = "Icons/CityIcons/cityIcon_Alcohol";

    // Every passer-by, the quest givers and targets included.
    std::vector<PedestrianScript*> Pedestrians() const;

    // The three officers that a chasing police car calls out, armed and kept out of the scene until then; made once,
    // at the first call.
    Handle<engine::Object> policeShooterAI, policeShooterAI2, policeShooterAI3;
    void SpawnPoliceShooters();

private:
    void Start() override;
    Routine KeepTheCrowd();
    bool SpawnOneOutOfSight(bool mayBeSeen);

    std::vector<engine::Vec3> walkways;
    int spawned = 0;
    bool _isAllPedestriansHidden = false;
};

} // namespace TOVRENNA_FILES::Scripts
