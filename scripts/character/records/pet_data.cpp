/*
 * Creates pets, each with a fresh identity, and keeps a person's list of them in the order in
 * which they were added.
 */
#include "scripts/character/records/pet_data.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "scripts/character/records/percent.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(PetCharacter, "TOVRENNA_FILES.Scripts.Pets.PetCharacter");
DEFINE_RECORD(PetData, "TOVRENNA_FILES.Scripts.Pets.PetData");

PetCharacter::PetCharacter() : IdentityString_(engine::NewGuid()) {}

// Breed, pictures, gender and kind have no public writer, so a new pet must get them here.
// Happiness, health, expense and owner are not parameters; they are set afterwards through their
// writers.
PetCharacter::PetCharacter(bool isAlive, std::string name, std::string breed, std::string imageIcon,
                           std::string prefabName, enum GenderType genderType, int age, enum PetType petType)
    : IdentityString_(engine::NewGuid()), Name_(std::move(name)), Breed_(std::move(breed)),
      ImageIcon_(std::move(imageIcon)), PrefabName_(std::move(prefabName)), GenderType_(genderType), Age_(age),
      PetType_(petType), IsAlive_(isAlive)
{}

void PetData::AddToPetCharacters(const Ref<PetCharacter>& pet)
{
    // There is no check for a pet that is already listed, so a second add gives a second entry.
    PetCharacters_.push_back(pet);
}

void PetData::RemoveFromPetCharacters(const Ref<PetCharacter>& pet)
{
    engine::RemoveFirst(PetCharacters_, pet);
}

} // namespace TOVRENNA_FILES::Scripts
