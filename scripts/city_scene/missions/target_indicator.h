#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace engine {
class Quest;
}

namespace TOVRENNA_FILES::Scripts {

class MissionSpawnerHelper;
class PedestrianScript;

// The arrow that floats with the player and turns, level, towards the errand's target, with the distance on the
// HUD. It finds the target on the minimap by itself, and turns back to the errand's giver once the errand asks the
// player to return. The walking tutorial points it at its next waypoint instead. The figure has one and each car the
// player gets into has its own; the HUD's distance belongs to the one on whatever the player is now, the figure or
// the car at the wheel.
class TargetIndicator : public engine::Component {
public:
    static constexpr const char* ArrowPath = "Prefabs/Missions/TargetArrow";

    Handle<engine::Object> target;
    // Close enough that the target is in sight before the arrow goes, for a portrait picture is narrow.
    float hideDistance = 1.2f;
    bool isQuestActive = false;

    void ActivateIndicator();
    void ActivateIndicator(engine::Object& tutorialTarget);
    // The walk is over: the arrow goes until a mission asks for it.
    void DeactivateTutorialTarget();
    void SetChildrenActive(bool isActive);
    void FindMissionTarget();

    bool IsMissionComplete();
    bool IsTargetHidden() const;
    bool IsTargetPedestrian();
    bool HasReturnNode() const;
    void UpdateCurrentQuest();

    bool IsShown() const { return isShown; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool SpeaksForThePlayer() const;
    void UpdateForTarget(bool showsDistance);
    void UpdateDistanceText();
    Routine SearchEvery(float seconds);

    Ref<engine::Quest> _currentQuest;
    Handle<PedestrianScript> _pedestrian;
    std::string _targetHiddenTag = "target_hidden";
    bool _questUpdated = false;
    Handle<MissionSpawnerHelper> _missionSpawnerHelper;
    engine::Widget _indicatorText;
    Handle<engine::Object> _playerObject;
    bool _isCityTutorialActive = false;
    bool isShown = true;
};

// A HUD line that fades a short message in, holds it and fades it out, on real time so that it goes on while the
// game is paused: the errands' messages ("Find The Destination", "Pick up Passenger") and the chase's outcome. It
// drives its text alone, with nothing around it. The text is a part of the HUD's canvas, which our engine keeps apart
// from the scene's objects, so it is handed to the animator rather than found on the animator's own object.
class TextAnimator : public engine::Component {
public:
    explicit TextAnimator(engine::Widget text) : text(text) {}

    void AddFadingText(std::string message, float waitTime);
    Routine ShowHideText(std::string message, float waitTime);
    Routine FadeTextToFullAlpha(float t, engine::Widget textComponent);
    Routine FadeTextToZeroAlpha(float t, engine::Widget textComponent);
    std::string Text() const { return text.Text(); }
    // The text's alpha, from 0 to 1.
    float Alpha() const { return alpha; }

private:
    void Start() override;
    void SetAlpha(engine::Widget textComponent, float value);

    engine::Widget text;
    // Read back from the text as the fades go; the widget keeps no alpha that can be read.
    float alpha = 1;
};

} // namespace TOVRENNA_FILES::Scripts
