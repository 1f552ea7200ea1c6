#pragma once

#include "scripts/city_scene/characters/scene_character.h"

namespace engine {
class FollowCamera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class PlayerCharacterStateMachine;

// The walking figure of the current life; there is one in a scene. It builds its model when it is first enabled.
class PlayerCharacter : public SceneCharacter {
public:
    static constexpr const char* TemplatePath = "Prefabs/CharacterPrefabs/PlayerCharacter";

    static PlayerCharacter& Spawn(engine::Object* parent);
    static void BuildTemplate(engine::Object& root);

    PlayerCharacterStateMachine& Machine() const;
    // What the player is now: the walking figure, or the car being driven.
    engine::Object& GetPlayerObject() const;
    bool IsPlayerDrivingCar() const;
    void ToggleDisablePlayerObj(bool isActive) { Owner().SetActive(isActive); }

    void MakeFreeMove() { OnStateChangedToFreeMove.Raise(); }
    void MakeIdle() { OnStateChangedToIdle.Raise(); }
    void InteractWithCharacter(SceneCharacter& sceneCharacter);
    void AttackCharacter(SceneCharacter& sceneCharacter);

    // Discards the model, so that the next enabling builds a new one.
    void SetCharacterObjectToNull();
    void LoadVisualsCharacter();

    // Only for an object that carries a RagdollBuilderScript and a RagdollOnOff.
    static void AddRagdoll(engine::Object& character);

    // Makes the camera jump to the player's new place instead of gliding there.
    Routine SnapCamera();

    // Puts the player inside the front door of the house that the scene's house manager builds.
    void SpawnPlayerInHouse();

    Event<> OnStateChangedToFreeMove, OnStateChangedToAttacking;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Only a prison scene gives the player a workout.
    void Start() override;

    Handle<engine::FollowCamera> followCamera;
};

} // namespace TOVRENNA_FILES::Scripts
