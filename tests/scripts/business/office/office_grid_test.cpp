/*
 * Checks how the office grid is laid out, collected by the editor and snapped to, using bare
 * objects instead of a loaded office. GridManager makes the tiles under its own object, and
 * GridPlacerManager gathers them from the grid view it is given. Tiles are read only after a frame
 * has been stepped, and each test destroys what it created.
 */
#include "engine/scene/prefab.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/office_interiors.h"
#include "tests/support/engine_test.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// The path must match the tilePrefab the tests set. The builder adds nothing, as only names and
// positions are checked.
const engine::Prefab TileTemplate("Prefabs/Tests/OfficeGridTile", [](Object&) {});

std::vector<Object*> Standing(const Object& grid)
{
    std::vector<Object*> tiles;
    // A destroyed child can still be listed, so doomed ones are left out of the count.
    for (Object* child : grid.Children())
        if (!child->IsDoomed())
            tiles.push_back(child);
    return tiles;
}

// Rows and columns within three of the middle hold "CenterTile"s; the editor collects those before the "Tile"s.
TEST(OfficeGrid, TilesStandAGapApartAndThoseNearTheMiddleAreCentral)
{
    struct Case {
        int rows, cols;
        long outer;
    };
    // In 5 x 8 all rows are near the middle but one column is not, leaving 5 outer tiles. In 9 x 9
    // the central block is 7 x 7, so 81 - 49 = 32 are outer.
    for (const Case& wanted : {Case{5, 8, 5}, Case{3, 3, 0}, Case{9, 9, 32}}) {
        Object& grid = Object::Create("Grid");
        auto& layout = grid.Add<GridManager>();
        layout.tilePrefab = "Prefabs/Tests/OfficeGridTile";
        layout.rows = wanted.rows;
        layout.cols = wanted.cols;
        test::StepFrames();

        const std::vector<Object*> tiles = Standing(grid);
        // Stops here on a wrong count, because the lookup by index below relies on it.
        ASSERT_EQ(std::ssize(tiles), wanted.rows * wanted.cols) << wanted.rows << " x " << wanted.cols;
        EXPECT_EQ(std::ranges::count(tiles, std::string("Tile"), &Object::Name), wanted.outer);
        EXPECT_EQ(std::ranges::count(tiles, std::string("CenterTile"), &Object::Name),
                  wanted.rows * wanted.cols - wanted.outer);
        // Row 1, column 2.
        const Object& tile = *tiles.at(static_cast<size_t>(wanted.cols + 2));
        // Children run row by row, so index cols + 2 is two steps of 0.33 to the right and one
        // down.
        EXPECT_NEAR(tile.LocalPosition().x, 0.66f, 1e-5f);
        EXPECT_NEAR(tile.LocalPosition().y, -0.33f, 1e-5f);
        EXPECT_EQ(tile.LocalPosition().z, 0);

        auto& editor = Object::Create("Editor").Add<GridPlacerManager>();
        editor.SetGridView(grid);
        editor.GetAllTilesIfNeeded();
        const auto& collected = editor.TilesTransformArray();
        ASSERT_EQ(std::ssize(collected), wanted.rows * wanted.cols);
        const auto firstOuter = std::ranges::find_if(collected, [](const auto& t) { return t->Name() == "Tile"; });
        // The first outer tile's index equals the number of central ones, 35 for 5 x 8. With no
        // outer tiles the search gives the end, 9 for 3 x 3, and the check after it passes on an
        // empty range.
        EXPECT_EQ(firstOuter - collected.begin(), wanted.rows * wanted.cols - wanted.outer);
        EXPECT_TRUE(std::all_of(firstOuter, collected.end(), [](const auto& t) { return t->Name() == "Tile"; }));
        grid.Destroy();
        editor.Owner().Destroy();
        test::StepFrames();
    }
}

// A move to another location forgets the pieces, the tiles and the grid, so that the next room's are looked up.
TEST(OfficeGrid, AReloadForgetsTheTilesAndTheGrid)
{
    Object& grid = Object::Create("Grid");
    grid.Add<GridManager>().tilePrefab = "Prefabs/Tests/OfficeGridTile";
    test::StepFrames();
    Object& editor = Object::Create("Editor");
    auto& manager = editor.Add<GridPlacerManager>();
    auto& placer = editor.Add<CubePlacer>();
    manager.SetGridView(grid);
    manager.GetAllTilesIfNeeded();
    manager.SavedItemObjectsOnScene.emplace_back(grid);
    // Rows and columns are left unset here, so 40 comes from GridManager's defaults.
    ASSERT_EQ(manager.TilesTransformArray().size(), 40u);

    placer.Reload();
    EXPECT_TRUE(manager.SavedItemObjectsOnScene.empty());
    EXPECT_TRUE(manager.TilesTransformArray().empty());
    // The grid object is still alive, so a manager that had kept its grid view would collect the
    // 40 tiles again.
    manager.GetAllTilesIfNeeded();
    EXPECT_TRUE(manager.TilesTransformArray().empty()) << "no office stands here, so no grid is found again";
    grid.Destroy();
    editor.Destroy();
    test::StepFrames();
}

// A whole step by default; a coordinate halfway between two steps goes to the even one.
TEST(OfficeGrid, TheNearestPointStepsFromTheGridsOwnPlace)
{
    Object& holder = Object::Create("Grid");
    holder.SetPosition({1, 0, 0});
    const Grid& grid = holder.Add<Grid>(engine::Vec2{0, 0}, engine::Vec2{4, 4});
    // Measured from the holder at x = 1, 2.5 is 1.5 steps away, which goes to 2 and gives 3;
    // rounding 2.5 itself to even would give 2. On z, -1.5 goes to -2.
    const Vec3 near = grid.GetNearestPointOnGrid({2.5f, 0.4f, -1.5f});
    EXPECT_FLOAT_EQ(near.x, 3);
    EXPECT_FLOAT_EQ(near.y, 0);
    EXPECT_FLOAT_EQ(near.z, -2);
    holder.Destroy();
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
