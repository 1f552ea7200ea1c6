#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

class Camera;

// A 2D template pinned to a point of the world: a name, a speech bubble, a damage number. It is drawn, at its own size,
// over the picture of the camera that sees its object, with its bottom centre on the point, and kept within the
// picture. Labels over one picture never cover each other: one that would is moved aside, or above when there is no
// room beside.
class WorldLabel : public Component {
public:
    // `fill` is called whenever the template has been created, and again at each Refresh.
    WorldLabel(std::string templatePath, std::function<void(Widget)> fill)
        : templatePath(std::move(templatePath)), fill(std::move(fill))
    {}

    void Refresh() const;

    // A label that is not kept within the picture goes while its point lies outside it: a sign, not a speaker. Any
    // label goes while a control over the picture would cover it.
    bool keepsWithinPicture = true;

    // A hidden label keeps its template out of sight, once it has been shown, so that showing it again makes nothing.
    bool hidden = false;

    // Empty while no camera shows the object.
    Widget Shown() const { return widget; }

private:
    void LateUpdate() override;
    void OnDisable() override;

    // After the cameras have moved.
    int ExecutionOrder() const override { return 100; }
    Camera* FindCamera() const;

    // Where the label lands over the picture, clear of those already placed in this frame.
    Vec2 ClearOfOthers(Vec2 corner, Vec2 size, Vec2 room) const;
    // And out from under the controls over the picture, by the shortest way that stays within it.
    Vec2 ClearOfControls(Vec2 corner, Vec2 size, Vec2 room) const;
    bool IsUnderAControl(Vec2 corner, Vec2 size) const;

    std::string templatePath;
    std::function<void(Widget)> fill;
    Handle<Camera> camera;
    Widget widget;
    // Whether the widget has been put over the picture since it was made.
    bool isPlaced = false;
};

} // namespace engine
