#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The job titles of generated colleagues, managers and bosses. A title listed twice is drawn twice as often. Like the
// rest of the run's shared state they stand in the game's one namespace, with no inner one for it
// (docs/architecture.md).
struct EmployeeTitlesData {
    static const engine::TextTable EmployeeTitles;
    static const engine::TextTable ManagementTitles;
    static const engine::TextTable BossTitles;
    static const engine::TextTable SoftwareEmployeeTitles;
};

} // namespace TOVRENNA_FILES::Scripts
