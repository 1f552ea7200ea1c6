#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Finds the person of the player's life who plays the role that a question names, such as "teacherfemale".
class QuestionCast {
public:
    // Empty when nobody alive and nearby can play it.
    static Ref<TovrennaCharacter> FindPersonFor(std::string_view role);

    // Whether the role is one that is addressed as "Mr." or "Mrs.".
    static bool IsAuthority(std::string_view role);
};

} // namespace TOVRENNA_FILES::Scripts
