#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// How the player comes to be without a home, and what it does to them. Each check is followed by its popup.
class HomelessService {
public:
    // Parents who have had enough warn a grown-up child from 18, and put a warned one out from 22.
    bool CheckIfItsTimeToShowKickOutParentsHouseNotice();
    void EnqueuePopupData_KickOutParentsHouseMainCharacterNotice();
    bool CheckIfItsTimeToShowKickOutNowParentsHouseWarning();
    void EnqueuePopupData_KickOutNowParentsHouseMainCharacterWarning();

    // A child without a guardian goes to the orphanage, once: a true answer is recorded and saved. An adult leaves it.
    bool CheckIfItsTimeToShowPopupThatCharacterIsInOrphanage();
    void EnqueuePopupData_PutCharacterInOrphanage();
    bool CheckIfItsTimeToShowPopupThatCharacterIsOutOfOrphanage();
    void EnqueuePopupData_PutCharacterOutOfOrphanage(const Ref<TovrennaCharacter>& character);

    bool CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning();

    // A year on the street costs health.
    void ProcessYearlyAlgorithms_Homeless();
};

} // namespace TOVRENNA_FILES::Scripts
