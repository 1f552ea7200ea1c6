#pragma once

#include <cstdint>

namespace TOVRENNA_FILES::Scripts {

// The bank grants three modest loans in a life, and never asks for them back. It keeps no state, so no scene object
// "InteractionBankServiceObj" carries it for the dialog's sake and no ProcessRemoveService takes one away when the
// dialog closes: a plain class needs no scene object to live on in this engine, where the engine it was written for
// held every service as a component of one.
class InteractionBankService {
public:
    static constexpr int64_t LargestLoan = 50'000;
    static constexpr int LoansInALife = 3;

    void ProcessBankLoanApplication(int64_t amount);

    // The older way in, a dialog with a field for the amount. Its answer reaches no banker: both buttons only
    // close it, and the typed amount is dropped. It takes neither a person nor a transform, neither of which it ever
    // used: its box stands at the top level, which this engine's boxes reach by themselves. No isTextFieldBeingUsed
    // flag is set or cleared: this engine's box hands its typed text to its asker's callback, here one that drops it,
    // in place of the flag that its hiding read.
    void ExecuteInteraction_ApplyForLoan();
};

} // namespace TOVRENNA_FILES::Scripts
