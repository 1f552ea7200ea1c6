#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// The official changes. Each takes effect at once, and the player's partner and parents may take it badly.
class InteractionPersonalChangeName : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;

    static void ProcessChangeName(const std::string& newFirstName, const std::string& newLastName);

    // Power Mode's renaming of anyone, which is free and leaves no trace.
    static void ProcessChangeNameOtherCharacter(const Ref<TovrennaCharacter>& person, const std::string& newFirstName,
                                                const std::string& newLastName);
    void CompleteAndResultInteraction() override {}
};

// Changes the gender that is shown; the rules go on reading the one at birth.
class InteractionPersonalChangeGender : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;

    void ProcessChangeGender(const std::string& newGender);
    void CompleteAndResultInteraction() override {}
};

class InteractionPersonalChangeSexuality : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;

    void ProcessChangeSexuality(const std::string& newSexuality);
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
