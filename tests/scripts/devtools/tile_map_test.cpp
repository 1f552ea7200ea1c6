#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"
#include "engine/storage/save_form.h"
#include "scripts/devtools/tile_map/building_randomizer.h"
#include "scripts/devtools/tile_map/cell.h"
#include "scripts/devtools/tile_map/prototype_generator.h"
#include "scripts/devtools/tile_map/tile_set.h"
#include "scripts/devtools/tile_map/wave_function_collapse.h"
#include "tests/support/engine_test.h"

#include <chrono>
#include <set>

namespace TOVRENNA_FILES::Scripts::TileMap {

// The solver's private socket readings, for the tests.
struct WaveFunctionCollapseProbe {
    using Map = WaveFunctionCollapse;
    static auto PosX(const std::vector<Ref<Prototype>>& prototypes) { return Map::GetPossibleSocketsPosX(prototypes); }
    static auto NegZ(const std::vector<Ref<Prototype>>& prototypes) { return Map::GetPossibleSocketsNegZ(prototypes); }
    static auto All(const std::vector<Ref<Prototype>>& prototypes) { return Map::GetPossibleSockets(prototypes); }
    static bool Has(const std::vector<WFC_Socket>& sockets, WFC_Socket socket)
    {
        return Map::HasAConnector(sockets, socket);
    }
};

namespace {

using engine::Object;
using enum WFC_Socket;

const engine::Prefab TestTile("Prefabs/Test/TileMap/Tile", [](Object&) {});
const engine::Prefab TestBorder("Prefabs/Test/TileMap/Border", [](Object&) {});
const engine::Prefab TestHouse("Prefabs/Test/TileMap/House", [](Object& root) {
    Object& slot = Object::Create("Slot", &root);
    slot.Add<BuildingRandomizer>();
    for (const char* look : {"Cottage", "Terrace", "Villa"})
        Object::Create(look, &slot);
});

Ref<Prototype> Source(std::string name, WFC_Socket posX, WFC_Socket negX, WFC_Socket posZ, WFC_Socket negZ,
                      std::vector<Attribute> features = {}, std::string prefab = "Prefabs/Test/TileMap/Tile")
{
    auto source = New<Prototype>();
    source->Setname(std::move(name));
    source->Setprefab(std::move(prefab));
    source->SetposX(posX);
    source->SetnegX(negX);
    source->SetposZ(posZ);
    source->SetnegZ(negZ);
    source->Setattributes(New<AttributeList>(std::move(features)));
    return source;
}

// Roads and lawns in every combination of edges, so that no cell can ever be left without a fitting tile.
std::vector<Ref<Prototype>> RoadsAndLawns()
{
    return {Source("Lawn", Socket_Curb, Socket_Curb, Socket_Curb, Socket_Curb),
            Source("DeadEnd", Socket_Road, Socket_Curb, Socket_Curb, Socket_Curb),
            Source("Straight", Socket_Road, Socket_Road, Socket_Curb, Socket_Curb, {Attribute::RoadStraight}),
            Source("Corner", Socket_Road, Socket_Curb, Socket_Road, Socket_Curb),
            Source("Junction", Socket_Road, Socket_Road, Socket_Road, Socket_Curb, {Attribute::Intersection}),
            Source("Crossroads", Socket_Road, Socket_Road, Socket_Road, Socket_Road, {Attribute::Intersection}),
            Source("Houses", Socket_Curb, Socket_Curb, Socket_Curb, Socket_Curb, {}, "Prefabs/Test/TileMap/House")};
}

struct Generated {
    Object& root;
    PrototypeGenerator& generator;
    Object& cellTemplate;
};

Generated Generate(std::vector<Ref<Prototype>> sources)
{
    Object& root = Object::Create("Generator");
    auto& generator = root.Add<PrototypeGenerator>();
    Object& cellTemplate = Object::Create("CellTemplate");
    cellTemplate.Add<Cell>();
    cellTemplate.SetActive(false);
    generator.prototypeHolderPrefab = &cellTemplate;
    generator.protoypePrefabs = std::move(sources);
    generator.GeneratePrototypes();
    return {root, generator, cellTemplate};
}

WaveFunctionCollapse& Map(Object& cellTemplate, engine::Vec2 size)
{
    auto& map = Object::Create("Map").Add<WaveFunctionCollapse>();
    map.allProtoPrefab = &cellTemplate;
    map.size = size;
    map.borderPrefab = "Prefabs/Test/TileMap/Border";
    map.weights = {.intersectionWeight = 3, .roadStraightWeight = 6, .waterWeight = 2, .waterBendWeight = 1};
    return map;
}

class TileMap : public testing::Test {
protected:
    void SetUp() override
    {
        engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override
    {
        engine::SetLogSink([](std::string_view) {});
    }

    bool Logged(std::string_view words) const
    {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(words) != line.npos; });
    }

