#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

// Lets an object of the scene stand for a part of a screen: the widget is shown while the object is active in the
// scene and hidden while it is not, so rules that switch objects on and off show and hide it. Added to an inactive
// object, it leaves the widget as its template has it until the object is first switched on.
class ShownWhileActive : public Component {
public:
    explicit ShownWhileActive(Widget widget) : widget(widget) {}

    Widget Shown() const { return widget; }

private:
    void OnEnable() override { widget.SetVisible(true); }
    void OnDisable() override { widget.SetVisible(false); }

    Widget widget;
};

} // namespace engine
