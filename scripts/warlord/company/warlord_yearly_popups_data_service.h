#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PMCClient;
class PMCMissionOrContract;
class PMCPersonnel;

// The popups that tell the company's year. Each is queued, and what it changes happens when it is shown.
class WarlordYearlyPopupsDataService {
public:
    static void EnqueuePopupData_PMCYearlyFinancesUpdate();
    static void EnqueuePopupData_PersonnelRetire(const Ref<PMCPersonnel>& member);
    static void EnqueuePopupData_FinishLeaseContract(const Ref<PMCMissionOrContract>& lease, bool isSuccess);

    // A government client resents the company's work for a rebel group it already holds a rivalry with.
    static void CheckIfClientNotHappyAboutOtherClient();
    static void EnqueuePopupData_ClientNotHappyAboutOtherClient(const Ref<PMCClient>& client,
                                                                const Ref<PMCClient>& other);
    static void EnqueuePopupData_CorporateClientNotHappy(const Ref<PMCClient>& client, const Ref<PMCClient>& other);
    static void EnqueuePopupData_LocalCommunityOutcry(const Ref<PMCClient>& client);
};

} // namespace TOVRENNA_FILES::Scripts
