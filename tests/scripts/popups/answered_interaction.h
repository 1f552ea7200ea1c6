#pragma once

#include "scripts/interactions/base_interaction.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

// An interaction that opens nothing and keeps each option that the option list continues it with, the parents' too.
class AnsweredInteraction : public BaseInteractionWithCharacter, public IActionContinuable, public InteractionGestures {
public:
    explicit AnsweredInteraction(std::vector<ChosenOption>& answers) : answers(answers) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override {}
    void CompleteAndResultInteraction() override {}
    void ContinueInteraction(const std::string& id) override
    {
        if (const auto option = OptionOf(id))
            answers.push_back(*option);
    }

private:
    std::vector<ChosenOption>& answers;
};

} // namespace TOVRENNA_FILES::Scripts
