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

    // A new pet's name, which for a farm animal is a cat's, and its happiness, health, intellect and affection.
    std::string DrawName(bool isDog, bool isMale);
    void DrawStats(PetCharacter& pet);

    // The dog or cat that a new life finds at home.
    void CreateAndAddRandomPetToCharacter(const Ref<TovrennaCharacter>& character);
};

} // namespace TOVRENNA_FILES::Scripts