    std::vector<std::string> log;
};

// A quarter turn carries +X to -Z, +Z to +X, -X to +Z and -Z to -X; the variants keep their source's very feature
// list and lie four to a source.
TEST_F(TileMap, EachSourceGivesFourTurnedVariantsSharingItsFeatures)
{
    const auto source = Source("Mixed", Socket_Road, Socket_Curb, Socket_FullBuildings, Socket_Buildings_Pos);
    auto [root, generator, cellTemplate] =
        Generate({source, Source("Lawn", Socket_Curb, Socket_Curb, Socket_Curb, Socket_Curb)});
    const auto& variants = generator.prototypes->Items();
    ASSERT_EQ(variants.size(), 8u);

    using Edges = std::array<WFC_Socket, 4>;
    const std::array<Edges, 4> expected{{{Socket_Road, Socket_Curb, Socket_FullBuildings, Socket_Buildings_Pos},
                                         {Socket_FullBuildings, Socket_Buildings_Pos, Socket_Curb, Socket_Road},
                                         {Socket_Curb, Socket_Road, Socket_Buildings_Pos, Socket_FullBuildings},
                                         {Socket_Buildings_Pos, Socket_FullBuildings, Socket_Road, Socket_Curb}}};
    for (int turn = 0; turn < 4; ++turn) {
        const Prototype& variant = *variants[turn];
        EXPECT_EQ((Edges{variant.posX(), variant.negX(), variant.posZ(), variant.negZ()}), expected[turn]) << turn;
        EXPECT_EQ(variant.meshRotation(), turn);
        EXPECT_EQ(variant.name(), "Mixed_" + std::to_string(turn));
        EXPECT_EQ(variant.attributes(), source->attributes());
    }
    EXPECT_EQ(variants[4]->name(), "Lawn_0");
    EXPECT_EQ(cellTemplate.Get<Cell>()->possiblePrototypes, generator.prototypes);

    source->attributes()->push_back(Attribute::Water);
    EXPECT_EQ(variants[3]->attributes()->size(), 1u);

    // A lawn fits a lawn on every side, itself included; the mixed tile's +X road fits only west-facing roads.
    const NeighbourList& lawn = *variants[4]->validNeighbours();
    EXPECT_EQ(lawn.posX().size(), 4u + 1);
    EXPECT_THAT(lawn.posZ(), testing::Contains(variants[4]));
    const NeighbourList& mixed = *variants[0]->validNeighbours();
    ASSERT_EQ(mixed.posX().size(), 1u);
    EXPECT_EQ(mixed.posX()[0], variants[2]);
    // Its -Z edge, a lot of one hand, meets only the same hand, never the other.
    for (const Ref<Prototype>& below : mixed.negZ())
        EXPECT_EQ(below->posZ(), Socket_Buildings_Pos);

    // The sockets each edge shows, and all four edges, in order of first appearance.
    const std::vector<Ref<Prototype>> firstTwo{variants[0], variants[1]};
    using Probe = WaveFunctionCollapseProbe;
    EXPECT_EQ(Probe::PosX(firstTwo), (std::vector{Socket_Road, Socket_FullBuildings}));
    EXPECT_EQ(Probe::NegZ({variants[4], variants[5]}), std::vector{Socket_Curb});
    EXPECT_EQ(Probe::All(firstTwo),
              (std::vector{Socket_Road, Socket_Curb, Socket_FullBuildings, Socket_Buildings_Pos}));
    EXPECT_TRUE(Probe::Has(Probe::All(firstTwo), Socket_Curb));
    EXPECT_FALSE(Probe::Has(Probe::All(firstTwo), Socket_Buildings_Neg));

    const auto [emptyRoot, empty, emptyTemplate] = Generate({});
    EXPECT_TRUE(empty.prototypes->empty());
    EXPECT_EQ(emptyTemplate.Get<Cell>()->possiblePrototypes, empty.prototypes);
}

// The socket pairings are tile data: written out and read back, a record keeps its socket and the sockets it meets.
TEST_F(TileMap, ASocketConnectionIsSavedWithItsPairings)
{
    auto written = New<SocketConnection>();
    written->Setsocket(Socket_Buildings_Pos);
    written->SetvalidConnections({Socket_Buildings_Neg, Socket_Curb});
    const std::string text = engine::WriteSaveForm(engine::TypeOfValue<Ref<SocketConnection>>, &written);

    Ref<SocketConnection> read;
    engine::ReadSaveForm(text, engine::TypeOfValue<Ref<SocketConnection>>, &read);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->socket(), Socket_Buildings_Pos);
    EXPECT_EQ(read->validConnections(), (std::vector<WFC_Socket>{Socket_Buildings_Neg, Socket_Curb}));
    EXPECT_EQ(New<SocketConnection>()->socket(), Socket_Road);
}

