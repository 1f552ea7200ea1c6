#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The looks of a new life's family, made by routines of this scene component, which callers reach through its
// Instance. Each call is done when it returns; only the portraits follow later. A look is made as data, not on a rig on
// show, so the parents and the child (or the child and then the parents) and the siblings are made in one go, with no
// routine that waits between them and moves each rig aside. This is the engine layer: a look here is data that a
// figure takes only when it is drawn, and a camera draws its picture in the call that asks for it, so the component
// keeps none of the six rigs (characterBoothFatherMale, characterBoothMotherFemale, characterBoothMainCharMale,
// characterBoothMainCharFemale, characterBoothOtherMale, characterBoothOtherFemale), nor the render texture (rt) and
// the booth's holder (photoBoothHolder) that they stood in, and nothing needs the frames that the waits of 0.2 s and
// 0.5 s between the rigs, and of 0.1 s before each portrait, gave a rig and its render texture to be drawn, nor the
// move of a finished rig to (-2.971, -1.442, -0.21). The portraits are the photo booth's, which hands the camera the
// model's number and the age itself as it takes each one, so none is handed over here.
class CreateCharacterDataVisualService : public engine::Component {
public:
    // The service that woke last. The engine layer: no scene is laid out with the service in it, so the first use in a
    // scene makes one there, on an object of its name, in place of the bare one that stood in until the scene's woke.
    static CreateCharacterDataVisualService& Instance();

    // The child takes after random parents; or the parents after the look that the player chose for the child.
    void GenerateFamilyCharactersVisuals(const Ref<TovrennaCharacter>& father, const Ref<TovrennaCharacter>& mother,
                                         const Ref<TovrennaCharacter>& child);
    void ReverseGenerateFamilyCharactersVisuals(const Ref<TovrennaCharacter>& child,
                                                const Ref<TovrennaCharacter>& father,
                                                const Ref<TovrennaCharacter>& mother);

    void GenerateSiblingsCharactersVisuals(const Ref<TovrennaCharacter>& character);

private:
    void Awake() override;
    Routine GenerateParentsAndMainCharacterVisuals(Ref<TovrennaCharacter> father, Ref<TovrennaCharacter> mother,
                                                   Ref<TovrennaCharacter> child);
    Routine ReverseGenerateParentsAndMainCharacterVisuals(Ref<TovrennaCharacter> child, Ref<TovrennaCharacter> father,
                                                          Ref<TovrennaCharacter> mother);
    Routine GenerateFamilyVisuals(Ref<TovrennaCharacter> character);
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
