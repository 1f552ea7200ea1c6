#pragma once

#include "engine/scene/object.h"
#include "scripts/character/body_gesture_type.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace engine {
class Figure;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class AnimationEventReceiver;
class CharacterAnimationManager;
class CharacterSpeechBubble;
class CharacterStateMachine;
class CharacterWorldUI;

// A person who stands in a 3D scene. It only passes orders on: a state machine listens and does the moving.
class SceneCharacter : public engine::Component {
public:
    Handle<engine::Figure> Customization;
    Handle<engine::Object> CharacterObject;
    Handle<CharacterAnimationManager> CharacterAnimation;
    // The model's parent, which is this component's own object; set when the model is spawned.
    Handle<engine::Object> CharacterObjectHolder;
    Handle<class CharacterStateMachine> CharacterStateMachine;
    Handle<AnimationEventReceiver> OpponentsAnimationEventReceiver;

    CharacterSpeechBubble& SpeechBubble() const;
    CharacterWorldUI& WorldUI() const;

    // The model, as yet without anyone's look.
    void SpawnCharacter(GenderType genderType);

    // Placing is immediate, and ends any path.
    static void SpawnCharacterAtPosition(engine::Vec3 position, engine::Object& characterObj);
    void MoveCharacterToTransformCoords(const engine::Object& coords);
    void ToggleNavMeshAgentOfCharacter(bool isEnabled);

    // With a gap, anyone but the player stops well short of the point.
    void SetCoordinatesOfTarget(engine::Vec3 coords);
    void WalkGoTo(engine::Vec3 coords, bool hasGap = false);
    void RunGoTo(engine::Vec3 coords, bool hasGap = false);
    void CrouchGoTo(engine::Vec3 coords, bool hasGap = false);

    // The same as routines, which set off after a second and end on arrival, or when the character is gone. The walk
    // writes each step to the log after its number, which is for the log alone.
    Routine MoveWalkToPos(int coroutineNum, engine::Vec3 coords, bool hasGap = false);
    Routine MoveRunToPos(engine::Vec3 coords, bool hasGap = false);
    Routine MoveCrouchToPos(engine::Vec3 coords, bool hasGap = false);

    bool GetCurrentState_Walking() const;
    bool GetCurrentState_Running() const;
    bool GetCurrentState_Crouching() const;
    bool GetIsReadyToProceed() const;

    // A timed gesture ends by itself; any other lasts until the next order.
    void MakeBodyGesture(BodyGestureType gesture, bool isTimedGesture);
    void ChatWith(SceneCharacter& sceneCharacter);
    void MakeAngry() { OnStateChangedToAngry.Raise(); }
    void MakeDead() { OnStateChangedToDead.Raise(); }
    void NPCChaseMainPlayer() { OnStateChangedToChasing.Raise(); }

    Event<bool> OnStateChangedToWalking, OnStateChangedToRunning, OnStateChangedToCrouching;
    Event<> OnStateChangedToConversation, OnStateChangedToAngry, OnStateChangedToIdle, OnStateChangedToChasing,
        OnStateChangedToDead;
    Event<BodyGestureType, bool> OnStateChangedToBodyGesture;

protected:
    // What the template of every person carries: a capsule, a navigation agent and the displays over the head.
    static void AddBodyParts(engine::Object& root);

    void AddAnimation();
};

} // namespace TOVRENNA_FILES::Scripts
