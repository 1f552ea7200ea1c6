/*
 * Gives a company's products their numbers: market research and supplier offers are drawn at
 * random from fixed price tables, while quality, rating and customer reaction are worked out from
 * the records. Two switches tie a product kind to its market price range and to its supplier
 * terms, and a kind missing from them ends up as zero or an empty list. A new rating depends on
 * quality, and a customer's reaction on the market research, so research has to be generated
 * before a reaction means anything. The service keeps nothing between calls except the last
 * conversion made by Exact.
 */
#include "scripts/business/products/business_product_service.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/occupation/texts/business_model_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum BusinessProductType;
using Stock = BusinessProductResourceIngredientType;

struct Range {
    float from, to;
};

// Gives the range from which the market's average price is drawn. It is separate from the supplier
// prices in SupplyOf: a burger averages between 2 and 10 on the market, while its stock is offered
// at 0.99 to 6.99.
std::optional<Range> AveragePriceRange(BusinessProductType kind)
{
    switch (kind) {
    case Other: return Range{0, 1};
    case BeefSteak: return Range{10, 20};
    case Soup: return Range{3, 6};
    case ChickenBreast: return Range{6, 10};
    case Burger: return Range{2, 10};
    case FrenchFries:
    case Beer:
    case Coffee: return Range{2, 5};
    case Salad: return Range{4, 10};
    case SoftDrinks:
    case Bread:
    case Pastry: return Range{1, 4};
    case Taco:
    case Croissant: return Range{1, 2.5f};
    case Burrito:
    case Drinks:
    case HygieneItems: return Range{2, 4};
    case Pizza: return Range{2, 7};
    case CheapGift: return Range{2, 6};
    case ExpensiveGift: return Range{12, 28};
    case Fruits:
    case Vegetables: return Range{0.5f, 2};
    case FrozenFoods: return Range{3, 5};
    case DairyProduct: return Range{1, 3};
    case Wine: return Range{3, 14};
    case Whiskey: return Range{12, 35};
    case Cognac:
    case Champagne: return Range{10, 25};
    case Cigars: return Range{5, 40};
    case Vodka: return Range{4, 15};
    case Cake: return Range{1, 5};
    case DiamondRing: return Range{2000, 15000};
    case DiamondEarrings: return Range{1000, 5000};
    case DiamondNecklace: return Range{3000, 15000};
    case DiamondWatch: return Range{50000, 150000};
    case GoldNecklace: return Range{300, 2000};
    case GoldWatch: return Range{5000, 30000};
    // Software and property deals land here. The empty result tells a kind without a range from
    // one whose range starts at 0, as Other's does.
    default: return std::nullopt;
    }
}

struct Supply {
    std::vector<int> sizes;
    Stock stock;
    Range price;
};

const std::vector<int> A = {50, 100, 150, 200, 250, 500, 1000};
const std::vector<int> B = {500, 1000, 5000};
// Jewellery comes in small batches, at most 150 pieces to an offer.
const std::vector<int> C = {50, 100, 150};

