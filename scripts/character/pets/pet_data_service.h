#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

// Gives people their pets, which live in their owners' records.
class PetDataService {
public:
    // The first pet also gives its owner a pet part.
    void AddPetToCharacterData(const Ref<TovrennaCharacter>& character, const Ref<PetCharacter>& petCharacter,
                               bool isSaved);

    // The dog or cat that a new life finds at home.
    void CreateAndAddRandomPetToCharacter(const Ref<TovrennaCharacter>& character);
};

// A new pet's name, which for a farm animal is a cat's, and its happiness, health, intellect and affection, drawn as a
// new life's pet draws them; the shop names and raises the pets it sells the same way.
std::string DrawPetName(bool isDog, bool isMale);
void DrawPetStats(PetCharacter& pet);

} // namespace TOVRENNA_FILES::Scripts
