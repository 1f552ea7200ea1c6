#pragma once

#include "scripts/character/records/medical_types.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/country_code_type.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Illnesses, addictions and their cures; pregnancies and the babies that come of them.
class HealthDataService {
public:
    // Raised by the yearly step and the cures, with whether the player still has any.
    static inline Event<bool> DiseaseStatusChanged;
    static inline Event<bool> AddictionStatusChanged;

    // The player's year: what they suffer from takes its toll or ends, and someone who is well may fall ill.
    void CheckActiveIllnessesAndAddictionsEffects();

    // Both cost happiness and health, and save the life. An addiction that the age rules forbid does not take hold.
    void InfectWithIllness(const Ref<TovrennaCharacter>& character, CharacterIllnessType illnessType,
                           CharacterIllnessSubType subType);
    void DevelopAddiction(const Ref<TovrennaCharacter>& character, CharacterAddictionType addictionType);

    // What the player reads for an illness or an addiction: "Broken Arm", "HIV/AIDS", "Gambling".
    std::string NameOf(CharacterIllnessType illnessType);
    std::string NameOf(CharacterAddictionType addictionType);

    // Each cheers the player up and saves the life, even when there was nothing to cure.
    void CureAllIllnessesAndInjuries();
    void CureAllInjuries();
    void CureAllAddictions();

    bool CheckIfItsTimeToGiveBirthToMyBabyFromOtherCharacter();
    bool CheckIfItsTimeToGiveBirthToMyBabyFromMe();

    // The player's baby with the other parent: the mother becomes pregnant, and the baby is queued or returned.
    // Unless both parents are adults nothing happens, here and for a grandchild, and the result is empty.
    void CreateNewBabyBorn(const Ref<TovrennaCharacter>& characterParent, CountryCodeType countryCodeTypeToUse,
                           const std::string& city);
    Ref<TovrennaCharacter> CreateAndGetNewBabyBorn(const Ref<TovrennaCharacter>& characterParent);

    // A baby who joins the parents' lists and the father's house. Saves the life.
    Ref<TovrennaCharacter> CreateNewBabyBorn_Grandchild(Ref<TovrennaCharacter> characterFather,
                                                        Ref<TovrennaCharacter> characterMother);
};

} // namespace TOVRENNA_FILES::Scripts