// The display lays out every source in its four turns, one column per source and one row per turn, and a second
// call replaces the first set.
TEST_F(TileMap, TheDisplayShowsEachSourceInFourTurns)
{
    auto [root, generator, cellTemplate] = Generate(RoadsAndLawns());
    generator.DisplayPrototypes();
    generator.DisplayPrototypes();
    ASSERT_EQ(generator.prototypeHolder.size(), 4 * RoadsAndLawns().size());
    EXPECT_EQ(root.Children().size(), generator.prototypeHolder.size());
    const Object& shown = *generator.prototypeHolder[4 * 2 + 3];
    EXPECT_EQ(shown.Name(), "Tile_3");
    EXPECT_EQ(shown.Position(), engine::Vec3(3, 0, 4.5f));
    EXPECT_NEAR(engine::YawOf(shown.Rotation()), -90, 0.01f);
}

// A variant weighs the whole-number mean of its features, 5 without any; an unknown feature adds nothing but counts.
TEST_F(TileMap, CellsWeighTheMeanOfTheirCandidatesFeatures)
{
    const Weights weights{.intersectionWeight = 1, .roadStraightWeight = 2, .waterWeight = 3, .waterBendWeight = 4};
    const struct {
        std::vector<Attribute> features;
        int weight;
    } cases[] = {{{Attribute::Water, Attribute::WaterBend}, 3},
                 {{}, 5},
                 {{Attribute::Water, Attribute::Water}, 3},
                 {{Attribute::RoadStraight, static_cast<Attribute>(9)}, 1},
                 {{Attribute::Intersection}, 1}};
    Cell& cell = Object::Create("Cell").Add<Cell>();
    for (const auto& one : cases)
        cell.possiblePrototypes->push_back(
            Source("T", Socket_Road, Socket_Road, Socket_Road, Socket_Road, one.features));
    cell.GenerateWeight(weights);
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(cell.prototypeWeights[index], cases[index].weight) << index;

    cell.GenerateWeight({});
    EXPECT_EQ(cell.prototypeWeights[0], 0);
    EXPECT_EQ(cell.prototypeWeights[1], 5);

    cell.possiblePrototypes->clear();
    cell.GenerateWeight(weights);
    EXPECT_TRUE(cell.prototypeWeights.empty());

    // Authored weights lie from 0 to 10.
    EXPECT_TRUE(weights.IsWithinLimits());
    EXPECT_TRUE((Weights{.intersectionWeight = 10}.IsWithinLimits()));
    EXPECT_FALSE((Weights{.waterWeight = 11}.IsWithinLimits()));
    EXPECT_FALSE((Weights{.intersectionWeight = -1}.IsWithinLimits()));
}

