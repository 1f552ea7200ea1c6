#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// An activity that no menu lists and that has no effect, such as the casino or the lottery: it only logs its name.
class InteractionPlaceholder : public BaseInteractionWithCharacter {
public:
    // Throws for the type of a real activity.
    explicit InteractionPlaceholder(InteractionType type);

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;

private:
    const char* name;

public:
    void CompleteAndResultInteraction() override {}
};

// Has the player cheer, in one of three ways, on the stage of the "New Star" popup.
class InteractionBecameFamous : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void CompleteAndResultInteraction() override {}

    // The cheer is drawn each time the stage asks for it.
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
};

} // namespace TOVRENNA_FILES::Scripts
