#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// How the player comes to be without a home, and what it does to them. Each check is followed by its popup.
class HomelessService {
public:
    // Parents who have had enough warn a grown-up child from 18, and put a warned one out from 22.
    static bool CheckIfItsTimeToShowKickOutParentsHouseNotice();
    static void EnqueuePopupData_KickOutParentsHouseMainCharacterNotice();
    static bool CheckIfItsTimeToShowKickOutNowParentsHouseWarning();
    static void EnqueuePopupData_KickOutNowParentsHouseMainCharacterWarning();

    // A child without a guardian goes to the orphanage, once: a true answer is recorded and saved. An adult leaves it.
    static bool CheckIfItsTimeToShowPopupThatCharacterIsInOrphanage();
    static void EnqueuePopupData_PutCharacterInOrphanage();
    static bool CheckIfItsTimeToShowPopupThatCharacterIsOutOfOrphanage();
    static void EnqueuePopupData_PutCharacterOutOfOrphanage(const Ref<TovrennaCharacter>& character);

    static bool CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning();

    // A year on the street costs health.
    static void ProcessYearlyAlgorithms_Homeless();
};

} // namespace TOVRENNA_FILES::Scripts
