/*
 * Decides when the game shows an interstitial advert. AdsLauncher turns two main-screen events
 * into requests, CallToShowAd weighs the chance, and AdsInterstitial remembers whether an advert
 * is loaded, so LoadAd must succeed before a showing.
 */
#include "scripts/foundation/ads_service.h"

#include "engine/scene/world.h"
#include "engine/services/adverts.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/review_helper.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

void AdsService::EnableAds()
{
    if (auto* interstitial = engine::World::Find<AdsInterstitial>())
        interstitial->LoadAd();
}

bool AdsService::CallToShowAd(ChanceAdShown chance)
{
    if (Globals().IS_FIRST_TIME_LAUNCH || chance == ChanceAdShown::Never || chance == ChanceAdShown::Now)
        return false;
    const int draw = SharedRandom().Next(0, 100);
    // Of the numbers drawn, 1 to 5 pass, while 0 and 6 do not. The draw above comes first, so a
    // chance refused here has still used up a number of the shared sequence.
    if (chance != ChanceAdShown::High || draw < 1 || draw > 5)
        return false;
    auto* interstitial = engine::World::Find<AdsInterstitial>();
    return interstitial && interstitial->ShowAd();
}

void AdsInterstitial::LoadAd()
{
    loaded = engine::Adverts::Get().LoadInterstitial(adUnitId);
}

// A loaded advert is good for one showing; the next is loaded when the main screen starts again.
bool AdsInterstitial::ShowAd()
{
    // The flag is cleared before the engine is asked, so a failed showing also needs a new LoadAd.
    return std::exchange(loaded, false) && engine::Adverts::Get().ShowInterstitial(adUnitId);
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
        // Tested when the wait ends, not when the event arrives.
        if (!ReviewHelper::GetIsAskForReviewShown())
            AdsService::CallToShowAd(AdsService::ChanceAdShown::High);
    });
}

} // namespace TOVRENNA_FILES::Scripts
