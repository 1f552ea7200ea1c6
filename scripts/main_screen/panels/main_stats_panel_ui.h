#pragma once

#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// Green from one value up, orange from a lower one, and red below that.
engine::Color RingColor(double value, double greenFrom = 40, double orangeFrom = 20);

// The rings of the four stats and of fame. Now and then a low stat offers a boost for watching an advert.
class MainStatsPanelUI : public UIView {
public:
    void SetupStatsView();
    void MainView_OnStatsUpdate() { SetupStatsView(); }

    // Each moves its ring to value / 100 and, for a value from 0 to 100, gives it the colour and icon of its band.
    void SetHealthRingAndImage(double value);
    void SetHappinessRingAndImage(double value);
    void SetIntellectRingAndImage(double value);
    void SetLooksRingAndImage(double value);
    // Moves the fame ring alone: its look is the template's.
    void SetFameRingAndImage(double value);
    // An empty name or "clear" hides the ring's icon; any other is a picture of "Icons/StatsIcons/".
    static void SetupIcon(Widget image, std::string_view iconName);

    // Shows or hides a stat's offer of a boost, and opens or shuts its button.
    void ToggleShowBoostHealth(bool isShown);
    void ToggleShowBoostHappiness(bool isShown);
    void ToggleShowBoostIntellect(bool isShown);
    void ToggleShowBoostLooks(bool isShown);
    static void BoostHealthBtnClicked() { BoostExecute(CharacterStatsDataType::Health); }
    static void BoostHappinessBtnClicked() { BoostExecute(CharacterStatsDataType::Happiness); }
    static void BoostIntellectBtnClicked() { BoostExecute(CharacterStatsDataType::Intellect); }
    static void BoostLooksBtnClicked() { BoostExecute(CharacterStatsDataType::Looks); }
    static void BoostExecute(CharacterStatsDataType stat);

private:
    void Awake() override;
    // A stat's ring holder: the engine binds the animated bar's target, the coloured ring and its icon (statsBar,
    // healthBarProgressRing, healthBarProgressRingIcon and the like) on the holder itself.
    Widget RingOf(CharacterStatsDataType stat) const;
    Widget BoostOf(CharacterStatsDataType stat) const;
    void SetRingAndImage(CharacterStatsDataType stat, double value);
    void ToggleShowBoost(CharacterStatsDataType stat, bool isShown);

    // Found once as the panel wakes. Fame has no boost offer of its own to hold (_boostFameHolder): no code sets it,
    // and it stays as the template draws it.
    Widget _healthHolder, _happinessHolder, _intellectHolder, _looksHolder, _fameHolder;
    Widget _boostHealthHolder, _boostHappinessHolder, _boostIntellectHolder, _boostLooksHolder;
};

// The celebrity, addicted and sick badges on the avatar's frame, and the celebrity's background icons.
class MainStatusTraitsUI : public UIView {
public:
    void ToggleStatusTraitCelebrity(bool shown);
    void ToggleStatusTraitAddicted(bool shown) { _statusTraitHolder2.SetVisible(shown); }
    void ToggleStatusTraitSick(bool shown) { _statusTraitHolder3.SetVisible(shown); }

private:
    void Awake() override;
    void OnEnable() override;
    void ShowPresentStatus();

    // Found once as the badges wake.
    Widget _statusTraitHolder1, _statusTraitHolder2, _statusTraitHolder3, _famousBgIconsHolder;
};

} // namespace TOVRENNA_FILES::Scripts
