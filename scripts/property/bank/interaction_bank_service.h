#pragma once

#include <cstdint>

namespace TOVRENNA_FILES::Scripts {

// The bank grants three modest loans in a life, and never asks for them back. It keeps no state, so no scene object
// carries it for the dialog's sake and nothing is left to remove when the dialog closes.
class InteractionBankService {
public:
    static constexpr int64_t LargestLoan = 50'000;
    static constexpr int LoansInALife = 3;

    static void ProcessBankLoanApplication(int64_t amount);

    // The older way in, a dialog with a field for the amount. Its answer reaches no banker: both buttons only
    // close it, and the typed amount is dropped.
    static void ExecuteInteraction_ApplyForLoan();
};

} // namespace TOVRENNA_FILES::Scripts
