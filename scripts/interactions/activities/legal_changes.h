#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// The official changes. Each takes effect at once, and the player's partner and parents may take it badly.
class InteractionPersonalChangeName : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;

    // The application sent from the name form, which this closes: the fee is taken from the character, who takes the
    // new names. The place of the form is not read.
    void ProcessChangeName(const Ref<TovrennaCharacter>& character, int64_t costOfTransaction,
                           const std::string& newFirstName, const std::string& newLastName, engine::Object& inputPopup,
                           engine::Object* placedUnder);

    // Power Mode's renaming of anyone, which is free and leaves no trace. It closes the name form too.
    static void ProcessChangeNameOtherCharacter(const Ref<TovrennaCharacter>& character,
                                                const std::string& newFirstName, const std::string& newLastName,
                                                engine::Object& inputPopup);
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
