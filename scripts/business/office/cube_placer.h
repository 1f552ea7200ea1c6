#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "scripts/business/office/house_builder.h"
#include "scripts/business/records/business_data.h"
#include "scripts/foundation/common.h"

#include <memory>
#include <optional>

namespace engine {
class Camera;
class Collider;
class FollowCamera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class BusinessItem;
class CubePlacer;
class Grid;
class TextAnimator;

// The editor's link between a placed object and its record while it is being edited.
// The edit buttons over the piece are the office HUD's one "EditButtons" group, which follows the piece being edited
// each frame (the office's LateUpdate), so an item keeps no buttons of its own (ItemEditHoverButtonsUI).
class GridItem {
public:
    Handle<engine::Object> ItemObj;
    Handle<engine::Object> ItemUnderCube;
    engine::Vec3 ItemPreviousPosition{0};
    std::string ItemName, ItemID, ItemSavedUid;
    bool ItemHasBeenSaved = false;
    bool ItemCanBePlaceDown = true;
    Handle<BusinessItem> ItemBusinessItem;

    void SetItemName(std::string value) { ItemName = std::move(value); }
    void SetItemID(std::string value) { ItemID = std::move(value); }
    void SetItemSavedUid(std::string value) { ItemSavedUid = std::move(value); }
    void SetItemObj(Handle<engine::Object> value) { ItemObj = std::move(value); }
    void SetItemUnderCube(Handle<engine::Object> value) { ItemUnderCube = std::move(value); }
    void SetItemPreviousPosition(engine::Vec3 value) { ItemPreviousPosition = value; }
    void SetItemHasBeenSaved(bool value) { ItemHasBeenSaved = value; }
    void SetItemCanBePlaceDown(bool value) { ItemCanBePlaceDown = value; }
    void SetItemBusinessItem(Handle<BusinessItem> value) { ItemBusinessItem = std::move(value); }
};

// Keeps track of what an edited piece touches and decides whether it stands in something it may not: another piece,
// a person, a desk, or a wall that its box really reaches into. A piece for a counter top may stand only with its
// pivot inside a table counter that it touches.
class TouchDetector : public engine::Component {
public:
    bool IsBeingTouched() const { return isBeingTouched; }
    void SetIsBeingTouched(bool value);
    bool isPlacedOnTopCounter = false;
    Event<bool> OnTouchStateChanged;

    // Looks at what the piece's box reaches into now: each collider newly reached is a contact starting, each one no
    // longer reached a contact ending.
    void FollowContacts();
    void ContactStarted(engine::Collider& other);
    void ContactEnded(engine::Collider& other);
    bool IsIfItemIsFullyPlacedOnTableTop();

private:
    void Start() override;
    bool IgnoreObject(engine::Collider& other);
    static bool IgnoreItem(std::string_view name);
    bool IsOnTheGrid(const engine::Collider& other) const;
    static bool IsPlacingTableTopItem(const engine::Collider& other);
    bool IsItemAllowedToBePlacedNearWall(const engine::Object* wall) const;
    void CheckIfItemStillPlacedOnTableTop(const engine::Collider& other);

    std::vector<Handle<engine::Object>> _touching, _tables;
    Handle<Grid> _grid;
    Handle<CubePlacer> _cubePlacer;
    bool isBeingTouched = false;
    // What the box reached into at the last look.
    std::vector<Handle<engine::Collider>> reached;
};

// The edit mode: the grid shows, the camera looks down, the player and time stand still while pieces are moved.
class HouseWallHiding;
class GameManager;
class PauseGameHelper;
class BusinessManager;
class HUDScript;
class CityGeneralSceneManager;

class GridPlacerManager : public engine::Component {
public:
    static GridPlacerManager* Instance();

    // The office's top-down camera of edit mode, which stands this high over the point it looks down on, and looks
    // down at this slant.
    static constexpr const char* TopCameraName = "GridTopCamera";
    static constexpr float TopCameraHeight = 17, TopCameraPitch = 82;

