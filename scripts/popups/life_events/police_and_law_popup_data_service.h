#pragma once

#include "scripts/foundation/common.h"
#include "scripts/outlaw/crime_types.h"

namespace TOVRENNA_FILES::Scripts {

// The chain from an arrest to a verdict. Each popup's answer queues the next, and whether running or pleading will
// work is drawn before the player answers. None of these opens the queue.
class PoliceAndLawPopupDataService {
public:
    // Charges the player with these crimes, in place of any earlier ones.
    void EnqueuePopupDataAndShow_PoliceArrest(std::string_view arrestReason, const std::vector<CrimeType>& crimeTypes,
                                              std::string_view whoAndWhatReported = {});
    void EnqueuePopupDataAndShow_CourtLawSession();

    // The term begins when the player has read the sentence.
    void EnqueuePopupDataAndShow_GuiltyCourt();
    void EnqueuePopupDataAndShow_NotGuiltyCourt();
};

} // namespace TOVRENNA_FILES::Scripts
