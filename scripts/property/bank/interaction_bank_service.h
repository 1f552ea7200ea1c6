#pragma once

#include <cstdint>

namespace TOVRENNA_FILES::Scripts {

// The bank grants three modest loans in a life, and never asks for them back.
class InteractionBankService {
public:
    static constexpr int64_t LargestLoan = 50'000;
    static constexpr int LoansInALife = 3;

    static void ProcessBankLoanApplication(int64_t amount);
};

} // namespace TOVRENNA_FILES::Scripts
