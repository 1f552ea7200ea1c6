#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;

// Asks for one name, which is trimmed, never blank, and safe to put into any text.
class MainOneInputPopupController {
public:
    using Receiver = std::function<void(const std::string& name)>;

    // The receiver renames the pet.
    static void NameChange(const Ref<PetCharacter>& pet, Receiver onNamed);

    // Renames the player's account of that id and reports it. Opens nothing when there is no such account.
    static void SocialMediaUsernameChange(std::string_view accountUID);
};

} // namespace TOVRENNA_FILES::Scripts
