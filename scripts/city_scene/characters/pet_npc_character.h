#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Animator;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CharacterStateMachine;
class PetCharacter;

// A pet in a 3D scene. It amuses itself until it is sent somewhere. Its model is built for its kind by the engine's
// animal builder, not loaded from a template per kind and breed, and SpawnCharacter sets the pet it shows.
class PetNPCCharacter : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/CharacterPrefabs/PetNPCCharacter";

    // A finished pet: the template, then the model, then the state machine.
    static PetNPCCharacter& Spawn(const Ref<PetCharacter>& pet, engine::Object* parent);
    void SpawnCharacter(const Ref<PetCharacter>& petCharacter);
    void SetPetCharacterData(const Ref<PetCharacter>& petCharacter) { PetCharacterData = petCharacter; }
    void InitStateMachine();

    static void SpawnCharacterAtPosition(engine::Vec3 position, engine::Object& characterObj);
    void WalkGoTo(engine::Vec3 coords);

    // The model's parent, which is this component's own object; set when the model is spawned.
    Handle<engine::Object> CharacterObjectHolder;
    Handle<engine::Object> CharacterObject;
    Handle<engine::Animator> PetAnimator;
    Handle<class CharacterStateMachine> CharacterStateMachine;
    Event<> OnStateChangedToWalking;
    Ref<PetCharacter> PetCharacterData;
};

} // namespace TOVRENNA_FILES::Scripts
