#pragma once

#include "scripts/character/records/medical_types.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterAddiction;
class CharacterIllness;
class TovrennaCharacter;

// Tells the player of pregnancies, ailments and recoveries. What the age rules forbid neither happens nor is told.
class HealthPopupDataService {
public:
    // The baby is conceived at once.
    void EnqueuePopupData_PregnantMainCharacter(const Ref<TovrennaCharacter>& partner);
    void EnqueuePopupData_PregnantOtherCharacter(const Ref<TovrennaCharacter>& partner);

    // The ailment begins when its popup is shown.
    void EnqueuePopupData_NewIllnessOrInjury(CharacterIllnessType type, CharacterIllnessSubType subType);
    void EnqueuePopupData_NewAddiction(CharacterAddictionType type);

    void EnqueuePopupCuredIllnessesOrInjuries(const std::vector<Ref<CharacterIllness>>& cured);
    void EnqueuePopupCuredAddictions(const std::vector<Ref<CharacterAddiction>>& overcome);
};

} // namespace TOVRENNA_FILES::Scripts
