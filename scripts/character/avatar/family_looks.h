#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The looks of a new life's family. Each call is done when it returns; only the portraits follow later. A look is made
// as data, not on a rig on show, so the parents and the child (or the child and then the parents) and the siblings are
// made in one go, with no routine that waits between them and moves each rig aside.
class CreateCharacterDataVisualService {
public:
    // The child takes after random parents; or the parents after the look that the player chose for the child.
    static void GenerateFamilyCharactersVisuals(const Ref<TovrennaCharacter>& father,
                                                const Ref<TovrennaCharacter>& mother,
                                                const Ref<TovrennaCharacter>& child);
    static void ReverseGenerateFamilyCharactersVisuals(const Ref<TovrennaCharacter>& child,
                                                       const Ref<TovrennaCharacter>& father,
                                                       const Ref<TovrennaCharacter>& mother);

    static void GenerateSiblingsCharactersVisuals(const Ref<TovrennaCharacter>& character);
};

// The three strangers among whom the player may pick a look: nobody in particular until they are generated.
class CreateStartingCharactersToChoose {
public:
    CreateStartingCharactersToChoose();

    // Three people aged 21 of that sex, from the United States, Great Britain and Japan, photographed at once.
    void GenerateStartingCharacters(GenderType genderType);

    Ref<TovrennaCharacter> CharacterOne;
    Ref<TovrennaCharacter> CharacterTwo;
    Ref<TovrennaCharacter> CharacterThree;
};

} // namespace TOVRENNA_FILES::Scripts