// A building slot shows exactly one of its looks; one without looks is left alone, with a line in the log.
TEST_F(TileMap, ABuildingSlotShowsOneLook)
{
    Object& slot = Object::Create("Slot");
    auto& randomizer = slot.Add<BuildingRandomizer>();
    for (int look = 0; look < 3; ++look)
        Object::Create("Look", &slot);
    std::set<Object*> shown;
    for (int draw = 0; draw < 40; ++draw) {
        randomizer.RandomizeBuilding();
        const auto looks = slot.Children();
        ASSERT_EQ(std::ranges::count_if(looks, &Object::IsActive), 1);
        shown.insert(*std::ranges::find_if(looks, &Object::IsActive));
    }
    EXPECT_EQ(shown.size(), 3u);

    Object::Create("Bare").Add<BuildingRandomizer>().RandomizeBuilding();
    EXPECT_TRUE(Logged("has no looks"));
}

// The town has a tile for every way of meeting its neighbours with a road, a verge or lots, so no cell of its maps
// can be left without one; each tile's object exists, and each of its building slots shows one look.
TEST_F(TileMap, TheTownHasATileForEveryWayItsNeighboursCanMeetIt)
{
    const auto generated = Generate(TownSources());
    const auto& variants = generated.generator.prototypes->Items();
    const WFC_Socket kinds[] = {Socket_Road, Socket_Curb, Socket_FullBuildings};
    for (const WFC_Socket posX : kinds)
        for (const WFC_Socket negX : kinds)
            for (const WFC_Socket posZ : kinds)
                for (const WFC_Socket negZ : kinds)
                    EXPECT_TRUE(std::ranges::any_of(variants,
                                                    [&](const Ref<Prototype>& tile) {
                                                        return tile->posX() == posX && tile->negX() == negX &&
                                                               tile->posZ() == posZ && tile->negZ() == negZ;
                                                    }))
                        << engine::NameOf(posX) << " " << engine::NameOf(negX) << " " << engine::NameOf(posZ) << " "
                        << engine::NameOf(negZ);

    for (const Ref<Prototype>& source : generated.generator.protoypePrefabs) {
        Object* tile = engine::Prefab::Spawn(source->prefab());
        ASSERT_TRUE(tile) << source->name();
        for (const BuildingRandomizer* slot : tile->GetAllInChildren<BuildingRandomizer>())
            EXPECT_EQ(std::ranges::count_if(slot->Owner().Children(), &Object::IsActive), 1) << source->name();
    }
    EXPECT_TRUE(engine::Prefab::Exists(BorderPrefab));
}

