#pragma once

#include "engine/core/event.h"
#include "engine/scene/world.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Covers the screen, changes the scene behind the cover, and uncovers the main screen when it is back.
class MainSceneTransitionManager : public engine::Component {
public:
    // The manager of the running main scene, set when it wakes (the last one to wake wins); empty elsewhere.
    static engine::Handle<MainSceneTransitionManager> Instance();

    // How long a cover takes to fade in or out.
    static constexpr float CoverSeconds = 0.35f;

    // The cover fading in over everything, for a scene that a screen loads itself once it is whole.
    static void StartSceneTransition();
    // The uncovering, which the first scene of a run does without. A scene built behind the cover before its wait was
    // over stays covered until then with its time stopped, and lifts it from that frame on.
    static void PlaySceneTransition();
    // The next uncovering waits that long from now.
    static void HoldUncovering(float seconds);

    // Set the 3D scene's mode first. The town is built as soon as the cover is whole, and shown when its second is
    // over, so that the first frame the player sees of it is an ordinary one.
    static void LoadCity();
    // The cover on its way, when there is one, gives a business tip while the office loads.
    static void ShowBusinessTip();
    static void LoadPrisonSceneWithDelay();

    static void LoadCharacterScene();
    static void LoadMainSceneAgainWithDelay();
    // The driving exam takes place in the 3D scene, which LoadCity opens in its mode: this has nothing left to do.
    static void LoadDrivingExamScene() {}

    // From any scene. No touch gets through meanwhile.
    static void LoadScene(std::string sceneName, float waitSeconds, engine::Action afterLoad = {});

private:
    void Awake() override;
    void Start() override;

    // The 3D scene prepared behind the main screen, held before activation.
    std::optional<engine::PreparedScene> _asyncOperation;
};

} // namespace TOVRENNA_FILES::Scripts
