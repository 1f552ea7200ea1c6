#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace engine {
class Camera;
}

namespace TOVRENNA_FILES::Scripts {

class CubePlacer;
class TextAnimator;

// A screen button that can follow a point of the room: it stands where the main camera sees that point, runs the
// furniture editor's action that its own name gives, and shows short messages that fade.
class WorldPositionButton : public engine::Component {
public:
    explicit WorldPositionButton(engine::Widget button) : _rectTransform(button) {}

    // The point followed; with none the button stays where it is.
    Handle<engine::Object> targetTransform;
    // Whether the button may make a point of its own over the piece being edited.
    bool autoPositionButton = true;

    // By the button's name, the first that holds: "Rotate" turns the piece, "Place" puts it down, "Delete" takes it
    // away, and "Edit", "AddEmployee" and "LoadProduct" only answer the finger.
    void ButtonClicked();
    // On the button's "InfoText": the text fades in, stays three seconds and fades out; hiding fades out what shows.
    void AddDisappearingText(std::string text);
    void HideDisappearingText();
    void UpdateButtonPosition();
    void SpawnButtonTransformPoint();
    // Half a metre over the top of the edited piece's box, or 1.22 m without an editor or a box.
    float GetItemHeight() const;

private:
    engine::Widget _rectTransform;
    // The button's picture: a kit button draws its own icon, so the picture is the button's widget.
    engine::Widget _image;
    Handle<CubePlacer> _cubePlacer;
    Handle<engine::Object> _spawnpoint;
    Handle<engine::Camera> _camera;

public:
    // Kept for the scene; the button's own taps do not use it.
    bool buttonPressed = false;

private:
    void Awake() override;
    void LateUpdate() override;
    engine::Object* EditedObject() const;
    TextAnimator* InfoText();
    engine::Vec3 FollowPointPlace() const;

    Handle<TextAnimator> infoText;
    engine::Vec2 offset{0};
};

} // namespace TOVRENNA_FILES::Scripts
