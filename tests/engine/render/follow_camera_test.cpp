#include "engine/render/follow_camera.h"

#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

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

} // namespace
} // namespace engine
