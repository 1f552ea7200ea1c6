#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Lets the player pick a gender or a sexuality, and hands it over once a dialog has confirmed it. It is an ordinary
// popup of the view stack, which keeps it over the screen and the confirm dialog over it, so it needs no choosing
// mode or canvas order of its own.
class MainWithScrollViewPopupController {
public:
    using Receiver = std::function<void(const std::string& choice)>;

    static void GenderChange(Receiver onChosen);

    // Opens for an adult only: a minor's sexuality is never asked or shown.
    static void SexualityChange(Receiver onChosen);
};

} // namespace TOVRENNA_FILES::Scripts
