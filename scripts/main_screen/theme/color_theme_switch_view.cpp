#include "scripts/main_screen/theme/color_theme_switch_view.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/choice/choose_scroll_popup.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace SharedConstants::Colors;
using SharedConstants::PreferenceKeys::SettingsColorMainTheme;

struct Theme {
    std::string_view storedName;
    std::string_view setupName;
    engine::Color main;
    engine::Color panel;
    engine::Color labels;
};

// In the order of ColorType: one row for each theme's set-up, SetupViewColorMode_DefaultBlue to
// SetupViewColorMode_Black, each of which applies its row, and whose log line ("I CALLED
// SetupViewColorMode_DefaultBlue()") is made from the row's setupName. The dark grounds, purple, pink and black, take
// white icons and labels, which stay readable on them where black ones would not.
constexpr std::array<Theme, 6> Themes = {{
    {"BLUE", "DefaultBlue", DefaultBlueColorMode::MainColorBg, BottomMiddlePanelAppMainColorDarkblue,
     AppButtonColorWhite},
    {"YELLOW", "Yellow", YellowColorMode::MainColorBg, YellowColorMode::MainColorBg, ButtonColorBlack},
    {"GREEN", "Green", GreenColorMode::MainColorBg, GreenColorMode::MainColorBg, ButtonColorBlack},
    {"PURPLE", "Purple", PurpleColorMode::MainColorBg, PurpleColorMode::MainColorBg, AppButtonColorWhite},
    {"PINK", "Pink", PinkColorMode::MainColorBg, PinkColorMode::MainColorBg, AppButtonColorWhite},
    {"BLACK", "Black", BlackColorMode::MainColorBg, BlackColorMode::MainColorBg, AppButtonColorWhite},
}};

constexpr engine::Color Black{0, 0, 0};
constexpr engine::Color HomeWall = engine::Color::FromHex(0xcfe2ff);
constexpr engine::Color CellWall = engine::Color::FromHex(0x9a9da6);

const Theme& ThemeOf(ColorType type)
{
    return Themes.at(static_cast<size_t>(type));
}

void ApplyToMainScreen(ColorType type)
{
    engine::Window::SetTheme({ThemeOf(type).main, ThemeOf(type).labels});
}

} // namespace

void ColorThemes::Choose(ColorType theme)
{
    ApplyToMainScreen(theme);
    ChooseScrollPopupView::OnChangeThemeColor.Raise(theme);
    engine::Preferences::SetString(SettingsColorMainTheme, ThemeOf(theme).storedName);
}

std::optional<ColorType> ColorThemes::Stored()
{
    const std::string stored = engine::Preferences::GetString(SettingsColorMainTheme, "BLUE");
    for (size_t index = 0; index < Themes.size(); ++index)
        if (engine::Contains(stored, Themes[index].storedName))
            return static_cast<ColorType>(index);
    return std::nullopt;
}

void ColorThemes::ApplyStored()
{
    ApplyToMainScreen(Stored().value_or(ColorType::DefaultBlue));
}

void ColorThemeSwitchView::Awake()
{
    ShowCell(false);
    SetupNeededColorMode();
    CheckIfCharacterIsInPrisonAndSetupView();
}

void ColorThemeSwitchView::OnEnable()
{
    ChooseScrollPopupView::OnChangeThemeColor.Subscribe(
        WhileEnabled(), [this](ColorType theme) { ChooseScrollPopup_OnChangeThemeColor(theme); });
    PrisonLogicService::OnChangeThemeColorToNormalAfterPrisonRelease.Subscribe(
        WhileEnabled(), [this] { SetupReleasedFromPrisonView(); });
}

// ColorType has the six themes alone, so every value it carries has its row. A theme picked in prison is stored and the
// cell's look is laid over it again at once, an obvious fault mended: the theme alone would paint the free colours over
// a prisoner's screen whose tabs stay closed, until the next load put the cell back.
void ColorThemeSwitchView::ChooseScrollPopup_OnChangeThemeColor(ColorType theme)
{
    SetupViewColorMode(theme);
    CheckIfCharacterIsInPrisonAndSetupView();
}

