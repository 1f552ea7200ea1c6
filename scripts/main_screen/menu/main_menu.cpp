#include "scripts/main_screen/menu/main_menu.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/services/links.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/menu/about_us.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/services/review_helper.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/model/popups.h"
#include "scripts/progression/achievements_view.h"

#include <span>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Settings = SettingsDataService;

void AchievementsBtnClicked()
{
    AchievementsController().SetupControllerAndSpawnView();
}

void ShowCommunitySocial()
{
    ActionsListController(ActionsViewType::CommunitySocial).SetupControllerAndSpawnView();
}

// An address comes from the links service's packaged settings, which ship empty; an empty one says so, in the
// place of the address the player would otherwise write to.
void ShowContactUs()
{
    const std::string address = engine::Links::Address("FeedbackEmail");
    SupportPopup().LoadAndShowSupportPopupInfo(
        "Email", "Please send us an email with any feedback, suggestion or bug report to \n " +
                     (address.empty() ? "(no address has been set yet)" : address));
}

// The review component is the main scene's; a menu opened elsewhere (the city) finds none and Rate Us does nothing.
void ShowRateUs()
{
    if (ReviewHelper* review = engine::World::Find<ReviewHelper>())
        review->AskForReview();
}

void ShowAbout()
{
    AboutUsController().SetupControllerAndSpawnView();
}

void ShowColorThemePicker()
{
    if (SceneHelperService().IfSceneIsMain())
        ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::ColorTheme,
                                    Globals().INDEX_SORT_ORDER_CANVAS_VIEW + 2000)
            .SetupControllerAndSpawnView();
    else
        SupportPopup().LoadAndShowSupportPopupInfo("Main Screen",
                                                   "You have to be on the main screen to access this menu.");
}

struct Entry {
    const char* title;
    void (*open)();
};

// The handlers of the rows of "Main" and "About", by their exact titles. Every row taps the haptic first, so that
// Rate Us (ShowRateUs) needs nothing but the store page. "Community" has no row.
constexpr Entry Entries[] = {
    {"Start New Life", ShowNewLifeView},
    {"Current Lives", ShowLivesInProgress},
    {"Achievements", AchievementsBtnClicked},
    {"Community", MainMenuView::ShowCommunity},
    {"Contact Us", ShowContactUs},
    {"Rate Us", ShowRateUs},
    {"Community Social", ShowCommunitySocial},
    {"About", ShowAbout},
};

// The dark-mode switch keeps its setting, then has the main screen take its colours, where there is one.
void ToggleDarkMode(bool on)
{
    Settings().ToggleDarkMode(on);
    if (engine::World::Find<MainScreenView>())
        MainScreenView::SetColorMode();
}

struct Switch {
    const char* title;
    bool (*isOn)();
    void (*toggle)(bool on);
    const char* getterName;
};

// The settings' switches, known by their rows' titles. The settings list has no "Dark Mode" row, so that one is
// reached only if such a row is added.
constexpr Switch Switches[] = {
    {MainMenuView::_customActionsPanelToggle, [] { return Settings().GetStatus_CustomActionsPanel(); },
     [](bool on) { Settings().ToggleCustomActionsPanel(on); }, "GetStatus_CustomActionsPanel"},
    {MainMenuView::_shadowsToggle, [] { return Settings().GetStatus_Shadows(); },
     [](bool on) { Settings().ToggleShadowsInWholeProject(on); }, "GetStatus_Shadows"},
    {MainMenuView::_hapticsToggle, [] { return Settings().GetStatus_Haptics(); },
     [](bool on) { Settings().ToggleHaptics(on); }, "GetStatus_Haptics"},
    {MainMenuView::_darkModeToggle, [] { return Settings().GetStatus_DarkMode(); }, ToggleDarkMode,
     "GetStatus_DarkMode"},
    {MainMenuView::_muteSoundsToggle, [] { return Settings().GetStatus_Sounds(); },
     [](bool on) { Settings().ToggleMuteSounds(on); }, "GetStatus_MuteSounds"},
};

template <class Row, size_t Count>
const Row* Titled(const Row (&rows)[Count], std::string_view title)
{
    for (const Row& row : rows)
        if (title == row.title)
            return &row;
    return nullptr;
}

struct FeatureSwitch {
    const char* title;
    const char* description;
    const char* icon;
    bool (*isOn)();
    void (*store)(bool isEnabled);
};

