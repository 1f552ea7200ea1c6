#include "engine/render/sight.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A camera 10 m up that looks straight down onto the ground, 40 degrees from the top of its picture to the bottom,
// in a square picture: it sees the ground within some 3.6 m of the point below it.
Sight LookingDown()
{
    return Sight({0, 10, 0}, Euler(90, 0, 0), 40, 1, 0.1f, 50);
}

SightBox Cube(Vec3 centre, float size)
{
    return SightBox::Of(centre - size / 2, centre + size / 2, Mat4(1));
}

} // namespace

TEST(Sight, SeesWhatAnyPartOfLiesInThePicture)
{
    struct Case {
        const char* what;
        SightBox box;
        bool seen;
    };
    const Case cases[] = {
        {"below the eye", Cube({0, 0, 0}, 1), true},
        {"by the edge, half in", Cube({3.8f, 0, 0}, 1), true},
        {"wholly past the edge", Cube({5, 0, 0}, 1), false},
        {"past the edge the other way", Cube({0, 0, -5}, 1), false},
        {"above the eye", Cube({0, 12, 0}, 1), false},
        {"beyond the far clip", Cube({0, -45, 0}, 1), false},
    };
    for (const auto& [what, box, seen] : cases)
        EXPECT_EQ(LookingDown().Sees(box, false), seen) << what;
    const SightBox wall = SightBox::Of({-40, 0, -0.2f}, {40, 2, 0.2f}, Mat4(1));
    EXPECT_TRUE(LookingDown().Sees(wall, false)) << "only its middle lies in the picture";
}

// A box is turned and scaled with its model: a plank that reaches into the picture only when it is turned towards it.
TEST(Sight, TurnsTheBoxWithItsModel)
{
    const Mat4 along = glm::translate(Mat4(1), Vec3(6, 0, 0));
    const Mat4 turned = along * glm::mat4_cast(Euler(0, 90, 0));
    const Vec3 low(-0.2f, 0, -4), high(0.2f, 0.2f, 4);
    EXPECT_FALSE(LookingDown().Sees(SightBox::Of(low, high, along), false));
    EXPECT_TRUE(LookingDown().Sees(SightBox::Of(low, high, turned), false));
    EXPECT_FALSE(LookingDown().Sees(SightBox::Of(low, high, glm::scale(turned, Vec3(1, 1, 0.1f))), false))
        << "shrunk along its length it falls short again";
}

// A tower outside the picture throws its shadow into it when the sun stands behind it; a sun from the other side,
// a model that casts none or a picture without shadows leave it out.
TEST(Sight, SeesWhatThrowsItsShadowIntoThePicture)
{
    const SightBox tower = SightBox::Of({-0.5f, 0, 5.5f}, {0.5f, 8, 6.5f}, Mat4(1));
    Sight sunBehind = LookingDown();
    sunBehind.ThrowShadowsAlong(Normalized(Vec3(0, -1, -1)));
    EXPECT_TRUE(sunBehind.Sees(tower, true));
    EXPECT_FALSE(sunBehind.Sees(tower, false)) << "it casts no shadow";
    EXPECT_FALSE(LookingDown().Sees(tower, true)) << "nothing casts a shadow";
    Sight sunInFront = LookingDown();
    sunInFront.ThrowShadowsAlong(Normalized(Vec3(0, -1, 1)));
    EXPECT_FALSE(sunInFront.Sees(tower, true));
    Sight highSun = LookingDown();
    highSun.ThrowShadowsAlong(Normalized(Vec3(0, -1, -0.1f)));
    EXPECT_FALSE(highSun.Sees(tower, true)) << "under a high sun its shadow stays at its foot";
    Sight setting = LookingDown();
    setting.ThrowShadowsAlong(Normalized(Vec3(0, -0.01f, 1)));
    EXPECT_TRUE(setting.Sees(tower, true)) << "a sun on the horizon throws shadows without end";
}

// Each corner counts from each bone that moves it, as any of them may carry it off in a pose.
TEST(Sight, ReachFromBonesIsTheFarthestCornerFromABoneThatMovesIt)
{
    MeshData arm;
    arm.vertices = {{.position = {0, 0, 0}, .skin = BoneWeights::Of(0)},
                    {.position = {0, 2, 0}, .skin = BoneWeights::Between(0, 1, 0.5f)},
                    {.position = {0, 9, 0}, .skin = BoneWeights::Of(2)}};
    const SkinBone bones[] = {{.inverseBindPose = glm::translate(Mat4(1), Vec3(0, 0.5f, 0))},
                              {.inverseBindPose = glm::translate(Mat4(1), Vec3(0, -1.5f, 0))}};
    // The second corner lies 2.5 m from the first bone, which rests 0.5 m below the origin; a bone missing from the
    // list moves nothing.
    EXPECT_FLOAT_EQ(ReachFromBones(arm, bones), 2.5f);
}
