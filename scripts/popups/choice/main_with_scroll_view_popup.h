#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Lets the player pick a gender or a sexuality, and hands it over once a dialog has confirmed it.
class MainWithScrollViewPopupController {
public:
    using Receiver = std::function<void(const std::string& choice)>;

    static void GenderChange(Receiver onChosen);

    // Opens for an adult only.
    static void SexualityChange(Receiver onChosen);
};

} // namespace TOVRENNA_FILES::Scripts
