/*
 * Plays the human clips on a figure and reads back states, events and bone heights. The fixture
 * builds a woman of 30 with her animator. Tests reach a state by name, through a bool, trigger or
 * float, or at an exact clip time, and time then moves either by advancing the animator directly
 * or by stepping frames. The last test needs no figure and only parses controller text.
 */
#include "engine/animation/human_animation.h"
#include "engine/figure/figure.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class Animation : public testing::Test {
protected:
    Animation() { figure.SetAge(30); }

    float HeightOf(Bone bone) { return figure.BoneObject(bone).Position().y; }

    // The animator is looked up from the figure, so the figure has to stay declared before it.
    Figure& figure = Object::Create("Person").Add<Figure>(BodyType::Female);
    Animator& animator = AnimatorOf(figure);
};

TEST_F(Animation, EveryBlowIsTaggedLandsOnceAndEndsEvenInCoarseFrames)
{
    int blows = 0;
    animator.ClipEvent.Subscribe(WholeRun(), [&](const std::string& name) { blows += name == "ActivateWeapon"; });
    for (const char* attack : {"Fight_Punching_1", "Fight_Punching_2", "Fight_Punching_3", "Fight_Kick_1"})
        for (const float frame : {0.016f, 0.7f}) {
            // One subscription serves all passes, so the count starts over for each attack and
            // frame length.
            blows = 0;
            animator.CrossFade(attack);
            EXPECT_EQ(animator.NextState().tag, "Attack");
            // At 0.7 seconds a frame this takes five steps, so a blow usually falls inside a step,
            // and must be neither skipped nor counted twice.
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
    // Two frames after the trigger the blend is still running, so the impact is the next state,
    // not yet the current one.
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.NextState().name, "Impact");

    test::StepSeconds(2);
    EXPECT_EQ(animator.CurrentState().name, "Fight Idle");
    animator.SetBool("BOOL_FIST_FIGHT", false);
    animator.SetFloat("forwardSpeed", 5);
    test::StepSeconds(1);
    EXPECT_EQ(animator.CurrentClipName(), "Running");

    // Hands raised at gunpoint stay up until something else is asked of the body.
    animator.SetFloat("forwardSpeed", 0);
    animator.SetTrigger("TRIGGER_HANDSUP");
    test::StepSeconds(3);
    EXPECT_EQ(animator.CurrentState().name, "Scared Hands Up Idle");
    animator.CrossFade("Waving");
    test::StepSeconds(0.5f);
    EXPECT_EQ(animator.CurrentState().name, "Waving");
}

TEST_F(Animation, NoClipPutsAFootUnderTheFloorAndAChildSitsOnAnAdultsSeat)
{
    for (const auto& state : HumanController().states)
        for (const auto& key : state.clips.front().second->keys) {
            // Advancing by zero applies the pose at the key's time without moving on from it.
            animator.Play(state.name, key.time);
            animator.Advance(0);
            EXPECT_GT(std::min(HeightOf(Bone::FootL), HeightOf(Bone::FootR)), -0.04f)
                << state.name << " at " << key.time;
        }

    // The seat keeps its adult height while the body shrinks, so the root must still end up just
    // above SeatHeight.
    figure.SetAge(6);
    animator.Play("Sitting Idle");
    animator.Advance(0);
    EXPECT_NEAR(HeightOf(Bone::Root), SeatHeight + 0.08f, 0.04f);
}

TEST(AnimatorController, NamesTheLineThatItCannotRead)
{
    const std::pair<const char*, const char*> cases[] = {
        {"bool Sleepy: Nap", "bool Sleepy"},
        {"clip Nap: 1 loop\n  0: head 4\ntrigger Yawn: Nap, slowly", "trigger Yawn: Nap, slowly"},
    };
    for (const auto& [text, line] : cases) {
        const auto parse = [text] { AnimatorController::Parse(text, [](const PoseWords&) { return Pose(); }); };
        EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(line)));
    }
}

} // namespace
} // namespace engine
