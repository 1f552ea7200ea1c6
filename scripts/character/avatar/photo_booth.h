#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/foundation/common.h"

#include <deque>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Shows a person in a widget that has an icon: a baby by its icon, and anyone else by their portrait. Until that has
// been taken, and always without a display, an emoji stands in, unless the screen asks to keep its own picture.
void ShowPortrait(const Ref<TovrennaCharacter>& person, engine::Widget image, bool showsStandIn = true);

// Gives the people of the render queue their looks, and photographs one person in each frame.
// The booth seats one figure of either body, in place of a male and a female rig (characterMale, characterFemale),
// and its camera hands back the picture as it draws it, in place of a render texture (rt) read a moment later: the
// engine layer, whose figures are built in code with either body and whose camera draws a picture on request.
class CharacterAvatarGeneratorPhotoBoothService : public engine::Component {
public:
    // The booth that woke last. The engine layer: no scene is laid out with a booth in it, so the first use in a scene
    // makes one there, on an object "PhotoBooth", in place of the bare booth that stood in until the scene's woke.
    static CharacterAvatarGeneratorPhotoBoothService& Instance();

    // Empties the queue. A new acquaintance gets a new look, and anyone else's is brought up to their age.
    void
    CreateOrAgeUpCharacterAvatarVisualRelationshipsOfMainCharacter(std::deque<Ref<TovrennaCharacter>>& charactersQueue);

    // With one parent unknown, the baby takes after the other; with neither, after a plain man and woman.
    void CreateNewBornBabyVisual(const Ref<TovrennaCharacter>& baby, const Ref<TovrennaCharacter>& father,
                                 const Ref<TovrennaCharacter>& mother);

    // Keeps the person's look for the next new life.
    void CreateMainCharacterVisualAvatarDataAfterChoosingOutOf3(const Ref<TovrennaCharacter>& character);

    // A live close-up in a widget, until it is hidden or the scene ends.
    void SetupCharacterVisualAvatarForDisplay(const Ref<TovrennaCharacter>& character, engine::Widget window);
    void HideHolderObj();

    void TakePortraitSoon(const Ref<TovrennaCharacter>& person);

    // The steps of the queue: a new random look, or the saved look brought up to the person's age, each saved and then
    // photographed; nothing for a child of three or under. A private military company's person is dressed by the role
    // that their job title names.
    void CreateCharacterVisualAvatarData(const Ref<TovrennaCharacter>& character);
    void AgeUpCharacterVisualData(const Ref<TovrennaCharacter>& character);
    void CreatePrivateMilitaryCompanyCharacter(Look& look, const TovrennaCharacter& character);

    // The object holding the booth's seats: shown while the booth photographs or displays someone, hidden after.
    Handle<engine::Object> holderObj;

private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
