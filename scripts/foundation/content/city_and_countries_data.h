#pragma once

#include "scripts/foundation/records/country_code_type.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// Ties a country code to the name that its packaged name lists carry.
struct CityAndCountriesData {
    // The name is matched, never shown. A code without a country gives the United States.
    static std::string_view CountryCodeDictionary(CountryCodeType code);
};

} // namespace TOVRENNA_FILES::Scripts
