#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The money that one advert pays, which grows with the bank balance.
class AdBonusManager {
public:
    static constexpr int MinimumAge = 6;
    static int64_t BonusFor(int64_t bankBalance);
};

// Asks whether the player will watch an advert. The reward does not wait for it.
void OfferAdvert(std::string title, std::string message, Action reward);
inline constexpr const char* AdvertIcon = "Icons/QuestionIcons/088-play-button";

// The top bar: the menu, profile, community and achievements buttons, and the advert bonus.
class MainTopPanelUI : public UIView {
public:
    static Handle<MainTopPanelUI> Instance();
    static void OpenMainMenu();

    // Offers the bonus, at an amount that holds until the main screen starts again.
    void SetupAdsBtn();
    int64_t GetWatchAdsBonusMoneyValue() const { return bonus; }

private:
    void Awake() override;

    static void ShowMenu();
    static void ShowProfile();
    static void ShowCommunity();
    static void AchievementsBtnClicked();
    void WatchAdForBonusBtnClicked();
    void PayBonus();

    int64_t bonus = 100;
};

} // namespace TOVRENNA_FILES::Scripts
