#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterCountryData;
class ChooseNation;
class TovrennaCharacter;

// All that depends on a person's country.
class NationalityDataService {
public:
    // The table of nations, read once in a run, and a country's entry in it, which is empty when it has none.
    const std::vector<Ref<JsonModel::NationalityData>>& Nations();
    Ref<JsonModel::NationalityData> NationOf(CountryCodeType countryCode);

    // A new country record. Without a city, one is drawn. A first life is mostly born in the United States.
    Ref<CharacterCountryData> GetCountryData(CountryCodeType countryCodeTypeChosen, std::string_view city = "");
    Ref<CharacterCountryData> GenerateRandomCountryData(bool isFirstTimeLife);
    std::string AssignRandomCityFromDefaultCities(const std::vector<std::string>& defaultCities);

    // A country record as the choice of a place that a new life or a move takes.
    Ref<ChooseNation> ChoiceOf(const Ref<CharacterCountryData>& place);
    // A new nation's entry filled, field for field, from a person's country record.
    Ref<JsonModel::NationalityData> NationFrom(const CharacterCountryData& place);

    std::vector<RaceType> GetRacesPerCountryCode(CountryCodeType countryCode);
    RaceType AssignRandomRaceTypeFromRacesTypes(const std::vector<RaceType>& raceTypes);

    // A country without names of its own borrows those of the United States.
    std::string GenerateFirstName(GenderType genderType, CountryCodeType countryCodeType);
    std::string GenerateLastName(CountryCodeType countryCodeType);
    std::string GetCompanyExtensionNamePerCountryCode(CountryCodeType countryCode);

    // Moves a person to a chosen place, or to where the player lives, which also saves. Their race stays.
    void AddNationDataToCharacter(const Ref<TovrennaCharacter>& character, const Ref<ChooseNation>& chooseNation);
    void AssignCountryDataOfMainCharacter(const Ref<TovrennaCharacter>& characterToAssignTo);

    bool CheckIfCharacterIsInSameLocationAsMainCharacter(const Ref<TovrennaCharacter>& characterToCheck);
};

} // namespace TOVRENNA_FILES::Scripts
