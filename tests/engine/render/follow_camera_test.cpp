#include "engine/render/follow_camera.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

#include <algorithm>

namespace engine {
namespace {

// A rig looking straight down the z axis at a target that walks along x at 4 m/s for six seconds, by when its pace
// is fully known.
float SidewaysLead(float lookAhead, float sidewaysShare = 1)
{
    Object& walker = Object::Create("Walker");
    Object& camera = Object::Create("Camera");
    auto& rig = camera.Add<FollowCamera>();
    rig.target = walker;
    rig.offset = Vec3(0);
    rig.distance = 10;
    rig.damping = 0;
    rig.lookAhead = lookAhead;
    rig.sidewaysLead = sidewaysShare;
    rig.SnapToTarget();
    for (int frame = 0; frame < 360; ++frame) {
        walker.SetPosition(walker.Position() + Vec3(4.f / 60, 0, 0));
        test::StepSeconds(1.f / 60);
    }
    const float lead = camera.Position().x - walker.Position().x;
    walker.Destroy();
    camera.Destroy();
    test::StepFrames();
    return lead;
}

TEST(FollowCamera, FramesWhereAMovingTargetIsHeaded)
{
    EXPECT_NEAR(SidewaysLead(0), 0, 0.01f);
    EXPECT_NEAR(SidewaysLead(0.5f), 2, 0.1f) << "half a second at 4 m/s";
    EXPECT_NEAR(SidewaysLead(0.5f, 0.25f), 0.5f, 0.05f) << "a quarter of it across a narrow picture";
}

// While the target walks the view leads it, and the place it will settle to is the view without that lead; once the
// target stops, the view comes to rest there. Without a target it settles nowhere.
TEST(FollowCamera, ComesToRestWhereItSaysItWillSettle)
{
    Object& walker = Object::Create("Walker");
    Object& camera = Object::Create("Camera");
    auto& rig = camera.Add<FollowCamera>();
    EXPECT_FALSE(rig.SettledPlace());
    rig.target = walker;
    rig.distance = 10;
    rig.lookAhead = 0.5f;
    rig.SnapToTarget();
    for (int frame = 0; frame < 120; ++frame) {
        walker.SetPosition(walker.Position() + Vec3(0, 0, 4.f / 60));
        test::StepSeconds(1.f / 60);
    }
    ASSERT_TRUE(rig.SettledPlace());
    EXPECT_NEAR(camera.Position().z - rig.SettledPlace()->z, 1, 0.1f)
        << "half a second's lead at 4 m/s, less a quarter of a second's lag";
    const Vec3 settled = *rig.SettledPlace();
    test::StepSeconds(3);
    EXPECT_NEAR(glm::distance(camera.Position(), settled), 0, 0.01f);
    walker.Destroy();
    camera.Destroy();
    test::StepFrames();
}

// The view of a figure that sets off, or turns back, eases into its lead: it never races across the ground at much
// more than the figure's own pace, which reads on a phone as the view swinging away under the player.
TEST(FollowCamera, EasesIntoItsLeadWhenTheTargetSetsOffOrTurnsBack)
{
    Object& walker = Object::Create("Walker");
    Object& camera = Object::Create("Camera");
    auto& rig = camera.Add<FollowCamera>();
    rig.target = walker;
    rig.distance = 13;
    rig.damping = 0.2f;
    rig.lookAhead = 0.6f;
    rig.SnapToTarget();
    constexpr float Pace = 4, Frame = 1.f / 30;
    float fastest = 0;
    for (const float way : {1.f, -1.f})
        for (int frame = 0; frame < 90; ++frame) {
            const Vec3 before = camera.Position();
            walker.SetPosition(walker.Position() + Vec3(0, 0, way * Pace * Frame));
            test::StepSeconds(Frame);
            fastest = std::max(fastest, glm::distance(before, camera.Position()) / Frame);
        }
    EXPECT_LT(fastest, 1.5f * Pace);
    walker.Destroy();
    camera.Destroy();
    test::StepFrames();
}

// A target that jumps, as a figure does when it is put in a car, gives the view no lead to chase.
TEST(FollowCamera, AJumpOfTheTargetGivesNoLead)
{
    Object& walker = Object::Create("Walker");
    Object& camera = Object::Create("Camera");
    auto& rig = camera.Add<FollowCamera>();
    rig.target = walker;
    rig.offset = Vec3(0);
    rig.damping = 0;
    rig.lookAhead = 0.5f;
    rig.SnapToTarget();
    test::StepFrames(5);
    walker.SetPosition(Vec3(50, 0, 0));
    rig.SnapToTarget();
    test::StepFrames(5);
    EXPECT_NEAR(camera.Position().x, 50, 0.01f);
    walker.Destroy();
    camera.Destroy();
    test::StepFrames();
}

// While the game's time stands still, a rig on game time stays put and one on real time still comes after its target.
TEST(FollowCamera, OnRealTimeItFollowsWhileTimeStandsStill)
{
    Object& walker = Object::Create("Walker");
    Object& still = Object::Create("Still");
    Object& moving = Object::Create("Moving");
    for (Object* camera : {&still, &moving}) {
        auto& rig = camera->Add<FollowCamera>();
        rig.target = walker;
        rig.offset = Vec3(0);
        rig.onRealTime = camera == &moving;
        rig.SnapToTarget();
    }
    Clock::SetTimeScale(0);
    walker.SetPosition(Vec3(3, 0, 0));
    test::StepSeconds(2);
    EXPECT_NEAR(still.Position().x, 0, 1e-4f);
    EXPECT_NEAR(moving.Position().x, 3, 0.01f);
    Clock::SetTimeScale(1);
    walker.Destroy();
    still.Destroy();
    moving.Destroy();
    test::StepFrames();
}

} // namespace
} // namespace engine
