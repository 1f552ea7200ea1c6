#pragma once

#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// Opens the menu. The template's path is the controller's, as the menu shows no data that a model would carry (no
// MainMenuModel).
class MainMenuController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/MainMenuView";
    void SetupControllerAndSpawnView() const;
};

// The game's one list of menu entries and settings. It stays open under whatever is opened from it. Its canvas, root,
// section templates and rows are the template's widgets, found by name as the engine binds them (canvas,
// mainPrefabContainer, scrollViewPanel), its sections the tables in its source (main, about, settings), and the main
// screen is asked for where its close sound is wanted (_mainScreenView); the template's unused newLifeMenu has no
// widget.
class MainMenuView : public UIView {
public:
    // Raised with the new state when the custom actions panel is switched. The switch's writer raises it, and lives
    // with the other settings, so this is the same event under the menu's name.
    static inline Event<bool>& OnCustomActionsPanelToggled = SettingsDataService::OnCustomActionsPanelToggled;

    // The titles of the settings' rows, by which each row finds its switch or the colour picker.
    static constexpr const char* _shadowsToggle = "Shadows";
    static constexpr const char* _hapticsToggle = "Haptics";
    static constexpr const char* _darkModeToggle = "Dark Mode";
    static constexpr const char* _muteSoundsToggle = "Sounds";
    static constexpr const char* _themeColorPicker = "Theme Color";
    static constexpr const char* _customActionsPanelToggle = "Custom Actions Panel";

    // Entries that no row leads to: a community page still to come, and the custom actions, which have their own
    // panel on the main screen.
    static void ShowCommunity();
    static void ShowCustomActions();

private:
    void Awake() override;
    void CloseBtnClicked();
};

// The five switches that bend the rules for every life.
class FeatureSwitchesView : public UIView {
public:
    static void Open();

    // A switch's row shows, and stores, the switch its title names; a title that names none is left alone.
    static void SetupTogglesView(Widget toggle);
    static void ToggleSwitched(Widget toggle);

private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
