/*
 * Holds what the player and other people share: putting the body together, placing it, sending it
 * somewhere and asking how it moves. The GoTo methods store a destination in the state machine and
 * raise an event, and the state queries read the machine back. The Move routines join the two
 * through MoveAndWait, which sets off, polls until the machine is ready and then clears that flag.
 * SpawnCharacter has to run before AddAnimation, which reaches into the figure.
 */
#include "scripts/city_scene/characters/scene_character.h"

#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/state_machine/character_state_machine.h"

#include <fmt/format.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

// A second to set off, a second before the arrival is watched for, then until the state machine says the figure is
// ready. A walk numbered for the log tells each step.
Routine MoveAndWait(Handle<SceneCharacter> character, void (SceneCharacter::*setOff)(Vec3, bool),
                    bool (SceneCharacter::*isMoving)() const, Vec3 coords, bool hasGap,
                    std::optional<int> coroutineNum = std::nullopt)
{
    // Capturing by reference holds across the waits, because the lambda and the parameters it
    // refers to both live in the coroutine's frame.
    const auto step = [&](std::string_view what) {
        if (coroutineNum)
            engine::Log(fmt::format("{} MoveWalkToPos {}", *coroutineNum, what));
    };
    step("waits to set off");
    co_await engine::Seconds(1);
    // The character may be destroyed during a wait, so the handle is tested again after each one
    // before it is used.
    if (character)
        (*character.*setOff)(coords, hasGap);
    step("sets off");
    // If the loop below ran at once, a character not yet in its moving state, with the ready flag
    // still true, would count as arrived.
    co_await engine::Seconds(1);
    step("waits for the arrival");
    // Standing still is not enough: a figure that has stopped while IsReadyToProceed is false is
    // still waited for. A destroyed character ends the wait. A missing state machine reads as not
    // ready, so the walk needs one.
    while (character && ((*character.*isMoving)() || !character->GetIsReadyToProceed()))
        co_await engine::NextFrame();
    // Clearing the flag makes the next walk wait for its own arrival. The machine needs no test
    // here: with the character alive, the loop ends only when GetIsReadyToProceed is true, which
    // requires a machine.
    if (character)
        character->CharacterStateMachine->SetIsReadyToProceed(false);
    step("has arrived");
    co_await engine::NextFrame();
}

} // namespace

void SceneCharacter::AddBodyParts(Object& root)
{
    // The centre is at half the height, 1.8 / 2 = 0.9, so the capsule stands on the root's origin.
    root.Add<engine::Collider>(engine::ColliderShape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}));
    root.Add<engine::NavAgent>();
    // The engine layer: a figure is built in code rather than from a template whose children stand in a fixed order,
    // so its name plate and bubble are children of their own names, and every caller finds them by type.
    Object::Create("WorldUI", &root).Add<CharacterWorldUI>();
    Object::Create("SpeechBubble", &root).Add<CharacterSpeechBubble>();
}

CharacterSpeechBubble& SceneCharacter::SpeechBubble() const
{
    // Works only on an object that has such a child, as AddBodyParts provides.
    return *Handle(Owner().GetInChildren<CharacterSpeechBubble>());
}

CharacterWorldUI& SceneCharacter::WorldUI() const
{
    return *Handle(Owner().GetInChildren<CharacterWorldUI>());
}

void SceneCharacter::SpawnCharacter(GenderType genderType)
{
    CharacterObject = engine::Prefab::Spawn(genderType == GenderType::Male ? "Prefabs/CharacterPrefabs/CharacterMale"
                                                                           : "Prefabs/CharacterPrefabs/CharacterFemale",
                                            &Owner());
    Customization = CharacterObject->Get<engine::Figure>();
    CharacterObjectHolder = CharacterObject->Parent();
    // Passers-by, drivers and officers far down the street are baked as coarsely as they look small.
    Customization->SetDetailFollowsPicture(true);
}

