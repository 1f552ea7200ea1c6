#pragma once

#include "engine/core/ordered_map.h"
#include "scripts/foundation/common.h"
#include "scripts/outlaw/crime_types.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The years in prison that each crime carries, both ends included. Every country sentences by this one table.
class CrimePenaltiesAndChargesData {
public:
    class CountryUK {
    public:
        struct Penalty {
            int minimumYears;
            int maximumYears;
        };

        // Built once, when it is first asked for.
        static const engine::OrderedMap<CrimeType, Penalty>& CrimeCharges();
    };
};

// Notoriety and court charges. A person without a crime record is left alone.
class CrimeService {
public:
    void AddExpToCharacterNotoriety(const Ref<TovrennaCharacter>& character, int exp, bool isSaved);
    // The level follows the record's own points; the points given play no part.
    void SetNotorietyLevelPerTotalExpToCharacter(const Ref<TovrennaCharacter>& character, int exp, bool isSaved);

    // Replaces the charges of any earlier arrest with all the crimes of this one, so call it once per arrest.
    void SetCrimeTypeAndPrisonTimeForCourtChargesAfterPoliceCapture(const Ref<TovrennaCharacter>& character,
                                                                    const std::vector<CrimeType>& crimes);
};

} // namespace TOVRENNA_FILES::Scripts
