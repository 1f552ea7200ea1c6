/*
 * Turns a country code into what a person's life takes from a country: a place record, a city,
 * races and names. The nations table sits in CachedData and is filled on first use; NationOf finds
 * an entry in it, and CopyNation spreads that entry over a CharacterCountryData, both for a new
 * record and for a move. NationFrom goes the other way. Names come from separate lists through
 * DrawName. Only AssignCountryDataOfMainCharacter saves.
 */
#include "scripts/character/services/nationality_data_service.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/load_json_nationality_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/tovrenna_utilities.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using NationalityData = JsonModel::NationalityData;
using enum CountryCodeType;

// Draws only when there is a choice.
template <class T>
T PickOr(const std::vector<T>& choices, T fallback)
{
    return choices.empty() ? fallback : choices.size() == 1 ? choices.front() : SharedRandom().Pick(choices);
}

// Overwrites the country's fields in a record that already exists but leaves the person's own race
// alone, so a move keeps it. NationFrom lists the same fields in reverse; a field added here must
// be added there too, or it is lost on the way back.
void CopyNation(const NationalityData& nation, std::string city, CharacterCountryData& place)
{
    place.SetCountry(nation.country);
    place.SetCity(std::move(city));
    place.SetFlag(nation.flagIcon);
    // The symbol is its first character, not its first 16-bit unit, which would split a sign outside the basic plane;
    // a nation without one reads "$" rather than amounts with no sign at all.
    place.SetCurrency(nation.currencySymbol.empty() ? "$" : engine::Utf8Left(nation.currencySymbol, 1));
    place.SetDefaultCities(nation.defaultCities);
    // A code that does not parse keeps the one the record already has, which is why GetCountryData
    // sets the code before it copies.
    place.SetCountryCode(engine::ParseEnum<CountryCodeType>(nation.countryCode).value_or(place.CountryCode()));
    place.SetSceneName(nation.sceneName);
    place.SetRaces(nation.races);
    place.SetIncomeTax(nation.incomeTax);
    place.SetBusinessTax(nation.businessTax);
    place.SetLandscapeType(nation.landscapeType);
    place.SetLastNamesFilePath(nation.lastNamesFile);
    place.SetFirstNamesFilePath(nation.firstNamesFile);
    place.SetIsFreeUniversityString(nation.isFreeUniversity);
    place.SetIsSameSexDatingLegalString(nation.isSameSexDatingLegal);
    place.SetIsSameSexMarriageLegalString(nation.isSameSexMarriageLegal);
    place.SetIsCommercialSurrogacyLegalString(nation.isCommercialSurrogacyLegal);
    place.SetIsChangingLastNameAfterMarriagePermittedString(nation.isChangingLastNameAfterMarriagePermitted);
    place.SetIsFreeHealthcareString(nation.isFreeHealthcare);
    place.SetIsGamblingLegalString(nation.isGamblingLegal);
    place.SetIsConjugalVisitsPermittedString(nation.isConjugalVisitsPermitted);
    place.SetIsDeathPenaltyLegalString(nation.isDeathPenaltyLegal);
    place.SetGraduationAge(nation.graduationAge);
    place.SetMinimumLegalDrivingAge(nation.minLegalDrivingAge);
    place.SetMinimumAgeToDropOutOfSchool(nation.minAgeToDropOutOfSchool);
    place.SetSpecialUse(nation.specialUse);
}

// A name written all in one case is given capitals; one the list already writes in mixed case keeps them, as
// O'Neill, McLaughlin and MacLeod would lose theirs.
std::string AsName(const std::string& name)
{
    // Only ASCII letters are looked at. SMITH has no small letter and goes to
    // CapitalizeFirstLetter, O'Neill has both kinds and is kept, and a name in Cyrillic has
    // neither, so it is passed on as well.
    const bool hasLower = std::ranges::any_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
    const bool hasUpper = std::ranges::any_of(name, [](char c) { return c >= 'A' && c <= 'Z'; });
    return hasLower && hasUpper ? name : TovrennaUtilities::CapitalizeFirstLetter(name);
}

// Draws from the first list that is neither null nor empty, the country's own or else that of the
// US. For the US itself the same list is merely asked for twice. With no names in either, the
// result is an empty string.
template <class NamesOf>
std::string DrawName(CountryCodeType country, NamesOf namesOf)
{
    for (const CountryCodeType source : {country, US})
        if (const JsonModel::Texts* names = namesOf(source); names && !names->empty())
            return AsName(SharedRandom().Pick(*names));
    return "";
}

} // namespace

