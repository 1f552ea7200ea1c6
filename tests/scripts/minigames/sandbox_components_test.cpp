#include "engine/animation/animator.h"
#include "engine/animation/human_animation.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/minigames/sandbox/sandbox_components.h"
#include "tests/scripts/popups/popup_test.h"
#include "tests/support/engine_test.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

class Sandbox : public PopupTest {
protected:
    static engine::Animator& AddAnimator(Object& object)
    {
        return object.Add<engine::Animator>(CharacterShoot::ShootingController(), [](const engine::Pose&) {});
    }
};

// On a rig of three animators the shot drives the third; a press while the shot plays only fires the trigger again.
TEST_F(Sandbox, TheShotDrivesTheRigsLastAnimatorAndRepeatsByItsTrigger)
{
    Object& rig = Object::Create("Rig");
    AddAnimator(Object::Create("One", &rig));
    AddAnimator(Object::Create("Two", &rig));
    engine::Animator& third = AddAnimator(Object::Create("Three", &rig));
    auto& shooter = rig.Add<CharacterShoot>();
    ASSERT_EQ(shooter.AnimationController().Get(), &third);

    shooter.Attack(10);
    test::StepFrames(2);
    EXPECT_TRUE(third.GetBool("shoot pistol gesture"));
    EXPECT_EQ(third.CurrentState().name, CharacterShoot::ShootingState);

    third.SetBool("shoot pistol gesture", false);
    shooter.Attack(10);
    test::StepFrames();
    EXPECT_FALSE(third.GetBool("shoot pistol gesture"));
    EXPECT_EQ(third.NextState().name, CharacterShoot::ShootingState);
}

// The placed test character takes the animator of its first child; without one, a shot does nothing.
TEST_F(Sandbox, TheTestCharacterUsesItsFirstChildAndAnEmptyRigIgnoresShots)
{
    Object& placed = Object::Create(CharacterShoot::TestCharacterName);
    engine::Animator& first = AddAnimator(Object::Create("Model", &placed));
    AddAnimator(placed);
    EXPECT_EQ(placed.Add<CharacterShoot>().AnimationController().Get(), &first);

    Object& bare = Object::Create("Bare");
    auto& shooter = bare.Add<CharacterShoot>();
    EXPECT_FALSE(shooter.AnimationController());
    shooter.Attack(1);
    test::StepFrames();
}

// One click queues five dialogs that come one after another; two clicks queue ten.
TEST_F(Sandbox, TheDemoButtonShowsFiveDialogsInTurn)
{
    const Handle<ConfirmDialogUI> box =
        &ConfirmDialogUI::Create(SharedConstants::PopupNamePath::SupportPopupButtons2WithIconCloseBtn);
    const Demo demo(engine::Widget(), "A long message that runs on.");
    demo.ShowDialogs();
    for (const char* title : {"Message 1", "Message 2", "Message 3", "Message 4", "Message 5"}) {
        test::StepSeconds(0.8f);
        EXPECT_TRUE(test::Shows(title)) << title;
        if (std::string_view(title) == "Message 2")
            EXPECT_TRUE(test::Tap("Close"));
        else
            EXPECT_TRUE(test::Tap("Positive")) << title;
    }
    test::StepSeconds(0.8f);
    EXPECT_FALSE(box->IsActive);
}

// The batch keeps its looks where the game reads a person's look, named "test0" to "test9", and its portraits beside
// them as "avaImg_test0.png" to "avaImg_test9.png"; the booth goes at the end. Without a display no portrait can be
// taken, and the batch says so rather than writing empty files.
TEST_F(Sandbox, ThePhotoBatchKeepsItsLooksInTheGamesDataFolder)
{
    Object& holder = Object::Create("PhotoBoothHolder");
    auto& booth = holder.Add<CenterCameraAtCharFace>();
    auto& batch = Object::Create("PhotoBatch").Add<SaveRenderTextureToPng>(&booth, &holder);
    test::StepSeconds(3);
    ASSERT_TRUE(batch.IsDone());
    EXPECT_EQ(batch.LooksSaved(), 10);
    EXPECT_EQ(batch.PortraitsSaved(), engine::Camera::CanDraw() ? 10 : 0);
    engine::DataFolder::Flush();
    for (int i = 0; i < 10; ++i) {
        const std::string name = fmt::format("test{}", i);
        EXPECT_TRUE(SaveLoadCharacterJSON::Instance().LoadSetup(name).has_value()) << name;
        EXPECT_EQ(engine::DataFolder::Exists(fmt::format("avaImg_{}.png", name)), engine::Camera::CanDraw()) << name;
    }
    EXPECT_TRUE(holder.IsDoomed());
}

// The city test's two camera moves: the camera follows the head and blinks off and on, and the tutorial's distance
// comes after three seconds. Placing the component starts neither.
TEST_F(Sandbox, TheCityTestMovesTheCameraOnlyWhenStarted)
{
    Object& rig = Object::Create("CityCamera");
    auto& follow = rig.Add<engine::FollowCamera>();
    follow.distance = 25;
    auto& zoom = rig.Add<ScrollZoom>();
    Object& head = Object::Create("Head");
    auto& cityTest = Object::Create("CityTest").Add<NewCityTest>(&zoom, &head);
    test::StepSeconds(5);
    EXPECT_FALSE(follow.target);

    cityTest.StartRoutine(cityTest.DelaySet());
    cityTest.StartRoutine(cityTest.SetCameraForTutorial());
    test::StepSeconds(4.3f);
    EXPECT_EQ(follow.target.Get(), &head);
    EXPECT_FALSE(follow.IsEnabled());
    test::StepSeconds(0.2f);
    EXPECT_TRUE(follow.IsEnabled());
    EXPECT_FLOAT_EQ(zoom.CurrentScrollZoom(), 13);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
