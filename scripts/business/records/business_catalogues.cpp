// The business catalogue of one category of goods.
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/content/content_file.h"
#include "scripts/foundation/content/load_json_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using BusinessItemJson = JsonModel::BusinessItemJson;

std::vector<BusinessItemJson> LoadJsonService::LoadJSON_BusinessItems(BusinessItemCategoryType category)
{
    // These two categories give an empty list before any content is asked for.
    if (category == BusinessItemCategoryType::Other || category == BusinessItemCategoryType::Consumable)
        return {};
    // The enum value's name becomes part of the content name, so renaming a category means
    // renaming its BusinessItems content too.
    return ContentList<BusinessItemJson>(fmt::format("BusinessItems/BusinessItems_{}", engine::NameOf(category)));
}

} // namespace TOVRENNA_FILES::Scripts
