#include "engine/animation/human_animation.h"
#include "engine/figure/figure.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class Animation : public testing::Test {
protected:
    Animation() { figure.SetAge(30); }

    float HeightOf(Bone bone) { return figure.BoneObject(bone).Position().y; }

    Figure& figure = Object::Create("Person").Add<Figure>(BodyType::Female);
    Animator& animator = AnimatorOf(figure);
};

TEST_F(Animation, EveryBlowIsTaggedLandsOnceAndEndsEvenInCoarseFrames)
{
    int blows = 0;
    animator.ClipEvent.Subscribe(WholeRun(), [&](const std::string& name) { blows += name == "ActivateWeapon"; });
    for (const char* attack : {"Fight_Punching_1", "Fight_Punching_2", "Fight_Punching_3", "Fight_Kick_1"})
        for (const float frame : {0.016f, 0.7f}) {
            blows = 0;
            animator.CrossFade(attack);
            EXPECT_EQ(animator.NextState().tag, "Attack");
            for (float time = 0; time < 3; time += frame)
                animator.Advance(frame);
            EXPECT_EQ(blows, 1) << attack;
            EXPECT_GE(animator.CurrentState().normalizedTime, 1);
        }
}

TEST_F(Animation, ATriggerPlaysOnceAndReturnsToTheStateThatABoolHolds)
{
    animator.SetBool("BOOL_FIST_FIGHT", true);
    test::StepFrames();
    animator.SetTrigger("TRIGGER_GET_HIT");
    test::StepFrames(2);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.NextState().name, "Impact");

    test::StepSeconds(2);
    EXPECT_EQ(animator.CurrentState().name, "Fight Idle");
    animator.SetBool("BOOL_FIST_FIGHT", false);
    animator.SetFloat("forwardSpeed", 5);
    test::StepSeconds(1);
    EXPECT_EQ(animator.CurrentClipName(), "Running");
}

TEST_F(Animation, NoClipPutsAFootUnderTheFloorAndAChildSitsOnAnAdultsSeat)
{
    for (const auto& state : HumanController().states)
        for (const auto& key : state.clips.front().second->keys) {
            animator.Play(state.name, key.time);
            animator.Advance(0);
            EXPECT_GT(std::min(HeightOf(Bone::FootL), HeightOf(Bone::FootR)), -0.04f)
                << state.name << " at " << key.time;
        }

    figure.SetAge(6);
    animator.Play("Sitting Idle");
    animator.Advance(0);
    EXPECT_NEAR(HeightOf(Bone::Root), SeatHeight + 0.08f, 0.04f);
}

TEST(AnimatorController, NamesTheLineThatItCannotRead)
{
    const auto parse = [] { AnimatorController::Parse("bool Sleepy: Nap", [](const PoseWords&) { return Pose(); }); };
    EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bool Sleepy")));
}

} // namespace
} // namespace engine
