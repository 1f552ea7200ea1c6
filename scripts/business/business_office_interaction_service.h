#pragma once

#include "scripts/business/records/building_office_data.h"

#include <tuple>

namespace TOVRENNA_FILES::Scripts {

// The actions on a company's premises, and the figures of premises that are offered for rent.
// The actions take no scene transform: it would only place the question's template under it, and every question of
// the game is made at the top of the screens, over everything, and goes with its answer.
class BusinessOfficeInteractionService {
public:
    void ExecuteInteraction_OfficeStopRenting(const Ref<BuildingOfficeData>& officeData);
    void ExecuteInteraction_OfficeClean(const Ref<BuildingOfficeData>& officeData);
    void ExecuteInteraction_OfficeVisitLocation(const Ref<BuildingOfficeData>& officeData);

    // Area, customer capacity and traffic index; zeros for a kind that is none.
    std::tuple<int, int, int> GetBuildingDataPerOfficeType(BusinessOfficeInteriorType officeInteriorType);
    int CalculateAndGetPropertyMarketValue(BusinessOfficeExteriorType officeExterior, int trafficIndex,
                                           int customerCapacity, int areSize);
    int CalculateAndGetPropertyRentPerMonth(int propertyMarketValue) { return propertyMarketValue / 1200; }
};

} // namespace TOVRENNA_FILES::Scripts
