#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The money that one advert pays, which grows with the bank balance. It is worked out as the main screen starts and
// holds until it starts again.
class AdBonusManager : public engine::Component {
public:
    static constexpr int MinimumAge = 6;
    static int64_t BonusFor(int64_t bankBalance);

    static Handle<AdBonusManager> Instance();

    // Offers the bonus on the top bar from the age of 6, at the amount that the balance of this moment gives.
    void SetupAdsBtn();
    int64_t GetWatchAdsBonusMoneyValue() const { return _watchAdsBonusMoneyValue; }

private:
    void Awake() override;

    int64_t _watchAdsBonusMoneyValue = 100;
};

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
