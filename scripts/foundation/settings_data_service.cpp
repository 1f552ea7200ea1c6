/*
 * Keeps the player's on/off settings as integers in the engine's preferences, so no copy is held
 * in the object and each getter reads the store afresh. The toggles write first and then, where a
 * setting acts at once, pass the change to the lights, the master volume or the panel's listeners;
 * dark mode goes through its own service instead. The first-launch defaults are written to the
 * same keys.
 */
#include "scripts/foundation/settings_data_service.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "scripts/foundation/dark_mode_service.h"
#include "scripts/foundation/shared_constants.h"

namespace TOVRENNA_FILES::Scripts {

using namespace SharedConstants::PreferenceKeys;
using engine::Preferences;

namespace {

// The fallback becomes 1 or 0, so a missing key reads as whenMissing; a stored value other than 1,
// such as 2, reads as off.
bool IsOn(std::string_view key, bool whenMissing = false)
{
    return Preferences::GetInt(key, whenMissing) == 1;
}

} // namespace

bool SettingsDataService::GetStatus_Haptics()
{
    return IsOn(SettingsHaptics);
}

bool SettingsDataService::GetStatus_Sounds()
{
    return IsOn(SettingsSounds, true);
}

bool SettingsDataService::GetStatus_Shadows()
{
    return IsOn(SettingsShadows);
}

bool SettingsDataService::GetStatus_CustomActionsPanel()
{
    return IsOn(SettingsCustomActionsPanel);
}

bool SettingsDataService::GetStatus_DarkMode()
{
    return IsOn(SettingsDarkMode);
}

bool SettingsDataService::GetStatus_CutsceneAnimations()
{
    return IsOn(SettingsCutsceneAnimations);
}

bool SettingsDataService::GetStatus_JoystickMode()
{
    return IsOn(SettingsJoystickMode);
}

void SettingsDataService::ToggleHaptics(bool on)
{
    Preferences::SetInt(SettingsHaptics, on);
}

void SettingsDataService::ToggleMuteSounds(bool on)
{
    Preferences::SetInt(SettingsSounds, on);
    // Must follow the write, since the volume is worked out from the stored setting: after storing
    // 0 it becomes 0.
    ApplyMasterVolume();
}

void SettingsDataService::ToggleShadowsInWholeProject(bool on)
{
    Preferences::SetInt(SettingsShadows, on);
    engine::Light::SetShadowsEnabled(on);
}

void SettingsDataService::ToggleCustomActionsPanel(bool on)
{
    Preferences::SetInt(SettingsCustomActionsPanel, on);
    // Raised after the write, so a listener that asks GetStatus_CustomActionsPanel already gets
    // the new value.
    OnCustomActionsPanelToggled.Raise(on);
    engine::Log(on ? "set to true" : "set to false");
}

// Dark mode is only kept here: the colours it picks are the story panels' own, when they ask for them. The main menu's
// switch then has the main screen take its colours (MainScreenView::SetColorMode), which this service, below every
// screen, cannot reach.
void SettingsDataService::ToggleDarkMode(bool on)
{
    on ? DarkModeService().EnableDarkMode() : DarkModeService().DisableDarkMode();
}

void SettingsDataService::ToggleCutsceneAnimations(bool on)
{
    Preferences::SetInt(SettingsCutsceneAnimations, on);
    engine::Log(on ? "set to true" : "set to false");
}

void SettingsDataService::ToggleJoystickMode(bool on)
{
    Preferences::SetInt(SettingsJoystickMode, on);
}

// Overwrites these five settings whatever they held, and leaves dark mode and joystick mode
// untouched. It only stores: the volume follows once ApplyMasterVolume is called.
void SettingsDataService::WriteFirstLaunchDefaults()
{
    for (const char* key : {SettingsHaptics, SettingsSounds, SettingsCutsceneAnimations, SettingsCustomActionsPanel})
        Preferences::SetInt(key, 1);
    Preferences::SetInt(SettingsShadows, 0);
}

void SettingsDataService::RestoreFirstLaunchDefaultsIfLost()
{
    if (!Preferences::IsStored())
        WriteFirstLaunchDefaults();
}

void SettingsDataService::ApplyMasterVolume()
{
    engine::Audio::SetMasterVolume(GetStatus_Sounds() ? 1 : 0);
}

} // namespace TOVRENNA_FILES::Scripts
