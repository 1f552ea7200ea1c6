/*
 * Builds the tile map scene for the requested view and runs its display. Open leaves the view in
 * run-wide state, and BuildScene, registered as a function without arguments, reads it back when
 * the scene is built. The generator, its variants and an inactive cell template are made for every
 * view; the prototype view lays the variants out, while the others hand the template to a map
 * solver. The display then reads the generator or the map each frame and passes taps and drags on
 * to them or to the camera.
 */
#include "scripts/devtools/tile_map/tile_map_scene.h"

#include "engine/core/run_wide.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "engine/scene/world.h"
#include "scripts/devtools/tile_map/building_randomizer.h"
#include "scripts/devtools/tile_map/cell.h"
#include "scripts/devtools/tile_map/map_generator.h"
#include "scripts/devtools/tile_map/prototype_generator.h"
#include "scripts/devtools/tile_map/tile_set.h"
#include "scripts/devtools/tile_map/wave_function_collapse.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::TileMap::TileMapScene {

namespace {

using engine::Object;
using engine::Vec3;

struct Request {
    TileMapView view = TileMapView::Solved;
};

constexpr float PrototypeSpacing = 1.5f;
constexpr float FirstFocus = 4;
constexpr float PrototypesHeight = 14.5f, PrototypesPitch = 62;

// How far the camera over the prototypes stands behind the point it looks at.
float PrototypesLookOffset()
{
    // 14.5 / tan 62° is about 7.7: at this height and pitch the line of sight meets the ground
    // that far ahead.
    return PrototypesHeight / std::tan(glm::radians(PrototypesPitch));
}

// Looking down the columns, one source a row on the screen and its four turns across it.
void LookAtPrototypes(Object& lens, float source)
{
    // Source 4 lies at X 6, so the camera stands at about 13.7 and faces -X. The 2.25 is the
    // middle of the four turns, which lie at 0, 1.5, 3 and 4.5 along Z.
    lens.SetPosition(Vec3(PrototypeSpacing * source + PrototypesLookOffset(), PrototypesHeight, 2.25f));
    lens.SetRotation(engine::Euler(PrototypesPitch, -90, 0));
}

// The picture, what the solver has done so far, a fresh map, and a finger that slides along the prototypes.
class TileMapHud : public UIView {
public:
    TileMapHud(TileMapView view, WaveFunctionCollapse* map, PrototypeGenerator* generator, Object* lens)
        : view(view), map(map), generator(generator), lens(lens)
    {}

private:
    void Awake() override
    {
        if (auto* camera = lens->Get<engine::Camera>())
            camera->ShowIn(Find("Picture"));
        Find("Close").OnTap(
            [] { MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.3f); });
        Find("Commands").SetVisible(view != TileMapView::Prototypes);
        Find("Again").SetVisible(view == TileMapView::Solved);
        Find("Again").OnTap([this] {
            if (map)
                map->InitializeWaveFunction();
        });
        Find("Shuffle").OnTap([this] {
            if (map)
                map->RandomizeBuildings();
        });
        Find("Slide").OnDrag([this](const engine::Drag& drag) { Slide(drag); });
        Find("Title").SetText(view == TileMapView::Prototypes ? "Tile prototypes" : "Tile map");
    }

    void Update() override
    {
        // Comes before the map test, because this view has no map but still needs its status line.
        if (view == TileMapView::Prototypes) {
            ShowStatus(fmt::format("{} tiles in four turns each; {} prototypes. Drag to slide along.",
                                   generator->protoypePrefabs.size(), generator->prototypes->size()));
            return;
        }
        if (!map)
            return;
        const bool done = map->isCollapsed();
        // A stepped map finishes during some later frame, so the building looks are drawn here, on
        // the first frame that finds it done; the flag keeps later frames from drawing them again.
        if (done && view == TileMapView::Stepped && !shuffled) {
            shuffled = true;
            map->RandomizeBuildings();
        }
        ShowStatus(
            done ? fmt::format("Solved: {} tiles on {} cells", map->Collapsed(), map->cells.size())
                 : fmt::format("Placing a tile every half second: {} of {}", map->Collapsed(), map->cells.size()));
    }

    void ShowStatus(std::string text)
    {
        // Update calls this every frame, so the widget is touched only when the text has changed.
        if (text != status)
            Find("Status").SetText(status = std::move(text));
    }

    // Only the prototypes are wider than the screen: a drag moves the camera along their columns.
    void Slide(const engine::Drag& drag)
    {
        if (view != TileMapView::Prototypes || !lens)
            return;
        // A press only notes where the finger is, so the first move is measured from there and not
        // from the end of the previous drag.
        if (drag.phase == engine::Drag::Phase::Pressed) {
            last = drag.position;
            return;
        }
        // A move of 50 along y shifts the focus by one source.
        const float rows = (drag.position.y - last.y) * 0.02f;
        last = drag.position;
        // Raising the count to at least 1 before subtracting keeps the unsigned value from
        // wrapping when there are no sources.
        const float lastSource = static_cast<float>(std::max<size_t>(generator->protoypePrefabs.size(), 1) - 1);
        // With 20 sources the focus runs from 4 to 16. With eight or fewer it stays at 4, and the
        // inner maximum keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        focus = std::clamp(focus - rows, FirstFocus, std::max(FirstFocus, lastSource - 3));
        LookAtPrototypes(*lens, focus);
    }

    TileMapView view;
    Handle<WaveFunctionCollapse> map;
    Handle<PrototypeGenerator> generator;
    Handle<Object> lens;
    engine::Vec2 last{0};
    float focus = FirstFocus;
    bool shuffled = false;
    std::string status;
};