constexpr FeatureSwitch FeatureSwitches[] = {
    {"Murder Alibi", "A murder attempt never fails.", "emoji:🕵️", IAPService::GetUsingStatusIAP_MurderAlibi,
     IAPService::ToggleSetIAPUsingKeyMurderAlibi},
    {"Job Master", "Any job you apply for is yours at once.", "emoji:💼", IAPService::GetUsingStatusIAP_JobMaster,
     IAPService::ToggleSetIAPUsingKeyJobMaster},
    {"Love Magnet", "Everyone you know adores you, and so do your pets.", "emoji:🧲",
     IAPService::GetUsingStatusIAP_LoveMagnet, IAPService::ToggleSetIAPUsingKeyLoveMagnet},
    {"Top Fighter", "You hit hard when bullies corner you in town.", "emoji:🥊",
     IAPService::GetUsingStatusIAP_TopFighter, IAPService::ToggleSetIAPUsingKeyTopFighter},
    {"Superstar", "Any career in the public eye makes you famous.", "emoji:🌟", IAPService::GetUsingStatusIAP_Superstar,
     IAPService::ToggleSetIAPUsingKeySuperstar},
};

// The kit's settings row is one control with its switch, the stand-in for the engine's switch with a tap area of its
// own: a tap anywhere on it flips the switch, as the switch itself does. The haptic tap is the row's, unless the store
// gives its own.
void BindSwitch(Widget row, bool isOn, std::function<void(bool on)> store, bool isHapticInStore = false)
{
    const Widget toggle = row.Find("Switch").SetVisible(true).SetValue(isOn);
    const auto switched = [toggle, store, isHapticInStore] {
        if (!isHapticInStore)
            VibrationService::Instance().VibrateHaptic();
        store(toggle.IsOn());
    };
    toggle.OnChanged(switched);
    row.OnTap([toggle, switched] {
        toggle.SetValue(!toggle.IsOn());
        switched();
    });
}

const InteractionRows rows(InteractionMenu::CityMenu,
                           {{InteractionType::CityMenu_MainMenu,
                             [](const InteractionRequest&) { MainMenuController().SetupControllerAndSpawnView(); },
                             InteractionRow::Kind::Passage}});

} // namespace

void MainMenuController::SetupControllerAndSpawnView() const
{
    MainMenuView::_viewController = *this;
    UIViewService::SpawnUIView<MainMenuView>(MainMenuModel::ViewPrefabPath, true);
}

MainMenuView::MainMenuView()
    : main{{"Main", ""},
           {"Start New Life", "Icons/SettingsIcons/icon_menu_start_life"},
           {"Current Lives", "Icons/SettingsIcons/icon_menu_current_lives"},
           {"Achievements", "Icons/SettingsIcons/icon_achievement_menu"}},
      about{{"About", ""},
            {"Community Social", "Icons/SettingsIcons/icon_menu_community_social"},
            {"Contact Us", "Icons/QuestionIcons/039-letter"},
            {"Rate Us", "Icons/QuestionIcons/1004-star-2"},
            {"About", "Icons/QuestionIcons/025-love"}},
      settings{{"Settings", ""},
               {_themeColorPicker, "Icons/SettingsIcons/settings_themeColour"},
               {_hapticsToggle, "Icons/SettingsIcons/set_haptics"},
               {_muteSoundsToggle, "Icons/SettingsIcons/icon_menu_sounds"},
               {_shadowsToggle, "Icons/SettingsIcons/shadows_icon"},
               {_customActionsPanelToggle, "Icons/SettingsIcons/icon_menu_custom_panel"}}
{}

