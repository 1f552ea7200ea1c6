/*
 * Runs the top bar's buttons and the advert offer that the stats panel shares. The menu, profile,
 * community and achievements buttons give feedback and open their screens. The bonus button passes
 * its wording and PayBonus to OfferAdvert, which checks that adverts can be reached, asks the
 * player and runs the reward on a yes. Awake must run first, as it registers the bar for Instance
 * and connects the buttons.
 */
#include "scripts/main_screen/panels/main_top_panel_ui.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/menu/main_menu.h"
#include "scripts/main_screen/profile/profile.h"
#include "scripts/main_screen/services/ads_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/whats_new.h"
#include "scripts/progression/achievements_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Uses the currency of the current life, so a life must be loaded.
std::string InLocalMoney(int64_t amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

// The amount on offer since the main screen last started.
int64_t OfferedBonus()
{
    const auto manager = AdBonusManager::Instance();
    // Without a manager the bonus is 100, so both the offer and the payment still have an amount.
    return manager ? manager->GetWatchAdsBonusMoneyValue() : 100;
}

} // namespace

// The dialog is made at the top of the scene: that is where the main screen's root lies, whose parent the panels'
// dialogs are made under.
void OfferAdvert(std::string title, std::string message, Action reward)
{
    VibrationService::Instance().VibrateHaptic();
    // When adverts cannot be reached the player gets a notice instead of the question, and the
    // reward is dropped.
    if (!engine::Adverts::Get().IsReachable()) {
        SupportPopup().LoadAndShowSupportPopupInfo("No internet connection",
                                                   "Please check your network connection and try again.");
        return;
    }
    const auto watch = [reward = std::move(reward)] {
        VibrationService::Instance().VibrateHaptic();
        // A scene without an AdsInterstitial shows no advert, but the reward below still runs.
        if (auto* advert = engine::World::Find<AdsInterstitial>())
            advert->ShowAd();
        reward();
    };
    // Only the positive button leads to the reward; the negative one just vibrates.
    ConfirmDialogUI::Ask({.Title = std::move(title),
                          .Message = std::move(message),
                          .icon = AdvertIcon,
                          .PositiveButtonClickAction = watch,
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

// The top bar registers itself when it is made; the handle reads empty once it is gone.
Handle<MainTopPanelUI> MainTopPanelUI::Instance()
{
    return engine::RunWide<Handle<MainTopPanelUI>>();
}

void MainTopPanelUI::Awake()
{
    // A bar made later takes this place over, so Instance gives the latest one.
    engine::RunWide<Handle<MainTopPanelUI>>() = this;
    Find("Version").SetText(fmt::format("v{}-a", WhatsNewController::AppVersion));
    Find("Menu").OnTap(ShowMenu);
    Find("Profile").OnTap(ShowProfile);
    Find("Community").OnTap(ShowCommunity);
    Find("Achievements").OnTap(AchievementsBtnClicked);
    // Needs the panel itself, unlike the four static handlers above, because PayBonus later hides
    // this panel's button.
    Find("WatchAd").OnTap([this] { WatchAdForBonusBtnClicked(); });
}

// Opens the menu without the button's feedback, so that it can also be called without a tap;
// ShowMenu adds the feedback.
void MainTopPanelUI::OpenMainMenu()
{
    MainMenuController().SetupControllerAndSpawnView();
}

void MainTopPanelUI::ShowMenu()
{
    PlayMenuButtonFeedback();
    OpenMainMenu();
}

void MainTopPanelUI::ShowProfile()
{
    PlayMenuButtonFeedback();
    ProfileController().SetupControllerAndSpawnView();
}

void MainTopPanelUI::ShowCommunity()
{
    PlayMenuButtonFeedback();
    ActionsListController(ActionsViewType::CommunitySocial).SetupControllerAndSpawnView();
}

void MainTopPanelUI::AchievementsBtnClicked()
{
    PlayMenuButtonFeedback();
    AchievementsController().SetupControllerAndSpawnView();
}

// The menu button needs no getter for the theme to repaint it (GetMenuBtnObj, GetMenuBtnIconImg): the kit's colours
// follow the theme.
void MainTopPanelUI::ShowWatchAdButton()
{
    Find("WatchAd").SetVisible(true);
}

void MainTopPanelUI::HideWatchAdButton()
{
    Find("WatchAd").SetVisible(false);
}

void MainTopPanelUI::SetWatchAdButtonText(const std::string& text)
{
    Find("WatchAd").SetText(text);
}

void MainTopPanelUI::WatchAdForBonusBtnClicked()
{
    // The amount is put into words at the tap, while PayBonus asks OfferedBonus again when it
    // pays. The two agree as long as the manager's value stays the same in between.
    const std::string amount = InLocalMoney(OfferedBonus());
    OfferAdvert("Get Bonus +" + amount, "Do you want to watch a quick ad to get a bonus of " + amount + "?",
                [panel = Handle(*this)] { panel->PayBonus(); });
}

void MainTopPanelUI::PayBonus()
{
    // The button goes first, so the bonus is not offered again until ShowWatchAdButton brings it
    // back.
    HideWatchAdButton();
    FinancesDataService().AddMoneyToCharacter(CharacterService::GET_MainCharacterData(), OfferedBonus(), false);
    MainStoryDataService().AddTextToStoryline("I have watched some entertainment and earned money!", AdvertIcon, true);
    // Must follow the payment, so that the account view is set up with the new balance.
    MainScreenView::Instance()->SetupBankAccountView();
}

} // namespace TOVRENNA_FILES::Scripts
