#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class TovrennaCharacter;

// Wishes a newborn player a happy birthday, a second after the main screen has opened.
class PlayerBorn : public engine::Component {
public:
    static void ShowPopup();

    // The family round the newborn on the stage behind the birth popup, the three lists of one length and order: each
    // relative greets the baby in their own way, three seconds after the one before, as they feel about the player.
    void AnimateFamilyCharacters(const std::vector<Handle<NPCCharacter>>& npcCharacters,
                                 const std::vector<Handle<engine::Object>>& npcObjects,
                                 const std::vector<Ref<TovrennaCharacter>>& familyCharacters);

    // The main screen opens anew after every other scene, but the life in hand is born only once. An obvious fault
    // mended: a baby's first year would otherwise queue the birth popup again at every return from the town or a
    // screen that reloads the main scene.
    static void MarkGreeted();

private:
    void Start() override;
};

} // namespace TOVRENNA_FILES::Scripts