// Returns the terms by value, with a copy of the size list, so the caller can keep them through
// its whole loop.
std::optional<Supply> SupplyOf(BusinessProductType kind)
{
    switch (kind) {
    case Other: return Supply{{50}, Stock::None, {0, 1}};
    case BeefSteak: return Supply{A, Stock::BeefMeat, {11.99f, 17.99f}};
    case Soup: return Supply{A, Stock::SoupIngredients, {2.99f, 5.99f}};
    case ChickenBreast: return Supply{A, Stock::ChickenMeat, {5.99f, 9.99f}};
    case Burger: return Supply{A, Stock::BurgerIngredients, {0.99f, 6.99f}};
    case FrenchFries: return Supply{A, Stock::FrozenPotato, {0.99f, 2.99f}};
    case Salad: return Supply{A, Stock::FrozenSalad, {2.99f, 6.99f}};
    case SoftDrinks: return Supply{A, Stock::Soda, {0.59f, 1.99f}};
    case Taco: return Supply{A, Stock::TacoIngredients, {0.99f, 2.39f}};
    case Burrito: return Supply{A, Stock::BurritoIngredients, {1.99f, 3.39f}};
    case Pizza: return Supply{A, Stock::PizzaIngredients, {1.99f, 3.99f}};
    case CheapGift: return Supply{A, Stock::CheapGifts, {0.99f, 4.99f}};
    case ExpensiveGift: return Supply{A, Stock::ExpensiveGifts, {9.99f, 19.99f}};
    case Fruits: return Supply{B, Stock::Fruits, {0.49f, 1.99f}};
    case Vegetables: return Supply{B, Stock::Vegetables, {0.49f, 1.99f}};
    case Drinks: return Supply{B, Stock::Drinks, {1.99f, 3.99f}};
    case HygieneItems: return Supply{B, Stock::HygieneItems, {1.99f, 3.99f}};
    case FrozenFoods: return Supply{B, Stock::FrozenFoods, {2.99f, 4.99f}};
    case DairyProduct: return Supply{B, Stock::DairyProduct, {0.99f, 2.99f}};
    case Bread: return Supply{A, Stock::Wheat, {0.99f, 3.99f}};
    // A pastry is baked from pastry stock, which its suppliers sell at the price of flour. Offers of wheat, like the
    // bread's, were an obvious fault mended: the pastry's own card names Pastry Ingredients as its resource, and its
    // first-day steps "BUY - Pastry Ingredients" and "LOAD - Pastry Ingredients" could never be done with wheat.
    case Pastry: return Supply{A, Stock::PastryIngredients, {0.99f, 3.99f}};
    case Wine: return Supply{A, Stock::Wine, {2.99f, 13.99f}};
    case Whiskey: return Supply{A, Stock::Whiskey, {12.99f, 33.99f}};
    case Cognac: return Supply{A, Stock::Cognac, {10.99f, 23.99f}};
    case Cigars: return Supply{A, Stock::Cigars, {5.99f, 39.99f}};
    case Beer: return Supply{A, Stock::Beer, {1.99f, 4.99f}};
    case Vodka: return Supply{A, Stock::Vodka, {3.99f, 14.99f}};
    case Champagne: return Supply{A, Stock::Champagne, {9.99f, 24.99f}};
    case DiamondRing: return Supply{C, Stock::DiamondRing, {1999.99f, 14999.99f}};
    case DiamondEarrings: return Supply{C, Stock::DiamondEarrings, {999.99f, 4999.99f}};
    case DiamondNecklace: return Supply{C, Stock::DiamondNecklace, {2999.99f, 14999.99f}};
    case DiamondWatch: return Supply{C, Stock::DiamondWatch, {49999.99f, 149999.99f}};
    case GoldNecklace: return Supply{C, Stock::GoldNecklace, {299.99f, 1999.99f}};
    case GoldWatch: return Supply{C, Stock::GoldWatch, {4999.99f, 29999.99f}};
    case Coffee: return Supply{A, Stock::CoffeeBeans, {0.29f, 1.29f}};
    case Cake: return Supply{A, Stock::CakeIngredients, {0.49f, 1.55f}};
    // Croissants use the same stock kind as pastries at a lower price range, so the price belongs
    // to the product and not to the stock.
    case Croissant: return Supply{A, Stock::PastryIngredients, {0.19f, 0.99f}};
    // The one batch size is 1, so an offer holds a single car.
    case Car: return Supply{{1}, Stock::None, {10000.99f, 25000.99f}};
    // Software is written and property deals are made at desks: nobody supplies them.
    default: return std::nullopt;
    }
}

// Rounds the draw to two decimals, so 3.14159 becomes 3.14. Market averages and supplier offers
// both come through here.
float DrawPrice(Range range)
{
    const float drawn = TovrennaUtilities::GetRandomNumber_Float(range.from, range.to);
    return static_cast<float>(engine::RoundHalfToEven(drawn, 2));
}

// Averages in whole numbers and drops the fraction: 7 and 8 add up to 15 and give 7. An empty list
// gives 0, which also avoids a division by zero.
template <class List>
int AverageOf(const List& values)
{
    if (values.empty())
        return 0;
    // The sum is kept in 64 bits so that a long list does not overflow an int. The size is cast to
    // a signed type because an unsigned divisor would turn a negative sum into a huge positive
    // one.
    return static_cast<int>(std::accumulate(values.begin(), values.end(), int64_t{0}) /
                            static_cast<int64_t>(values.size()));
}

} // namespace

// Goes through decimal text because a direct conversion would carry the float's binary error
// along: 4.99f is really about 4.9899998, but is written as 4.99 and read back as that.
engine::Decimal BusinessProductService::Exact(float value)
{
    // Infinity and NaN give 0, and leaving here keeps them out of the remembered pair.
    if (!std::isfinite(value))
        return 0;
    // A year's sales ask for the price of the same product for every customer: the last price read is kept.
    thread_local float lastValue = 0;
    thread_local engine::Decimal lastExact = 0;
    if (value == lastValue)
        return lastExact;
    // Seven significant digits, as many as a float holds. From ten million up (and below a ten-thousandth) they are
    // written with an exponent, which reading them back as a number takes in its stride.
    lastExact = engine::Decimal::FromDouble(engine::ParseDouble(fmt::format("{:.7g}", value)).value_or(0));
    // Set after the conversion, so that if it threw, the old value would still stand beside its
    // own amount.
    lastValue = value;
    return lastExact;
}

// Checks the kind's number before the lookup. The structure service gives coffee to kinds it does
// not name, so this check is what leaves a kind numbered above 22 without products.
std::vector<BusinessProductStruct> BusinessProductService::GetProductsDataStructs(BusinessType kind)
{
    const int value = static_cast<int>(kind);
    if (value < 1 || value > 22)
        return {};
    return BusinessProductsStructureDataService().GetProductStructs(kind);
}

