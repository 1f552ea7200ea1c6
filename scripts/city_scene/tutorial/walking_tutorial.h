#pragma once

#include "engine/scene/object.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class HUDScript;
class NPCCharacter;
class PlayerCharacter;
class ScrollZoom;
class TovrennaCharacter;

// One of the rings that lead a child through the town on the first visit. Walked into, it goes out and tells which
// it was, and the controller lights the next.
class CityTutorialWaypoint : public engine::Component {
public:
    explicit CityTutorialWaypoint(int waypointNumber) : _waypointNumber(waypointNumber) {}

    static inline Event<int> OnActivateNextCityTutorialWaypoint;
    bool HasReachedWaypoint = false;
    int Number() const { return _waypointNumber; }

private:
    void OnEnable() override;

    int _waypointNumber;
};

// The rings in walking order; only the first is lit at the start.
class CityTutorialWaypointsController : public engine::Component {
public:
    std::vector<Handle<CityTutorialWaypoint>> wayPoints;

    // The first ring not yet reached, or the first when all are.
    CityTutorialWaypoint* GetWaypoint() const;
    std::vector<engine::Vec3> GetAllWaypoints() const;
    void ActivateNextEscapeWaypoint(int waypointNum);

    // A path of rings at those points, the first lit, under a new object.
    static CityTutorialWaypointsController& Build(engine::Object& parent, const std::vector<engine::Vec3>& points);

private:
    void OnEnable() override;
};

// The first walk in town: a male relative turns up beside the child, says he will show how to get around, leads the
// way from ring to ring with "FOLLOW ME" over his head while the arrow points at the next, and once the last ring is
// reached congratulates the child; then the game goes back to the main screen and remembers, for every life on the
// device, that the walk was made. It is a happening of the town with no scenario of its own: the rings lead the way.
class CH_WalkingTutorial : public CityHappening {
public:
    CH_WalkingTutorial() = default;
    CH_WalkingTutorial(engine::Component& routineHost, engine::Object& spawnParent, PlayerCharacter& playerCharacter,
                       std::string npcCharacterObj, CityTutorialWaypointsController& waypoints, HUDScript& hudScript,
                       ScrollZoom* scrollZoomCam);
    ~CH_WalkingTutorial() override;

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    // The walk has no scenario to play: asking for one is a fault of the caller.
    Routine MainScenarioHappening() override;

    // From 4, once for all lives.
    static bool CheckIfNeedsToShowTutorial();

    void UpdateTargetIndicator();
    void LoadCharacters();
    void SpawnMainCharacterAtPlace(engine::Vec3 position);
    void AllowNpcCharacterToContinueWalking() { _canNpcContinueWalking = true; }

    NPCCharacter* Guide() const { return _npc.Get(); }

    // Where the child and the guide stand when the walk begins: two steps apart, he up the narrow picture from the
    // child, where he is seen whole, not at its side edge.
    static constexpr engine::Vec3 PlayerStart{2, 0.1f, -12}, GuideStart{2, 0.1f, -10};
    // The guide stops to wait once the child is this far behind him, or sooner where the narrow picture of a phone
    // held upright would lose him, and walks on once the child is this close again.
    static constexpr float GuideWaitsBeyond = 3, GuideWalksOnWithin = 2;
    bool IsGuideWaiting() const { return _isGuideWaiting; }

private:
    void SpawnCharacter();
    void ShowStartPopup();
    void ShowFinishPopup();
    void WaypointReached(int number);
    Routine MoveRoutine();
    void LeadToNextRing(bool isRunning);
    void KeepGuideInSight();
    void KeepPaceWithChild();
    static bool IsWellInPicture(engine::Vec3 point, float margin = 0);
    // As a share of the picture.
    static constexpr float ComingBackMargin = 0.1f;
    // How much faster than the child he goes when he runs after her.
    static constexpr float GuidePaceOverChild = 1.5f;

    Handle<engine::Component> _routineHost;
    std::vector<Ref<TovrennaCharacter>> _maleFamilyMembers;
    Handle<PlayerCharacter> _playerCharacter;
    // The guide's template, by its path: the walking character's, or one built on it.
    std::string _npcCharacterObj;
    Handle<engine::Object> _spawnParent;
    Handle<ScrollZoom> _scrollZoomCam;
    Handle<HUDScript> _hudScript;
    Handle<CityTutorialWaypointsController> _cityTutorialWaypointsController;
    bool _canNpcContinueWalking = false;
    bool _isGuideWaiting = false;
    bool _isGuideRunning = false;
    bool _isGuideComingBack = false;
    engine::Vec3 _comingBackTo{0};
    engine::Vec3 _comingBackHeading{0};
    float _gapWhenStopped = 0;
    bool _isWalkOver = false;
    Handle<NPCCharacter> _npc;
    Handle<engine::Object> _characterObject;
};

// Starts the walking tutorial on a first visit of the free town, and holds it while it runs.
class CityTutorialStarter : public engine::Component {
public:
    CH_WalkingTutorial* Tutorial() const { return tutorial.get(); }

private:
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<CH_WalkingTutorial> tutorial;
};

} // namespace TOVRENNA_FILES::Scripts
