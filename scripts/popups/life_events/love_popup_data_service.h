#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Offers of love, for adults only: for a minor nothing is queued. A service is made for each offer, and its answers
// are bound to it, so it keeps its candidate for as long as the offer waits.
class LovePopupDataService {
public:
    // The candidate is an empty person until an offer is made.
    LovePopupDataService();
    ~LovePopupDataService();

    // From a new stranger, who is forgotten when refused.
    void LoadPopupData_NewDating();
    void LoadPopupData_HookUp();

    void EnqueuePopupData_PartnerWantsToHaveSex(const Ref<TovrennaCharacter>& partner);

    const Ref<TovrennaCharacter>& CharacterInUse() const { return _characterInUse; }

private:
    void AcceptDate() const;
    void AcceptHookUp() const;

    Ref<TovrennaCharacter> _characterInUse;
};

} // namespace TOVRENNA_FILES::Scripts
