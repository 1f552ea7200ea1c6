#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// What stands behind the school and college menus. The chooser's answer comes back to the callback that asked, with
// the child it is about held in that callback: this engine's dialog hands its row to its asker in place of the fields
// it would otherwise leave for a closing step to read (isScrollViewBeingUsed, scrollViewText, CharacterToBeUsed) and of
// the run-wide CHOSEN_SCROLLVIEW_TYPE that would tell that step whom to call. The callback is a plain function that no
// scene object has to carry past the dialog's end, so the choice is applied at once, with no host object
// "InteractionEducationServiceObj", no second's wait before removing it, and nothing left behind after a cancel.
// The two choosers take no transform: their boxes stand at the top level of the views, where the parent of the root of
// the asking screen's transform was, and this engine's boxes reach it by themselves.
class InteractionEducationService {
public:
    void ExecuteInteraction_MyClass();
    void ExecuteInteraction_Faculty();

    // Offers the degrees that the player does not hold yet, and starts college with the chosen one.
    void ExecuteInteraction_ChooseCollegeDegree();
    void ProcessChosenCollegeDegree(const std::string& degree);

    // Once the fees are settled: starts the degree that was picked, unless it is under way or done. An obvious fault
    // mended: starting it again would put a student back in a first year with a new class, or enrol a graduate anew.
    void StartPickedDegree();

    // Asks how the university is to be paid for. No screen offers it; the answers only cheer and tell.
    void ShowEducationFeesPopup();

    // Offers the kinds of school. Only a child of the player's is enrolled.
    void ExecuteInteraction_Child_SendToSchool_ChooseSchool(const Ref<TovrennaCharacter>& child);
    void ProcessChosenChildSchool(const Ref<TovrennaCharacter>& child, const std::string& school);
};

// Opens the lists of the people at the player's work.
// The work menus make one for each choice; it keeps nothing.
class InteractionWorkService {
public:
    void ExecuteInteraction_CoWorkers() const;
    void ExecuteInteraction_Management() const;
};

} // namespace TOVRENNA_FILES::Scripts
