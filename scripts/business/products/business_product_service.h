#pragma once

#include "scripts/business/products/business_product_structs_data.h"

namespace TOVRENNA_FILES::Scripts {

// The numbers of a company's products: their market, their suppliers, their quality, rating and price.
class BusinessProductService {
public:
    std::vector<BusinessProductStruct> GetProductsDataStructs(BusinessType kind);

    // One research record for each product the company's kind can make, added to those it has.
    void GenerateProductMarketResearchData(BusinessData& business, bool isSaved);
    float GenerateProductPriceAverage(BusinessProductType kind);

    // Five offers of stock, each of a supplier, a size, a unit price and a quality.
    std::vector<Ref<BusinessProductIngredient>> GenerateProductIngredientsAndSuppliers(const BusinessProduct& product);

    void AddRatingToProductByCustomerBasedOnProductQuality(BusinessProduct& product);
    int GetProductQuality(const BusinessProduct& product);
    float GetProductRating(const BusinessProduct& product);

    // Drops the batches of the open company's product that have run out.
    void CheckIngredientsProductStockExist(const BusinessProduct& product, bool isSaved);

    // 0 for a fair price, 1 for a high one that a customer pays half the time, 2 for one nobody pays.
    int GetCustomerReactionToProduct(const BusinessData& business, BusinessProductType kind);

    // A float as an exact amount, to the seven digits that a float holds.
    engine::Decimal Exact(float value);
};

} // namespace TOVRENNA_FILES::Scripts
