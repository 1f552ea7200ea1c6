#pragma once

#include "scripts/business/records/business_data.h"

namespace TOVRENNA_FILES::Scripts {

namespace JsonModel {
class BusinessTypeData;
}

// The owner's actions on a company. Each asks first where it matters, reports its result and writes the story.
class InteractionBusinessService {
public:
    // The founding screen has checked everything and taken the deposit; the money here is the deposit less a year's
    // rent of the office.
    static void ExecuteInteraction_StartBusiness(const std::string& companyName,
                                                 const Ref<JsonModel::BusinessTypeData>& businessType,
                                                 int64_t moneyDeposited, int64_t ownerSalary, int64_t ownerShare,
                                                 const Ref<BuildingOfficeData>& office,
                                                 const Ref<BusinessLogoDesign>& logo);
};

} // namespace TOVRENNA_FILES::Scripts
