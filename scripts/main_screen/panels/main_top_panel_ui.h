#pragma once

#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/panels/ad_bonus_manager.h"

namespace TOVRENNA_FILES::Scripts {

// Asks whether the player will watch an advert. The reward does not wait for it.
void OfferAdvert(std::string title, std::string message, Action reward);
inline constexpr const char* AdvertIcon = "Icons/QuestionIcons/088-play-button";

// The top bar: the menu, profile, community and achievements buttons, and the advert bonus.
class MainTopPanelUI : public UIView {
public:
    static Handle<MainTopPanelUI> Instance();
    static void OpenMainMenu();

    // The menu button (menuBtnObj), the advert button (watchAdBtnObj, with its label) and the version (_appVersionTxt)
    // are found by name, as the engine binds widgets.
    void ShowWatchAdButton();
    void HideWatchAdButton();
    void SetWatchAdButtonText(const std::string& text);

private:
    void Awake() override;

    static void ShowMenu();
    static void ShowProfile();
    static void ShowCommunity();
    static void AchievementsBtnClicked();
    void WatchAdForBonusBtnClicked();
    void PayBonus();
};

} // namespace TOVRENNA_FILES::Scripts
