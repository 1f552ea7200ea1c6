#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Offers of love, for adults only: for a minor nothing is queued.
class LovePopupDataService {
public:
    // From a new stranger, who is forgotten when refused.
    static void LoadPopupData_NewDating();
    static void LoadPopupData_HookUp();

    static void EnqueuePopupData_PartnerWantsToHaveSex(const Ref<TovrennaCharacter>& partner);
};

} // namespace TOVRENNA_FILES::Scripts
