#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

class CanvasLayer;

// One instance of a screen template, filling the window and shown while its object is active.
// The template of the resource path P is the file resources/P.qml.
class Canvas : public Component {
public:
    // Toasts, adverts and scene transitions lie at this order or above, over every screen.
    static constexpr int OverlayOrder = 100000;

    // A new object, named after the path's last word, whose canvas covers every screen so far.
    static Canvas& Spawn(std::string_view templatePath, Object* parent = nullptr);
    static bool HasTemplate(std::string_view templatePath);

    // Keeps one instance of a template that is spawned often made ahead, in a frame when nothing else is spawned, so
    // that the frame that spawns it pays less. The instance is fresh each time, and the wish lasts for the run.
    static void KeepSpare(std::string_view templatePath);
    // Has work done ahead in the same quiet frames, once every kept spare is made: a table that a later tap would
    // otherwise read for the first time, say. A quiet frame does one piece, in the order they were handed over.
    static void DoWhenQuiet(Action work);

    // A missing template is reported and leaves the canvas empty.
    explicit Canvas(std::string_view templatePath);
    ~Canvas() override;

    Widget Root() const { return root; }
    Widget Find(std::string_view name) const { return root.Find(name); }

    // A higher order is drawn above a lower one; of equals, the one that was given it last.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order);
    void BringToFront();

    // A template with an `appearance` property draws its own fade from it, as popups do; others turn transparent.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    // A canvas that is not interactable swallows every touch; one that does not block lets them all through.
    bool IsInteractable() const { return interactable; }
    bool BlocksTouches() const { return blocksTouches; }
    void SetInteractable(bool value);
    void SetBlocksTouches(bool value);

    // A canvas that fades in is not yet interactable, yet it takes the taps of a player who sees it arriving. It
    // swallows only a press made before it was on show (while its alpha is still 0), which was meant for what lay
    // below, and the second half of a double tap, which was aimed at the control that brought it; any other press
    // makes it interactable at once and goes to its widgets. It arrives until it is made interactable or closes.
    bool IsArriving() const { return arriving; }
    void SetArriving();

    // A closing canvas takes no touch and lets none through to the screens it still covers, while Escape passes it
    // by for the screen that will be on top. Its fade may not reopen it; showing it again must say so. One still on
    // show well after any fade would have ended is taken away at the end of a frame, so that a close that lost its
    // way never leaves the player before a screen that answers nothing.
    bool IsClosing() const { return closing; }
    // The real time at which it began to close.
    double ClosingSince() const { return closingSince; }
    void SetClosing(bool value);

    // A cover hides the change from one scene to the next, from the moment it begins to fade in until it is gone.
    bool IsCover() const { return cover; }
    void SetCover(bool value) { cover = value; }

    // Whether the screens on show stand still: no cover is up, and none that takes touches is fading in or out.
    static bool AreShownAtRest();

    // Escape goes to the top screen that is not closing, even while it fades in. Without an action of its own it taps
    // the widget named "Close".
    void OnEscape(Action action) { escape = std::move(action); }
    static bool PressEscape();

    // Whether a tap on the widget may be carried out: its canvas is on show, neither closing nor fading in, and no
    // modal canvas has come over it since the finger went down.
    static bool TakesTaps(Widget widget);
    // The canvas that holds the widget; none for an empty widget or one whose screen is gone.
    static Canvas* Holding(Widget widget);

    // Whether no touch gets past this canvas, and the canvases on show from the top one down.
    bool IsModal() const;
    static std::vector<Canvas*> Shown();

    // Whether a modal canvas on show lies over the one that holds the widget, which then needs no new frames.
    static bool IsCovered(Widget widget);
    // Whether such a canvas lies over it and is not on its way out: the picture below a screen that fades out moves
    // again as it is uncovered.
    static bool IsHeldStill(Widget widget);

    // Whether a canvas on show lies over it that hides all below: one whose template declares `opaque`, at full alpha.
    static bool IsHidden(Widget widget);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Whether a canvas on show above the one that holds the widget is one that `liesOver` picks out.
    static bool AnyAbove(Widget widget, bool (*liesOver)(const Canvas&));

    std::unique_ptr<CanvasLayer> layer;
    Widget root;
    Action escape;
    int sortOrder = 0;
    float alpha = 1;
    bool interactable = true;
    bool arriving = false;
    bool blocksTouches = true;
    bool closing = false;
    double closingSince = 0;
    bool cover = false;
};

} // namespace engine
