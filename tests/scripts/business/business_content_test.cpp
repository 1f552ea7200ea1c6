#include "scripts/business/business_data_service.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/products/business_product_structs_data.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_service.h"
#include "tests/support/engine_test.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using JsonModel::BusinessItemJson;

std::vector<BusinessItemJson> Catalogue()
{
    std::vector<BusinessItemJson> all;
    for (const auto category : {BusinessItemCategoryType::Appliance, BusinessItemCategoryType::Furniture,
                                BusinessItemCategoryType::Decorations, BusinessItemCategoryType::Workstation}) {
        const auto items = LoadJsonService::LoadJSON_BusinessItems(category);
        EXPECT_FALSE(items.empty()) << engine::NameOf(category);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

const BusinessItemJson* Find(const std::vector<BusinessItemJson>& catalogue, std::string_view uid)
{
    for (const auto& item : catalogue)
        if (item.uid == uid)
            return &item;
    return nullptr;
}

TEST(BusinessContent, EveryPieceThatTheRulesNameIsForSaleOnce)
{
    const auto catalogue = Catalogue();
    std::set<std::string> uids;
    for (const auto& item : catalogue) {
        SCOPED_TRACE(item.uid);
        EXPECT_TRUE(uids.insert(item.uid).second) << "listed twice";
        EXPECT_EQ(item.priceRange.size(), 2u);
        EXPECT_LE(item.priceRange.front(), item.priceRange.back());
        EXPECT_EQ(item.title.find('_'), std::string::npos);
        EXPECT_EQ(item.title.find("Customer"), std::string::npos);
        EXPECT_TRUE(engine::ParseEnum<BusinessItemType>(item.businessItemType)) << item.businessItemType;
        for (const auto& other : catalogue)
            if (&other != &item) {
                EXPECT_EQ(other.uid.find(item.uid), std::string::npos) << "inside " << other.uid;
            }
        // A piece that holds stock takes the largest batch a supplier sells.
        if (!item.permittedLoadIngredientTypes.empty()) {
            EXPECT_GE(item.loadMaxStockNum, 5000);
        }
    }
    for (const auto type : engine::EnumValues<BusinessType>())
        for (const std::string& uid : BusinessEquipmentService::LoadEquipmentTypesPerBusinessType(type))
            if (!uid.empty()) {
                EXPECT_TRUE(Find(catalogue, uid)) << engine::NameOf(type) << " names " << uid;
            }
}

TEST(BusinessContent, TheSalesDayFindsItsCounterMachineAndRegisterByTitle)
{
    const auto catalogue = Catalogue();
    EXPECT_EQ(Find(catalogue, "CashRegister_01")->title, "Cash Register");
    EXPECT_EQ(Find(catalogue, "Table_01")->title, "Table Counter");
    EXPECT_EQ(Find(catalogue, "CoffeeMachine_01")->title, "Coffee Machine");
    // The first steps of a new company ask to buy the first piece of each kind of equipment a product is made on.
    for (const char* kind : {"CoffeeMachine", "FoodDisplayFridge", "DrinksMachine", "KitchenPizzaOven", "KitchenGrill",
                             "ComputerWorkstation", "DisplayShelves", "BakingOven", "CarDisplay"}) {
        const auto* first = Find(catalogue, std::string(kind) + "_01");
        ASSERT_TRUE(first) << kind;
        EXPECT_EQ(first->businessItemType, kind);
    }
}

TEST(BusinessContent, EveryPlaceToLetNamesItsOwnKindsOfBuilding)
{
    const auto places = LoadJsonService::LoadJSON_BusinessOfficesShops();
    ASSERT_FALSE(places.empty());
    bool offices = false, shops = false;
    for (const auto& place : places) {
        SCOPED_TRACE(place.Title);
        EXPECT_TRUE(engine::ParseEnum<BusinessOfficeExteriorType>(place.ImageName1));
        ASSERT_FALSE(place.ImageName2.empty());
        ASSERT_FALSE(place.BuildingNumber.empty());
        for (const auto& interior : place.ImageName2) {
            EXPECT_TRUE(engine::ParseEnum<BusinessOfficeInteriorType>(interior)) << interior;
            (interior.find("Office") != std::string::npos ? offices : shops) = true;
        }
    }
    EXPECT_TRUE(offices && shops);
}

TEST(BusinessContent, OnlyTheEightShopKindsAreOffered)
{
    const auto types = LoadJsonService::LoadJSON_BusinessTypesData();
    ASSERT_EQ(types.size(), 8u);
    for (const auto& type : types) {
        const auto kind = engine::ParseEnum<BusinessType>(type->businessType);
        ASSERT_TRUE(kind) << type->businessType;
        EXPECT_GE(static_cast<int>(*kind), 1);
        EXPECT_LE(static_cast<int>(*kind), 8);
        EXPECT_GT(type->minMoneyRequired, 0);
    }
}

// Whatever a shop's product is made of, its suppliers sell exactly that, and the first piece of the equipment it is
// made on takes it in. Pastry was offered flour, which no pastry could be baked from.
TEST(BusinessContent, EveryProductsSuppliersSellWhatItsEquipmentTakes)
{
    const auto catalogue = Catalogue();
    for (const auto& entry : BusinessProductStructsData::All()) {
        using Stock = BusinessProductResourceIngredientType;
        if (entry.RequiredBusinessProductResourceIngredientType == Stock::None ||
            entry.RequiredBusinessProductResourceIngredientType == Stock::SoftwareComponents)
            continue;
        SCOPED_TRACE(std::string(entry.Title));
        const BusinessProduct product(std::string(entry.Title), entry.RequiredBusinessProductType,
                                      entry.RequiredBusinessProductResourceIngredientType, std::string(entry.IconImg),
                                      1, 0, 0, 0, {}, {});
        const auto offers = BusinessProductService::GenerateProductIngredientsAndSuppliers(product);
        ASSERT_EQ(offers.size(), 5u);
        for (const auto& offer : offers)
            EXPECT_EQ(offer->IngredientType(), entry.RequiredBusinessProductResourceIngredientType);
        const auto* piece = Find(catalogue, std::string(engine::NameOf(entry.RequiredBusinessItemType)) + "_01");
        ASSERT_TRUE(piece);
        const std::string stock(engine::NameOf(entry.RequiredBusinessProductResourceIngredientType));
        EXPECT_NE(std::ranges::find(piece->permittedLoadIngredientTypes, stock),
                  piece->permittedLoadIngredientTypes.end())
            << piece->uid << " refuses " << stock;
    }
}

// Pastry stock comes in the batches of flour and at its price.
TEST(BusinessContent, PastryStockIsSoldInTheBatchesAndAtThePriceOfFlour)
{
    const BusinessProduct pastry("Pastry", BusinessProductType::Pastry,
                                 BusinessProductResourceIngredientType::PastryIngredients, "", 1, 0, 0, 0, {}, {});
    const std::set<int> sizes = {50, 100, 150, 200, 250, 500, 1000};
    for (int draw = 0; draw < 20; ++draw)
        for (const auto& offer : BusinessProductService::GenerateProductIngredientsAndSuppliers(pastry)) {
            EXPECT_EQ(offer->NameIngredient(), "Pastry Ingredients");
            EXPECT_TRUE(sizes.contains(offer->OrderStockNum())) << offer->OrderStockNum();
            EXPECT_EQ(offer->CurrentStockNum(), offer->OrderStockNum());
            EXPECT_GE(offer->UnitPrice(), 0.99f);
            EXPECT_LE(offer->UnitPrice(), 3.99f);
        }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
