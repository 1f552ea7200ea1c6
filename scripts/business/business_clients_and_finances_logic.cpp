/*
 * Plays out a day of customers for a company and books what they buy. SimulateBusinessVirtualSales
 * walks the offices, turns traffic into a number of customers, and for each one draws a wanted
 * product, a reaction and a quantity. ProcessTransactionVirtual then books a purchase on the
 * product and hands back the running totals. Stock cost is worked out per product only after every
 * office has been played, since it depends on the units sold. The customer draws belong to
 * BusinessDataService but are defined here, beside the simulation that uses them.
 */
#include "scripts/business/business_clients_and_finances_logic.h"

#include "scripts/business/business_data_service.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Busier premises get shorter intervals. Next leaves out its upper bound, so traffic 85 gives 2 or
// 3 and traffic 10 gives 9 to 14. Traffic outside 1 to 100 gives a fixed 10 without using up a
// draw.
int DrawInterval(int trafficIndex)
{
    auto& random = SharedRandom();
    if (trafficIndex >= 80 && trafficIndex <= 100)
        return random.Next(2, 4);
    if (trafficIndex >= 50 && trafficIndex <= 79)
        return random.Next(3, 6);
    if (trafficIndex >= 30 && trafficIndex <= 49)
        return random.Next(5, 8);
    if (trafficIndex >= 15 && trafficIndex <= 29)
        return random.Next(7, 10);
    if (trafficIndex >= 1 && trafficIndex <= 14)
        return random.Next(9, 15);
    return 10;
}

} // namespace

float BusinessDataService::GetCustomerTimeIntervalByBuildingTrafficIndex(int trafficIndex)
{
    return static_cast<float>(DrawInterval(trafficIndex));
}

std::optional<BusinessProductType>
BusinessDataService::GetCustomerProductTypeWantByDemand(const std::vector<Ref<BusinessProductMarketResearch>>& research)
{
    // Without market research nobody knows what to come in for: there are no customers.
    if (research.empty())
        return std::nullopt;
    // Sorted as a copy, so the company's own research keeps its order. Products with equal demand
    // stay in the order they were listed.
    std::vector<Ref<BusinessProductMarketResearch>> byDemand = research;
    std::ranges::stable_sort(byDemand, std::greater<>(), [](const auto& entry) { return entry->Demand(); });
    // The draw is 0 to 10. Six of the eleven outcomes (0 to 5) pick the product most in demand,
    // three (6 to 8) the second, and two (9 and 10) any product but the first. With three entries
    // the last case draws index 1 or 2; with a single entry every case falls back to index 0,
    // which keeps the lookup in range.
    const int draw = SharedRandom().Next(0, 11);
    const int count = engine::Count(byDemand);
    int chosen = 0;
    if (draw >= 6 && draw <= 8)
        chosen = count >= 2 ? 1 : 0;
    else if (draw >= 9)
        chosen = count > 1 ? SharedRandom().Next(1, count) : 0;
    return byDemand.at(chosen)->ProductType();
}

int BusinessDataService::GetCustomerProductNumWantByCompetition(
    const std::vector<Ref<BusinessProductMarketResearch>>& research, BusinessProductType wanted)
{
    // The first entry for the wanted product decides. Competition of 20 gives 1 to 4 units and 60
    // gives 1 or 2; 80 and above gives 1, as does a product missing from the research.
    for (const auto& entry : research) {
        if (entry->ProductType() != wanted)
            continue;
        const int competition = entry->Competition();
        auto& random = SharedRandom();
        if (competition >= 1 && competition <= 14)
            return random.Next(1, 6);
        if (competition >= 15 && competition <= 29)
            return random.Next(1, 5);
        if (competition >= 30 && competition <= 49)
            return random.Next(1, 4);
        if (competition >= 50 && competition <= 79)
            return random.Next(1, 3);
        return 1;
    }
    return 1;
}

