#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// Ends a friendship. Half the time the friend pleads first, and the player has the last word.
class InteractionUnfriend : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& person) override;

    // Without a question: the person is again what they were before, and leaves the player's list.
    static void Unfriend(const Ref<TovrennaCharacter>& person);
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
