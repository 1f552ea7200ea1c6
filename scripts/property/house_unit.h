#pragma once

#include "engine/scene/component.h"

#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// Marks a residential building of the city with its house numbers: one for a house, several for a block of flats.
class HouseUnit : public engine::Component {
public:
    enum class ApartmentType { Bedroom_1, Bedroom_3, Bedroom_1_3, House };

    HouseUnit(std::vector<int> houseNumbers, ApartmentType apartmentType)
        : houseNumbers(std::move(houseNumbers)), apartmentType(apartmentType)
    {}

    const std::vector<int> houseNumbers;
    const ApartmentType apartmentType;
};

} // namespace TOVRENNA_FILES::Scripts