const std::vector<Ref<NationalityData>>& NationalityDataService::Nations()
{
    // A table that could not be read stays unread, and is tried again at the next use.
    auto& nations = CachedData().CACHED_NATIONS_DATA;
    if (nations.empty())
        nations = LoadJsonService().LoadJSON_NationalitiesData();
    return nations;
}

Ref<NationalityData> NationalityDataService::NationOf(CountryCodeType countryCode)
{
    // An entry matches when its code contains the enumerator's name, so the two need not be equal;
    // the first match in table order wins.
    const std::string_view code = engine::NameOf(countryCode);
    return engine::FindFirst(Nations(),
                             [&](const auto& nation) { return engine::Contains(nation->countryCode, code); });
}

Ref<CharacterCountryData> NationalityDataService::GetCountryData(CountryCodeType countryCodeTypeChosen,
                                                                 std::string_view city)
{
    const auto place = New<CharacterCountryData>();
    // Set before the look-up, so that a country without an entry still gives a record with its
    // code, though with nothing copied in.
    place->SetCountryCode(countryCodeTypeChosen);
    if (const auto nation = NationOf(countryCodeTypeChosen))
        CopyNation(*nation, city.empty() ? AssignRandomCityFromDefaultCities(nation->defaultCities) : std::string(city),
                   *place);
    return place;
}

Ref<CharacterCountryData> NationalityDataService::GenerateRandomCountryData(bool isFirstTimeLife)
{
    // The table is not parsed afresh here, as nothing slow may run inside a tap (a new life, the death screen): the
    // packaged table cannot change within a run, so the copy that the main screen reads ahead holds the same records.
    const bool isAmerican = SharedRandom().Next(10) < (isFirstTimeLife ? 8 : 2);
    // A first life is American for 8 of the 10 values, 0 to 7, and a later one for 2 of them, 0
    // and 1. Otherwise the code comes from the numbers below None, so a country added after None
    // would not be drawn.
    return GetCountryData(isAmerican ? US : static_cast<CountryCodeType>(SharedRandom().Next(static_cast<int>(None))));
}

std::string NationalityDataService::AssignRandomCityFromDefaultCities(const std::vector<std::string>& defaultCities)
{
    return PickOr(defaultCities, std::string());
}

Ref<ChooseNation> NationalityDataService::ChoiceOf(const Ref<CharacterCountryData>& place)
{
    const auto choice = New<ChooseNation>();
    choice->SetCountry(place->Country());
    choice->SetCity(place->City());
    choice->SetFlagIconImg(place->Flag());
    // The country's own content record, which keeps its name: a fresh record with an empty country would give the
    // new life's father no home address.
    choice->SetNationalityData(NationOf(place->CountryCode()));
    return choice;
}

// The reverse of CopyNation, in a new object that leaves the cached table untouched. City and race
// have no place in a nation's entry and are left out, and the currency is the single character
// that CopyNation kept.
Ref<NationalityData> NationalityDataService::NationFrom(const CharacterCountryData& place)
{
    const auto nation = New<NationalityData>();
    nation->country = place.Country();
    nation->flagIcon = place.Flag();
    nation->currencySymbol = place.Currency();
    nation->defaultCities = place.DefaultCities();
    nation->countryCode = std::string(engine::NameOf(place.CountryCode()));
    nation->sceneName = place.SceneName();
    nation->races = place.Races();
    nation->incomeTax = place.IncomeTax();
    nation->businessTax = place.BusinessTax();
    nation->landscapeType = place.LandscapeType();
    nation->lastNamesFile = place.LastNamesFilePath();
    nation->firstNamesFile = place.FirstNamesFilePath();
    nation->isFreeUniversity = place.IsFreeUniversityString();
    nation->isSameSexDatingLegal = place.IsSameSexDatingLegalString();
    nation->isSameSexMarriageLegal = place.IsSameSexMarriageLegalString();
    nation->isCommercialSurrogacyLegal = place.IsCommercialSurrogacyLegalString();
    nation->isChangingLastNameAfterMarriagePermitted = place.IsChangingLastNameAfterMarriagePermittedString();
    nation->isFreeHealthcare = place.IsFreeHealthcareString();
    nation->isGamblingLegal = place.IsGamblingLegalString();
    nation->isConjugalVisitsPermitted = place.IsConjugalVisitsPermittedString();
    nation->isDeathPenaltyLegal = place.IsDeathPenaltyLegalString();
    nation->graduationAge = place.GraduationAge();
    nation->minLegalDrivingAge = place.MinimumLegalDrivingAge();
    nation->minAgeToDropOutOfSchool = place.MinimumAgeToDropOutOfSchool();
    nation->specialUse = place.SpecialUse();
    return nation;
}

