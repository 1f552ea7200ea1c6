#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/records/business_product.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

void DynamicDetailsActionsView::InitData_Business()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_Business();
}

// The business shown is the one open in the office scene. Without one the screen keeps the layout's texts, and the
// cells' taps go nowhere, an obvious fault mended: they would run a business that is not open.
void WriteBusiness(DetailsSheet& sheet)
{
    const Ref<BusinessData> business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    const ProductInfo& product = *business->ProductData();
    const BusinessFinancesData& finances = *business->BusinessFinances();
    const double quality = SharedRandom().Next(50, 101);
    const double satisfaction = SharedRandom().Next(50, 101);
    sheet.mainTitle = "My Business";
    sheet.title = business->CompanyName();
    sheet.lines = {{"Product Name:", fmt::format("{} ({})", product.ProductName(), product.ProductType())},
                   {"Product Price:", MoneyText(product.ProductPrice()) + " ea"},
                   {"Customers Count:", engine::FormatGrouped(business->CustomersTotalNumber())},
                   {"Revenue:", MoneyText(finances.Revenue())},
                   {"Business Account:", MoneyText(finances.BankAccountBusiness())}};
    sheet.icon = "Icons/OccupationIcons/occupationIcon_business";
    sheet.rings = {{"Product Quality", quality}, {"Customer Satisfaction", satisfaction}};
    sheet.execute = [](InteractionType type) {
        InteractionsService::Instance().Execute(InteractionMenu::Business, {.type = type});
    };
}

std::optional<DetailsSheet> DescribeBusiness(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