void BusinessProductService::GenerateProductMarketResearchData(BusinessData& business, bool isSaved)
{
    for (const auto& product : GetProductsDataStructs(business.BusinessCategory())) {
        // Separate statements fix the order of the random draws; as arguments of one call, their
        // order would be unspecified.
        const int demand = SharedRandom().Next(0, 101);
        const int competition = SharedRandom().Next(0, 101);
        const float average = GenerateProductPriceAverage(product.BusinessProduct);
        business.AddToProductsMarketResearchForThisBusinessType(New<BusinessProductMarketResearch>(
            product.Title, product.BusinessProduct, product.IconImg, demand, competition, average));
    }
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

float BusinessProductService::GenerateProductPriceAverage(BusinessProductType kind)
{
    const auto range = AveragePriceRange(kind);
    return range ? DrawPrice(*range) : 0;
}

// Returns an empty list where SupplyOf has no terms. The five offers share one stock kind, while
// size, price, quality and supplier are drawn afresh for each, and nothing here keeps two offers
// from naming the same supplier.
std::vector<Ref<BusinessProductIngredient>>
BusinessProductService::GenerateProductIngredientsAndSuppliers(const BusinessProduct& product)
{
    const auto supplied = SupplyOf(product.ProductType());
    if (!supplied)
        return {};
    const Supply& supply = *supplied;
    std::vector<Ref<BusinessProductIngredient>> offers;
    for (int offer = 0; offer < 5; ++offer) {
        const int size = SharedRandom().Pick(supply.sizes);
        const std::string name = TovrennaUtilities::SplitCamelCase(engine::NameOf(supply.stock));
        const std::string uid = engine::NewGuid();
        const float price = DrawPrice(supply.price);
        const int quality = SharedRandom().Next(1, 101);
        const std::string supplier = SharedRandom().Pick(BusinessModelData::BusinessSupplierNames);
        offers.push_back(New<BusinessProductIngredient>(name, uid, supply.stock, price, quality, size, size, supplier,
                                                        product.ProductType(), product.IconImg()));
    }
    return offers;
}

// Adds one rating, drawn from the band that the average quality falls in. Quality 62 misses the
// first band and meets the second, so the draw uses the bounds 7 and 10.
void BusinessProductService::AddRatingToProductByCustomerBasedOnProductQuality(BusinessProduct& product)
{
    const int quality = GetProductQuality(product);
    struct Band {
        int least, from, to;
        const char* line;
    };
    // The bands must stay sorted from the highest threshold down, because the first that fits
    // wins. The final 0 catches the rest, since GetProductQuality never returns less.
    static constexpr Band bands[] = {{80, 9, 11, "I am between 100 and 80: {0}"},
                                     {50, 7, 10, "I am between 79 and 50: {0}"},
                                     {30, 5, 10, "I am between 49 and 30: {0}"},
                                     {15, 1, 5, "I am between 29 and 15: {0}"},
                                     {0, 1, 3, "I am between 14 and 0: {0}"}};
    for (const Band& band : bands)
        if (quality >= band.least) {
            product.AddToRatings(SharedRandom().Next(band.from, band.to));
            engine::Log(fmt::format(fmt::runtime(band.line), quality));
            return;
        }
}

int BusinessProductService::GetProductQuality(const BusinessProduct& product)
{
    return std::clamp(AverageOf(product.Quality()), 0, 100);
}

// The average is cut to a whole number before it becomes a float, so ratings of 9 and 10 give 9,
// not 9.5. Without ratings the result is 0.
float BusinessProductService::GetProductRating(const BusinessProduct& product)
{
    return static_cast<float>(std::clamp(AverageOf(product.Ratings()), 0, 10));
}

// The product passed in serves for its UID alone: batches are removed from the open company's
// product with that UID. With no company open, or no such product in it, nothing happens.
void BusinessProductService::CheckIngredientsProductStockExist(const BusinessProduct& product, bool isSaved)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    for (const auto& own : business->BusinessProductsList()) {
        if (own->UID() != product.UID())
            continue;
        // Empty batches are collected first and removed afterwards, because removing them inside
        // the loop over the stock list could invalidate that loop.
        std::vector<Ref<BusinessProductIngredient>> empty;
        for (const auto& batch : own->ProductIngredientsStock())
            if (batch->CurrentStockNum() < 1)
                empty.push_back(batch);
        for (const auto& batch : empty)
            own->RemoveFromProductIngredientsStock(batch);
        if (!empty.empty() && isSaved)
            CharacterService().SaveMainCharacterDataToFile();
        return;
    }
}

// Compares the first product of the kind with the first research record of it. With an average of
// 4, a price of 4 gives 0, a price of 8 gives 1, and anything above 8 gives 2.
int BusinessProductService::GetCustomerReactionToProduct(const BusinessData& business, BusinessProductType kind)
{
    float price = 0;
    for (const auto& product : business.BusinessProductsList())
        if (product->ProductType() == kind) {
            price = product->Price();
            break;
        }
    float average = 0;
    for (const auto& research : business.ProductsMarketResearchForThisBusinessType())
        if (research->ProductType() == kind) {
            average = research->AveragePrice();
            break;
        }
    // Tested first, since a price over twice the average is over the average as well.
    if (price > average + average)
        return 2;
    return price > average ? 1 : 0;
}

} // namespace TOVRENNA_FILES::Scripts
