/*
 * Looks up the country name that belongs to a country code. The names sit in a constant table
 * private to this file, and the lookup walks it from the top and falls back to the United States
 * for a code without a row. The views it returns point at string literals, so they stay valid for
 * the whole run.
 */
#include "scripts/foundation/content/city_and_countries_data.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Country {
    CountryCodeType code;
    std::string_view name;
};

using enum CountryCodeType;

// The rows follow neither the codes nor the names strictly (Hong Kong stands after China), and
// need not, because the search is linear. Were a code listed twice, the first row would win. The
// names are matched against the name lists, so a spelling such as "Viet Nam" must not be tidied up
// here alone.
constexpr Country Countries[] = {
    {AF, "Afghanistan"},
    {DZ, "Algeria"},
    {AR, "Argentina"},
    {AU, "Australia"},
    {AT, "Austria"},
    {BS, "Bahamas"},
    {BD, "Bangladesh"},
    {BE, "Belgium"},
    {BO, "Bolivia"},
    {BR, "Brazil"},
    {CA, "Canada"},
    {CL, "Chile"},
    {CN, "China"},
    {HK, "Hong Kong"},
    {CO, "Colombia"},
    {CD, "DR Congo"},
    {CR, "Costa Rica"},
    {HR, "Croatia"},
    {CU, "Cuba"},
    {CZ, "Czech Republic"},
    {DK, "Denmark"},
    {DJ, "Djibouti"},
    {DO, "Dominican Republic"},
    {EC, "Ecuador"},
    {EG, "Egypt"},
    {EE, "Estonia"},
    {ET, "Ethiopia"},
    {FI, "Finland"},
    {FR, "France"},
    {GE, "Georgia"},
    {DE, "Germany"},
    {GR, "Greece"},
    {HU, "Hungary"},
    {IS, "Iceland"},
    {IN, "India"},
    {ID, "Indonesia"},
    {IR, "Iran"},
    {IQ, "Iraq"},
    {IE, "Ireland"},
    {IL, "Israel"},
    {IT, "Italy"},
    {JM, "Jamaica"},
    {JP, "Japan"},
    {JO, "Jordan"},
    {KZ, "Kazakhstan"},
    {KE, "Kenya"},
    {KR, "South Korea"},
    {KW, "Kuwait"},
    {KG, "Kyrgyzstan"},
    {LB, "Lebanon"},
    {LT, "Lithuania"},
    {MY, "Malaysia"},
    {MX, "Mexico"},
    {MC, "Monaco"},
    {MN, "Mongolia"},
    {MA, "Morocco"},
    {NL, "Netherlands"},
    {NZ, "New Zealand"},
    {NG, "Nigeria"},
    {NO, "Norway"},
    {PK, "Pakistan"},
    {PA, "Panama"},
    {PE, "Peru"},
    {PH, "Philippines"},
    {PL, "Poland"},
    {PT, "Portugal"},
    {PR, "Puerto Rico"},
    {QA, "Qatar"},
    {RO, "Romania"},
    {RU, "Russian Federation"},
    {SA, "Saudi Arabia"},
    {RS, "Serbia"},
    {SG, "Singapore"},
    {SK, "Slovakia"},
    {ZA, "South Africa"},
    {ES, "Spain"},
    {SE, "Sweden"},
    {CH, "Switzerland"},
    {SY, "Syrian Arab Republic (Syria)"},
    {TW, "Taiwan, Republic of China"},
    {TH, "Thailand"},
    {TR, "Turkey"},
    {UA, "Ukraine"},
    {AE, "United Arab Emirates"},
    {GB, "United Kingdom"},
    {US, "United States of America"},
    {UY, "Uruguay"},
    {VE, "Venezuela (Bolivarian Republic)"},
    {VN, "Viet Nam"},
    {ZW, "Zimbabwe"},
};

} // namespace

std::string_view CityAndCountriesData::CountryCodeDictionary(CountryCodeType code)
{
    const auto found = std::ranges::find(Countries, code, &Country::code);
    // A code without a row asks again with US, whose row gives "United States of America", so the
    // call nests only once. The US row must stay: without it the fallback would call itself
    // without end.
    return found != std::end(Countries) ? found->name : CountryCodeDictionary(US);
}

} // namespace TOVRENNA_FILES::Scripts
