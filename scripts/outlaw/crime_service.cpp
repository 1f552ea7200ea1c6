/*
 * Raises a person's notoriety and draws the sentences for the crimes of an arrest. The notoriety
 * calls pass through to the person's crime record, while the charges are drawn from the table of
 * penalties and stored in that record. The character handed in must not be null; only its crime
 * record may be missing.
 */
#include "scripts/outlaw/crime_service.h"

#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/outlaw/crime_data.h"

namespace TOVRENNA_FILES::Scripts {

const engine::OrderedMap<CrimeType, CrimePenaltiesAndChargesData::CountryUK::Penalty>&
CrimePenaltiesAndChargesData::CountryUK::CrimeCharges()
{
    // CrimeType::None has no entry, so it never leads to a charge.
    static const engine::OrderedMap<CrimeType, Penalty> charges = {
        {CrimeType::Theft, {1, 7}},
        {CrimeType::Fraud, {1, 5}},
        {CrimeType::Robbery, {5, 100}},
        {CrimeType::AttemptedRobbery, {3, 5}},
        {CrimeType::Murder, {7, 100}},
        {CrimeType::AttemptedMurder, {5, 8}},
        {CrimeType::UnauthorisedAccess, {2, 10}},
        {CrimeType::Assault, {1, 5}},
        {CrimeType::ObstructingPolice, {0, 1}},
    };
    return charges;
}

void CrimeService::AddExpToCharacterNotoriety(const Ref<TovrennaCharacter>& character, int exp, bool isSaved)
{
    if (const auto& record = character->CharacterCrimeData())
        record->CharacterNotoriety()->AddExpToNotorietyLevel(exp, isSaved);
}

void CrimeService::SetNotorietyLevelPerTotalExpToCharacter(const Ref<TovrennaCharacter>& character, int exp,
                                                           bool isSaved)
{
    if (const auto& record = character->CharacterCrimeData())
        record->CharacterNotoriety()->SetNotorietyLevelPerTotalExp(exp, isSaved);
}

void CrimeService::SetCrimeTypeAndPrisonTimeForCourtChargesAfterPoliceCapture(const Ref<TovrennaCharacter>& character,
                                                                              const std::vector<CrimeType>& crimes)
{
    const auto& record = character->CharacterCrimeData();
    if (!record)
        return;
    // Cleared before the loop, so an empty list of crimes leaves no charges at all.
    record->ClearChargesForCourtCrimes();
    for (CrimeType crime : crimes) {
        if (const auto* penalty = CrimePenaltiesAndChargesData::CountryUK::CrimeCharges().Find(crime)) {
            // The draw stops short of its upper bound, hence the added one: Theft, {1, 7}, draws
            // from 1 up to but not including 8. ObstructingPolice can come out at 0 years and is
            // still charged.
            const int years = SharedRandom().Next(penalty->minimumYears, penalty->maximumYears + 1);
            // Charged as not yet served. A crime listed twice makes two charges, each with its own
            // draw.
            record->AddToChargesForCourtCrimes(New<Crime>(crime, years, false));
        }
    }
}

} // namespace TOVRENNA_FILES::Scripts
