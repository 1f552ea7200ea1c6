#include "engine/animation/human_animation.h"
#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio_scenario_so.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// Every set of every scenario, its places included, by name and template path.
std::vector<std::pair<std::string, std::string>> AllSets()
{
    std::vector<std::pair<std::string, std::string>> sets;
    for (const ActionStudioScenarioSO* scenario : ActionStudioScenarioSO::All()) {
        if (scenario->IsLaidOutByItself())
            continue;
        sets.emplace_back(scenario->Name(), scenario->GetMainPrefabHolder());
        for (const ScenarioPlace& place : scenario->Places())
            sets.emplace_back(scenario->Name() + "/" + place.name, scenario->PrefabOf(place));
    }
    return sets;
}

// Every set has its camera point, the player's point and a place for each person it may hold, and whoever stands
// on a point is in the picture from the feet to the top of the head, in a regular panel and in a tall one.
TEST(StageSets, EveryoneOnASetIsInThePicture)
{
    constexpr float Regular = 340.f / 168, Tall = 340.f / 220, Height = 1.75f, Seated = 1.3f, Lying = 0.5f;
    // Here the player lies on a table or in the water.
    const std::string_view lyingDown[] = {StageScenarios::InteractionMassage, StageScenarios::InteractionSwimmingPool};
    ASSERT_GE(ActionStudioScenarioSO::All().size(), 50u);
    for (const ActionStudioScenarioSO* scenario : ActionStudioScenarioSO::All())
        EXPECT_EQ(ActionStudioScenarioSO::Load(std::string(ActionStudioScenarioSO::Folder) + scenario->Name()),
                  scenario);
    for (const auto& [name, path] : AllSets()) {
        SCOPED_TRACE(name);
        Object& set = *engine::Prefab::Spawn(path);
        ASSERT_FALSE(set.Children().empty());
        const std::vector<Object*> spawners = set.Children().front()->Children();
        ASSERT_GE(spawners.size(), 3u);
        std::vector<Object*> points = spawners[2]->Children();
        points.push_back(spawners[1]);

        engine::Camera& camera = spawners[0]->Add<engine::Camera>(set);
        for (const float aspect : {Regular, Tall}) {
            set.Get<StageMood>()->ApplyTo(camera, aspect);
            for (const Object* point : points) {
                const bool isLying =
                    point == spawners[1] && (engine::Has(lyingDown, name) || name.ends_with("/TanningSalon"));
                const float tall = isLying ? Lying : point->Tag() == "Seat" ? Seated : Height;
                for (const Vec3 end : {point->Position(), point->Position() + Vec3(0, tall, 0)}) {
                    const auto seen = camera.WorldToPicture(end, aspect);
                    ASSERT_TRUE(seen) << point->Name() << " is behind the camera";
                    EXPECT_TRUE(seen->x > -0.02f && seen->x < 1.02f && seen->y > -0.04f && seen->y < 1.04f)
                        << point->Name() << " at " << point->Position().x << ", " << point->Position().z
                        << " is seen at " << seen->x << ", " << seen->y << " in a picture of aspect " << aspect;
                }
            }
        }
        set.Destroy();
        test::StepFrames();
    }
}

// A point tagged "Seat" has something to sit on: the set's surface passes near it at the height of a seat. And the
// scenes that the stage plays seated put the player on a seat.
TEST(StageSets, WhoeverSitsSitsOnSomething)
{
    for (const auto& [name, path] : AllSets()) {
        SCOPED_TRACE(name);
        Object& set = *engine::Prefab::Spawn(path);
        std::vector<Object*> points = set.Children().front()->Children()[2]->Children();
        points.push_back(set.Children().front()->Children()[1]);
        const engine::MeshData& mesh = *set.Get<engine::MeshRenderer>()->mesh;
        for (const Object* point : points) {
            if (point->Tag() != "Seat")
                continue;
            const Vec3 at = point->LocalPosition() + Vec3(0, engine::SeatHeight, 0);
            bool seat = false;
            for (size_t i = 0; i + 2 < mesh.indices.size() && !seat; i += 3) {
                const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                           c = mesh.vertices[mesh.indices[i + 2]].position;
                // Where the upright through the point meets the triangle, if it does.
                const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
                if (std::abs(area) < 1e-6f)
                    continue;
                const float u = ((at.x - a.x) * (c.z - a.z) - (c.x - a.x) * (at.z - a.z)) / area;
                const float v = ((b.x - a.x) * (at.z - a.z) - (at.x - a.x) * (b.z - a.z)) / area;
                if (u < 0 || v < 0 || u + v > 1)
                    continue;
                seat = std::abs(a.y + u * (b.y - a.y) + v * (c.y - a.y) - at.y) < 0.08f;
            }
            EXPECT_TRUE(seat) << point->Name() << " at " << at.x << ", " << at.z;
        }
        set.Destroy();
        test::StepFrames();
    }
    for (const char* seated : {StageScenarios::InteractionApplyToCollege, StageScenarios::InteractionJobInterview,
                               StageScenarios::InteractionJusticeCourt, StageScenarios::InteractionVisitDoctor}) {
        Object& set = *engine::Prefab::Spawn(
            ActionStudioScenarioSO::Load(std::string(ActionStudioScenarioSO::Folder) + seated)->GetMainPrefabHolder());
        EXPECT_EQ(set.Children().front()->Children()[1]->Tag(), "Seat") << seated;
        set.Destroy();
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
