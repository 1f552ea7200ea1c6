#include "scripts/main_screen/services/ads_service.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/review_helper.h"

namespace TOVRENNA_FILES::Scripts {

void AdsService::EnableAds()
{
    if (auto* interstitial = engine::World::Find<AdsInterstitial>())
        interstitial->LoadAd();
}

// The log says that an advert was shown only once one is on screen, and only then is the tap spent: an advert that
// never loaded, as on a desktop every time, must not swallow the player's tap for nothing.
bool AdsService::CallToShowAd(ChanceAdShown chance)
{
    engine::Log("called to show ad");
    if (Globals().IS_FIRST_TIME_LAUNCH || chance == ChanceAdShown::Never)
        return false;
    if (chance == ChanceAdShown::Now) {
        engine::Log("called to show NOW ad");
        return false;
    }
    const int draw = SharedRandom().Next(0, 100);
    if (chance != ChanceAdShown::High || draw < 1 || draw > 5)
        return false;
    auto* interstitial = engine::World::Find<AdsInterstitial>();
    if (!interstitial || !interstitial->ShowAd())
        return false;
    engine::Log("SHOWN AD!!!");
    return true;
}

AdsInterstitial::AdsInterstitial(std::string androidAdUnitId, std::string iOsAdUnitId)
    : _androidAdUnitId(std::move(androidAdUnitId)), _iOsAdUnitId(std::move(iOsAdUnitId)),
      _adUnitId(engine::RunsOnIPhone() ? _iOsAdUnitId : _androidAdUnitId)
{}

// The failure lines name the engine's own error kinds, which stand for the advert network's.
void AdsInterstitial::LoadAd()
{
    engine::Log("Loading Ad: " + _adUnitId);
    loaded = engine::Adverts::Get().LoadInterstitial(_adUnitId);
    if (!loaded)
        engine::Log("Error loading Ad Unit: " + _adUnitId + " - NoFill - no advert is offered");
}

// A loaded advert is good for one showing; the next is loaded when the main screen starts again.
bool AdsInterstitial::ShowAd()
{
    engine::Log("Showing Ad: " + _adUnitId);
    if (!std::exchange(loaded, false)) {
        engine::Log("Error showing Ad Unit " + _adUnitId + ": NotReady - no advert is loaded");
        return false;
    }
    if (engine::Adverts::Get().ShowInterstitial(_adUnitId))
        return true;
    engine::Log("Error showing Ad Unit " + _adUnitId + ": Unknown - the advert could not be shown");
    return false;
}

void AdsLauncher::Awake()
{
    MainScreenView::OnAdShown.Subscribe(*this, [this] { MainView_OnAdShown(); });
    MainScreenView::OnDelayedAdShown.Subscribe(*this, [this] { MainView_OnDelayedAdShown(); });
}

void AdsLauncher::MainView_OnAdShown()
{
    AdsService::CallToShowAd(AdsService::ChanceAdShown::High);
}

void AdsLauncher::MainView_OnDelayedAdShown()
{
    After(2, [] {
        // The review mark lives in the game's run-wide state, so that a restart in one process starts afresh (engine
        // layer), and is read here through its getter rather than as the field itself.
        if (!ReviewHelper::GetIsAskForReviewShown())
            AdsService::CallToShowAd(AdsService::ChanceAdShown::High);
    });
}

} // namespace TOVRENNA_FILES::Scripts
