/*
 * Finds the first and last names of a country, reading a file on demand and keeping its list in
 * the run's cached data. The public methods choose the cache, the ending of the file name and
 * whether a missing file is logged; CachedNames searches that cache, then reads and adds the file.
 * Callers get references into the cache, so a list is usable only while its entry stays there.
 */
#include "scripts/foundation/content/load_json_nationality_service.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/content/city_and_countries_data.h"
#include "scripts/foundation/content/content_file.h"

#include <algorithm>
#include <deque>
#include <fmt/core.h>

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

template <class Names>
const std::vector<Names>& CachedNames(std::deque<std::vector<Names>>& entries, CountryCodeType country,
                                      std::string_view ending, bool isLoggedWhenMissing)
{
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<Names> none;
    const std::string_view name = CityAndCountriesData::NameOf(country);
    // An entry is one whole file, recognised by the country in its records and not by the code
    // asked for, so that country has to be spelled as NameOf spells it.
    for (const auto& entry : entries)
        if (std::ranges::any_of(entry, [&](const Names& record) { return record.country == name; }))
            return entry;

    // Folders.at is reached only for a code that Folders holds; another code counts as a missing
    // file. FR with the ending "LastNames" reads "NationsData/France/France_LastNames".
    const engine::Json content = Folders.contains(country)
                                     ? ContentFile(fmt::format("NationsData/{0}/{0}_{1}", Folders.at(country), ending))
                                     : engine::Json();
    if (content.IsNull()) {
        if (isLoggedWhenMissing)
            engine::Log("NEW JSON NOT LOADED");
        // Nothing is cached here, so the next request tries the file again.
        return none;
    }
    std::vector<Names> names;
    content.Into(names);
    // Adding at the end of a deque leaves references to its elements valid, so lists handed out
    // earlier survive; a vector could move them.
    return entries.emplace_back(std::move(names));
}

} // namespace

const std::vector<JsonModel::FirstNamesData>&
LoadJsonNationalityService::LoadFromJSON_FirstNamesData(CountryCodeType countryCodeType, GenderType genderType)
{
    // The genders need separate caches, since an entry is matched by country alone and a shared
    // cache could answer a request for female names with the male list. A gender other than Male
    // gets the female names.
    if (genderType == GenderType::Male)
        return CachedNames(CachedData().CACHED_FIRSTNAMES_MALE_DATA, countryCodeType, "FirstNamesMale", false);
    return CachedNames(CachedData().CACHED_FIRSTNAMES_FEMALE_DATA, countryCodeType, "FirstNamesFemale", false);
}

const std::vector<JsonModel::LastNamesData>&
LoadJsonNationalityService::LoadFromJSON_LastNamesData(CountryCodeType countryCodeType)
{
    return CachedNames(CachedData().CACHED_LASTNAMES_DATA, countryCodeType, "LastNames", true);
}

} // namespace TOVRENNA_FILES::Scripts
