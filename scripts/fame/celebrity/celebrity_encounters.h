#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// A celebrity picked from the famous, and an approach: a weak name may be snubbed, and otherwise the meeting always
// does a little good. No option list leads here; a chosen row would only be kept.
class InteractionFameCelebs : public BaseInteractionWithCharacter,
                              public IActionStudioAnimatedMainCharacter,
                              public IActionContinuable {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ContinueInteraction(const std::string& id) override
    {
        if (const auto handed = OptionOf(id))
            _indexOfContent = handed->index;
    }

    void CheckIfNeedToDeclineBeforeProceed();

private:
    // No option list leads here, so the id stays empty and the index 0.
    std::string _idOfContent;
    int _indexOfContent = 0;
};

// A scandal over the player, told on the first account after a moment on the phone; without an account nobody hears
// of it. A kind chosen from an option list is paid for and plays the same moment.
class InteractionFameDramaAndScandals : public BaseInteractionWithCharacter,
                                        public IActionStudioAnimatedMainCharacter,
                                        public IActionContinuable {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ContinueInteraction(const std::string& id) override;

private:
    void ShowScandal();

    // The id of a chosen option, which no option list hands over here: empty, it names the first account.
    std::string _idOfContent;
    int _indexOfContent = 0;
};

} // namespace TOVRENNA_FILES::Scripts
