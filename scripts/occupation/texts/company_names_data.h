#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// Invented firms.
struct CompanyNamesData {
    // Employers, and the buyers of a business.
    static const engine::TextTable CompanyNames;
};

} // namespace TOVRENNA_FILES::Scripts
