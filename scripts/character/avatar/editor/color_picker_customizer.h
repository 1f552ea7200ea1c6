#pragma once

#include "engine/ui/widget.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"

namespace TOVRENNA_FILES::Scripts {

enum class LookColor { Skin, Eye, Hair, Underpants };

// A palette of swatches that a finger taps or slides over.
class ColorPickerCustomizer {
public:
    static constexpr int PaletteSize = 256;
    static void Show(engine::Widget picker, LookColor palette, std::function<void(engine::Color)> picked);

    // From the top left corner. A point on or beyond an edge reads as the last one within.
    static engine::Color ColorAt(LookColor palette, int column, int row);
};

} // namespace TOVRENNA_FILES::Scripts
