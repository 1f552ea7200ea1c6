#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/foundation/shared_constants.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// What one simulated sales day brought a company.
struct VirtualSalesDay {
    engine::Decimal sales;
    int unitsSold = 0;
    int customers = 0;
    engine::Decimal stockExpense;
};

// The sales that happen without the player watching: one simulated day of customers at every office.
class BusinessClientsAndFinancesLogic {
public:
    static constexpr int SalesDaySeconds = SharedConstants::DayInSeconds;

    // In yearly mode every product's day figures are scaled to a year before the stock is priced.
    VirtualSalesDay SimulateBusinessVirtualSales(BusinessData& business, bool yearly, bool boosting);
    std::pair<engine::Decimal, int> ProcessTransactionVirtual(BusinessData& business, const BuildingOfficeData& office,
                                                              BusinessProductType wanted, engine::Decimal totalSales,
                                                              int totalUnits, int count);

    // A software product's clients at a level, and what they pay.
    int64_t GenerateClientsPerProductLevel(int64_t level, int64_t price);
    int64_t GenerateRevenuePerClientsAndProductPrice(int64_t clients, int64_t price) { return clients * price; }

    // Left from an earlier way of simulating a product's level and year: neither is used, and neither does anything.
    void GenerateProductLevelClients(int64_t, bool) {}
    int64_t SimulateCalculateBusinessYearlyFinanceAlgorithm(const BusinessData&) { return 0; }
};

} // namespace TOVRENNA_FILES::Scripts
