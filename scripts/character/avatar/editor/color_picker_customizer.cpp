#include "scripts/character/avatar/editor/color_picker_customizer.h"

#include "engine/figure/generator_settings.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using engine::Color;

constexpr int Columns = 8;
constexpr int Rows = 4;

constexpr Color Black{0.05f, 0.04f, 0.05f};
constexpr Color White{1, 1, 1};
constexpr uint32_t Dyes[Columns] = {0xD93A3A, 0xF08A2C, 0xF2CE3B, 0x3FAE5A, 0x27B3B8, 0x3C6FE0, 0x8D52D9, 0xEB6FB0};
constexpr uint32_t Skins[Columns] = {0xFBD9C2, 0xF0BC9B, 0xE7A783, 0xD78E68, 0xC27A52, 0xA2603C, 0x7B452B, 0x583122};
constexpr uint32_t Hairs[Columns] = {0x1E1A1C, 0x3D281C, 0x6B4226, 0x93391E, 0xC9692C, 0xC79A54, 0xEBCF8B, 0xD9D9DC};
constexpr uint32_t Irises[Columns] = {0x2E1D14, 0x6B4226, 0xA8742F, 0x7C7A3A, 0x3F8550, 0x3D8C96, 0x3F72BF, 0x7C8894};

Color Shaded(uint32_t rgb, float lightness)
{
    return Mix(Color::FromHex(rgb), lightness < 0 ? Black : White, std::abs(lightness));
}

Color Swatch(LookColor palette, int column, int row)
{
    if (palette == LookColor::Skin)
        return Shaded(Skins[column], 0.12f - 0.08f * row);
    if (palette == LookColor::Underpants)
        return Shaded(Dyes[column], 0.7f - 0.4f * row);
    const uint32_t* natural = palette == LookColor::Hair ? Hairs : Irises;
    return Shaded(row < 2 ? natural[column] : Dyes[column], row % 2 ? 0.25f : 0);
}

} // namespace

// A finger on the palette is the pointer over it: while it rests or moves there the cursor mark follows it and the
// preview shows the colour under it, and lifting it there is the tap that picks that colour. The palette has no
// transparent part, so every point of it picks, though a transparent colour would choose nothing.
// The engine layer: a phone's finger has no hover, so the drag's phases stand in for the pointer's entering and
// leaving, and the picker is a drag handler over the palette rather than a component of its own. The palette widget,
// found once as it is shown, is the picker's _mainImage; the cursor mark's visibility is its _activeCursor; and the
// colour under the finger, read at each step of the drag, is its _findColor, the one picked when the finger lifts.
void ColorPickerCustomizer::Show(engine::Widget picker, LookColor palette, std::function<void(Color)> picked)
{
    picker.Find("Swatches").SetRows(Columns * Rows, [palette](engine::Widget swatch, int index) {
        swatch.SetColor(Swatch(palette, index % Columns, index / Columns));
    });
    const engine::Widget area = picker.Find("Palette");
    const engine::Widget pickerIcon = area.Find("PickerIcon");
    const engine::Widget colorPreview = picker.Find("ColorPreview");
    pickerIcon.SetVisible(false);
    area.OnDrag([=](const engine::Drag& drag) {
        const engine::ScreenRect rect = area.Rect();
        const engine::Vec2 local = drag.position - engine::Vec2(rect.x, rect.y);
        const engine::Vec2 share = local / engine::Vec2(rect.width, rect.height);
        const Color findColor =
            ColorAt(palette, static_cast<int>(share.x * PaletteSize), static_cast<int>(share.y * PaletteSize));
        const bool isOver = share.x >= 0 && share.x < 1 && share.y >= 0 && share.y < 1;
        // A finger that has slid off the palette has left it, and lifts on nothing.
        pickerIcon.SetVisible(isOver && drag.phase != engine::Drag::Phase::Released);
        if (!isOver)
            return;
        if (drag.phase == engine::Drag::Phase::Released) {
            if (findColor.a == 1)
                picked(findColor);
            return;
        }
        pickerIcon.SetOffset(local);
        if (findColor.a == 1)
            colorPreview.SetColor(findColor);
    });
}

Color ColorPickerCustomizer::ColorAt(LookColor palette, int column, int row)
{
    const auto cell = [](int point, int cells) { return std::clamp(point, 0, PaletteSize - 1) * cells / PaletteSize; };
    return Swatch(palette, cell(column, Columns), cell(row, Rows));
}

} // namespace TOVRENNA_FILES::Scripts
