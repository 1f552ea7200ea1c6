#include "engine/render/mesh_renderer.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "tests/scripts/business/office/office_fixture.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// A figure's level of detail by its height in the picture: finest when tall, lightest when small, and near a boundary
// it keeps the level it has until it is well past.
TEST(OfficeFigureDetail, FollowsTheFiguresSizeWithRoomToSpareAtEachBoundary)
{
    struct Case {
        float pixels;
        int current, expected;
    };
    const Case cases[] = {
        {400, 2, 0}, {300, 0, 0}, {290, 1, 0}, // tall: the finest
        {265, 2, 1}, {265, 1, 1},              // just past the top boundary, growing: a step at a time
        {250, 0, 0}, {230, 0, 1},              // shrinking: the finest holds until well below it
        {160, 1, 1}, {150, 1, 2}, {120, 0, 2}, // small: a lighter one
        {180, 2, 2}, {190, 2, 1},              // growing past the boundary between those two
        {95, 2, 2},  {85, 2, 3},  {60, 1, 3},  // a finger tall, at the usual zoom: the lightest
        {105, 3, 3}, {115, 3, 2},              // zooming in from there
        {0, 0, 3},                             // out of the picture
    };
    for (const auto& [pixels, current, expected] : cases)
        EXPECT_EQ(OfficeFigureDetail::LevelFor(pixels, current), expected) << pixels << " px at level " << current;
}

class OfficeDrawing : public OfficeScene_ {};

// The office stands apart from the streets: while it is shown the town's cars are put away, and nothing of them is
// left for its camera to draw; the town's map is hidden.
TEST_F(OfficeDrawing, TheTownsCarsArePutAwayWhileTheOfficeIsShown)
{
    // As the town's business building and the occupation tab enter it.
    ActiveSceneMode() = SceneMode::Business;
    Enter();
    ASSERT_NE(BusinessOfficeManager::Instance(), nullptr);
    const auto inTraffic = [](const engine::Object& object) {
        for (const engine::Object* up = &object; up; up = up->Parent())
            if (up->Name() == "Traffic")
                return true;
        return false;
    };
    int cars = 0;
    for (const auto* renderer : engine::World::FindAll<engine::MeshRenderer>())
        cars += inTraffic(renderer->Owner());
    EXPECT_EQ(cars, 0) << "meshes of the town's cars are drawn in the office";
    EXPECT_FALSE(HUDScript::Instance()->Find("Minimap").IsVisible()) << "the town's map is not shown in the shop";
}

// The player stands among the shop's people and is bent on the processor as they are, which a software renderer does
// far faster than its own skinning.
TEST_F(OfficeDrawing, ThePlayerIsBentOnTheProcessorAsTheShopsPeopleAre)
{
    ActiveSceneMode() = SceneMode::Business;
    Enter();
    engine::Object* player = engine::World::FindByTag("Player");
    ASSERT_NE(player, nullptr);
    int bodies = 0;
    // The body is the figure's baked model; its head and what it holds are stiff.
    for (const auto* renderer : player->GetAllInChildren<engine::MeshRenderer>())
        if (renderer->Owner().Name() == "BakedModel") {
            ++bodies;
            EXPECT_TRUE(renderer->posedOnProcessor);
        }
    EXPECT_EQ(bodies, 1);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
