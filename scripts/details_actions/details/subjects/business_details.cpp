#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/records/business_product.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

// The business shown is the one open in the office scene.
std::optional<DetailsSheet> DescribeBusiness(const DynamicDetailsActionsModel&)
{
    const Ref<BusinessData> business = BusinessDataService::GetCurrentAccessingBusinessData();
    // Without one the screen keeps the layout's texts over the business's actions, whose taps go nowhere, an obvious
    // fault mended: they would run a business that is not open.
    if (!business)
        return DetailsSheet{.actions = InteractionsStructureDataService::GetInteractions_Business()};

    const ProductInfo& product = *business->ProductData();
    const BusinessFinancesData& finances = *business->BusinessFinances();
    const double quality = SharedRandom().Next(50, 101);
    const double satisfaction = SharedRandom().Next(50, 101);
    return DetailsSheet{
        .mainTitle = "My Business",
        .title = business->CompanyName(),
        .icon = "Icons/OccupationIcons/occupationIcon_business",
        .lines = {{"Product Name:", fmt::format("{} ({})", product.ProductName(), product.ProductType())},
                  {"Product Price:", MoneyText(product.ProductPrice()) + " ea"},
                  {"Customers Count:", engine::FormatGrouped(business->CustomersTotalNumber())},
                  {"Revenue:", MoneyText(finances.Revenue())},
                  {"Business Account:", MoneyText(finances.BankAccountBusiness())}},
        .rings = {{"Product Quality", quality}, {"Customer Satisfaction", satisfaction}},
        .actions = InteractionsStructureDataService::GetInteractions_Business(),
        .execute =
            [](InteractionType type) { InteractionsService::Execute(InteractionMenu::Business, {.type = type}); },
    };
}

} // namespace TOVRENNA_FILES::Scripts
