#include "engine/render/camera.h"
#include "engine/render/world_label.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

bool Overlap(const ScreenRect& a, const ScreenRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

ScreenRect PlacedAt(Widget label)
{
    return {static_cast<float>(label.GetNumber("x")), static_cast<float>(label.GetNumber("y")),
            static_cast<float>(label.GetNumber("width")), static_cast<float>(label.GetNumber("height"))};
}

// A marker over something far below the picture is kept at its bottom edge, where a row of buttons lies over the
// picture: it steps off them, past the neighbour beside, to just above the row, and stays within the picture.
TEST(WorldLabel, AMarkerKeptWithinThePictureLiesUnderNoControl)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>(World::Root());
    camera.ShowIn(page.Root());
    Object& below = Object::Create("FarBelow");
    below.SetPosition({0, -40, 0});
    const WorldLabel& marker = below.Add<WorldLabel>("Kit/IconButton", [](Widget) {});
    test::StepFrames(2);

    const std::vector<Widget> buttons = {page.Find("Later"), page.Find("Buy")};
    const auto underAButton = [&] {
        const ScreenRect placed = PlacedAt(marker.Shown());
        return std::ranges::any_of(buttons, [&](Widget button) { return Overlap(placed, button.Rect()); });
    };
    ASSERT_TRUE(underAButton()) << "the marker should start at the bottom edge, over the buttons";

    camera.KeepLabelsClearOf(buttons);
    test::StepFrames(2);
    const ScreenRect placed = PlacedAt(marker.Shown());
    EXPECT_FALSE(underAButton());
    const ScreenRect picture = camera.PictureRect();
    EXPECT_GE(placed.y, 0);
    EXPECT_LE(placed.y + placed.height, picture.height);
    EXPECT_LE(placed.y + placed.height, buttons[1].Rect().y) << "it should stand just above the row";

    // A control that is hidden leaves its place to the marker again.
    for (const Widget& button : buttons)
        button.SetVisible(false);
    test::StepFrames(2);
    EXPECT_GT(PlacedAt(marker.Shown()).y, placed.y);
}

// A hidden label makes no template until it is first shown, and keeps the one it has out of sight: a bubble that comes
// and goes, as a customer's wish does, makes its template once.
TEST(WorldLabel, AHiddenLabelKeepsItsTemplateOutOfSight)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>(World::Root()).ShowIn(page.Root());
    int made = 0;
    WorldLabel& bubble = Object::Create("Speaker").Add<WorldLabel>("Kit/IconButton", [&](Widget) { ++made; });
    bubble.hidden = true;
    test::StepFrames(2);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(bubble.Shown());
    for (int turn = 0; turn < 3; ++turn) {
        bubble.hidden = false;
        test::StepFrames(2);
        ASSERT_TRUE(bubble.Shown()) << "turn " << turn;
        EXPECT_TRUE(bubble.Shown().IsVisible());
        bubble.hidden = true;
        test::StepFrames(2);
        EXPECT_FALSE(bubble.Shown().IsVisible());
    }
    EXPECT_EQ(made, 1);
}

// A sign stays over its thing: where a control over the picture would cover it, it goes until the control does.
TEST(WorldLabel, ASignThatAControlWouldCoverGoesWhileItDoes)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>(World::Root());
    camera.ShowIn(page.Root());
    test::StepFrames(2);
    const Widget buy = page.Find("Buy");
    const ScreenRect picture = camera.PictureRect(), button = buy.Rect();
    const Vec2 room(picture.width, picture.height);
    const Vec2 target(button.x + button.width / 2 - picture.x, button.y + button.height / 2 - picture.y);
    // The point of the world that the camera shows at the button's middle.
    Vec3 best(0);
    float nearest = 1e9f;
    for (float x = -8; x <= 8; x += 0.05f)
        for (float y = -8; y <= 8; y += 0.05f)
            if (const auto at = camera.WorldToPicture({x, y, 0}, room.x / room.y))
                if (const float off = glm::distance(*at * room, target); off < nearest)
                    nearest = off, best = {x, y, 0};
    ASSERT_LT(nearest, 4);
    Object& thing = Object::Create("Thing");
    thing.SetPosition(best);
    WorldLabel& sign = thing.Add<WorldLabel>("Kit/IconButton", [](Widget) {});
    sign.keepsWithinPicture = false;
    test::StepFrames(2);
    ASSERT_TRUE(sign.Shown());
    EXPECT_TRUE(sign.Shown().IsVisible()) << "nothing is kept clear of yet";

    camera.KeepLabelsClearOf({buy});
    test::StepFrames(2);
    EXPECT_FALSE(sign.Shown().IsVisible());
    buy.SetVisible(false);
    test::StepFrames(2);
    EXPECT_TRUE(sign.Shown().IsVisible());

    // A marker finds a clear place where there is one; under a control that leaves none it goes as well.
    sign.keepsWithinPicture = true;
    buy.SetVisible(true);
    test::StepFrames(2);
    EXPECT_TRUE(sign.Shown().IsVisible());
    camera.KeepLabelsClearOf({page.Root()});
    test::StepFrames(2);
    EXPECT_FALSE(sign.Shown().IsVisible());
}

// A crowd along the top of a narrow picture, as a battle's two lines stand: more labels than fit side by side, and no
// room above the top row. Every label still finds a place of its own within the picture.
TEST(WorldLabel, ACrowdAlongTheTopEdgeCoversNoOne)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>(World::Root());
    camera.ShowIn(page.Root());
    std::vector<const WorldLabel*> labels;
    for (int index = 0; index < 10; ++index) {
        Object& fighter = Object::Create("Fighter");
        fighter.SetPosition({static_cast<float>(index % 5) * 0.4f - 0.8f, 30.f + static_cast<float>(index / 5), 0});
        labels.push_back(&fighter.Add<WorldLabel>("Kit/IconButton", [](Widget) {}));
    }
    test::StepFrames(2);
    const ScreenRect picture = camera.PictureRect();
    std::vector<ScreenRect> placed;
    for (const WorldLabel* label : labels) {
        ASSERT_TRUE(label->Shown());
        placed.push_back(PlacedAt(label->Shown()));
        EXPECT_GE(placed.back().y, 0);
        EXPECT_LE(placed.back().x + placed.back().width, picture.width + 0.5f);
    }
    for (size_t one = 0; one < placed.size(); ++one)
        for (size_t other = one + 1; other < placed.size(); ++other)
            EXPECT_FALSE(Overlap(placed[one], placed[other])) << one << " and " << other;
}

} // namespace
} // namespace engine