VirtualSalesDay BusinessClientsAndFinancesLogic::SimulateBusinessVirtualSales(BusinessData& business, bool yearly,
                                                                              bool boosting)
{
    BusinessProductService products;
    BusinessDataService businessDataService;
    const int boost = boosting ? 2 : 1;
    VirtualSalesDay day;
    const auto& research = business.ProductsMarketResearchForThisBusinessType();
    for (const auto& office : business.Offices()) {
        const int traffic = office->CustomerTrafficIndex();
        // One interval is drawn per office and holds for its whole day. Boosting halves it in
        // whole numbers, so 14 becomes 7 and 3 becomes 1; the fixed 10 for traffic out of range is
        // not halved.
        const int interval = traffic >= 1 && traffic <= 100 ? DrawInterval(traffic) / boost : 10;
        day.customers = SalesDaySeconds / std::max(interval, 1);
        for (int customer = 0; customer < day.customers; ++customer) {
            const auto wanted = businessDataService.GetCustomerProductTypeWantByDemand(research);
            if (!wanted)
                break;
            const int reaction = products.GetCustomerReactionToProduct(business, *wanted);
            const int count = businessDataService.GetCustomerProductNumWantByCompetition(research, *wanted);
            // Reaction 0 always buys, reaction 1 buys on 0 to 4 out of ten, so half the time, and
            // other reactions never do.
            const bool buys = reaction == 0 || (reaction == 1 && SharedRandom().Next(0, 10) < 5);
            if (buys)
                std::tie(day.sales, day.unitsSold) =
                    ProcessTransactionVirtual(business, *office, *wanted, day.sales, day.unitsSold, count);
        }
    }
    for (const auto& product : business.BusinessProductsList()) {
        if (yearly) {
            product->MultiplyDaySales(365);
            product->MultiplyDayUnitsSold(365);
        }
        // The first batch in stock sets the unit cost, then the last known purchase cost if above
        // zero, and otherwise 1. Forty units at a cost of 2 add 80 to the stock expense.
        engine::Decimal unitCost = 1;
        if (!product->ProductIngredientsStock().empty())
            unitCost = products.Exact(product->ProductIngredientsStock().front()->UnitPrice());
        else if (product->StockPurchaseUnitCostHistory() > 0)
            unitCost = product->StockPurchaseUnitCostHistory();
        product->SetDayStockExpense(engine::Decimal(product->DayUnitsSold()) * unitCost);
        product->SetDayStockPurchaseUnitCost(unitCost);
        day.stockExpense += product->DayStockExpense();
    }
    return day;
}

std::pair<engine::Decimal, int>
BusinessClientsAndFinancesLogic::ProcessTransactionVirtual(BusinessData& business, const BuildingOfficeData& office,
                                                           BusinessProductType wanted, engine::Decimal totalSales,
                                                           int totalUnits, int count)
{
    // A sale needs an active unit making the wanted product and a listed product of that type. The
    // first such pair books the sale and ends the search, so one purchase is never booked twice;
    // without a pair the totals come back unchanged.
    for (const auto& unit : office.BusinessUnits()) {
        if (!unit->IsUnitActive() || unit->ProductProducedType() != wanted)
            continue;
        for (const auto& product : business.BusinessProductsList()) {
            if (product->ProductType() != wanted)
                continue;
            const engine::Decimal amount = engine::Decimal(count) * BusinessProductService().Exact(product->Price());
            product->IncreaseTotalSales(amount);
            product->IncreaseDaySales(amount);
            product->IncreaseTotalUnitsSold(count);
            product->IncreaseDayUnitsSold(count);
            return {totalSales + amount, totalUnits + count};
        }
    }
    return {totalSales, totalUnits};
}

int64_t BusinessClientsAndFinancesLogic::GenerateClientsPerProductLevel(int64_t level, int64_t price)
{
    static constexpr int64_t lows[] = {0,       5'000,   30'000,    50'000,    80'000,    100'000,   150'000,
                                       200'000, 250'000, 300'000,   400'000,   500'000,   600'000,   700'000,
                                       800'000, 900'000, 1'000'000, 1'500'000, 2'000'000, 3'000'000, 5'000'000};
    if (level == 1)
        return 0;
    const int64_t divisor = price == 0 ? 1 : price;
    // Levels 2 to 20 draw between their own table entry and the next, with 9 above it still
    // reachable. Level 2 draws 5,000 to 30,009, which at a price of 10 gives 500 to 3,000 clients.
    // Level 20 reads the last entry, so a longer range of levels needs a longer table.
    const bool listed = level >= 2 && level <= 20;
    const int64_t low = listed ? lows[level - 1] : 5'000'000;
    const int64_t high = listed ? lows[level] + 10 : 10'000'010;
    const int64_t drawn = SharedRandom().Next(static_cast<int>(low), static_cast<int>(high));
    return drawn / divisor;
}

} // namespace TOVRENNA_FILES::Scripts
