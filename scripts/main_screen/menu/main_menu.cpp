#include "scripts/main_screen/menu/main_menu.h"

#include "engine/core/log.h"
#include "engine/services/links.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/globals.h"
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

// A row either leads somewhere or carries a switch.
struct SettingsModel {
    const char* title;
    const char* icon;
    void (*open)() = nullptr;
    bool (*isOn)() = nullptr;
    void (*toggle)(bool on) = nullptr;
    const char* getterName = nullptr;
};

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
    SupportPopup::LoadAndShowSupportPopupInfo(
        "Email", "Please send us an email with any feedback, suggestion or bug report to \n " +
                     (address.empty() ? "(no address has been set yet)" : address));
}

void ShowAbout()
{
    AboutUsController().SetupControllerAndSpawnView();
}

void ShowColorThemePicker()
{
    if (SceneHelperService::IfSceneIsMain())
        ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::ColorTheme,
                                    Globals().INDEX_SORT_ORDER_CANVAS_VIEW + 2000)
            .SetupControllerAndSpawnView();
    else
        SupportPopup::LoadAndShowSupportPopupInfo("Main Screen",
                                                  "You have to be on the main screen to access this menu.");
}

// The feature switches are reached from the main menu, which is where a player looks for them; nothing else leads
// there.
constexpr SettingsModel MainRows[] = {
    {"Start New Life", "Icons/SettingsIcons/icon_menu_start_life", ShowNewLifeView},
    {"Current Lives", "Icons/SettingsIcons/icon_menu_current_lives", ShowLivesInProgress},
    {"Achievements", "Icons/SettingsIcons/icon_achievement_menu", AchievementsBtnClicked},
    {"Feature Switches", "Icons/SettingsIcons/icon_menu_feature_switches", FeatureSwitchesView::Open},
};

constexpr SettingsModel AboutRows[] = {
    {"Community Social", "Icons/SettingsIcons/icon_menu_community_social", ShowCommunitySocial},
    {"Contact Us", "Icons/QuestionIcons/039-letter", ShowContactUs},
    // Every row taps the haptic first, so that Rate Us (ShowRateUs) needs nothing but the store page.
    {"Rate Us", "Icons/QuestionIcons/1004-star-2", ReviewHelper::AskForReview},
    {"About", "Icons/QuestionIcons/025-love", ShowAbout},
};

constexpr SettingsModel SettingsRows[] = {
    {"Theme Color", "Icons/SettingsIcons/settings_themeColour", ShowColorThemePicker},
    {"Haptics", "Icons/SettingsIcons/set_haptics", nullptr, Settings::GetStatus_Haptics, Settings::ToggleHaptics,
     "GetStatus_Haptics"},
    {"Sounds", "Icons/SettingsIcons/icon_menu_sounds", nullptr, Settings::GetStatus_Sounds, Settings::ToggleMuteSounds,
     "GetStatus_MuteSounds"},
    {"Shadows", "Icons/SettingsIcons/shadows_icon", nullptr, Settings::GetStatus_Shadows,
     Settings::ToggleShadowsInWholeProject, "GetStatus_Shadows"},
    {"Custom Actions Panel", "Icons/SettingsIcons/icon_menu_custom_panel", nullptr,
     Settings::GetStatus_CustomActionsPanel, Settings::ToggleCustomActionsPanel, "GetStatus_CustomActionsPanel"},
};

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
// own: a tap anywhere on it flips the switch, as the switch itself does. The switch's handler, ToggleSwitched, stores
// the new state with the writer that the row names, rather than telling the rows apart by their titles.
void SetupTogglesView(Widget row, bool isOn, std::function<void(bool on)> store)
{
    const Widget toggle = row.Find("Switch").SetVisible(true).SetValue(isOn);
    const auto switched = [toggle, store] {
        VibrationService::VibrateHaptic();
        store(toggle.IsOn());
    };
    toggle.OnChanged(switched);
    row.OnTap([toggle, switched] {
        toggle.SetValue(!toggle.IsOn());
        switched();
    });
}

void SetupTable(Widget section, std::span<const SettingsModel> entries)
{
    section.SetRows(static_cast<int>(entries.size()), [entries](Widget row, int index) {
        const SettingsModel& entry = entries[index];
        row.SetText(entry.title).SetImage(entry.icon);
        if (entry.toggle) {
            const bool isOn = entry.isOn();
            engine::Log(fmt::format("SettingsDataService.{}(): {}", entry.getterName, isOn));
            SetupTogglesView(row, isOn, entry.toggle);
            return engine::Log(fmt::format("toggle.isOn: {}", row.Find("Switch").IsOn()));
        }
        row.OnTap([open = entry.open] {
            VibrationService::VibrateHaptic();
            open();
        });
    });
}

const InteractionRows rows(InteractionMenu::CityMenu,
                           {{InteractionType::CityMenu_MainMenu,
                             [](const InteractionRequest&) { MainMenuController().SetupControllerAndSpawnView(); },
                             InteractionRow::Kind::Passage}});

} // namespace

void MainMenuController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<MainMenuView>(ViewPrefabPath, true);
}

void MainMenuView::Awake()
{
    SetupTable(Find("MainRows"), MainRows);
    SetupTable(Find("AboutRows"), AboutRows);
    SetupTable(Find("SettingsRows"), SettingsRows);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void MainMenuView::ShowCommunity()
{
    VibrationService::VibrateHaptic();
    SupportPopup::LoadAndShowSupportPopupInfo("Coming soon", "This feature is coming soon.");
}

void MainMenuView::ShowCustomActions()
{
    VibrationService::VibrateHaptic();
}

void MainMenuView::CloseBtnClicked()
{
    PlayCloseButtonFeedback();
    Owner().Destroy();
}

void FeatureSwitchesView::Open()
{
    UIViewService::SpawnUIView<FeatureSwitchesView>("Prefabs/UI/UIMenuViewPrefabs/FeatureSwitchesView", false);
}

void FeatureSwitchesView::Awake()
{
    Find("Switches").SetRows(std::size(FeatureSwitches), [](Widget row, int index) {
        const FeatureSwitch& feature = FeatureSwitches[index];
        row.SetText(feature.title).Set("subtitle", feature.description).SetImage(feature.icon);
        SetupTogglesView(row, feature.isOn(), feature.store);
    });
    Find("Close").OnTap([this] {
        PlayCloseButtonFeedback();
        Owner().Destroy();
    });
}

} // namespace TOVRENNA_FILES::Scripts
