#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The births closest to the player. A baby joins the family when its popup is shown. A service is made for each
// popup, whose callbacks hold it: its one field is the adopted child of an adoption popup, and a blank record for the
// others.
class BabyBornPopupDataService {
public:
    BabyBornPopupDataService();

    // The player's own children, who take the name typed into their popup. A pregnancy without another parent ends
    // without one.
    void EnqueuePopupData_NewMyBabyBorn();
    void EnqueuePopupData_AdoptChild();

    // The popup that opens a life.
    void EnqueuePopupData_PlayerBabyBorn();

    // A parent's baby, and its popup. Here and for a grandchild there is no baby unless both parents are adults.
    Ref<TovrennaCharacter> GetBabyBornFromTwoCharacters(const Ref<TovrennaCharacter>& motherCharacter,
                                                        const Ref<TovrennaCharacter>& fatherCharacter);
    void LoadPopupData_NewSiblingBabyBorn(const Ref<TovrennaCharacter>& characterChild);

    // The baby of a child of the player and that child's partner.
    void EnqueuePopupData_NewGrandchildBabyBorn(const Ref<TovrennaCharacter>& character);

    // The shown callback of the own-newborn and adoption popups: the child becomes one of the family.
    void ExecuteActionHappened() const;

private:
    Ref<TovrennaCharacter> _characterInUse;
};

} // namespace TOVRENNA_FILES::Scripts
