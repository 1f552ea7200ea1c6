#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// What stands behind the school and college menus. The chooser's answer comes back to the callback that asked, with
// the child it is about held in that callback, so the dialog carries no person and no host object stays behind to be
// removed after a cancel.
class InteractionEducationService {
public:
    static void ExecuteInteraction_MyClass();
    static void ExecuteInteraction_Faculty();

    // Offers the degrees that the player does not hold yet, and starts college with the chosen one.
    static void ExecuteInteraction_ChooseCollegeDegree();
    static void ProcessChosenCollegeDegree(const std::string& degree);

    // Once the fees are settled: starts the degree that was picked, unless it is under way or done. An obvious fault
    // mended: starting it again would put a student back in a first year with a new class, or enrol a graduate anew.
    static void StartPickedDegree();

    // Asks how the university is to be paid for. No screen offers it; the answers only cheer and tell.
    static void ShowEducationFeesPopup();

    // Offers the kinds of school. Only a child of the player's is enrolled.
    static void ExecuteInteraction_Child_SendToSchool_ChooseSchool(const Ref<TovrennaCharacter>& child);
    static void ProcessChosenChildSchool(const Ref<TovrennaCharacter>& child, const std::string& school);
};

// Opens the lists of the people at the player's work.
class InteractionWorkService {
public:
    static void ExecuteInteraction_CoWorkers();
    static void ExecuteInteraction_Management();
};

} // namespace TOVRENNA_FILES::Scripts