    Handle<engine::Object> businessObjectsHolder;
    // The holder of the office's notes, kept for the scene; edit mode does nothing with it.
    Handle<engine::Object> infoTextHolderObj;

private:
    Handle<engine::Object> _gridTopCamera;

public:
    PlacedObjects SavedItemObjectsOnScene;
    bool stopTouches = false;
    bool isPrebuiltOffice = false;

private:
    // The scene's parts that edit mode works with, found when the manager is made and again on first need where
    // they came later or have gone with their room.
    mutable Handle<CubePlacer> _cubePlacer;
    bool _moveItemsAround = false;
    mutable Handle<engine::FollowCamera> followCamera;
    mutable Handle<engine::Object> _centerCameraPosition;
    mutable Handle<HouseWallHiding> _houseWallHiding;
    std::vector<Handle<engine::Object>> _tilesTransformArray;
    // The object "Grid", found on first need.
    Handle<engine::Object> _gridView;
    mutable Handle<GameManager> _gameManager;
    mutable Handle<PauseGameHelper> _pauseGameHelper;
    // The sales day's manager, kept for the scene; edit mode does nothing with it.
    mutable Handle<BusinessManager> _businessManager;
    mutable Handle<HUDScript> _hudScript;
    mutable Handle<CityGeneralSceneManager> _cityGeneralSceneManager;
    mutable Handle<class Grid> Grid;

public:
    // The player character's object, found when the manager is made, or on first need after.
    Handle<engine::Object> MainPlayerObj;
    bool IsUserTouchHoldingDown = false;

    bool IsEditMode() const { return _moveItemsAround; }
    void AllowMoveItemsAround();
    // Time stands still, or runs again; running again calls off a pause still to come.
    void PauseGame(bool isPaused);
    // Time stands still a second from now, once what opened meanwhile has faded in on game time. A later call puts
    // it off again, so a popup opened just before a pause falls due is never left half faded in and untappable, as it
    // was while each call ran a pause of its own: an obvious fault mended. The one pause to come is the manager's,
    // and leaving edit mode calls it off, as stopping the editor's own routines did.
    void PauseGameSoon();
    // One physics step of the fixed length at once, with automatic stepping off.
    void SimulatePhysics();
    // Time stands still, or runs again, only while a piece is in hand.
    void UnpauseGameIfNeeded();
    void PauseGameIfNeeded();
    // Outside edit mode, the office's own interface shows again.
    void ShowOverlayUIIfNeeded();
    void CheckIfNeedToEnableTouches();
    void EnablePlayerMovements(bool isOn);
    void ShowGrid(bool isOn);
    void UpdateCamera();
    // In a house, every wall is drawn again while a new piece is placed.
    void UpdateAllWalls();
    static void ToggleShowCharacterPositionDisplay(engine::Object& object, bool isOn);
    static void ToggleShowHideInteractionAndDisplay(engine::Object& object, bool isOn);
    void ToggleShowShowCharacterPositionDisplayObjs(bool isOn);
    void ToggleShowHideInteractionAndDisplayObjs(bool isOn);
    class Grid* GridOfOffice() const;
    // The tiles that a GridManager laid out under the grid, those named "CenterTile" first, then those named "Tile";
    // collected once, when the list is still empty.
    void GetAllTilesIfNeeded();
    const std::vector<Handle<engine::Object>>& TilesTransformArray() const { return _tilesTransformArray; }
    void SetTilesTransformArray(std::vector<Handle<engine::Object>> tiles) { _tilesTransformArray = std::move(tiles); }
    void SetGridView(Handle<engine::Object> grid) { _gridView = std::move(grid); }

private:
    friend class CubePlacer;
    void Awake() override;
    void OnDisable() override;
    Routine PauseGameDelayed();
    engine::Object* PlayerObject();
    // The top-down camera of the room on show, found on first need.
    engine::Object* TopCamera();

    void FindSceneParts();
    CubePlacer* Placer() const;
    engine::Object* CenterCameraPosition() const;

    engine::Task pendingPause;
};

// The furniture editor of the office: adds, drags tile by tile, turns by 45 degrees, puts down and removes pieces,
// and keeps their placements in the office's records. It also lays the saved pieces out on entering.
class CubePlacer : public engine::Component {
public:
    static CubePlacer* Instance();

    // The sounds that the buttons over a piece play as they put it down or take it away, whatever the editor then
    // makes of the tap; the editor's own sounds of a piece gone down are its own.
    Handle<engine::Object> equipmentPlaceSoundObj, equipmentDeleteSoundObj;
    std::unique_ptr<GridItem> GridItemInUse;

private:
    mutable Handle<engine::Camera> _camera;
    mutable Handle<GridPlacerManager> _gridPlacerManager;
    // The last ray from the camera through the finger, and what it met.
    struct Ray {
        engine::Vec3 origin{0}, direction{0, 0, 1};
    };
    mutable std::optional<engine::RayHit> _hitInfo;
    mutable Ray _ray;

public:
    // Loading.
    void LoadAndSpawnBusinessItems();
    void LoadAndSpawnHouseItems();
    void Reload();
    void LoadProduct(const std::string& nameWithId);

