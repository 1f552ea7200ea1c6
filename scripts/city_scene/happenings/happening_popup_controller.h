#pragma once

#include "scripts/city/happenings/happening.h"

namespace TOVRENNA_FILES::Scripts {

// The yearly offer of one happening to a young adult: "Let's go" takes them straight into it.
class HappeningPopupController {
public:
    // Draws one of six; one already won offers nothing this year.
    void ShowHappeningAvailablePopup();

    // Queues the offer of that happening, unless it has been won. The six offers
    // (HappeningPopup_WalkElderlyAcrossTheRoad, HappeningPopup_RunAwayFromBullies,
    // HappeningPopup_StreetPerformanceChallenge, HappeningPopup_LostPerSearch, HappeningPopup_CityParkCleanUp and
    // HappeningPopup_CitywideScavengerHunt) differ only in the happening they build, so they are this one builder, each
    // named by its happening's type in the table of draws.
    static void OfferHappening(HappeningType type);

    // "Let's go": into the 3D scene, where the happening begins without its intro.
    static void AcceptHappening(const Ref<Happening>& happening);
};

} // namespace TOVRENNA_FILES::Scripts
