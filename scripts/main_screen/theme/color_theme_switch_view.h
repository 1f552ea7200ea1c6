#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

enum class ColorType { DefaultBlue, Yellow, Green, Purple, Pink, Black };

// The player's colour theme, which colours the main screen alone: every other screen and popup keeps the game's blue.
class ColorThemes {
public:
    // Shows the theme at once and tells the list chooser's hearers of it, then stores it.
    static void Choose(ColorType theme);

    // None when the stored text names no theme.
    static std::optional<ColorType> Stored();

    // Hands the stored theme to the main screen's parts.
    static void ApplyStored();
};

// What a theme recolours on the main screen, found by name as the engine binds widgets. Each takes SetColor; the tabs
// also take a text and an icon.
struct ThemedMainScreen {
    engine::Widget characterAvatarBackgroundWallObj;
    engine::Widget prisonCellBarsCharacterAvatarBackgroundWallObj;
    engine::Widget middleMainBackgroundImg;
    engine::Widget bottomMiddlePanelMainBackgroundImg;
    engine::Widget bottomMainBackgroundImg;
    // The story log's panel, and the background of its scroll view.
    engine::Widget storylinePanelBgImg;
    engine::Widget storylineScrollViewBgImg;
    engine::Widget watchAdBonusBtnObj;
    // The bottom bar's occupation tab, with its icon and label (mainBottomPanelUI's GetOccupationBtn and the like).
    engine::Widget occupationTab;

    // Actions, character and relationships: the tabs that prison closes, with their icons and labels.
    std::vector<engine::Widget> freeTabs;

    // What holds the menu icon (mainTopPanelUI's GetMenuBtnIconImg) and the advert bonus's label (watchAdBonusTxt), and
    // what holds the name and the occupation line (charNameLbl, occupationLbl): each passes its colour on to them.
    std::vector<engine::Widget> labels;
};

// Dresses the main screen in the chosen theme, or in grey while the character is in prison.
class ColorThemeSwitchView : public engine::Component {
public:
    explicit ColorThemeSwitchView(ThemedMainScreen screen) : screen(std::move(screen)) {}

    void SetupNeededColorMode();
    void SetupViewColorMode(ColorType theme);
    void SetupViewColorMode_DefaultBlue() { SetupViewColorMode(ColorType::DefaultBlue); }
    void SetupViewColorMode_Yellow() { SetupViewColorMode(ColorType::Yellow); }
    void SetupViewColorMode_Green() { SetupViewColorMode(ColorType::Green); }
    void SetupViewColorMode_Purple() { SetupViewColorMode(ColorType::Purple); }
    void SetupViewColorMode_Pink() { SetupViewColorMode(ColorType::Pink); }
    void SetupViewColorMode_Black() { SetupViewColorMode(ColorType::Black); }
    // The chooser's theme, shown at once; in prison the cell's look is laid over it again.
    void ChooseScrollPopup_OnChangeThemeColor(ColorType theme);
    void SetupViewColorMode_DarkMode();
    void SetupDefaultView();

    void CheckIfCharacterIsInPrisonAndSetupView();
    void SetupPrisonView();
    void SetupReleasedFromPrisonView();
    void EnableAllButtons();

private:
    void Awake() override;
    void OnEnable() override;
    void PaintBackgrounds(engine::Color main, engine::Color panel);
    void PaintFreeTabs(engine::Color color);
    void ShowCell(bool inPrison);

    ThemedMainScreen screen;
};

} // namespace TOVRENNA_FILES::Scripts
