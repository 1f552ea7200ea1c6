#pragma once

#include "engine/core/ordered_map.h"
#include "engine/storage/record.h"

namespace TOVRENNA_FILES::Scripts {

using HouseReservations = engine::OrderedMap<int, bool>;

// Which of the city's house numbers are taken in one life. All are free when it begins.
class HousesReservedData : public engine::Record {
    RECORD(HousesReservedData, engine::Record);
    GUARDED_PROPERTY(HouseReservations, ReservedHousesInCityLondon);

public:
    HousesReservedData();
};

} // namespace TOVRENNA_FILES::Scripts
