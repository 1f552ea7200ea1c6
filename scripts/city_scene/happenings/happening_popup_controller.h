#pragma once

#include "scripts/city/happenings/happening.h"

namespace TOVRENNA_FILES::Scripts {

// The yearly offer of one happening to a young adult: "Let's go" takes them straight into it.
class HappeningPopupController {
public:
    // Draws one of six; one already won offers nothing this year.
    void ShowHappeningAvailablePopup();

private:
    // The pilot's shortcut and the tests offer and accept a happening of their choosing, as a year's draw would.
    friend struct HappeningOfferReach;

    // Queues the offer of that happening, unless it has been won: the one body of the six builders below, as they
    // differ only in the happening they build.
    static void OfferHappening(HappeningType type);

    // "Let's go": into the 3D scene, where the happening begins without its intro.
    static void AcceptHappening(const Ref<Happening>& happening);

    // The offers by the draw's result, 0 to 5.
    void HappeningPopup_WalkElderlyAcrossTheRoad();
    void HappeningPopup_RunAwayFromBullies();
    void HappeningPopup_StreetPerformanceChallenge();
    void HappeningPopup_LostPerSearch();
    void HappeningPopup_CityParkCleanUp();
    void HappeningPopup_CitywideScavengerHunt();
};

} // namespace TOVRENNA_FILES::Scripts
