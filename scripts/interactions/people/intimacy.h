#pragma once

#include "scripts/interactions/base_interaction.h"
#include "scripts/popups/model/precondition_required_type.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

// A night together. Unless both are adults, neither entry point does or shows anything.
class InteractionHaveSex : public BaseInteractionWithCharacter, public InteractionGestures {
public:
    // Someone who made the offer themselves needs no check.
    explicit InteractionHaveSex(bool doesNeedToHaveCheck = true) : doesNeedToHaveCheck(doesNeedToHaveCheck) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& lover) override;

    // The outcome, for the end of the mini-game. Its popups are only queued.
    void ExecuteInteraction_HaveSex(const Ref<TovrennaCharacter>& lover, bool isSafeSexEnabled);

private:
    void DoubleCheckIfPlayerWantsToProceed(const Ref<TovrennaCharacter>& lover);
    // Whether the person is willing, by the conditions they carry. A colleague may take it to the manager instead.
    static bool PreConditionCheck(const std::vector<PreconditionRequiredType>& conditions);
    static void ShowPopupReaction(const Ref<TovrennaCharacter>& lover);
    void ProceedToSex(const Ref<TovrennaCharacter>& lover);
    static void PostConditionCheck(const Ref<TovrennaCharacter>& lover);

    bool doesNeedToHaveCheck;

public:
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
