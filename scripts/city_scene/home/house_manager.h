#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/city_scene/home/house_interiors.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class TovrennaCharacter;

// The house view: remembers that the player has seen a home, and shows on the HUD the number of a house visited that
// is not the home.
class HouseManager : public engine::Component {
public:
    // Shows the number of the house handed over for a visit; none hides it.
    void ShowVisitedHouse(const class HouseData* house);

private:
    void Start() override;
    void OnDisable() override;
    static void CheckIfSeenHouseFirstTime();
    void InitHouseNumberTxt();

    engine::Widget houseNumberTxt;
};

// Keeps the view into the rooms open: four times a second the wall nearest the camera and the nearest wall of
// another side go, and those hidden before come back. A wall's bottom strip always stays.
class HouseWallHiding : public engine::Component {
public:
    Handle<engine::Object> wallObjectsParent;

    // Every wall back on the drawn layer, for the furniture editor.
    void UpdateAllWallsLayer();

    engine::Object* CurrentWallToHide() const { return currentWallToHide.Get(); }
    engine::Object* SecondCurrentWallToHide() const { return secondCurrentWallToHide.Get(); }

private:
    void Start() override;
    Routine KeepChecking();
    void GetAllWalls();
    void CheckWhatWallsToHide();
    static std::vector<engine::Object*> GetAllRelatedWalls(engine::Object& wall);
    static void HideWall(engine::Object& wall, bool boolOperation);
    static void HideRelatedWalls(bool boolOperation, const class WallHidingHelper* wallHidingHelper);

    std::vector<Handle<engine::Object>> walls;
    Handle<engine::Object> currentWallToHide;
    Handle<engine::Object> secondCurrentWallToHide;
};

// Brings the people of a scene in, one every so often, up to a number: whom, how many, how often and where are set
// by its scene. Missions and the home use it.
class EntitySpawner : public engine::Component {
public:
    using Make = std::function<engine::Object*(engine::Object& parent, int index)>;
    EntitySpawner(Make make, int maxCount, std::vector<Handle<engine::Object>> spawnPositions)
        : make(std::move(make)), maxCount(maxCount), spawnPositions(std::move(spawnPositions))
    {}
    virtual ~EntitySpawner() = default;

    float spawnRate = 1;
    // Two settings that serve the house: this spawner brings in members of the household, who may be seated on the
    // free seats, the first of which is taken next.
    bool isHouseFamilyMemberPrefab = false;
    std::vector<Handle<engine::Object>> sittingSpawnpoints;

    bool HasRoom() const;
    engine::Object* SpawnEntity();
    void PlaceAtSpawnPosition(engine::Object& entity);
    virtual void SpawnAndPlaceEntity();

    const std::vector<Handle<engine::Object>>& Spawned() const { return spawned; }

protected:
    void Start() override;
    void EntityDisabled(engine::Object& entity);

private:
    friend class SpawnedEntity;
    Routine KeepSpawning();

    Make make;
    int maxCount;
    int made = 0;
    std::vector<Handle<engine::Object>> spawnPositions;
    std::vector<Handle<engine::Object>> spawned;
};

// On each entity a spawner has made: tells the spawner when the entity is switched off.
class SpawnedEntity : public engine::Component {
public:
    Handle<EntitySpawner> spawner;

private:
    void OnDisable() override;
};

// The spawner of the household: a member may come in seated at the table instead of standing. It adds no settings of
// its own; the two that serve the house are the spawner's.
class HouseSpawner : public EntitySpawner {
public:
    using EntitySpawner::EntitySpawner;

    void SpawnAndPlaceEntity() override;

private:
    void ConfigForHouseMembers(engine::Object& familyMember);
};

// On a member of the household: sits down when seated, and after a while gets up and wanders the rooms.
class HouseMemberScript : public engine::Component {
public:
    void StopWalking();
    void MakeCharacterSit();
    void StartWandering();
    void SetupAnimations();

    bool IsSitting() const;
    bool _activateSittingPose = false;

private:
    void RemoveSittingSpawnpoint();
    // The first seat of the family spawners, the one a member is put on; none when their lists are empty.
    static engine::Object* FirstSittingSpawnpoint();
    Routine MakeCharacterStand(int secs);
    Routine KeepSitting();
    Routine Wander();

    Handle<engine::Object> seat;
    engine::Task keepingSeat;
};

// Creates the house of the type the life lives in, at its place apart from the town, and stands the player inside
// its front door.
// The scene is built in code, with no editor to set a template, a spawn point and an entrance on the component for
// each of the eight types (House_1 to House_9, SpawnEntrance_House_1 and so on): the engine layer's stand-in is the
// table of HouseInteriors, which gives each type's template and entrance, and one place, HousePlace, at which every
// type is made, as only one house stands at a time.
class HousesSpawnsManager : public engine::Component {
public:
    static HouseType& houseType();

    Routine CoroutineSpawnHouseAndPlayer();
    void SpawnHouseAndSpawnPlayer();
    static std::string ReturnCurrentHouseTypeString() { return std::string(engine::NameOf(houseType())); }
    void DestroyObjects();

    engine::Object* House() const { return _houseObjects.Get(); }

    // The type of the house shown, read at load and at each entry from the town.
    void ChooseType();

    // Where the houses stand: far from the town, which the home's mode hides.
    static constexpr engine::Vec3 HousePlace{400, 0, 400};

private:
    void Update() override;
    void BringInTheFamily(engine::Object& house);

    Handle<engine::Object> _playerObject;
    Handle<engine::Object> _houseObjects;
    bool hasStarted = false;
    bool hasChosen = false;
};

// Who of the life is at home: parents and brothers and sisters while the player is young, and otherwise a spouse or
// partner and their children.
std::vector<Ref<TovrennaCharacter>> Household(bool men);

} // namespace TOVRENNA_FILES::Scripts
