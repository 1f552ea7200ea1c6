#pragma once

#include "scripts/foundation/records/country_code_type.h"

#include <map>
#include <string>

namespace TOVRENNA_FILES::Scripts {

// Ties a country code to the name that its packaged name lists carry.
struct CityAndCountriesData {
    // Every country's name, matched and never shown. The table never changes.
    static const std::map<CountryCodeType, std::string> CountryCodeDictionary;

    // A code's name; a code without a country, which the table leaves out, gives the United States.
    static const std::string& NameOf(CountryCodeType code);
};

} // namespace TOVRENNA_FILES::Scripts
