#pragma once

#include "scripts/interactions/base_interaction.h"

#include <cstdint>

namespace TOVRENNA_FILES::Scripts {

// Money between the player and someone else, for the amount that the cash popup was given. Each moves the money (or
// is refused), queues its result, writes its story line and poses the two figures; the cash popup then plays the
// scene.
class InteractionAskForCash : public BaseInteractionWithCharacter, public InteractionGestures {
public:
    explicit InteractionAskForCash(int64_t cashAmount) : _cashAmount(cashAmount) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& person) override;
    void CompleteAndResultInteraction() override {}

private:
    const int64_t _cashAmount;
};

class InteractionGiveCash : public BaseInteractionWithCharacter, public InteractionGestures {
public:
    explicit InteractionGiveCash(int64_t cashAmount) : _cashAmount(cashAmount) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& person) override;
    void CompleteAndResultInteraction() override {}

private:
    const int64_t _cashAmount;
};

} // namespace TOVRENNA_FILES::Scripts
