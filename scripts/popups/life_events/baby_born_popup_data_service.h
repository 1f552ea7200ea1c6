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

    // Their answer callback, "Yay!": the adopted child takes a name typed into this popup's field. The answer has
    // named the popup's child from it already, and a field left empty leaves the generated name.
    void ExecuteActionNext() const;

private:
    Ref<TovrennaCharacter> _characterInUse;

    // The name last chosen for a child when the popup was shown, shared by the popup's two callbacks: a name still
    // there at the answer was typed for an earlier baby, not for this one.
    std::shared_ptr<std::string> _nameChosenBefore = std::make_shared<std::string>();
};

} // namespace TOVRENNA_FILES::Scripts
