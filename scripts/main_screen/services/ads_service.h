#pragma once

#include "engine/scene/component.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

// Decides when a full-screen advert is shown.
class AdsService {
public:
    enum class ChanceAdShown { High, Medium, Low, Verylow, Tinychance, Now, Never };
    // The screen shape an advert may ask for; every advert here takes the whole screen in either.
    enum class DeviceOrientationForAd { All, Portrait };

    // Has the scene's interstitial load one advert.
    static void EnableAds();

    // One time in twenty at the high chance, and never in the player's first run. True only when an advert is on
    // screen, in which case the tap that asked is spent.
    static bool CallToShowAd(ChanceAdShown chance);
};

// The main scene's interstitial. The scene names its ad unit on each phone system, and the one of the system the game
// runs on is used.
class AdsInterstitial : public engine::Component {
public:
    explicit AdsInterstitial(std::string androidAdUnitId = "Interstitial", std::string iOsAdUnitId = "Interstitial");

    void LoadAd();
    bool ShowAd();
    const std::string& AdUnitId() const { return _adUnitId; }

private:
    std::string _androidAdUnitId;
    std::string _iOsAdUnitId;
    std::string _adUnitId;
    bool loaded = false;
};

// Tries an advert after every year, and shortly after the main screen starts.
class AdsLauncher : public engine::Component {
public:
    void MainView_OnAdShown();
    void MainView_OnDelayedAdShown();

protected:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
