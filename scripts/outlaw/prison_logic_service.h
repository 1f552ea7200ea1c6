#pragma once

#include "scripts/outlaw/crime_data.h"

namespace TOVRENNA_FILES::Scripts {

// A prison term, from the sentence to the release. A term of N years lasts N taps on Live; the next tap releases.
class PrisonLogicService {
public:
    static inline Event<> OnChangeThemeColorToNormalAfterPrisonRelease;

    static bool CheckIfCharacterIsInPrison(const Ref<TovrennaCharacter>& character);

    // The main screen's shortcuts and a car's drive are no way out of prison: a prisoner is told that the town and the
    // home wait for the release. The prison's own menu offers the escape.
    static bool CheckIfPlayerIsFreeToLeaveAndTellIfNot();

    // The term is the sum of the crimes' years; without a crime nobody is jailed.
    static void PutCharacterInPrison(const Ref<TovrennaCharacter>& character, CrimeList crimes, bool isSaved);

    // The step of every tap on Live, before the year advances.
    static void CheckIfCharacterNeedsToBeReleasedFromPrisonAndRelease(const Ref<TovrennaCharacter>& character);

    // Ends the term, served or not. The person comes out jobless and more notorious.
    static void ReleaseCharacterFromPrison(const Ref<TovrennaCharacter>& character, bool isSaved);
    static void EnqueuePopupData_ReleaseFromPrison();

    static int GeneratePrisonCellNumber();
};

} // namespace TOVRENNA_FILES::Scripts
