#pragma once

#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

// The names of each country. A file is read once in a run; a country without one has an empty list.
class LoadJsonNationalityService {
public:
    const std::vector<JsonModel::FirstNamesData>& LoadFromJSON_FirstNamesData(CountryCodeType countryCodeType,
                                                                              GenderType genderType);
    const std::vector<JsonModel::LastNamesData>& LoadFromJSON_LastNamesData(CountryCodeType countryCodeType);
};

} // namespace TOVRENNA_FILES::Scripts
