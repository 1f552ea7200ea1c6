// Small components of the developers' test scenes, each trying one facility of the game on its own.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <optional>

namespace engine {
class Animator;
struct AnimatorController;
class Figure;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CenterCameraAtCharFace;
class ScrollZoom;

namespace Interfaces {

// Something that can strike.
class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void Attack(int damageValue) = 0;
};

} // namespace Interfaces

// Plays the pistol shot of a 3D test character at each press of the secondary mouse button. On the placed test
// character it drives the animator of its first child; anywhere else the last animator of the rig.
class CharacterShoot : public engine::Component, public Interfaces::IAttack {
public:
    static constexpr const char* TestCharacterName = "TestCharacterMale";
    static constexpr const char* ShootingState = "Shooting Pistol Gesture";

    // The human moves with the test character's own shooting state, which the shot's bool and trigger lead to.
    static const engine::AnimatorController& ShootingController();

    // Without an animator it does nothing.
    void Attack(int damageValue) override;
    const Handle<engine::Animator>& AnimationController() const { return _anim; }

private:
    void Awake() override;
    void Update() override;

    Handle<engine::Animator> _anim;
    // The engine layer: our mouse tells of a press by an event, not by a query of the frame, so the press is kept
    // until the frame's update asks whether the button went down.
    bool isSecondaryPressed = false;
};

// Has no fields and does nothing: a test scene's placeholder.
class CharCustomTestLogic : public engine::Component {};

// Each click of its button queues five dialogs of different make-up in the scene's dialog box.
class Demo : public engine::Component {
public:
    Demo(engine::Widget button, std::string longText) : showMessageButton(button), longText(std::move(longText)) {}

    void ShowDialogs() const;

private:
    void Start() override;

    engine::Widget showMessageButton;
    std::string longText;
};

// Two camera moves of the 3D city. Nothing starts them by itself.
class NewCityTest : public engine::Component {
public:
    NewCityTest(Handle<ScrollZoom> scrollZoomCam, Handle<engine::Object> playerHeadTransform)
        : _scrollZoomCam(std::move(scrollZoomCam)), _playerHeadTransform(std::move(playerHeadTransform))
    {}

    // The player's character goes, and the camera follows the head, blinking off and on.
    Routine DelaySet();
    // After three seconds the camera stands at the city tutorial's distance.
    Routine SetCameraForTutorial();

    // The scene's spawn point, its city camera, test character, test cube and player object, and the head to
    // follow, set with the rest of the test scene; the two moves read only the camera and the head.
    Handle<engine::Object> _spawnPos;
    Handle<ScrollZoom> _scrollZoomCam;
    Handle<engine::Object> _testCharacterMale;
    Handle<engine::Object> _testCubeObj;
    Handle<engine::Object> _playerCharacterObj;
    Handle<engine::Object> _playerHeadTransform;
};

// Gives the booth's figure ten random male looks of the life's country, and keeps each as a look file and a portrait
// named "test0" to "test9" in the game's data folder, where the game reads a person's look. The booth goes when the
// batch is done. The engine layer: our cameras take a picture when asked, so the booth's camera is asked for each
// portrait in place of a render texture `rt` that the scene draws the rig into, and the rig is the booth's seated
// figure.
class SaveRenderTextureToPng : public engine::Component {
public:
    static constexpr int Looks = 10;
    static constexpr int PortraitPixels = 256;

    SaveRenderTextureToPng(Handle<CenterCameraAtCharFace> characterForPhoto, Handle<engine::Object> photoBoothHolder)
        : characterForPhoto(std::move(characterForPhoto)), photoBoothHolder(std::move(photoBoothHolder))
    {}

    // Writes what the booth's camera sees now as "avaImg_" + name + ".png".
    void SavePNG(std::string_view fileName) const;
    bool IsDone() const { return isDone; }
    int LooksSaved() const { return looksSaved; }
    int PortraitsSaved() const { return portraitsSaved; }

private:
    void Start() override;
    Routine CreateCharCoroutine();

    Handle<CenterCameraAtCharFace> characterForPhoto;
    Handle<engine::Object> photoBoothHolder;
    bool isDone = false;
    int looksSaved = 0;
    mutable int portraitsSaved = 0;
};

} // namespace TOVRENNA_FILES::Scripts
