#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/action_type.h"
#include "scripts/foundation/records/occupation_types.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainPopup;

// Carries out what an answer, or the opening of a popup, makes happen.
class ActionsProcessor {
public:
    static constexpr int HappenedIndex = -1;

    // Runs the popup's own callback for that answer, then each listed action once, always in the same order.
    void ExecuteNextAction(int indexBtn, Ref<MainPopup> mainPopupData, std::vector<ActionType> actions);

    // The job that Act_looseJob ends; none for the jobless. Of two, it is the full-time one, unless the popup comes of
    // something done at the part-time job: a question or the yearly firing never does. An obvious fault mended: the
    // hand-over work kind alone is whatever the last job screen left in it, so a question's firing read from it could
    // end a job the player does not hold, or the wrong one of two.
    std::optional<WorkType> JobToLose(const MainPopup& popup);
};

} // namespace TOVRENNA_FILES::Scripts
