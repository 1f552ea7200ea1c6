#pragma once

#include "scripts/foundation/common.h"
#include "scripts/popups/model/action_type.h"

namespace TOVRENNA_FILES::Scripts {

class MainPopup;

// Carries out what an answer, or the opening of a popup, makes happen.
class ActionsProcessor {
public:
    static constexpr int HappenedIndex = -1;

    // Runs the popup's own callback for that answer, then each listed action once, always in the same order.
    static void ExecuteNextAction(int indexBtn, Ref<MainPopup> mainPopupData, std::vector<ActionType> actions);
};

} // namespace TOVRENNA_FILES::Scripts
