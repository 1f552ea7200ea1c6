#pragma once

#include "scripts/city/happenings/happening.h"

namespace TOVRENNA_FILES::Scripts {

// The yearly offer of one happening to a young adult: "Let's go" takes them straight into it.
class HappeningPopupController {
public:
    // Draws one of six; one already won offers nothing this year.
    void ShowHappeningAvailablePopup();

    // Queues the offer of that happening, unless it has been won.
    static void OfferHappening(HappeningType type);

    // "Let's go": into the 3D scene, where the happening begins without its intro.
    static void AcceptHappening(const Ref<Happening>& happening);
};

} // namespace TOVRENNA_FILES::Scripts
