#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;

// Asks for one name, which is never empty and is safe to put into any text. A pet's name has no blank ends; a user
// name is as typed.
class MainOneInputPopupController {
public:
    using Receiver = std::function<void(const std::string& name)>;

    // The receiver renames the pet.
    static void NameChange(const Ref<PetCharacter>& pet, Receiver onNamed);

    // Renames the player's account of that id and reports it. Opens nothing when there is no such account.
    static void SocialMediaUsernameChange(std::string_view accountUID);
};

} // namespace TOVRENNA_FILES::Scripts
