#pragma once

#include "scripts/foundation/choose_nation.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The forms for a new name and a new home town. Each closes and calls its receiver once the input is acceptable;
// the receiver takes the fee and makes the change. Each kind of form has its own opener, so no kind of popup is
// passed in and none is kept.
class MainInputsPopupController {
public:
    static constexpr int NameChangeFee = 150;

    // Both names are trimmed, never blank, and safe to put into any text.
    using NameReceiver = std::function<void(const std::string& firstName, const std::string& lastName)>;
    static void NameChange(NameReceiver onNamed);
    static void NameChangeOtherCharacter(const Ref<TovrennaCharacter>& person, NameReceiver onNamed);

    // The destination is never where the player lives now. The open views close with the form.
    static void Emigrate(std::function<void(bool hasTravelVisa, const Ref<ChooseNation>& destination)> onApplied);
    static void MoveToNewCity(std::function<void(const Ref<ChooseNation>& destination)> onChosen);
};

} // namespace TOVRENNA_FILES::Scripts
