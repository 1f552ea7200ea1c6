#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class BusinessLogoDesign;

// The fourteen interiors that a company can rent: seven offices, each with 27 numbered workstations, and seven
// shops. Every one stands with its door on the origin and its back wall towards +z, and holds as direct children
// "Entrance" (where the player comes in), "ShopEnterExitAndCustomerSpawner", the door tagged "ShopEnterExit",
// "Grid", "CenterCameraPosition", "CameraPoint", "CameraBounds" (the walls and floor, whose model bounds the
// editor's view), "CeilingLights", "BusinessObjectsHolder", the company's "Sign" and, in an office, "WorkStations"
// with "WorkStation_00" to "WorkStation_26".
namespace OfficeInteriors {
std::string PathOf(BusinessOfficeInteriorType interior);
// The floor inside the walls, its width across x and its depth from the door along z; none for no interior.
std::optional<engine::Vec2> FloorSize(BusinessOfficeInteriorType interior);
inline constexpr int WorkStationCount = 27;
} // namespace OfficeInteriors

// The grid of tiles, 0.33 apart, that the furniture editor snaps pieces to; it covers the floor inside the walls.
class Grid : public engine::Component {
public:
    Grid(engine::Vec2 low, engine::Vec2 high) : low(low), high(high) {}

    // The step of GetNearestPointOnGrid and TileUnder; an office's grid sets its tiles' 0.33.
    float size = 1;
    const engine::Vec2 low, high;

    // The centre of the tile under a point of the floor, in the world; none off the grid.
    std::optional<engine::Vec3> TileUnder(engine::Vec3 worldPoint) const;

    // Each coordinate rounded to the nearest multiple of the size from the grid's own position, halves to even.
    engine::Vec3 GetNearestPointOnGrid(engine::Vec3 position) const;

    // The walls' inner faces, in the grid's own space, which a footprint may not cross.
    bool IsInside(engine::Vec2 localLow, engine::Vec2 localHigh) const;
};

// The top-down camera of the office's edit mode, live while its object is active. The scene draws one live picture,
// the main camera's, which takes this camera's place and angle while it is live and goes back to the rig that carries
// it when it is switched off. That is our engine's way of switching cameras: each camera that shows a picture is a 3D
// view of its own, built and primed for the widget it fills, so a second one would build the whole office again in a
// second view behind the first.
class GridTopCamera : public engine::Component {
public:
    // The point that it stays over, at its own height, as a finger slides the view by moving that point.
    Handle<engine::Object> over;
    // Wide enough to show from its height as much of the room as the walking view shows of it.
    float fieldOfView = 48;

private:
    // After the follow rig has moved the main camera with it.
    int ExecutionOrder() const override { return 100; }
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    Handle<engine::Object> lens;
    engine::Vec3 lensPosition{0};
    engine::Quat lensRotation{1, 0, 0, 0};
    float lensFieldOfView = 0;
};

// Lays out, when it starts, a grid of tiles copied from a template as children of its own object, `_gap` apart: row
// r and column c stand at (_gap c, -_gap r, 0). The tiles within three rows and three columns of the middle are named
// "CenterTile", the others "Tile", which is how the furniture editor collects them.
class GridManager : public engine::Component {
public:
    // The resource path of one tile's template.
    std::string tilePrefab;
    int rows = 5;
    int cols = 8;
    float _gap = 0.33f;

    void GenerateGrid();

private:
    void Start() override { GenerateGrid(); }
};

// The company's logo on a sign: inside the shop it paints the logo of the building in play. Its icon, background and
// title are the sign label's widgets, which our world label draws in place of a canvas of images on the sign.
NAMED_ENUM(BusinessDisplaySignType, Outside, Inside);
class BusinessDisplaySign : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/UIBusinessPrefabs/ShopSign";
    static constexpr const char* DefaultCompanyName = "Open Soon";

    explicit BusinessDisplaySign(BusinessDisplaySignType type) : businessDisplaySignType(type) {}

    BusinessDisplaySignType businessDisplaySignType;
    Ref<BusinessLogoDesign> currentBusinessLogoDesign;

    void ShowLogo();
    void ShowLogo_Interior();
    void ChangeBusinessDisplaySignLogoExterior(const Ref<BusinessLogoDesign>& design);
    // The sign over a city building shows the logo of the office that building holds, if any.
    void ShowLogo_Exterior();
    // Whether the building the sign hangs on holds an office of the company in play.
    bool CheckIfItIsPlayerBusiness() const;
    std::string GetBusinessOfficeUID() const;

private:
    void Start() override;
    void Paint();
    bool IsBlank() const;
};

} // namespace TOVRENNA_FILES::Scripts
