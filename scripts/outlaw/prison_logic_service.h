#pragma once

#include "scripts/outlaw/crime_data.h"

namespace TOVRENNA_FILES::Scripts {

// A prison term, from the sentence to the release. A term of N years lasts N taps on Live; the next tap releases.
class PrisonLogicService {
public:
    static inline Event<> OnChangeThemeColorToNormalAfterPrisonRelease;

    bool CheckIfCharacterIsInPrison(const Ref<TovrennaCharacter>& character);

    // The main screen's shortcuts and a car's drive are no way out of prison: a prisoner is told that the town and the
    // home wait for the release. The prison's own menu offers the escape. An obvious fault mended: without it a
    // prisoner walked out to the town or home, or drove off, in the middle of the term.
    bool CheckIfPlayerIsFreeToLeaveAndTellIfNot();

    // The term is the sum of the crimes' years; without a crime nobody is jailed.
    void PutCharacterInPrison(const Ref<TovrennaCharacter>& character, CrimeList crimes, bool isSaved);

    // The step of every tap on Live, before the year advances.
    void CheckIfCharacterNeedsToBeReleasedFromPrisonAndRelease(const Ref<TovrennaCharacter>& character);

    // Ends the term, served or not. The person comes out jobless and more notorious.
    void ReleaseCharacterFromPrison(const Ref<TovrennaCharacter>& character, bool isSaved);
    void EnqueuePopupData_ReleaseFromPrison();

    int GeneratePrisonCellNumber();
};

} // namespace TOVRENNA_FILES::Scripts
