/*
 * Stores the dark-mode choice as 1 or 0 under one preference key, and colours the widgets handed
 * to it by the current setting. Storing the choice repaints nothing, so widgets already on screen
 * need the Setup methods called again after a switch.
 */
#include "scripts/foundation/dark_mode_service.h"

#include "engine/storage/preferences.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"

namespace TOVRENNA_FILES::Scripts {

using namespace SharedConstants::Colors::DarkMode;
using namespace SharedConstants::Colors::LightMode;

namespace {

// The light colour comes first; both have the same type, so swapped arguments would compile and
// invert the modes.
void Paint(engine::Widget widget, engine::Color light, engine::Color dark)
{
    widget.SetColor(SettingsDataService().GetStatus_DarkMode() ? dark : light);
}

} // namespace

void DarkModeService::EnableDarkMode()
{
    engine::Preferences::SetInt(SharedConstants::PreferenceKeys::SettingsDarkMode, 1);
}

void DarkModeService::DisableDarkMode()
{
    engine::Preferences::SetInt(SharedConstants::PreferenceKeys::SettingsDarkMode, 0);
}

void DarkModeService::SetupColorsMainScene_ScrollViewBackground(engine::Widget panel, engine::Widget scrollView)
{
    // One pair of colours serves both, so panel and scroll view match in either mode.
    for (const engine::Widget& background : {panel, scrollView})
        Paint(background, LightModeMainsceneBgScrollviewColorWhite, DarkModeMainsceneBgScrollviewColorBlack);
}

void DarkModeService::SetupColorMainScene_ScrollViewTitle(engine::Widget title)
{
    Paint(title, LightModeMainsceneTitleScrollviewColorDarkblue, DarkModeMainsceneTitleScrollviewColorLightblue);
}

void DarkModeService::SetupColorMainScene_ScrollViewText(engine::Widget text)
{
    Paint(text, LightModeMainsceneTextScrollviewColorBlack, DarkModeMainsceneTextScrollviewColorWhite);
}

} // namespace TOVRENNA_FILES::Scripts