void ColorThemeSwitchView::SetupNeededColorMode()
{
    if (const auto theme = ColorThemes::Stored())
        SetupViewColorMode(*theme);
}

void ColorThemeSwitchView::SetupViewColorMode(ColorType theme)
{
    const Theme& colors = ThemeOf(theme);
    engine::Log(fmt::format("I CALLED SetupViewColorMode_{}()", colors.setupName));
    PaintBackgrounds(colors.main, colors.panel);
    PaintFreeTabs(colors.labels);
    screen.occupationTab.SetColor(colors.labels);
    for (const engine::Widget& label : screen.labels)
        label.SetColor(colors.labels);
}

void ColorThemeSwitchView::SetupViewColorMode_DarkMode()
{
    engine::Log("I CALLED SetupViewColorMode_DarkMode()");
    PaintBackgrounds(DarkMode::DarkModeMainsceneBg, Black);
    screen.storylinePanelBgImg.SetColor(DarkMode::DarkModeMainsceneBgScrollviewColorBlack);
    screen.storylineScrollViewBgImg.SetColor(DarkMode::DarkModeMainsceneBgScrollviewColorBlack);
}

void ColorThemeSwitchView::SetupDefaultView()
{
    engine::Log("I CALLED SetupDefaultView()");
    screen.watchAdBonusBtnObj.SetVisible(true);
    ShowCell(false);
    PaintBackgrounds(AppMainColorBlue, AppMainColorDarkblue);
    PaintFreeTabs(AppButtonColorWhite);
    EnableAllButtons();
}

void ColorThemeSwitchView::CheckIfCharacterIsInPrisonAndSetupView()
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (life && PrisonLogicService().CheckIfCharacterIsInPrison(life))
        SetupPrisonView();
}

// The open tab and the labels turn white, an obvious fault mended: the yellow and green themes' near-black labels
// (33, 33, 33) would stand unreadable on the cell's grey (60, 60, 60), far below the 4.5:1 contrast the look asks for.
void ColorThemeSwitchView::SetupPrisonView()
{
    engine::Log("I CALLED SetupPrisonView()");
    ShowCell(true);
    PaintBackgrounds(AppMainColorGray, Black);
    PaintFreeTabs(AppMainColorGray);
    for (const engine::Widget& tab : screen.freeTabs)
        tab.SetEnabled(false);
    screen.occupationTab.SetColor(AppButtonColorWhite);
    for (const engine::Widget& label : screen.labels)
        label.SetColor(AppButtonColorWhite);
}

void ColorThemeSwitchView::SetupReleasedFromPrisonView()
{
    ShowCell(false);
    SetupNeededColorMode();
    EnableAllButtons();
    CustomActionsListView::OnCustomActionUpdated.Raise();
}

void ColorThemeSwitchView::EnableAllButtons()
{
    screen.occupationTab.SetEnabled(true);
    for (const engine::Widget& tab : screen.freeTabs)
        tab.SetEnabled(true);
}

void ColorThemeSwitchView::PaintBackgrounds(engine::Color main, engine::Color panel)
{
    screen.middleMainBackgroundImg.SetColor(main);
    screen.bottomMainBackgroundImg.SetColor(main);
    screen.bottomMiddlePanelMainBackgroundImg.SetColor(panel);
}

void ColorThemeSwitchView::PaintFreeTabs(engine::Color color)
{
    for (const engine::Widget& tab : screen.freeTabs)
        tab.SetColor(color);
}

// The avatar's wall is a plain colour, a home's blue or a cell's grey, where a material of the 3D scene would be
// swapped ("Materials/AvaBgMat", "Materials/GreyAvaBgMat").
void ColorThemeSwitchView::ShowCell(bool inPrison)
{
    screen.prisonCellBarsCharacterAvatarBackgroundWallObj.SetVisible(inPrison);
    screen.characterAvatarBackgroundWallObj.SetColor(inPrison ? CellWall : HomeWall);
    screen.occupationTab.SetText(inPrison ? "Prison" : "Occupation")
        .SetImage(inPrison ? "Icons/MainSceneIcons/occupationIconTab_prison"
                           : "Icons/MainSceneIcons/icon_tabbar_occupation");
}

} // namespace TOVRENNA_FILES::Scripts
