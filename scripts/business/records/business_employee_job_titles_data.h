#pragma once

#include "engine/core/named_enum.h"
#include "engine/storage/record.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The jobs from which candidates are drawn, built anew by each table made. A candidate takes its row's skills list
// itself, so the candidates drawn from one table who take the same row share one skills list.
struct BusinessEmployeeJobTitlesData {
    // A row starts with an empty title and empty lists. Each range is its lowest value, and the bound above its
    // highest.
    struct EmployeeJob {
        std::string Title;
        BusinessEmployeeType EmployeeType = BusinessEmployeeType::None;
        BusinessItemType RequiredBusinessItemType = BusinessItemType::Other;
        std::vector<int> EfficiencyRange;
        std::vector<int> SalaryRange;
        Ref<engine::List<BusinessSoftwareComponentType>> SkillComponentTypes =
            New<engine::List<BusinessSoftwareComponentType>>();
    };

    BusinessEmployeeJobTitlesData();

    // The 23 rows, read by index.
    std::vector<EmployeeJob> businessEmployeesJobsData;
};

} // namespace TOVRENNA_FILES::Scripts