// Every variant of the town on a 20 by 20 map: solved within a second, every tile fits all four neighbours, the
// border rings the grid without corners, and every building shows one look.
TEST_F(TileMap, ATwentyByTwentyMapSolvesWithMatchingEdges)
{
    const auto generated = Generate(TownSources());
    auto& map = Map(generated.cellTemplate, {20, 20});
    map.startPosition = {4, 7, 9};
    map.gridOffset = 2;
    const auto began = std::chrono::steady_clock::now();
    map.InitializeWaveFunction();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_TRUE(log.empty()) << log.front();

    ASSERT_EQ(map.cells.size(), 400u);
    EXPECT_EQ(map.Collapsed(), 400);
    for (const Handle<Cell>& handle : map.cells) {
        const Cell& cell = *handle;
        ASSERT_TRUE(cell.isCollapsed);
        ASSERT_EQ(cell.possiblePrototypes->size(), 1u);
        const Prototype& tile = *cell.possiblePrototypes->front();
        if (cell.posXneighbour) {
            EXPECT_EQ(tile.posX(), cell.posXneighbour->possiblePrototypes->front()->negX());
        }
        if (cell.posZneighbour) {
            EXPECT_EQ(tile.posZ(), cell.posZneighbour->possiblePrototypes->front()->negZ());
        }
        ASSERT_EQ(cell.Owner().Children().size(), 1u);
        const float yaw = engine::YawOf(cell.Owner().Children()[0]->LocalRotation());
        EXPECT_NEAR(std::remainder(yaw - 90.f * static_cast<float>(tile.meshRotation()), 360.f), 0, 0.01f);
    }
    EXPECT_FALSE(map.cells[0]->negXneighbour);
    EXPECT_EQ(map.cells[1]->negZneighbour.Get(), map.cells[0].Get());
    EXPECT_EQ(map.cells[20]->negXneighbour.Get(), map.cells[0].Get());
    const Object& cornerCell = map.cells[20 * 1 + 2]->Owner();
    EXPECT_EQ(cornerCell.Position(), engine::Vec3(6, 0, 13));
    EXPECT_EQ(cornerCell.Name().substr(0, 13), "(1.00, 2.00)_");

    int borders = 0;
    for (const Object* child : map.Owner().Children())
        if (child->Name() == "Border") {
            ++borders;
            const engine::Vec3 at = child->Position();
            const bool outsideX = at.x < 4 || at.x > 4 + 19 * 2;
            const bool outsideZ = at.z < 9 || at.z > 9 + 19 * 2;
            EXPECT_NE(outsideX, outsideZ) << "a corner piece at " << at.x << ", " << at.z;
        }
    EXPECT_EQ(borders, 80);

    for (const BuildingRandomizer* slot : map.Owner().GetAllInChildren<BuildingRandomizer>())
        EXPECT_EQ(std::ranges::count_if(slot->Owner().Children(), &Object::IsActive), 1);

    // Laying it out again replaces the first map instead of reading past it.
    map.size = {2.5f, 1};
    map.InitializeWaveFunction();
    EXPECT_EQ(map.cells.size(), 3u);
    EXPECT_EQ(map.Owner().Children().size(), 3u + 3 * 2 + 2);
}

// A single cell draws each candidate in proportion to its weight; a candidate of weight 0 never comes.
TEST_F(TileMap, TheCollapseDrawsByWeight)
{
    const auto generated =
        Generate({Source("Pond", Socket_Curb, Socket_Curb, Socket_Curb, Socket_Curb, {Attribute::Water}),
                  Source("Road", Socket_Road, Socket_Road, Socket_Curb, Socket_Curb, {Attribute::RoadStraight}),
                  Source("Junc", Socket_Road, Socket_Road, Socket_Road, Socket_Curb, {Attribute::Intersection})});
    auto& map = Map(generated.cellTemplate, {1, 1});
    map.weights = {.intersectionWeight = 1, .roadStraightWeight = 3, .waterWeight = 0};
    std::map<std::string, int> drawn;
    for (int run = 0; run < 400; ++run) {
        map.InitializeWaveFunction();
        ++drawn[map.cells[0]->possiblePrototypes->front()->name().substr(0, 4)];
    }
    EXPECT_EQ(drawn["Pond"], 0);
    EXPECT_NEAR(drawn["Road"], 300, 40);
    EXPECT_NEAR(drawn["Junc"], 100, 40);
    EXPECT_EQ(map.Owner().Children().size(), 1u + 4);
}

