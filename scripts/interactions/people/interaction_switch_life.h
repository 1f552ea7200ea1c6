#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// Asks whether to go on as a descendant, in life or after it, and returns to the main screen as that person.
class InteractionSwitchLife : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& heir) override;
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
