#pragma once

#include "engine/core/decimal.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// A batch of stock, or a supplier's offer of one. Quality runs from 1 to 100.
class BusinessProductIngredient : public engine::Record {
    RECORD(BusinessProductIngredient, engine::Record);
    PROPERTY(std::string, NameIngredient);
    PROPERTY(std::string, UID);
    PROPERTY(BusinessProductResourceIngredientType, IngredientType);
    PROPERTY(float, UnitPrice);
    PROPERTY(int, Quality);
    PROPERTY(int, CurrentStockNum);
    PROPERTY(int, OrderStockNum);
    PROPERTY(std::string, SupplierName);
    PROPERTY(BusinessProductType, BusinessProductCategory);
    PROPERTY(std::string, ProductIconImgPath);

public:
    BusinessProductIngredient() = default;
    BusinessProductIngredient(std::string nameIngredient, std::string uid,
                              BusinessProductResourceIngredientType ingredientType, float unitPrice, int quality,
                              int currentStockNum, int orderStockNum, std::string supplierName,
                              BusinessProductType businessProductCategory, std::string productIconImgPath);

    void DecreaseCurrentStockNum(int amount) { CurrentStockNum_ -= amount; }
};

// The market for one kind of product. Demand and competition run from 0 to 100.
class BusinessProductMarketResearch : public engine::Record {
    RECORD(BusinessProductMarketResearch, engine::Record);
    PROPERTY(std::string, Title);
    PROPERTY(BusinessProductType, ProductType);
    PROPERTY(std::string, IconImgPath);
    PROPERTY(int, Demand);
    PROPERTY(int, Competition);
    PROPERTY(float, AveragePrice);

public:
    BusinessProductMarketResearch() = default;
    BusinessProductMarketResearch(std::string title, BusinessProductType productType, std::string iconImgPath,
                                  int demand, int competition, float averagePrice);
};

class BusinessProductReview : public engine::Record {
    RECORD(BusinessProductReview, engine::Record);
    PROPERTY(int, StarsCount);
    PROPERTY(std::string, ReviewTxt);

public:
    BusinessProductReview() = default;
    BusinessProductReview(int starsCount, std::string reviewTxt);
};

// Something that a shop or a kitchen sells, with its sales of the day and of all time. The engine layer: its money
// figures are the engine's exact Decimal, which holds up to 38 digits with at most 14 after the point where the money
// type it stands in for held 28 significant digits; a product's sums are whole cents and far inside both.
class BusinessProduct : public engine::Record {
    RECORD(BusinessProduct, engine::Record);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(BusinessProductType, ProductType);
    PROPERTY(BusinessProductResourceIngredientType, ProductResourceIngredientType);
    PROPERTY(std::string, IconImg);
    PROPERTY(float, Price);
    PROPERTY(engine::Decimal, TotalSales);
    PROPERTY(engine::Decimal, DaySales);
    PROPERTY(engine::Decimal, DayStockExpense);
    PROPERTY(engine::Decimal, DayStockPurchaseUnitCost);
    PROPERTY(engine::Decimal, StockPurchaseUnitCostHistory);
    PROPERTY(int, TotalUnitsSold);
    PROPERTY(int, DayUnitsSold);
    PROPERTY(int, CurrentTotalIngredientsStockNum);
    PROPERTY(std::vector<int>, Quality);
    PROPERTY(std::vector<int>, Ratings);
    PROPERTY(Ref<BusinessProductMarketResearch>, ProductMarketResearch);
    PROPERTY(std::vector<Ref<BusinessProductIngredient>>, ProductIngredientsStock);
    PROPERTY(std::vector<Ref<BusinessProductReview>>, ProductReviews);

public:
    BusinessProduct() = default;
    // The total sales come as a whole number and are kept as the decimal. The engine layer: a record holds its lists
    // by value, so the quality and ratings lists handed in are moved into the product's own, not shared with the
    // caller; whoever changes them afterwards does so through the product.
    BusinessProduct(std::string name, BusinessProductType productType,
                    BusinessProductResourceIngredientType productResourceIngredientType, std::string iconImg,
                    float price, int64_t totalSales, int totalUnitsSold, int currentTotalIngredientsStockNum,
                    std::vector<int> quality, std::vector<int> ratings);

    // Sales. Each sale from stock leaves one rating.
    void IncreaseTotalSales(engine::Decimal amount) { TotalSales_ += amount; }
    void IncreaseDaySales(engine::Decimal amount) { DaySales_ += amount; }
    void MultiplyDaySales(engine::Decimal factor) { DaySales_ *= factor; }
    void IncreaseTotalUnitsSold(int amount) { TotalUnitsSold_ += amount; }
    void IncrementTotalUnitsSold() { ++TotalUnitsSold_; }
    void IncreaseDayUnitsSold(int amount) { DayUnitsSold_ += amount; }
    void MultiplyDayUnitsSold(int factor) { DayUnitsSold_ *= factor; }
    void AddToRatings(int entry) { Ratings_.push_back(entry); }

    // Stock. Each batch bought leaves one quality.
    void IncreaseCurrentTotalIngredientsStockNum(int amount) { CurrentTotalIngredientsStockNum_ += amount; }
    void DecreaseCurrentTotalIngredientsStockNum(int amount) { CurrentTotalIngredientsStockNum_ -= amount; }
    void AddToQuality(int entry) { Quality_.push_back(entry); }
    void RemoveFromQuality(int entry) { engine::RemoveFirst(Quality_, entry); }
    void AddToProductIngredientsStock(const Ref<BusinessProductIngredient>& entry)
    {
        ProductIngredientsStock_.push_back(entry);
    }
    void RemoveFromProductIngredientsStock(const Ref<BusinessProductIngredient>& entry)
    {
        engine::RemoveFirst(ProductIngredientsStock_, entry);
    }
};

// How many components of one kind a software product's level still needs.
class BusinessProductLevelRequirement : public engine::Record {
    RECORD(BusinessProductLevelRequirement, engine::Record);
    PROPERTY(Ref<class SoftwareComponent>, SoftwareComponent, New<class SoftwareComponent>());
    PROPERTY(int, SoftwareComponentCountNum);

public:
    void DecrementSoftwareComponentCountNum() { --SoftwareComponentCountNum_; }
};

// The order in which a software product takes up the eight kinds of feature.
class BusinessProductComponentsTree : public engine::Record {
    RECORD(BusinessProductComponentsTree, engine::Record);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_1);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_2);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_3);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_4);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_5);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_6);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_7);
    PROPERTY(BusinessSoftwareComponentType, ChosenComponent_8);
};

// A company's one software product.
class ProductInfo : public engine::Record {
    RECORD(ProductInfo, engine::Record);
    PROPERTY(std::string, ProductName);
    PROPERTY(std::string, ProductType);
    PROPERTY(int64_t, ProductPrice);
    PROPERTY(int, ProductLevel);
    // The engine layer: a record holds its lists by value, so this list is not shared with whoever set it. The
    // requirement generator hands its list over whole (moved in), and every later change goes through the record's
    // own list, whose entries are the very requirement records it was given.
    PROPERTY(std::vector<Ref<BusinessProductLevelRequirement>>, CurrentProductLevelSoftwareComponentsRequirements);
    PROPERTY(Ref<class BusinessProductComponentsTree>, BusinessProductComponentsTree);
    // No writer: the review generator empties the list and adds to it in place.
    GUARDED_PROPERTY(std::vector<Ref<BusinessProductReview>>, ProductReviews);
};

} // namespace TOVRENNA_FILES::Scripts
