#include "scripts/business/business_data_service.h"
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

} // namespace
} // namespace TOVRENNA_FILES::Scripts
