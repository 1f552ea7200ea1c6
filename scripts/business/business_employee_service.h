#pragma once

#include "scripts/business/records/business_data.h"

namespace TOVRENNA_FILES::Scripts {

// Who a kind of business hires, and the search for candidates.
class BusinessEmployeeService {
public:
    std::vector<BusinessEmployeeType> LoadEmployeeTypesPerBusinessType(BusinessType businessType);

    // One to four different kinds of software work, in a random order: what a programmer could be able to build.
    std::vector<BusinessSoftwareComponentType> GenerateEmployeeSoftwareComponentCapabilities();

    // Adds a few adults of that kind of job to the company's candidates and saves the life.
    void GenerateEmployeesCandidates(BusinessData& business, int minimum, int maximum,
                                     BusinessEmployeeType employeeType);
};

} // namespace TOVRENNA_FILES::Scripts
