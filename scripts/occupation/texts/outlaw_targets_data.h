#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The strangers that a criminal can pick on.
struct OutlawTargetsData {
    // Who the target of a crime is said to be.
    static const engine::TextTable OutlawTargetTitles;
};

} // namespace TOVRENNA_FILES::Scripts