PrototypeGenerator& MakeGenerator(Object& root)
{
    Object& holder = Object::Create("PrototypeGenerator", &root);
    auto& generator = holder.Add<PrototypeGenerator>();
    Object& cellTemplate = Object::Create("CellTemplate", &root);
    cellTemplate.Add<Cell>();
    cellTemplate.SetActive(false);
    generator.prototypeHolderPrefab = &cellTemplate;
    generator.protoypePrefabs = TownSources();
    // Runs last, because it reads the sources and writes the finished list into the template's
    // Cell.
    generator.GeneratePrototypes();
    return generator;
}

// Each source's name in the gap over its row of turns.
void LabelPrototypes(Object& root, const PrototypeGenerator& generator)
{
    for (size_t source = 0; source < generator.protoypePrefabs.size(); ++source) {
        Object& label = Object::Create("Label", &root);
        // Source 2 lies at X 3, so its name stands at 2.4, centred over the four turns along Z.
        label.SetPosition(Vec3(PrototypeSpacing * static_cast<float>(source) - 0.6f, 0, 2.25f));
        const std::string name = generator.protoypePrefabs[source]->name();
        // The callback holds its own copy of the name, as the local string ends with this pass of
        // the loop.
        label.Add<engine::WorldLabel>(LabelPath, [name](engine::Widget widget) { widget.SetText(name); })
            .keepsWithinPicture = false;
    }
}

// The board the map is laid out on, its cells marked, so that the empty squares of a stepped run read as plots.
void PlaceBoard(Object& root)
{
    engine::MeshBuilder paint;
    // The extra 2.3 leaves a rim of 1.15 on each side of the field.
    const float width = Columns + 2.3f, depth = Rows + 2.3f;
    paint.Paint(0xE9DFC9).RoundedBox({0, -0.16f, 0}, {width, 0.2f, depth}, 0.08f);
    paint.Paint(0xF6EFDF).Box({0, -0.055f, 0}, {Columns, 0.01f, Rows});
    // Runs up to and including Columns, since the last column needs a closing line. The lines
    // reach 0.007 above the field, so they are not level with its surface.
    for (int column = 0; column <= Columns; ++column)
        paint.Paint(0xDCCFB3).Box({static_cast<float>(column) - Columns / 2.f, -0.048f, 0}, {0.03f, 0.01f, Rows});
    for (int row = 0; row <= Rows; ++row)
        paint.Paint(0xDCCFB3).Box({0, -0.048f, static_cast<float>(row) - Rows / 2.f}, {Columns, 0.01f, 0.03f});
    Object::Create("Board", &root).Add<engine::MeshRenderer>(paint.Finish());
}

WaveFunctionCollapse& MakeMap(Object& root, const PrototypeGenerator& generator)
{
    auto& map = Object::Create("WaveFunctionCollapse", &root).Add<WaveFunctionCollapse>();
    map.allProtoPrefab = generator.prototypeHolderPrefab;
    map.size = {Columns, Rows};
    // Centres the cells on the origin: ten columns, for example, would have their middles from
    // -4.5 to 4.5, between board lines at -5 and 5.
    map.startPosition = Vec3(-(Columns - 1) / 2.f, 0, -(Rows - 1) / 2.f);
    map.weights = TownWeights();
    map.borderPrefab = BorderPrefab;
    return map;
}

} // namespace

void Open(TileMapView view)
{
    // Stored before the load, because BuildScene takes the view from here.
    engine::RunWide<Request>().view = view;
    engine::World::RegisterScene(SceneName, BuildScene);
    MainSceneTransitionManager::LoadScene(SceneName, 0.2f);
}

void BuildScene()
{
    const TileMapView view = engine::RunWide<Request>().view;
    Object& root = Object::Create("TileMap");
    root.Add<MapGenerator>();
    Object& sun = Object::Create("Sun", &root);
    sun.SetRotation(engine::LookRotation(Vec3(0.35f, -0.85f, 0.45f)));
    sun.Add<engine::Light>().brightness = 0.62f;

    Object& lens = Object::Create("TileMapCamera", &root);
    engine::Camera& camera = lens.Add<engine::Camera>(root);
    camera.background = engine::Color::FromHex(0xCFE8F6);

    PrototypeGenerator& generator = MakeGenerator(root);
    WaveFunctionCollapse* map = nullptr;
    if (view == TileMapView::Prototypes) {
        generator.DisplayPrototypes();
        LabelPrototypes(root, generator);
        LookAtPrototypes(lens, FirstFocus);
    } else {
        PlaceBoard(root);
        map = &MakeMap(root, generator);
        // The solved view runs the solver before the scene is shown; the stepped one gets only its
        // empty grid and border here, and its tiles follow while the display reports progress.
        if (view == TileMapView::Solved) {
            map->InitializeWaveFunction();
        } else {
            map->LayOutGrid();
            map->CreateBorder();
        }
        lens.SetPosition(Vec3(0, 19.4f, -13.4f));
        lens.SetRotation(engine::Euler(56, 0, 0));
    }

    // Spawned after the rest, since it takes pointers to the finished objects and its Awake looks
    // for the camera on the lens. The map is null in the prototype view.
    UIViewService::SpawnUIView<TileMapHud>(HudPath, false, view, map, &generator, &lens);
    MainSceneTransitionManager::PlaySceneTransition();
}

} // namespace TOVRENNA_FILES::Scripts::TileMap::TileMapScene
