#pragma once

#include "engine/ui/widget.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterVisualCustomizerView;

enum class LookColor { Skin, Eye, Hair, Underpants };

// The colour picker of one colour panel: a palette of swatches that a finger taps or slides over, whose cursor mark
// follows the finger while the preview shows the colour under it, and whose tap hands that colour to the editor.
class ColorPickerCustomizer {
public:
    static constexpr int PaletteSize = 256;

    // Takes the palette of that colour panel, fills its swatches and listens to the finger on it.
    ColorPickerCustomizer(CharacterVisualCustomizerView& characterVisualCustomizerView, engine::Widget panel,
                          LookColor palette);

    // The pointer enters or leaves the palette: the cursor mark is shown and followed, or hidden.
    void CursorEnter();
    void CursorExit();
    // A tap on the palette of that panel: an opaque colour under the cursor goes to the editor.
    void CursorPickSkin();
    void CursorPickEye();
    void CursorPickHair();
    void CursorPickUnderpants();

    // From the top left corner. A point on or beyond an edge reads as the last one within.
    static engine::Color ColorAt(LookColor palette, int column, int row);

private:
    void FollowCursor(engine::Vec2 pointer);

    LookColor palette;
    engine::Widget _mainImage;
    engine::Widget pickerIcon;
    engine::Widget colorPreview;
    bool _activeCursor = false;
    engine::Vec2 offset{0};
    CharacterVisualCustomizerView* characterVisualCustomizerView;
    engine::Color _findColor{0, 0, 0, 0};
    engine::Vec2 realSize{0};
};

} // namespace TOVRENNA_FILES::Scripts
