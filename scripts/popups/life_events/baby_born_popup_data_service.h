#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The births closest to the player. A baby joins the family when its popup is shown.
class BabyBornPopupDataService {
public:
    // The player's own children, who take the name typed into their popup. A pregnancy without another parent ends
    // without one.
    static void EnqueuePopupData_NewMyBabyBorn();
    static void EnqueuePopupData_AdoptChild();

    // The popup that opens a life.
    static void EnqueuePopupData_PlayerBabyBorn();

    // A parent's baby, and its popup. Here and for a grandchild there is no baby unless both parents are adults.
    static Ref<TovrennaCharacter> GetBabyBornFromTwoCharacters(const Ref<TovrennaCharacter>& motherCharacter,
                                                               const Ref<TovrennaCharacter>& fatherCharacter);
    static void LoadPopupData_NewSiblingBabyBorn(const Ref<TovrennaCharacter>& characterChild);

    // The baby of a child of the player and that child's partner.
    static void EnqueuePopupData_NewGrandchildBabyBorn(const Ref<TovrennaCharacter>& character);
};

} // namespace TOVRENNA_FILES::Scripts
