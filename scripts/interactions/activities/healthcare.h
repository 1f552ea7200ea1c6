#pragma once

#include "scripts/interactions/activities/paid_activity.h"

namespace TOVRENNA_FILES::Scripts {

// A check-up that cures every illness and injury. The option list leaves out its price where healthcare is free.
class InteractionVisitDoctor : public PaidActivity, public InteractionGestures {
public:
    InteractionVisitDoctor();

private:
    InteractionResult Outcome() override;
};

// Rehab, which never fails. The stage borrows its swaying player for the news of an illness or an addiction.
class InteractionCureAddiction : public PaidActivity, public InteractionGestures {
public:
    InteractionCureAddiction();

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& player) override;

private:
    InteractionResult Outcome() override;
};

} // namespace TOVRENNA_FILES::Scripts