void MainMenuView::Awake()
{
    _mainScreenView = engine::World::Find<MainScreenView>();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

// Element 0 of a section titles its header; every other element is a row. Each section has a header and a list of
// its own in the template, which stand for the copies of the two templates.
void MainMenuView::SetupTable()
{
    const std::pair<const std::vector<SettingsModel>*, std::string_view> sections[] = {
        {&main, "Main"}, {&about, "About"}, {&settings, "Settings"}};
    for (const auto& [models, name] : sections) {
        Find(fmt::format("{}Header", name)).SetText(models->front().title);
        const bool isSettings = models == &settings;
        Find(fmt::format("{}Rows", name))
            .SetRows(static_cast<int>(models->size() - 1), [this, models, isSettings](Widget row, int index) {
                const SettingsModel& model = models->at(index + 1);
                SetupIcon(model.icon, row.SetText(model.title));
                if (isSettings && !engine::Contains(model.title, "Color")) {
                    BindSwitch(
                        row, false, [this, row](bool) { ToggleSwitched(row); }, true);
                    return SetupTogglesView(row);
                }
                const Entry* entry = isSettings ? nullptr : Titled(Entries, model.title);
                const auto open = isSettings ? ShowColorThemePicker : entry ? entry->open : nullptr;
                if (open)
                    row.OnTap([open] {
                        VibrationService::Instance().VibrateHaptic();
                        open();
                    });
            });
    }
}

// The kit's settings row is one control with its switch, so the row stands for the toggle and the title read is the
// row's own text rather than a sibling's (engine layer).
void MainMenuView::SetupTogglesView(Widget toggle)
{
    const Switch* setting = Titled(Switches, toggle.Text());
    if (!setting)
        return;
    const bool isOn = setting->isOn();
    engine::Log(fmt::format("SettingsDataService.{}(): {}", setting->getterName, isOn));
    toggle.Find("Switch").SetValue(isOn);
    engine::Log(fmt::format("toggle.isOn: {}", toggle.Find("Switch").IsOn()));
}

// The engine layer: our switch has already moved to its new state when its change is heard, so its isOn is stored as
// it stands; that is the opposite of the state shown before the tap, which a switch still holding its old state would
// give negated.
void MainMenuView::ToggleSwitched(Widget toggle)
{
    VibrationService::Instance().VibrateHaptic();
    if (const Switch* setting = Titled(Switches, toggle.Text()))
        setting->toggle(toggle.Find("Switch").IsOn());
}

void MainMenuView::SetupIcon(std::string_view iconPath, Widget rawImage)
{
    ImageService::LoadImageRaw(iconPath, rawImage);
}

void MainMenuView::ShowCommunity()
{
    VibrationService::Instance().VibrateHaptic();
    SupportPopup().LoadAndShowSupportPopupInfo("Coming soon", "This feature is coming soon.");
}

void MainMenuView::ShowCustomActions()
{
    VibrationService::Instance().VibrateHaptic();
}

void MainMenuView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    Owner().Destroy();
}

void FeatureSwitchesView::Open()
{
    UIViewService::SpawnUIView<FeatureSwitchesView>("Prefabs/UI/UIMenuViewPrefabs/FeatureSwitchesView", false);
}

static const FeatureSwitch* FeatureSwitchTitled(std::string_view title)
{
    for (const FeatureSwitch& feature : FeatureSwitches)
        if (title == feature.title)
            return &feature;
    return nullptr;
}

// Each row takes its switch's title from the table, and is then matched back to its switch by that title, to show it
// and to store it. The engine layer: the kit's settings row is one control with its switch, so the row stands for the
// toggle, and the title read is the row's own text rather than a sibling's.
void FeatureSwitchesView::Awake()
{
    Find("Switches").SetRows(std::size(FeatureSwitches), [](Widget row, int index) {
        const FeatureSwitch& feature = FeatureSwitches[index];
        row.SetText(feature.title).Set("subtitle", feature.description).SetImage(feature.icon);
        BindSwitch(
            row, false, [row](bool) { ToggleSwitched(row); }, true);
        SetupTogglesView(row);
    });
    Find("Close").OnTap([this] {
        PlayCloseButtonFeedback();
        Owner().Destroy();
    });
}

void FeatureSwitchesView::SetupTogglesView(Widget toggle)
{
    if (const FeatureSwitch* feature = FeatureSwitchTitled(toggle.Text()))
        toggle.Find("Switch").SetValue(feature->isOn());
}

// The engine layer: our switch has already moved to its new state when its change is heard, so its isOn is stored as
// it stands; that is the new state the toggle moves to, which a switch still holding its old state would give negated.
void FeatureSwitchesView::ToggleSwitched(Widget toggle)
{
    VibrationService::Instance().VibrateHaptic();
    if (const FeatureSwitch* feature = FeatureSwitchTitled(toggle.Text()))
        feature->store(toggle.Find("Switch").IsOn());
}

} // namespace TOVRENNA_FILES::Scripts
