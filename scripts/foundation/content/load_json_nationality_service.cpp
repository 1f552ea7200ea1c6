#include "scripts/foundation/content/load_json_nationality_service.h"

#include "engine/core/ordered_map.h"
#include "engine/core/run_wide.h"
#include "scripts/foundation/content/city_and_countries_data.h"
#include "scripts/foundation/content/content_file.h"

#include <fmt/core.h>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CountryCodeType;

// clang-format off
const engine::OrderedMap<CountryCodeType, const char*> Folders{
    {AF, "Afghanistan"}, {DZ, "Algeria"}, {AR, "Argentina"}, {AU, "Australia"}, {AT, "Austria"}, {BS, "Bahamas"},
    {BD, "Bangladesh"}, {BE, "Belgium"}, {BO, "Bolivia"}, {BR, "Brazil"}, {CA, "Canada"}, {CL, "Chile"},
    {CN, "China"}, {HK, "HongKong"}, {CO, "Columbia"}, {CD, "DRCongo"}, {CR, "CostaRica"}, {HR, "Croatia"},
    {CU, "Cuba"}, {CZ, "CzechRepublic"}, {DK, "Denmark"}, {DJ, "Djibouti"}, {DO, "DominicanRepublic"},
    {EC, "Ecuador"}, {EG, "Egypt"}, {EE, "Estonia"}, {ET, "Ethiopia"}, {FI, "Finland"}, {FR, "France"},
    {GE, "Georgia"}, {DE, "Germany"}, {GR, "Greece"}, {HU, "Hungary"}, {IS, "Iceland"}, {IN, "India"},
    {ID, "Indonesia"}, {IR, "Iran"}, {IQ, "Iraq"}, {IE, "Ireland"}, {IL, "Israel"}, {IT, "Italy"}, {JM, "Jamaica"},
    {JP, "Japan"}, {JO, "Jordan"}, {KZ, "Kazakhstan"}, {KE, "Kenya"}, {KR, "SouthKorea"}, {KW, "Kuwait"},
    {LB, "Lebanon"}, {LT, "Lithuania"}, {MY, "Malaysia"}, {MX, "Mexico"}, {MC, "Monaco"}, {MN, "Mongolia"},
    {MA, "Morocco"}, {NL, "Netherlands"}, {NZ, "NewZealand"}, {NG, "Nigeria"}, {NO, "Norway"}, {PK, "Pakistan"},
    {PA, "Panama"}, {PE, "Peru"}, {PH, "Philippines"}, {PL, "Poland"}, {PT, "Portugal"}, {PR, "PuertoRico"},
    {QA, "Qatar"}, {RO, "Romania"}, {RU, "Russia"}, {SA, "SaudiArabia"}, {RS, "Serbia"}, {SG, "Singapore"},
    {SK, "Slovakia"}, {ZA, "SouthAfrica"}, {ES, "Spain"}, {SE, "Sweden"}, {CH, "Switzerland"}, {SY, "Syria"},
    {TW, "Taiwan"}, {TH, "Thailand"}, {TR, "Turkey"}, {UA, "Ukraine"}, {AE, "UnitedArabEmirates"},
    {GB, "UnitedKingdom"}, {US, "UnitedStates"}, {UY, "Uruguay"}, {VE, "Venezuela"}, {VN, "Vietnam"}, {ZW, "Zimbabwe"}};
// clang-format on

// A list read once in a run is found again under its country's name. A code of no country has no names.
template <class Names>
const std::vector<Names>& CachedNames(CountryCodeType country, std::string_view ending)
{
    static const std::vector<Names> none;
    if (!Folders.contains(country))
        return none;
    struct Cache : std::map<std::pair<std::string_view, std::string_view>, std::vector<Names>> {};
    const std::string_view name = CityAndCountriesData::CountryCodeDictionary(country);
    const auto [entry, isNew] = engine::RunWide<Cache>().try_emplace({name, ending});
    if (isNew)
        entry->second = ContentList<Names>(fmt::format("NationsData/{0}/{0}_{1}", Folders.at(country), ending));
    return entry->second;
}

} // namespace

const std::vector<JsonModel::FirstNamesData>&
LoadJsonNationalityService::LoadFromJSON_FirstNamesData(CountryCodeType countryCodeType, GenderType genderType)
{
    return CachedNames<JsonModel::FirstNamesData>(countryCodeType, genderType == GenderType::Male ? "FirstNamesMale"
                                                                                                  : "FirstNamesFemale");
}

const std::vector<JsonModel::LastNamesData>&
LoadJsonNationalityService::LoadFromJSON_LastNamesData(CountryCodeType countryCodeType)
{
    return CachedNames<JsonModel::LastNamesData>(countryCodeType, "LastNames");
}

} // namespace TOVRENNA_FILES::Scripts