// Missing, empty or unmatched prototypes end the run with no tile where nothing fits, and the solver says nothing of
// it: only a missing cell template, which is the map's set-up rather than the solving, has its line in the log. A
// grid of no cells does nothing at all.
TEST_F(TileMap, BadDataStopsTheRunWithoutAWord)
{
    auto& orphan = Object::Create("Orphan").Add<WaveFunctionCollapse>();
    orphan.size = {3, 3};
    orphan.borderPrefab = "Prefabs/Test/TileMap/Border";
    orphan.InitializeWaveFunction();
    EXPECT_TRUE(Logged("no cell template"));
    EXPECT_FALSE(Logged("Contradiction"));
    EXPECT_EQ(orphan.Collapsed(), 0);

    log.clear();
    const auto empty = Generate({});
    auto& bare = Map(empty.cellTemplate, {2, 2});
    bare.InitializeWaveFunction();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bare.Collapsed(), 0);

    // Unturned tiles whose roads lead east into no tile that takes a road from the west: the first road placed
    // empties its neighbour, and the emptiness spreads over the map.
    log.clear();
    Object& handMade = Object::Create("HandMadeTemplate");
    handMade.Add<Cell>().possiblePrototypes =
        New<PrototypeList>(std::vector{Source("SpurEast", Socket_Road, Socket_Curb, Socket_Curb, Socket_Curb),
                                       Source("SpurEastToo", Socket_Road, Socket_Curb, Socket_Curb, Socket_Curb)});
    auto& doomed = Map(handMade, {6, 6});
    doomed.InitializeWaveFunction();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(doomed.Collapsed(), 1);
    for (const Handle<Cell>& cell : doomed.cells)
        EXPECT_TRUE(cell->possiblePrototypes->empty());

    log.clear();
    const auto roads = Generate(RoadsAndLawns());
    auto& nothing = Map(roads.cellTemplate, {0, -2});
    nothing.InitializeWaveFunction();
    EXPECT_TRUE(nothing.cells.empty());
    EXPECT_TRUE(nothing.Owner().Children().empty());
    EXPECT_TRUE(nothing.isCollapsed());
    EXPECT_TRUE(log.empty());
}

// An open cell with no candidate is closed without a tile, and the cells whose edges it can no longer meet are emptied
// after it.
TEST_F(TileMap, ACellWithoutCandidatesIsClosedWithoutATile)
{
    const auto generated = Generate(RoadsAndLawns());
    auto& map = Map(generated.cellTemplate, {2, 1});
    map.LayOutGrid();
    map.cells[0]->possiblePrototypes->clear();
    map.cells[0]->prototypeWeights.clear();
    map.StartCollapse();
    EXPECT_TRUE(map.cells[0]->isCollapsed);
    EXPECT_TRUE(map.cells[0]->Owner().Children().empty());
    EXPECT_TRUE(map.cells[1]->possiblePrototypes->empty());
    EXPECT_TRUE(log.empty());
}

// Started with the scene, the stepped run places its first tile at once and one more every half second of game time.
TEST_F(TileMap, TheSteppedRunPlacesATileEveryHalfSecond)
{
    const auto generated = Generate(RoadsAndLawns());
    auto& map = Map(generated.cellTemplate, {3, 1});
    map.LayOutGrid();
    test::StepFrames(1);
    EXPECT_EQ(map.Collapsed(), 1);
    test::StepSeconds(0.45f);
    EXPECT_EQ(map.Collapsed(), 1);
    test::StepSeconds(0.1f);
    EXPECT_EQ(map.Collapsed(), 2);
    test::StepSeconds(0.5f);
    EXPECT_EQ(map.Collapsed(), 3);
    EXPECT_TRUE(map.isCollapsed());
}

// Every cell already down to one candidate, as in a stored solved map: nothing is placed.
TEST_F(TileMap, AMapWithOneCandidatePerCellPlacesNothing)
{
    const auto generated = Generate({Source("Lawn", Socket_Curb, Socket_Curb, Socket_Curb, Socket_Curb)});
    auto& map = Map(generated.cellTemplate, {2, 2});
    map.LayOutGrid();
    for (const Handle<Cell>& cell : map.cells)
        cell->possiblePrototypes->Items().resize(1);
    map.StartCollapse();
    EXPECT_EQ(map.Collapsed(), 0);
    for (const Handle<Cell>& cell : map.cells)
        EXPECT_TRUE(cell->Owner().Children().empty());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts::TileMap