void SceneCharacter::AddAnimation()
{
    CharacterAnimation = Owner().Add<CharacterAnimationManager>();
    Object& armature = Customization->Armature();
    OpponentsAnimationEventReceiver = armature.Get<AnimationEventReceiver>();
    // An existing receiver is kept, because a model can outlast its animation manager: the player
    // drops the manager when disabled and comes through here again when enabled, often with the
    // same model.
    if (!OpponentsAnimationEventReceiver)
        OpponentsAnimationEventReceiver = armature.Add<AnimationEventReceiver>();
}

void SceneCharacter::SpawnCharacterAtPosition(Vec3 position, Object& characterObj)
{
    characterObj.SetPosition(position);
    if (auto* agent = characterObj.Get<engine::NavAgent>()) {
        // A path left from the old place would otherwise still be followed from the new one. The
        // agent is also switched on, even if it was off before.
        agent->ResetPath();
        agent->SetEnabled(true);
    }
}

void SceneCharacter::MoveCharacterToTransformCoords(const Object& coords)
{
    SpawnCharacterAtPosition(coords.Position(), Owner());
    Owner().SetRotation(coords.Rotation());
}

void SceneCharacter::ToggleNavMeshAgentOfCharacter(bool isEnabled)
{
    if (auto* agent = Owner().Get<engine::NavAgent>())
        agent->SetEnabled(isEnabled);
}

void SceneCharacter::SetCoordinatesOfTarget(Vec3 coords)
{
    if (CharacterStateMachine)
        CharacterStateMachine->SetCoordsToGoTo(coords);
}

void SceneCharacter::WalkGoTo(Vec3 coords, bool hasGap)
{
    // The destination is stored first, since the event may start the walk at once.
    SetCoordinatesOfTarget(coords);
    OnStateChangedToWalking.Raise(hasGap);
}

void SceneCharacter::RunGoTo(Vec3 coords, bool hasGap)
{
    SetCoordinatesOfTarget(coords);
    OnStateChangedToRunning.Raise(hasGap);
}

void SceneCharacter::CrouchGoTo(Vec3 coords, bool hasGap)
{
    SetCoordinatesOfTarget(coords);
    OnStateChangedToCrouching.Raise(hasGap);
}

Routine SceneCharacter::MoveWalkToPos(int coroutineNum, Vec3 coords, bool hasGap)
{
    // Not a coroutine itself: it returns the one MoveAndWait makes, with `this` passed as a handle
    // so that the wait can outlive the character.
    return MoveAndWait(this, &SceneCharacter::WalkGoTo, &SceneCharacter::GetCurrentState_Walking, coords, hasGap,
                       coroutineNum);
}

Routine SceneCharacter::MoveRunToPos(Vec3 coords, bool hasGap)
{
    return MoveAndWait(this, &SceneCharacter::RunGoTo, &SceneCharacter::GetCurrentState_Running, coords, hasGap);
}

Routine SceneCharacter::MoveCrouchToPos(Vec3 coords, bool hasGap)
{
    return MoveAndWait(this, &SceneCharacter::CrouchGoTo, &SceneCharacter::GetCurrentState_Crouching, coords, hasGap);
}

bool SceneCharacter::GetCurrentState_Walking() const
{
    // Without a state machine the answer is false, the same as for a character standing still.
    return CharacterStateMachine && CharacterStateMachine->GetIsInWalkingCurrentState();
}

bool SceneCharacter::GetCurrentState_Running() const
{
    return CharacterStateMachine && CharacterStateMachine->GetIsInRunningCurrentState();
}

bool SceneCharacter::GetCurrentState_Crouching() const
{
    return CharacterStateMachine && CharacterStateMachine->GetIsInCrouchingCurrentState();
}

bool SceneCharacter::GetIsReadyToProceed() const
{
    return CharacterStateMachine && CharacterStateMachine->IsReadyToProceed;
}

void SceneCharacter::MakeBodyGesture(BodyGestureType gesture, bool isTimedGesture)
{
    OnStateChangedToBodyGesture.Raise(gesture, isTimedGesture);
}

void SceneCharacter::ChatWith(SceneCharacter& sceneCharacter)
{
    // The partner is set before the event, so that whoever handles the conversation can find them.
    if (CharacterStateMachine)
        CharacterStateMachine->SetInteractionTargetSceneCharacter(&sceneCharacter);
    OnStateChangedToConversation.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
