#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// A celebrity picked from five, and an approach: a weak name may be snubbed, and otherwise the meeting always does
// a little good. No option list leads here, so ContinueInteraction has nothing to do.
class InteractionFameCelebs : public BaseInteractionWithCharacter, public IActionContinuable {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ContinueInteraction(const ChosenOption&) override {}

    void CheckIfNeedToDeclineBeforeProceed();
};

// A scandal over the player, told on the first account after a moment on the phone; without an account nobody hears
// of it.
class InteractionFameDramaAndScandals : public BaseInteractionWithCharacter, public IActionContinuable {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ContinueInteraction(const ChosenOption&) override {}
};

} // namespace TOVRENNA_FILES::Scripts
