#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PMCClient;
class PMCMissionOrContract;
class PMCPersonnel;
class PrivateMilitaryCompany;

// The popups that tell the company's year. Each is queued, and what it changes happens when it is shown. Made at each
// use; the two that read the company take the player's into _pmc first.
class WarlordYearlyPopupsDataService {
public:
    void EnqueuePopupData_PMCYearlyFinancesUpdate();
    void EnqueuePopupData_PersonnelRetire(const Ref<PMCPersonnel>& member);
    void EnqueuePopupData_FinishLeaseContract(const Ref<PMCMissionOrContract>& lease, bool isSuccess);

    // A government client resents the company's work for a rebel group it already holds a rivalry with.
    void CheckIfClientNotHappyAboutOtherClient();
    void EnqueuePopupData_ClientNotHappyAboutOtherClient(const Ref<PMCClient>& client, const Ref<PMCClient>& other);
    void EnqueuePopupData_CorporateClientNotHappy(const Ref<PMCClient>& client, const Ref<PMCClient>& other);
    void EnqueuePopupData_LocalCommunityOutcry(const Ref<PMCClient>& client);

private:
    Ref<PrivateMilitaryCompany> _pmc;
};

} // namespace TOVRENNA_FILES::Scripts
