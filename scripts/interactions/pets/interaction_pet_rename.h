#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// Renaming a pet. The single-input popup asks for the name, and its confirm gives it here.
class InteractionPetRename : public BaseInteractionWithPet {
public:
    void ExecuteInteractionWith(const Ref<PetCharacter>& pet) override;

    // Sets the pet's name, tells the player and writes the story line; the single-input popup makes a rename of its
    // own for the name it was given.
    void ProcessInteraction(const Ref<PetCharacter>& petCharacter, const std::string& newName) const;
};

} // namespace TOVRENNA_FILES::Scripts
