#pragma once

#include "engine/ui/widget.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// A text on screen, without its tags. What the player typed keeps its joiners (see Neutralized).
struct ShownText {
    std::string text;
    std::string canvas;
    ScreenRect rect;

    // The title of a screen or popup is listed even when it is empty.
    bool isTitle = false;

    // Under another screen or a popup's scrim.
    bool covered = false;

    // Ends in an ellipsis or loses lines to the room its layout gives it.
    bool cut = false;

    // Wholly within the window and whatever clips it, such as a scrolling body, as it stands now.
    bool whole = true;

    // A word of it is too wide for its line: broken in two, or running past the line's end.
    bool splitsAWord = false;
};

// Something that answers a finger.
struct Control {
    enum class Kind { Tap, Type, Drag, Scroll };

    // OutOfSight means that scrolling brings it within reach.
    enum class Reach { Reachable, OutOfSight, Disabled, Covered, Hidden };

    Kind kind = Kind::Tap;
    Reach reach = Reach::Reachable;
    std::string name;

    // The first of the texts on it, and the name of its canvas's object.
    std::string label;
    std::string canvas;
    ScreenRect rect;
    Widget widget;

    bool IsUsable() const { return reach == Reach::Reachable || reach == Reach::OutOfSight; }
};

std::string_view Describe(Control::Reach reach);

// Reads the window and works it as a player would, with real mouse events. Each call settles the layout first;
// none steps the world or draws a frame.
class Inspector {
public:
    // Top canvas first. Front stops at the first canvas that no touch gets past, and leaves out hidden controls.
    // Both include what a ScrollArea holds out of sight, but not the rows that a List has yet to create.
    enum class Scope { Front, Everything };
    static std::vector<ShownText> Texts(Scope scope = Scope::Front);
    static std::vector<Control> Controls(Scope scope = Scope::Front);

    // The control of that name, or with that text on it (a whole text is preferred to a part of one), paging through
    // the lists in front if need be. One that cannot be used is given only when there is no other, to tell why.
    static std::optional<Control> FindByName(std::string_view name);
    static std::optional<Control> FindByText(std::string_view text);

    // Whether a text in front contains this one, paging through the lists likewise.
    static bool Shows(std::string_view text);

    // Each scrolls to the control first, and is false when a finger could not reach it. Typing replaces the content.
    // A drag runs between two points given as fractions of the control's rectangle.
    static bool Tap(const Control& control);
    static bool Type(const Control& control, std::string_view text);
    static bool DragAcross(const Control& control, Vec2 from, Vec2 to);

    // The same at points of the window, whatever lies there.
    static void TapAt(Vec2 point);
    static void DragBetween(Vec2 from, Vec2 to);

    // A finger put down, moved and lifted at points of the window, for holding and steering over frames. Finger 0 is
    // the mouse; the others touch the screen, each apart, so that two can hold controls at once.
    static void PressAt(Vec2 point, int finger = 0);
    static void MoveTo(Vec2 point, int finger = 0);
    static void ReleaseAt(Vec2 point, int finger = 0);

    // The desktop's stand-ins for a pinch and a twist: the wheel, in eighths of a degree, and a drag with the right
    // button.
    static void Wheel(Vec2 point, int eighths);
    static void RightDrag(Vec2 from, Vec2 to);

    // False when the top screen has no use for it.
    static bool PressEscape();

    // A key of the desktop put down or let go, as the window hears it: a letter or a digit, "Left", "Right", "Up" or
    // "Down" for the arrow keys, "Space", "LeftShift" or "RightShift". False for a name that is no such key.
    static bool PressKey(std::string_view name, bool isDown);

    static void Resize(int width, int height);
    static bool Screenshot(const std::filesystem::path& file);

    // Whether one settled screen is on show: no scene is loading, no cover is up, and nothing fades in or out.
    static bool IsSettled();

    // How many colours the window shows where the widget of that name lies, on the top canvas that has one; empty
    // when none has. A live 3D picture or a portrait shows hundreds, a stand-in of one flat colour very few.
    static std::optional<int> ColoursIn(std::string_view name);
};

} // namespace engine
