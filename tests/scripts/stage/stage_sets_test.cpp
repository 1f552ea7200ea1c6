#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio_scenario_so.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// Every set has its camera point, the player's point and a place for each person it may hold, and whoever stands
// on a point is in the picture from the feet to the top of the head, in a regular panel and in a tall one.
TEST(StageSets, EveryoneOnASetIsInThePicture)
{
    constexpr float Regular = 340.f / 168, Tall = 340.f / 220, Height = 1.75f, Seated = 1.3f, Lying = 0.5f;
    // Here the player lies on a table or in the water.
    const std::string_view lyingDown[] = {StageScenarios::InteractionMassage, StageScenarios::InteractionSwimmingPool};
    ASSERT_GE(ActionStudioScenarioSO::All().size(), 50u);
    for (const ActionStudioScenarioSO* scenario : ActionStudioScenarioSO::All()) {
        SCOPED_TRACE(scenario->Name());
        EXPECT_EQ(ActionStudioScenarioSO::Load(std::string(ActionStudioScenarioSO::Folder) + scenario->Name()),
                  scenario);
        Object& set = *engine::Prefab::Spawn(scenario->GetMainPrefabHolder());
        ASSERT_FALSE(set.Children().empty());
        const std::vector<Object*> spawners = set.Children().front()->Children();
        ASSERT_GE(spawners.size(), 3u);
        std::vector<Object*> points = spawners[2]->Children();
        points.push_back(spawners[1]);

        engine::Camera& camera = spawners[0]->Add<engine::Camera>(set);
        for (const float aspect : {Regular, Tall}) {
            set.Get<StageMood>()->ApplyTo(camera, aspect);
            for (const Object* point : points) {
                const bool isLying = point == spawners[1] && engine::Has(lyingDown, scenario->Name());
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

} // namespace
} // namespace TOVRENNA_FILES::Scripts
