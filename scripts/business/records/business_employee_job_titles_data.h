#pragma once

#include "engine/core/named_enum.h"
#include "scripts/business/records/business_enums.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The jobs from which candidates are drawn. The table is made once and never changed, so a candidate takes a list of
// its own with its job's skills: sharing the row's list would let a change to one employee's skills reach the table
// and every later candidate of that job (an obvious fault mended).
struct BusinessEmployeeJobTitlesData {
    // Each range is its lowest value, and the bound above its highest.
    struct EmployeeJob {
        std::string_view Title;
        BusinessEmployeeType EmployeeType;
        BusinessItemType RequiredBusinessItemType;
        std::array<int, 2> EfficiencyRange;
        std::array<int, 2> SalaryRange;
        std::vector<BusinessSoftwareComponentType> SkillComponentTypes;
    };

    static std::span<const EmployeeJob> businessEmployeesJobsData();
};

} // namespace TOVRENNA_FILES::Scripts
