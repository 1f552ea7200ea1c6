#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Someone wants to leave the player.
class RelationshipOverPopupDataService {
public:
    // The player may plead, and whether that will help is drawn beforehand. Without a person nothing is queued.
    void LoadPopupData_BreakUpPartner(const Ref<TovrennaCharacter>& characterToUse);
    void LoadPopupData_DivorcePartner(const Ref<TovrennaCharacter>& characterToUse);
    void LoadPopupData_FriendshipOver(const Ref<TovrennaCharacter>& characterToUse,
                                      std::string_view specificReason = {});

    // A betrayed partner is gone as soon as the popup is shown.
    void EnqueuePopupData_PartnerBreaksUp(const Ref<TovrennaCharacter>& partnerCharacter);
};

} // namespace TOVRENNA_FILES::Scripts
