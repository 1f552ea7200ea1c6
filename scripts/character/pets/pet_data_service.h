#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

// Gives people their pets.
class PetDataService {
public:
    // The first pet also gives its owner a pet part.
    static void AddPetToCharacterData(const Ref<TovrennaCharacter>& character, const Ref<PetCharacter>& petCharacter,
                                      bool isSaved);

    // The dog or cat that a new life finds at home.
    static void CreateAndAddRandomPetToCharacter(const Ref<TovrennaCharacter>& character);
};

} // namespace TOVRENNA_FILES::Scripts
