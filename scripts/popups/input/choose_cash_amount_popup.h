#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Asks for an amount of money. The receiver gets one above 0, and moves the money.
class ChooseCashAmountPopupController {
public:
    using Receiver = std::function<void(int64_t amount)>;

    // These two also refuse an action that was done too often this year, and a gift beyond the player's balance.
    static void GiveCash(const Ref<TovrennaCharacter>& person, Receiver give);
    static void AskCash(const Ref<TovrennaCharacter>& person, Receiver ask);

    static void ApplyBankLoan(Receiver apply);
};

} // namespace TOVRENNA_FILES::Scripts
