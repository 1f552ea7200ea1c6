#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The player's settings, which outlast lives and launches. Only the sounds are on until they are first written.
class SettingsDataService {
public:
    static bool GetStatus_Haptics();
    static bool GetStatus_Sounds();
    static bool GetStatus_Shadows();
    static bool GetStatus_CustomActionsPanel();
    static bool GetStatus_DarkMode();
    static bool GetStatus_CutsceneAnimations();
    static bool GetStatus_JoystickMode();

    // Each stores its setting and puts it into effect. Despite its name, ToggleMuteSounds(true) turns the sounds on.
    static void ToggleHaptics(bool on);
    static void ToggleMuteSounds(bool on);
    static void ToggleShadowsInWholeProject(bool on);
    static void ToggleCustomActionsPanel(bool on);
    static void ToggleDarkMode(bool on);
    static void ToggleCutsceneAnimations(bool on);
    static void ToggleJoystickMode(bool on);
    static inline Event<bool> OnCustomActionsPanelToggled;

    static void WriteFirstLaunchDefaults();
    // Settings whose file was lost, or set aside as damaged, are a first launch's again, whether a life is saved or
    // not: else haptics and sounds would stay off with nothing in the game to tell why.
    static void RestoreFirstLaunchDefaultsIfLost();
    static void ApplyMasterVolume();
};

} // namespace TOVRENNA_FILES::Scripts
