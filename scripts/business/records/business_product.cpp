/*
 * Defines the product records under their full names and gives four of them constructors that set
 * many fields at once. Strings and lists are taken by value and moved into the record, so a caller
 * that passes a temporary pays for no copy of the contents. The constructors store what they are
 * given without checking it, so keeping values in range is up to the caller.
 */
#include "scripts/business/records/business_product.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(BusinessProductIngredient, "TOVRENNA_FILES.Scripts.Business.BusinessProductIngredient");
DEFINE_RECORD(BusinessProductMarketResearch, "TOVRENNA_FILES.Scripts.Business.BusinessProductMarketResearch");
DEFINE_RECORD(BusinessProductReview, "TOVRENNA_FILES.Scripts.Business.BusinessProductReview");
DEFINE_RECORD(BusinessProduct, "TOVRENNA_FILES.Scripts.Business.BusinessProduct");
DEFINE_RECORD(BusinessProductLevelRequirement, "TOVRENNA_FILES.Scripts.Business.BusinessProductLevelRequirement");
DEFINE_RECORD(BusinessProductComponentsTree, "TOVRENNA_FILES.Scripts.Business.BusinessProductComponentsTree");
// The name has a Model part that the other records here lack, so it cannot be built from a shared
// prefix and the class name.
DEFINE_RECORD(ProductInfo, "TOVRENNA_FILES.Scripts.Business.Model.ProductInfo");

// The UID comes from the caller, whereas a product makes its own by default. Stock on hand and
// stock on order are separate counts, and neither is worked out from the other.
BusinessProductIngredient::BusinessProductIngredient(std::string nameIngredient, std::string uid,
                                                     BusinessProductResourceIngredientType ingredientType,
                                                     float unitPrice, int quality, int currentStockNum,
                                                     int orderStockNum, std::string supplierName,
                                                     BusinessProductType businessProductCategory,
                                                     std::string productIconImgPath)
    : NameIngredient_(std::move(nameIngredient)), UID_(std::move(uid)), IngredientType_(ingredientType),
      UnitPrice_(unitPrice), Quality_(quality), CurrentStockNum_(currentStockNum), OrderStockNum_(orderStockNum),
      SupplierName_(std::move(supplierName)), BusinessProductCategory_(businessProductCategory),
      ProductIconImgPath_(std::move(productIconImgPath))
{}

BusinessProductMarketResearch::BusinessProductMarketResearch(std::string title, BusinessProductType productType,
                                                             std::string iconImgPath, int demand, int competition,
                                                             float averagePrice)
    : Title_(std::move(title)), ProductType_(productType), IconImgPath_(std::move(iconImgPath)), Demand_(demand),
      Competition_(competition), AveragePrice_(averagePrice)
{}

BusinessProductReview::BusinessProductReview(int starsCount, std::string reviewTxt)
    : StarsCount_(starsCount), ReviewTxt_(std::move(reviewTxt))
{}

// Fields not listed keep their defaults, so a new product has a fresh UID and no stock batches or
// reviews. The stock count is stored as given and not summed from batches: pass 50 and the count
// reads 50 while the batch list is still empty. The caller must add matching batches if the two
// are to agree.
BusinessProduct::BusinessProduct(std::string name, BusinessProductType productType,
                                 BusinessProductResourceIngredientType productResourceIngredientType,
                                 std::string iconImg, float price, int64_t totalSales, int totalUnitsSold,
                                 int currentTotalIngredientsStockNum, std::vector<int> quality,
                                 std::vector<int> ratings)
    : Name_(std::move(name)), ProductType_(productType), ProductResourceIngredientType_(productResourceIngredientType),
      IconImg_(std::move(iconImg)), Price_(price), TotalSales_(totalSales), TotalUnitsSold_(totalUnitsSold),
      CurrentTotalIngredientsStockNum_(currentTotalIngredientsStockNum), Quality_(std::move(quality)),
      Ratings_(std::move(ratings))
{}

} // namespace TOVRENNA_FILES::Scripts
