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

} // namespace
} // namespace engine
