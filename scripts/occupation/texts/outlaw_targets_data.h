#pragma once

#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The strangers that a criminal can pick on.
struct OutlawTargetsData {
    // Who the target of a crime is said to be.
    static const engine::TextTable OutlawTargetTitles;

    // Whether a title can be said of a woman, or of a man: a nun is no man, nor a house husband a woman. An obvious
    // fault mended: the targets, of the player's gender, were given titles that could not be said of them.
    static bool Fits(std::string_view title, bool female);
};

} // namespace TOVRENNA_FILES::Scripts
