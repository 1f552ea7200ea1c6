#pragma once

#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/views/ui_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

// Where the menu's template is.
class MainMenuModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/MainMenuView";
};

// Opens the menu.
class MainMenuController {
public:
    void SetupControllerAndSpawnView() const;
    const MainMenuModel& Model() const { return _mainMenuModel; }

private:
    MainMenuModel _mainMenuModel;
};

// The game's one list of menu entries and settings. It stays open under whatever is opened from it. Its canvas, root
// and section templates are the template's widgets, found by name as the engine binds them (canvas,
// mainPrefabContainer, scrollViewPanel); the template's unused newLifeMenu has no widget.
class MainMenuView : public UIView {
public:
    // One row of the menu: a section header when its icon is empty.
    struct SettingsModel {
        SettingsModel(std::string title, std::string icon) : title(std::move(title)), icon(std::move(icon)) {}
        std::string title;
        std::string icon;
    };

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

    // The three sections, each headed by its element 0.
    MainMenuView();

    // Builds the sections' headers and rows, once, as the menu is first updated.
    void SetupTable();
    // A switch's row shows its setting, by the row's title; a title that names no setting leaves the switch as it is.
    void SetupTogglesView(Widget toggle);
    // Stores and applies the setting the row's title names.
    void ToggleSwitched(Widget toggle);
    static void SetupIcon(std::string_view iconPath, Widget rawImage);

    // Entries that no row leads to: a community page still to come, and the custom actions, which have their own
    // panel on the main screen.
    static void ShowCommunity();
    static void ShowCustomActions();

    // The controller that spawned the menu.
    static inline std::optional<MainMenuController> _viewController;

private:
    void Awake() override;
    void Start() override { SetupTable(); }
    void CloseBtnClicked();

    std::vector<SettingsModel> main, about, settings;
    // None outside the main scene, where closing plays no sound.
    Handle<MainScreenView> _mainScreenView;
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
