/*
 * Spawns a pet whose animal model is built in code, and sends it to places. Spawn runs in a fixed
 * order: SpawnCharacter stores the record and builds the model from the look LookOf picks, and
 * only then is the state machine made, so it is handed a component with its record and animator
 * set.
 */
#include "scripts/city_scene/characters/pet_npc_character.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/state_machine/pet_character_state_machine.h"
#include "scripts/stage/pet_looks.h"

namespace TOVRENNA_FILES::Scripts {

using engine::AnimalLook;

namespace {

const engine::Prefab Template(PetNPCCharacter::TemplatePath, [](engine::Object& root) {
    root.Add<engine::Collider>(engine::ColliderShape::Capsule(0.2f, 0.7f, {0, 0.3f, 0}, 2));
    root.Add<engine::NavAgent>().radius = 0.25f;
    root.Add<PetNPCCharacter>();
});

// The prefab name affects the look only where PetLooks is asked; rabbits and farm animals look the
// same whatever they are called.
AnimalLook LookOf(const PetCharacter& pet)
{
    using engine::Color;
    switch (pet.PetType()) {
    case PetType::Cat: return PetLooks::Of(pet.PrefabName(), AnimalLook::Kind::Cat);
    case PetType::Rabbit:
        return {.kind = AnimalLook::Kind::Cat,
                .size = 0.5f,
                .coat = Color::FromHex(0xD9CFC4),
                .snout = 0.4f,
                .legs = 0.5f,
                .girth = 1.3f,
                .tail = 0.15f};
    case PetType::FarmAnimal:
        // No kind is given here, so AnimalLook's own default applies.
        return {.size = 1.3f,
                .coat = Color::FromHex(0xF4EFE6),
                .patches = Color::FromHex(0x3B3532),
                .markings = AnimalLook::Markings::Spots,
                .girth = 1.4f,
                .tail = 0.6f};
    // A pet type without a case of its own, including one added later, is drawn as a dog.
    default: return PetLooks::Of(pet.PrefabName(), AnimalLook::Kind::Dog);
    }
}

} // namespace

PetNPCCharacter& PetNPCCharacter::Spawn(const Ref<PetCharacter>& pet, engine::Object* parent)
{
    PetNPCCharacter& character = *engine::Prefab::Spawn(TemplatePath, parent)->Get<PetNPCCharacter>();
    character.SpawnCharacter(pet);
    character.InitStateMachine();
    return character;
}

// The pet's model is built by code from its kind and the breed that PrefabName names, as every model of the game is,
// in place of a stored template under "Prefabs/Pets/" by kind: the game ships no model files.
void PetNPCCharacter::SpawnCharacter(const Ref<PetCharacter>& petCharacter)
{
    SetPetCharacterData(petCharacter);
    CharacterObject = engine::Object::Create(petCharacter->PrefabName(), &Owner());
    PetAnimator = engine::BuildAnimal(*CharacterObject, LookOf(*petCharacter));
    CharacterObjectHolder = CharacterObject->Parent();
}

void PetNPCCharacter::InitStateMachine()
{
    CharacterStateMachine = &Owner().Add<PetCharacterStateMachine>(*this);
}

void PetNPCCharacter::SpawnCharacterAtPosition(engine::Vec3 position, engine::Object& characterObj)
{
    // The qualification matters: a pet is not a SceneCharacter, and the bare name would call this
    // same function without end.
    SceneCharacter::SpawnCharacterAtPosition(position, characterObj);
}

void PetNPCCharacter::WalkGoTo(engine::Vec3 coords)
{
    // The destination goes in before the event, so that a listener acting on the event finds the
    // new one. Without a state machine the event is still raised.
    if (CharacterStateMachine)
        CharacterStateMachine->SetCoordsToGoTo(coords);
    OnStateChangedToWalking.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
