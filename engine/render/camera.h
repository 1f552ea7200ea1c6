#pragma once

#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"

#include <optional>
#include <utility>

class QQuickItem;

namespace engine {

class Viewport;

// An object that a player could tap in a live picture: one with a solid collider, seen by a camera that is shown in a
// widget. The point is in the window, where its collider's centre is drawn; it is hidden when something solid stands in
// front of that centre.
struct SeenObject {
    Handle<Object> object;
    Vec2 point{0};
    bool inPicture = false;
    bool hidden = false;
};

// What a camera's picture held when it was last drawn: the models that were drawn, each once per copy of its mesh,
// and their triangles.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
    int lights = 0;
    // Meshes handed to the renderer anew in that frame: each costs an upload.
    int uploads = 0;
    // Models shaded at their corners rather than at every pixel: matte ones, where no lamp or shadow lights the scene.
    int cornerShaded = 0;
};

// Looks along its object's forward. Without a display it draws nothing, and all the rest works the same.
class Camera : public Component {
public:
    // It sees only the meshes and lights at or below the scope, so stages and booths need not be kept apart in space.
    explicit Camera(Object& scope);
    ~Camera() override;

    // The angle from the top of the picture to its bottom.
    float fieldOfView = 40;
    float nearClip = 0.1f;
    float farClip = 200;
    Color background{0, 0, 0, 0};

    // The light that falls on everything: from above, and bounced from below.
    Color skyLight{0.8f, 0.81f, 0.86f};
    Color groundLight{0.68f, 0.63f, 0.62f};

    // Smoothed edges cost a software renderer about as much again as the rest of the drawing; a wide view of small
    // figures may do without them.
    bool smoothEdges = true;
    // How edges are smoothed: by drawing each pixel with several samples, or by a filter through which the window
    // draws the finished picture, which blends a pixel with its neighbours along an edge. The filter costs a software
    // renderer a fraction of what the samples do and softens fine lines a little. Chosen before the picture is first
    // shown.
    enum class EdgeSmoothing { Samples, Filter };
    EdgeSmoothing edgeSmoothing = EdgeSmoothing::Samples;
    // For a camera whose first frame nobody sees, behind a cover or out of sight: that frame makes the shaders of
    // looks that may come into sight later, such as an outlined figure or smoke, so that they cost no later frame.
    bool primesLooks = false;

    static bool CanDraw();

    // Fills the widget with a live picture, behind its children, while the camera is live. An empty one ends that.
    void ShowIn(Widget widget);
    // For a widget that is hidden now and that a tap will show: once its screen has come in and takes taps, the view
    // is made and drawn once out of sight, at the size that the widget will have, so that the frame that shows it
    // costs no more than the next. It primes looks. Showing the camera in another widget ends it.
    void Rehearse(float width, float height);
    Widget ShownIn() const { return shownIn; }
    // Where that widget is, measured once a frame: every label over the picture asks, and a measure settles the
    // layout of the whole window.
    ScreenRect PictureRect() const;
    // Labels kept within the picture keep clear of these controls over it as well, while they are shown, so that no
    // label lies under a button. Where they lie is measured with the picture, in the picture's own points.
    void KeepLabelsClearOf(std::vector<Widget> controls) { labelsClearOf = std::move(controls); }
    // More of them, from a screen laid over the picture later; those that have gone are let go.
    void AlsoKeepLabelsClearOf(const std::vector<Widget>& controls);
    const std::vector<ScreenRect>& ControlsOverPicture() const;
    // Whether this frame's drawing keeps the last picture, under a modal screen: a label over it then stays where its
    // point is in that picture, though the camera or the point has moved since.
    bool HoldsPictureThisFrame() const;

    // The scene as it is at this moment, as the bytes of a PNG file. Nothing without a display.
    std::optional<std::string> TakePicture(int width, int height) const;
    // The same, left to be encoded later, perhaps on another thread.
    std::optional<Picture> Snap(int width, int height) const;
    // Tells the window that pictures are taken in that a run of them is over, so that it may free what it kept. It
    // closes too when no picture has been asked for a while, and opens again for the next.
    static void EndPictureSession();
    static bool PictureWindowIsOpen();

    // Between the world and a picture of that aspect, whose corners are (0, 0) at the top left and (1, 1).
    // A point behind the camera is nowhere in the picture.
    std::optional<Vec2> WorldToPicture(Vec3 point, float aspect) const;
    Vec3 DirectionThrough(Vec2 picturePoint, float aspect) const;

    Object* Scope() const { return scope.Get(); }
    const DrawCounts& LastDrawn() const { return drawn; }
    // The same, added up over every live picture.
    static DrawCounts AllDrawn();

    // The 3D views that the window holds now, those that have gone from sight and wait to be deleted included. Qt keeps
    // what it made for the views of a window while any of them lives.
    static int ViewsHeld();
    // The views of the window drawn empty and kept hidden for its next pictures, which find Qt's rows for their models
    // there.
    static int SpareViews();
    // The hidden models that those views keep for the models of their next pictures, with the joints of the skinned.
    static std::pair<int, int> SpareModels();
    // The filters through which the window draws those views' pictures: only a view that filters its edges makes one.
    static int EffectsHeld();

    // Over every live picture, the objects that a finger could reach there.
    static std::vector<SeenObject> SeenObjects();

    // The cameras that are enabled now, shown in a picture or not; kept as they come and go, so that it costs nothing
    // to ask every frame.
    static const std::vector<Camera*>& Enabled();

    // How many pixels of its picture a metre across takes at that point, which is 0 behind the camera or while the
    // camera shows no picture.
    float PixelsPerMetreAt(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw();
    void DropView();
    bool IsWaitingForFrame(QQuickItem& holder);

    Handle<Object> scope;
    Widget shownIn;
    mutable int64_t measuredInFrame = -1;
    mutable ScreenRect measured;
    std::vector<Widget> labelsClearOf;
    mutable std::vector<ScreenRect> controlsMeasured;
    std::unique_ptr<Viewport> viewport;
    // When the view came into sight, in real seconds.
    double inSightSince = 0;
    // The frame in which a modal screen came over the view; -1 while none is over it.
    int64_t heldStillSince = -1;
    std::optional<Vec2> rehearsal;
    DrawCounts drawn;
    // After a view has gone, a new one waits until its window has drawn a frame.
    enum class Wait { None, ForFrame, InFrame };
    std::shared_ptr<Wait> wait = std::make_shared<Wait>(Wait::None);
};

} // namespace engine
