/*
 * Lists the city's house numbers for a new life, each one free.
 */
#include "scripts/property/records/houses_reserved_data.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(HousesReservedData, "TOVRENNA_FILES.Scripts.Property.House.HousesReservedData");

HousesReservedData::HousesReservedData()
{
    // Both ends count: 56 + 3 + 4 + 4 makes 67 keys.
    for (const auto& [first, last] : {std::pair{1, 56}, {101, 103}, {502, 505}, {700, 703}})
        for (int number = first; number <= last; ++number)
            ReservedHousesInCityLondon_[number] = false;
}

} // namespace TOVRENNA_FILES::Scripts