    // Records.
    static std::string GetNameAndIDOfGameObjectItem(const engine::Object& object, std::string& name);
    void UpdateGridItemData(GridItem& item, engine::Object& object);
    void SaveItem(GridItem& item);
    void SaveItemPositionAndRotation(GridItem& item, bool isSaved);
    engine::Object* FindItemFromSavedObjects(const Ref<BusinessItemData>& item) const;
    void RemoveAndDeleteItemFromSavedObjects(const Ref<BusinessItemData>& item);
    static void ShowItemContentsAndSeats(engine::Object& object, const Ref<BusinessItemData>& item);
    // The plate's size, in steps of 0.2 grid cells of 0.33 from 0.02 of one, until it covers the footprint.
    static void AddCubeScaleToFitGridPlacement(engine::Object& plate, float width, float length);
    // Narrows a piece's box by 0.03 across and in depth, its height kept; each call narrows it again.
    static void DecreaseSizeOfBoxCollider(engine::Object& object);

    // Editing.
    void AddItem(const std::string& prefabPath, const std::string& itemName, const std::string& savedUid);
    void EditItem(engine::Object& object);
    void RotateItem();
    // The piece in hand goes beside a counter that stands: a metre right of each counter in turn, else a metre left
    // of it; with room beside none, it comes out beside the player again as a new piece does. With no counter in the
    // room it stays where it is and counts as placeable. Nothing in the game asks for it yet.
    void FindAndSetTablePosition(GridItem& item);
    // Four arrows lying flat at the middles of a piece's sides, just above its foot, each pointing away from it; a
    // piece that has them gets no more. The clean-ups of the editor take them off. Nothing in the game adds them yet.
    static void AddArrowToGameObject(engine::Object& object);
    void PlaceItemDown(bool isFromCancelEditMode);
    // Puts the held piece down where it stands and saves it; the player's own move also plays the sound and reports
    // the placing to the first-steps tasks.
    void PutDown(GridItem& item, bool asThePlayersMove);
    void DeleteItem();
    void CloseEditModeBtnClicked();
    bool CancelEditMode();
    // Held, the handle lets the piece follow the finger; let go, the piece's pose is written where it was moved to and
    // may stand.
    void SetMoveButtonPressed(bool isPressed);
    void HandleTouchStateChanged(bool touching);
    bool IsItemToBePlacedOnTableTop() const;
    bool IsItemPlacedOnTableTop() const;

    // The short messages over the editor's bar, when the office's HUD has given it one.
    Handle<TextAnimator> _editButtonsParent;

private:
    // The office's buttons for equipment, kept for the scene; the editor itself does nothing with them.
    Handle<engine::Object> _equipmentButtonGameObject;
    // The sounds of a piece put down, of a piece dragged a tile and of the editor's buttons, found by their names.
    Handle<engine::Object> _placeItemSound, _dragItemSound, _buttonSound;

public:
    void AddDisappearingText(std::string text);
    void RemoveDisappearingText();

    // The finger in edit mode, in window points: a press on the picture takes up a placed piece, and a move of the
    // finger that holds the move handle carries the piece in hand to the tile under it.
    void PointerPressed(engine::Vec2 windowPoint);
    void PointerMoved(engine::Vec2 windowPoint);

    // The tile under a window point, or none off the grid.
    std::optional<engine::Vec3> TileUnder(engine::Vec2 windowPoint, float lift = 0) const;
    bool IsAnyItemOnTopOfTableCounter(const engine::Object& object) const;

private:
    void Awake() override;
    void FindSceneParts();
    GridPlacerManager* Manager() const;
    engine::Camera* Camera() const;
    Routine LoadItems();
    void PlaceItem(engine::Vec3 point);
    void UpdateCubeColor();
    void AddObjects(GridItem& item);
    void AddTouchDetector(engine::Object& object);
    void AddBottomCubeToItemObj(GridItem& item);
    void RemoveObjects(GridItem& item);
    void AddBottomHighlightToGameObject(engine::Object& object);
    void UnhighlightAllItems();
    void SpawnItemInOffice();
    void FindAndSetInitialItemPosition();
    void PlaceItemAboveFloorIfNeeded(engine::Object& object);
    bool CanPlaceTableNextToOtherTable(GridItem& item, const engine::Object& table);
    void ShowDialog(const std::string& title, const std::string& message, Action onOk = {});
    void RotateCurrentItem(GridItem& item);
    engine::Object* ObjectUnder(engine::Vec2 windowPoint) const;

    Handle<engine::Object> _currentItemToPlacePrevious;
    bool _isItemEditMoveButtonBeingPressed = false;
};

} // namespace TOVRENNA_FILES::Scripts
