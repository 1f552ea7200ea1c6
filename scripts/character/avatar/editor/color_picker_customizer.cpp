#include "scripts/character/avatar/editor/color_picker_customizer.h"

#include "engine/figure/generator_settings.h"
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"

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

// The engine layer: a phone's finger has no hover, so the drag's phases stand in for the pointer: a finger put down
// or slid onto the palette enters it, one lifted there is the tap that picks and then leaves it, one slid off leaves
// it, and each step of the finger, rather than each frame, moves the cursor (the pointer stands still between steps).
ColorPickerCustomizer::ColorPickerCustomizer(CharacterVisualCustomizerView& characterVisualCustomizerView,
                                             engine::Widget panel, LookColor palette)
    : palette(palette), _mainImage(panel.Find("Palette")), pickerIcon(_mainImage.Find("PickerIcon")),
      colorPreview(panel.Find("ColorPreview")), characterVisualCustomizerView(&characterVisualCustomizerView)
{
    _mainImage.Find("Swatches").SetRows(Columns * Rows, [palette](engine::Widget swatch, int index) {
        swatch.SetColor(Swatch(palette, index % Columns, index / Columns));
    });
    pickerIcon.SetVisible(false);
    _mainImage.OnDrag([this](const engine::Drag& drag) {
        const engine::ScreenRect rect = _mainImage.Rect();
        const bool isOver = drag.position.x >= rect.x && drag.position.x < rect.x + rect.width &&
                            drag.position.y >= rect.y && drag.position.y < rect.y + rect.height;
        if (!isOver)
            return CursorExit();
        CursorEnter();
        FollowCursor(drag.position);
        if (drag.phase != engine::Drag::Phase::Released)
            return;
        switch (this->palette) {
        case LookColor::Skin: CursorPickSkin(); break;
        case LookColor::Eye: CursorPickEye(); break;
        case LookColor::Hair: CursorPickHair(); break;
        case LookColor::Underpants: CursorPickUnderpants(); break;
        }
        CursorExit();
    });
}

void ColorPickerCustomizer::CursorEnter()
{
    if (pickerIcon.IsVisible())
        return;
    pickerIcon.SetVisible(true);
    _activeCursor = true;
}

void ColorPickerCustomizer::CursorExit()
{
    if (!pickerIcon.IsVisible())
        return;
    pickerIcon.SetVisible(false);
    _activeCursor = false;
}

// The palette's rectangle is measured in the window's points already, so the canvas's scale factor is 1; and the
// window's y runs down from the palette's top left corner, so the row is counted from the top as ColorAt counts it,
// where a texture's rows count from the bottom: the engine layer.
void ColorPickerCustomizer::FollowCursor(engine::Vec2 pointer)
{
    if (!_activeCursor)
        return;
    const engine::ScreenRect rect = _mainImage.Rect();
    pickerIcon.SetOffset(pointer - engine::Vec2(rect.x, rect.y));
    realSize = engine::Vec2(rect.width, rect.height);
    offset.x = PaletteSize / realSize.x * (rect.x - pointer.x);
    offset.y = PaletteSize / realSize.y * (rect.y - pointer.y);
    _findColor = ColorAt(palette, static_cast<int>(-offset.x), static_cast<int>(-offset.y));
    if (_findColor.a == 1)
        colorPreview.SetColor(_findColor);
}

// A tap on a transparent part of the palette chooses nothing.
void ColorPickerCustomizer::CursorPickSkin()
{
    if (_findColor.a == 1)
        characterVisualCustomizerView->SetNewSkinColor(_findColor);
}

void ColorPickerCustomizer::CursorPickEye()
{
    if (_findColor.a == 1)
        characterVisualCustomizerView->SetNewEyeColor(_findColor);
}

void ColorPickerCustomizer::CursorPickHair()
{
    if (_findColor.a == 1)
        characterVisualCustomizerView->SetNewHairColor(_findColor);
}

void ColorPickerCustomizer::CursorPickUnderpants()
{
    if (_findColor.a == 1)
        characterVisualCustomizerView->SetNewUnderpantsColor(_findColor);
}

Color ColorPickerCustomizer::ColorAt(LookColor palette, int column, int row)
{
    const auto cell = [](int point, int cells) { return std::clamp(point, 0, PaletteSize - 1) * cells / PaletteSize; };
    return Swatch(palette, cell(column, Columns), cell(row, Rows));
}

} // namespace TOVRENNA_FILES::Scripts