std::vector<RaceType> NationalityDataService::GetRacesPerCountryCode(CountryCodeType countryCode)
{
    using enum RaceType;
    // Built once, at the first call. Each code stands in a single row, so the order of the rows
    // has no effect; should a code be put in two, the upper one would win. FR, for example, is
    // found in the last row and gives African and European.
    static const std::pair<std::vector<RaceType>, std::vector<CountryCodeType>> Regions[] = {
        {{European},
         {AT, BE, HR, CZ, DK, EE, FI, GE, DE, GR, HU, IS, IE, IL, IT, LT, MC, NL, NO, PL, RO, RU, RS, SK, SE, CH, UA}},
        {{African, Oceanian},
         {DZ, BS, BO, BR, CL, CO, CR, CU, DO, EC, EG, IQ, JO, KW, KG, LB, MA, PA, PE, PR, QA, SA, SY, AE, UY, VE}},
        {{African}, {CD, DJ, ET, JM, KE, NG, ZW}},
        {{Asian, Oceanian}, {AF, BD, ID, MY, PH, TH, VN}},
        {{Oceanian, European}, {AR, IR, MX, NZ, PT, ES, TR}},
        {{Asian}, {CN, HK, JP, KR, MN, TW}},
        {{European, African, Asian, Oceanian}, {AU, CA, GB, US}},
        {{Oceanian}, {IN, PK}},
        {{Asian, European}, {KZ, SG}},
        {{African, European}, {FR, ZA}},
    };
    for (const auto& [races, countries] : Regions)
        if (engine::Has(countries, countryCode))
            return races;
    // A country in no row gives a list of one, not an empty list, so a draw from it yields Other
    // and does not reach the European fallback of AssignRandomRaceTypeFromRacesTypes.
    return {Other};
}

RaceType NationalityDataService::AssignRandomRaceTypeFromRacesTypes(const std::vector<RaceType>& raceTypes)
{
    return PickOr(raceTypes, RaceType::European);
}

std::string NationalityDataService::GenerateFirstName(GenderType genderType, CountryCodeType countryCodeType)
{
    return DrawName(countryCodeType, [&](CountryCodeType country) {
        // The pointer returned below is used after this service object is gone, so the loader must
        // hand out lists that stay alive elsewhere. A null sends DrawName on to the next country.
        const auto& lists = LoadJsonNationalityService().LoadFromJSON_FirstNamesData(country, genderType);
        return lists.empty() ? nullptr : &lists.front().firstNames;
    });
}

std::string NationalityDataService::GenerateLastName(CountryCodeType countryCodeType)
{
    return DrawName(countryCodeType, [](CountryCodeType country) {
        const auto& lists = LoadJsonNationalityService().LoadFromJSON_LastNamesData(country);
        return lists.empty() ? nullptr : &lists.front().lastNames;
    });
}

std::string NationalityDataService::GetCompanyExtensionNamePerCountryCode(CountryCodeType countryCode)
{
    return countryCode == KZ ? "TOO" : countryCode == RU ? "OOO." : countryCode == GB ? "Ltd." : "Inc.";
}

void NationalityDataService::AddNationDataToCharacter(const Ref<TovrennaCharacter>& character,
                                                      const Ref<ChooseNation>& chooseNation)
{
    // Writes into the country record the person already has, so that record and the choice's
    // nation must both exist. ChoiceOf leaves the nation empty for a country without an entry.
    // Saving is left to the caller.
    CopyNation(*chooseNation->NationalityData(), chooseNation->City(), *character->CharacterCountryData());
}

void NationalityDataService::AssignCountryDataOfMainCharacter(const Ref<TovrennaCharacter>& characterToAssignTo)
{
    const auto home = CharacterService::GET_MainCharacterData()->CharacterCountryData();
    const auto place = GetCountryData(home->CountryCode(), home->City());
    // GetCountryData draws a city when the player's is empty, and sets none when the country has
    // no entry. Setting it again gives this person the player's city in either case.
    place->SetCity(home->City());
    // The new country record would otherwise leave someone who follows the player with no race of their own.
    place->SetRace(characterToAssignTo->CharacterCountryData()->Race());
    // The race has to be read before this, as the person's old record is replaced here.
    characterToAssignTo->SetCharacterCountryData(place);
    CharacterService().SaveMainCharacterDataToFile();
}

bool NationalityDataService::CheckIfCharacterIsInSameLocationAsMainCharacter(
    const Ref<TovrennaCharacter>& characterToCheck)
{
    // The joined texts are compared, not the country codes, so two records agree only if city and
    // country are spelled alike.
    return characterToCheck->CharacterCountryData()->CityAndCountry() ==
           CharacterService::GET_MainCharacterData()->CharacterCountryData()->CityAndCountry();
}

} // namespace TOVRENNA_FILES::Scripts
