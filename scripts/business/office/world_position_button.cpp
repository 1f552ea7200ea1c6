/*
 * Keeps a screen button over a point in the scene and passes its taps on to the CubePlacer.
 * UpdateButtonPosition places that point above the piece being edited, and LateUpdate then
 * projects it through the camera and shifts the button there. Which action a tap triggers depends
 * on words in the widget's name, so renaming a widget changes what it does. The widget may also
 * have an "InfoText" child, whose fading messages go through a TextAnimator made on first use.
 */
#include "scripts/business/office/world_position_button.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

void WorldPositionButton::Awake()
{
    if (Object* lens = engine::World::FindByTag("MainCamera"))
        _camera = lens->Get<engine::Camera>();
    _image = _rectTransform;
    _cubePlacer = CubePlacer::Instance();
    if (_rectTransform)
        _rectTransform.OnTap([this] { ButtonClicked(); });
}

// After the camera has moved, the button stands where the point is seen.
void WorldPositionButton::LateUpdate()
{
    if (!targetTransform || !_camera || !_rectTransform)
        return;
    const engine::ScreenRect picture = _camera->PictureRect();
    if (picture.width <= 0 || picture.height <= 0)
        return;
    // The projection gives fractions of the picture, hence the aspect ratio passed in and the
    // scaling below; with no result the button stays where it last stood.
    const auto seen = _camera->WorldToPicture(targetTransform->Position(), picture.width / picture.height);
    if (!seen)
        return;
    const engine::Vec2 wanted{picture.x + seen->x * picture.width, picture.y + seen->y * picture.height};
    // The correction is added to the running offset, so the layout's own anchoring needn't be
    // known: wanted x 500 against a centre at 480 adds 20.
    offset += wanted - _rectTransform.Rect().Center();
    _rectTransform.SetOffset(offset);
}

// "Place" and "Delete" sound as they are tapped, before the editor has its say; the editor adds its own sound once a
// piece has really gone down.
void WorldPositionButton::ButtonClicked()
{
    // The placer may not have existed yet at Awake, so it is looked up again on the tap.
    if (!_cubePlacer)
        _cubePlacer = CubePlacer::Instance();
    const std::string name = _rectTransform ? _rectTransform.Name() : std::string();
    const auto has = [&name](std::string_view word) { return engine::Contains(name, word); };
    // The first matching word wins, so a name containing both "Rotate" and "Place" only rotates.
    if (has("Rotate")) {
        VibrationService::Instance().VibrateHaptic();
        if (_cubePlacer)
            _cubePlacer->RotateItem();
    } else if (has("Place")) {
        VibrationService::Instance().VibrateHaptic();
        if (_cubePlacer && _cubePlacer->equipmentPlaceSoundObj)
            SoundService::Instance().PlaySoundFromGameObjectAudioSource(*_cubePlacer->equipmentPlaceSoundObj);
        if (_cubePlacer)
            _cubePlacer->PlaceItemDown(false);
    } else if (has("Delete")) {
        VibrationService::Instance().VibrateHaptic();
        if (_cubePlacer && _cubePlacer->equipmentDeleteSoundObj)
            SoundService::Instance().PlaySoundFromGameObjectAudioSource(*_cubePlacer->equipmentDeleteSoundObj);
        if (_cubePlacer)
            _cubePlacer->DeleteItem();
    } else if (has("Edit") || has("AddEmployee") || has("LoadProduct")) {
        // These names only give the haptic here; no placer call follows.
        VibrationService::Instance().VibrateHaptic();
    }
}

TextAnimator* WorldPositionButton::InfoText()
{
    if (!_rectTransform || !_rectTransform.Has("InfoText"))
        return nullptr;
    // One animator is added to the owner and reused by later messages.
    if (!infoText) {
        const engine::Widget line = _rectTransform.Find("InfoText");
        infoText = Owner().Add<TextAnimator>(line);
    }
    return infoText.Get();
}

void WorldPositionButton::AddDisappearingText(std::string text)
{
    if (TextAnimator* line = InfoText())
        line->AddFadingText(std::move(text), 3);
}

void WorldPositionButton::HideDisappearingText()
{
    // Checking visibility first avoids creating an animator just to hide a line that isn't
    // showing.
    if (!_rectTransform || !_rectTransform.Has("InfoText") || !_rectTransform.Find("InfoText").IsVisible())
        return;
    if (TextAnimator* line = InfoText())
        line->AddFadingText("", 0);
}

Object* WorldPositionButton::EditedObject() const
{
    const CubePlacer* placer = _cubePlacer ? _cubePlacer.Get() : CubePlacer::Instance();
    return placer && placer->GridItemInUse ? placer->GridItemInUse->ItemObj.Get() : nullptr;
}

Vec3 WorldPositionButton::FollowPointPlace() const
{
    // Dereferenced unchecked: callers must first make sure EditedObject() is not null.
    const Vec3 piece = EditedObject()->LocalPosition();
    return {piece.x, GetItemHeight(), piece.z};
}

// The point is made once, under the button's grandparent, over the piece being edited.
void WorldPositionButton::SpawnButtonTransformPoint()
{
    if (_spawnpoint || !autoPositionButton || !EditedObject())
        return;
    Object* grandparent = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
    Object& point = Object::Create("HoverButtonsTargetPosition", grandparent);
    point.SetLocalPosition(FollowPointPlace());
    _spawnpoint = point;
    targetTransform = point;
}

void WorldPositionButton::UpdateButtonPosition()
{
    SpawnButtonTransformPoint();
    if (!EditedObject() || !_spawnpoint)
        return;
    _spawnpoint->SetLocalPosition(FollowPointPlace());
    // Set on each update, so a target assigned elsewhere gives way to the point over the piece.
    targetTransform = _spawnpoint;
}

float WorldPositionButton::GetItemHeight() const
{
    const Object* piece = EditedObject();
    const auto* box = piece ? piece->Get<engine::Collider>() : nullptr;
    // With no piece, no collider or a shape other than a box, there is no box height to read, so a
    // fixed height is used.
    if (!box || box->Shape().kind != engine::ColliderShape::Kind::Box)
        return 1.22f;
    // Half a unit above the box's height: a box 1.5 high gives 2.0.
    return box->Shape().size.y + 0.5f;
}

} // namespace TOVRENNA_FILES::Scripts
