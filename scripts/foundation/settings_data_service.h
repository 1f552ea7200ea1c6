#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The player's settings, which outlast lives and launches. Only the sounds are on until they are first written.
class SettingsDataService {
public:
    bool GetStatus_Haptics();
    bool GetStatus_Sounds();
    bool GetStatus_Shadows();
    bool GetStatus_CustomActionsPanel();
    bool GetStatus_DarkMode();
    bool GetStatus_CutsceneAnimations();
    bool GetStatus_JoystickMode();

    // Each stores its setting and puts it into effect. Despite its name, ToggleMuteSounds(true) turns the sounds on.
    void ToggleHaptics(bool on);
    void ToggleMuteSounds(bool on);
    void ToggleShadowsInWholeProject(bool on);
    void ToggleCustomActionsPanel(bool on);
    void ToggleDarkMode(bool on);
    void ToggleCutsceneAnimations(bool on);
    void ToggleJoystickMode(bool on);
    static inline Event<bool> OnCustomActionsPanelToggled;

    void WriteFirstLaunchDefaults();
    // Settings whose file was lost, or set aside as damaged, are a first launch's again, whether a life is saved or
    // not: else haptics and sounds would stay off with nothing in the game to tell why.
    void RestoreFirstLaunchDefaultsIfLost();
    void ApplyMasterVolume();
};

} // namespace TOVRENNA_FILES::Scripts
