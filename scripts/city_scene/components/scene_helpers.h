#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Camera;
class Collider;
class FollowCamera;
class MeshRenderer;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CubePlacer;
class ScrollZoom;
class TovrennaCharacter;

// Shows its first child while the player stands in its trigger.
class ActivationZone : public engine::Component {
public:
    bool HasEntered() const { return _hasEntered; }

private:
    bool _hasEntered = false;

public:
    bool _isActive = true;

private:
    void OnEnable() override;
    void ShowContent(bool isShown) const;
};

// A balloon that bobs up and sideways and back, for as long as it lives.
class BalloonFloating : public engine::Component {
public:
    engine::Vec3 initialPosition{0};
    // The bobbing, back and forth for good; stopped when the balloon goes.
    engine::Task floatingTween;

private:
    // The first frame sets the balloon off from where it stands then.
    void Start() override;
    void OnDestroy() override { floatingTween.Stop(); }
    Routine Bob();
};

namespace CameraExtension {

// Whether the renderer's box lies in or crosses what the camera sees.
bool IsObjectVisible(const engine::Camera& camera, const engine::MeshRenderer& renderer);

} // namespace CameraExtension

// The person whom a spawned figure stands for.
class GetTovrennaCharacterScript : public engine::Component {
public:
    void SetCharacterData(Ref<TovrennaCharacter> character) { CharacterData = std::move(character); }
    Ref<TovrennaCharacter> CharacterData;
};

// The camera's one button, which switches a two-finger gesture between zooming and turning.
class GimbleRotator : public engine::Component {
public:
    void RotateCamera();

    float rotationSpeed = 10;
    float _desiredRotation = 0;
    bool isZoomModeOn = false;

private:
    Handle<ScrollZoom> _scrollZoom;

public:
    Handle<engine::Object> zoomBtn;
    Handle<engine::Object> rotateBtn;

private:
    // The first frame finds the buttons, when the scene has not set them, and shows the rotate button first.
    void Start() override;
};

// The view from straight above that a city happening opens with while it is being set up.
class GridTopCameraManager : public engine::Component {
public:
    explicit GridTopCameraManager(Handle<engine::Object> topCamera) : _gridTopCamera(std::move(topCamera)) {}

    void UpdateCamera(bool isCameraUp);

private:
    Handle<engine::Object> _gridTopCamera;
    Handle<engine::FollowCamera> _sceneFollowCamera;
    Handle<engine::Object> _centerCameraPosition;
    Handle<engine::Object> _mainPlayerObj;

public:
    // The furniture editor, when the scene shows a business office.
    Handle<CubePlacer> _cubePlacer;
    bool _moveItemsAround = false;
};

} // namespace TOVRENNA_FILES::Scripts
