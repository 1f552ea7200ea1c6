/*
 * Loads the shipped business content, such as equipment, premises, shop kinds and products, and
 * checks that its parts agree with each other and with the enums their names must parse to.
 * Catalogue gathers the equipment and Find looks a piece up by its uid, so a broken link between
 * two sources fails with the name that caused it. The product tests run over the shared catalogue
 * entries, whose step lists are handed out by reference and not copied. The seat and employee
 * lists are shared state as well, so the test that uses them clears them.
 */
#include "engine/scene/object.h"
#include "engine/ui/qt/icon_table.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/products/business_product_structs_data.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_service.h"
#include "tests/support/engine_test.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using BusinessItemJson = JsonModel::BusinessItemJson;

// Reads the content anew at each call and returns it by value. Callers keep the result in a local,
// because the pointers that Find gives out point into it. An empty category is reported with
// EXPECT, since ASSERT cannot be used in a function that returns a value.
std::vector<BusinessItemJson> Catalogue()
{
    std::vector<BusinessItemJson> all;
    // A category missing from this list is not loaded, so its uids would be unknown to every
    // lookup made in the result.
    for (const auto category : {BusinessItemCategoryType::Appliance, BusinessItemCategoryType::Furniture,
                                BusinessItemCategoryType::Decorations, BusinessItemCategoryType::Workstation}) {
        const auto items = LoadJsonService().LoadJSON_BusinessItems(category);
        EXPECT_FALSE(items.empty()) << engine::NameOf(category);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

// Compares whole uids in list order and gives the first match, or nullptr when there is none. The
// pointer is good only as long as the caller's vector lives and is not changed.
const BusinessItemJson* Find(const std::vector<BusinessItemJson>& catalogue, std::string_view uid)
{
    for (const auto& item : catalogue)
        if (item.uid == uid)
            return &item;
    return nullptr;
}

// Looks at the catalogue from both sides: first each piece by itself and against the others, then
// each uid that the kinds of business name as their equipment.
TEST(BusinessContent, EveryPieceThatTheRulesNameIsForSaleOnce)
{
    const auto catalogue = Catalogue();
    std::set<std::string> uids;
    for (const auto& item : catalogue) {
        SCOPED_TRACE(item.uid);
        // The second field of an insert is false when the uid was already in the set, which is how
        // a repeated uid shows.
        EXPECT_TRUE(uids.insert(item.uid).second) << "listed twice";
        EXPECT_EQ(item.priceRange.size(), 2u);
        EXPECT_LE(item.priceRange.front(), item.priceRange.back());
        // Titles are words, as in "Cash Register", and not shaped like a uid, as in
        // "CashRegister_01".
        EXPECT_EQ(item.title.find('_'), std::string::npos);
        EXPECT_EQ(item.title.find("Customer"), std::string::npos);
        // The type is plain text in the content and must name a value of the enum.
        EXPECT_TRUE(engine::ParseEnum<BusinessItemType>(item.businessItemType)) << item.businessItemType;
        // No uid may be a part of another: "Table_01" beside "Table_011" would fail. Items are
        // told apart by address and not by uid, so a repeated uid is caught here too, as a text
        // contains itself. Both directions of a pair are covered, because the outer loop visits
        // each item in turn.
        for (const auto& other : catalogue)
            if (&other != &item) {
                EXPECT_EQ(other.uid.find(item.uid), std::string::npos) << "inside " << other.uid;
            }
        // A piece that holds stock takes the largest batch a supplier sells.
        if (!item.permittedLoadIngredientTypes.empty()) {
            EXPECT_GE(item.loadMaxStockNum, 5000);
        }
    }
    // An empty uid in a kind's equipment list is passed over; every other one has to be in the
    // catalogue.
    for (const auto type : engine::EnumValues<BusinessType>())
        for (const std::string& uid : BusinessEquipmentService().LoadEquipmentTypesPerBusinessType(type))
            if (!uid.empty()) {
                EXPECT_TRUE(Find(catalogue, uid)) << engine::NameOf(type) << " names " << uid;
            }
}

// Ties three uids to their exact titles, so changing a word or a capital in the content fails
// here. It then checks that the first piece of each listed kind exists.
TEST(BusinessContent, TheSalesDayFindsItsCounterMachineAndRegisterByTitle)
{
    const auto catalogue = Catalogue();
    EXPECT_EQ(Find(catalogue, "CashRegister_01")->title, "Cash Register");
    EXPECT_EQ(Find(catalogue, "Table_01")->title, "Table Counter");
    EXPECT_EQ(Find(catalogue, "CoffeeMachine_01")->title, "Coffee Machine");
    // The first steps of a new company ask to buy the first piece of each kind of equipment a product is made on.
    for (const char* kind : {"CoffeeMachine", "FoodDisplayFridge", "DrinksMachine", "KitchenPizzaOven", "KitchenGrill",
                             "ComputerWorkstation", "DisplayShelves", "BakingOven", "CarDisplay"}) {
        // The uid is put together from the kind and "_01", so "BakingOven" looks for
        // "BakingOven_01". The assertion after it ends the test before a null result is read.
        const auto* first = Find(catalogue, std::string(kind) + "_01");
        ASSERT_TRUE(first) << kind;
        // The type must be the same word that the uid begins with, since one is used to build the
        // other.
        EXPECT_EQ(first->businessItemType, kind);
    }
}

// Checks each place by itself and then the list as a whole, which has to hold interiors of both
// sorts.
TEST(BusinessContent, EveryPlaceToLetNamesItsOwnKindsOfBuilding)
{
    const auto places = LoadJsonService().LoadJSON_BusinessOfficesShops();
    ASSERT_FALSE(places.empty());
    bool offices = false, shops = false;
    for (const auto& place : places) {
        SCOPED_TRACE(place.Title);
        EXPECT_TRUE(engine::ParseEnum<BusinessOfficeExteriorType>(place.ImageName1));
        // An empty list has to be refused outright, because the loop over the interiors would pass
        // it without checking anything.
        ASSERT_FALSE(place.ImageName2.empty());
        ASSERT_FALSE(place.BuildingNumber.empty());
        // Each interior must parse, and its name decides which flag it sets: "Interior_Office_7"
        // contains "Office" and sets offices, while a name without that word sets shops.
        for (const auto& interior : place.ImageName2) {
            EXPECT_TRUE(engine::ParseEnum<BusinessOfficeInteriorType>(interior)) << interior;
            (interior.find("Office") != std::string::npos ? offices : shops) = true;
        }
    }
    // A list of offices alone would pass every check made place by place and fail only here.
    EXPECT_TRUE(offices && shops);
}

// Depends on the order of the BusinessType enum: the shop kinds hold the values 1 to 8, a range
// the test of the customers' wishes uses too. A value inserted before them would shift the range
// in both.
TEST(BusinessContent, OnlyTheEightShopKindsAreOffered)
{
    const auto types = LoadJsonService().LoadJSON_BusinessTypesData();
    ASSERT_EQ(types.size(), 8u);
    for (const auto& type : types) {
        // The result is empty when the text names no kind, so it is asserted before it is read as
        // a number.
        const auto kind = engine::ParseEnum<BusinessType>(type->businessType);
        ASSERT_TRUE(kind) << type->businessType;
        EXPECT_GE(static_cast<int>(*kind), 1);
        EXPECT_LE(static_cast<int>(*kind), 8);
        EXPECT_GT(type->minMoneyRequired, 0);
    }
}

// What a customer of one of the eight shop kinds may come in for, which nothing of the sales day asks yet: a few
// products of the shop's own trade, each once; the other kinds draw no wishes.
TEST(BusinessContent, OnlyTheEightShopKindsDrawCustomersWishes)
{
    using Needs = std::vector<BusinessProductType>;
    for (const BusinessType kind : engine::EnumValues<BusinessType>()) {
        SCOPED_TRACE(engine::NameOf(kind));
        const Needs needs = BusinessActiveInteractions::GenerateCustomerProductNeedsBasedOnBusinessType(kind);
        const bool isShop = static_cast<int>(kind) >= 1 && static_cast<int>(kind) <= 8;
        // Comparing the two flags checks both directions: a shop kind without wishes fails, and so
        // does another kind that has some.
        EXPECT_EQ(needs.empty(), !isShop);
        // A set drops repeats, so {Coffee, Cake, Coffee} would give 2 against 3 and fail.
        EXPECT_EQ(std::set<BusinessProductType>(needs.begin(), needs.end()).size(), needs.size());
    }
    using enum BusinessProductType;
    // Vectors compare by position, so the order of the wishes is fixed here as well as their
    // content.
    EXPECT_EQ(BusinessActiveInteractions::GenerateCustomerProductNeedsBasedOnBusinessType(BusinessType::CoffeeShop),
              (Needs{Coffee, Cake, Croissant}));
}

// The office's shared seats: an object may be listed twice, and a removal takes out one entry of it; a shuffle keeps
// every entry, as often as it was listed; removing what is not listed changes nothing.
TEST(BusinessContent, TheSharedSeatsKeepEveryEntryThroughRemovalsAndShuffles)
{
    test::Restart();
    engine::Object& left = engine::Object::Create("SeatLeft");
    engine::Object& right = engine::Object::Create("SeatRight");
    engine::Object& elsewhere = engine::Object::Create("SeatElsewhere");
    // The lists are reached without an instance and may still hold entries from earlier, so the
    // test starts by emptying the one it counts.
    BusinessActiveInteractions::ClearAvailableSeatsObjs();
    EXPECT_TRUE(BusinessActiveInteractions::AvailableSeatsObjs().empty());
    BusinessActiveInteractions::AddToAvailableSeatsObjs(left);
    BusinessActiveInteractions::AddToAvailableSeatsObjs(right);
    BusinessActiveInteractions::AddToAvailableSeatsObjs(left);
    // Counts by identity: an entry matches only when its handle leads to this very object,
    // whatever the object's name is.
    const auto count = [](const engine::Object& seat) {
        return std::ranges::count_if(BusinessActiveInteractions::AvailableSeatsObjs(),
                                     [&](const Handle<engine::Object>& entry) { return entry.Get() == &seat; });
    };
    BusinessActiveInteractions::RemoveFromAvailableSeatsObjs(elsewhere);
    EXPECT_EQ(BusinessActiveInteractions::AvailableSeatsObjs().size(), 3u);
    // The list is left, right, left. Taking out the first left gives right, left, so right is now
    // in front; had the last entry gone, left would still be there.
    BusinessActiveInteractions::RemoveFromAvailableSeatsObjs(left);
    ASSERT_EQ(BusinessActiveInteractions::AvailableSeatsObjs().size(), 2u);
    EXPECT_EQ(count(left), 1) << "the seat listed twice is still listed once";
    EXPECT_EQ(BusinessActiveInteractions::AvailableSeatsObjs().front().Get(), &right) << "its first entry went";
    BusinessActiveInteractions::AddToAvailableSeatsObjs(right);
    // With right added once more the list holds left once and right twice. The order after a
    // shuffle is random, so only the counts can be checked.
    BusinessActiveInteractions::RandomizeSeats();
    EXPECT_EQ(count(left), 1);
    EXPECT_EQ(count(right), 2);
    // The employees are kept in a list of their own under the same rule: two entries less one
    // removal leaves one.
    BusinessActiveInteractions::AddToAvailableEmployeeObjs(left);
    BusinessActiveInteractions::AddToAvailableEmployeeObjs(left);
    BusinessActiveInteractions::RemoveFromAvailableEmployeeObjs(left);
    EXPECT_EQ(BusinessActiveInteractions::AvailableEmployeeObjs().size(), 1u);
    // Both lists outlive the test, so they are emptied to leave no handles to its objects for
    // whatever runs next.
    BusinessActiveInteractions::ClearAvailableSeatsObjs();
    BusinessActiveInteractions::ClearAvailableEmployeeObjs();
}

// Whatever a shop's product is made of, its suppliers sell exactly that, and the first piece of the equipment it is
// made on takes it in. Pastry was offered flour, which no pastry could be baked from.
TEST(BusinessContent, EveryProductsSuppliersSellWhatItsEquipmentTakes)
{
    const auto catalogue = Catalogue();
    for (const auto& entry : AllBusinessProductCatalogueEntries()) {
        using Stock = BusinessProductResourceIngredientType;
        // Entries that need no stock, or need SoftwareComponents, are left out of both checks: the
        // suppliers' offers and what the equipment takes.
        if (entry.RequiredBusinessProductResourceIngredientType == Stock::None ||
            entry.RequiredBusinessProductResourceIngredientType == Stock::SoftwareComponents)
            continue;
        SCOPED_TRACE(std::string(entry.Title));
        // The product is built from the catalogue entry alone, so what the suppliers offer is
        // compared with the same entry that the equipment is looked up from.
        const BusinessProduct product(std::string(entry.Title), entry.RequiredBusinessProductType,
                                      entry.RequiredBusinessProductResourceIngredientType, std::string(entry.IconImg),
                                      1, 0, 0, 0, {}, {});
        const auto offers = BusinessProductService().GenerateProductIngredientsAndSuppliers(product);
        ASSERT_EQ(offers.size(), 5u);
        for (const auto& offer : offers)
            EXPECT_EQ(offer->IngredientType(), entry.RequiredBusinessProductResourceIngredientType);
        // Only the first piece of the required type is checked. Its uid comes from the enum's
        // name, so CoffeeMachine leads to "CoffeeMachine_01".
        const auto* piece = Find(catalogue, std::string(engine::NameOf(entry.RequiredBusinessItemType)) + "_01");
        ASSERT_TRUE(piece);
        // The piece lists its permitted stock as text, so the enum value is turned into its name
        // before the search.
        const std::string stock(engine::NameOf(entry.RequiredBusinessProductResourceIngredientType));
        EXPECT_NE(std::ranges::find(piece->permittedLoadIngredientTypes, stock),
                  piece->permittedLoadIngredientTypes.end())
            << piece->uid << " refuses " << stock;
    }
}

// A product's first steps, as the checklist reads them: six where it has both stock and staff, four where it has one
// of them, each text and key built from the names of its equipment, stock and staff.
TEST(BusinessContent, EachCataloguedProductListsItsOwnFirstSteps)
{
    using Data = BusinessProductStructsData;
    // Gives the text and key of each step in list order, and on the way checks what the steps of
    // all products have in common.
    const auto steps = [](const BusinessProductCatalogueEntry& entry) {
        std::vector<std::pair<std::string, std::string>> read;
        for (const auto& quest : entry.QuestList()) {
            EXPECT_EQ(quest->BusinessCategory(), BusinessType::Any);
            EXPECT_EQ(quest->IconImgPath(), entry.IconImg);
            // The list belongs to the entry and is not a copy, so a step ticked elsewhere would be
            // seen as ticked here.
            EXPECT_FALSE(quest->IsDone());
            read.emplace_back(quest->Text(), quest->QuestUID());
        }
        return read;
    };
    using Steps = std::vector<std::pair<std::string, std::string>>;
    // Coffee has stock and staff, so all three pairs appear in order: equipment, stock, staff. The
    // equipment keys carry the uid of the first piece, the stock keys the ingredient, and the last
    // key both the staff and the equipment.
    EXPECT_EQ(steps(Data::Products_CoffeeShop::BusinessProduct_Coffee),
              (Steps{{"BUY - Coffee Machine (MENU)", "act_buyitem_CoffeeMachine_01"},
                     {"PLACE - Coffee Machine in your shop", "act_placeitem_CoffeeMachine_01"},
                     {"BUY - Coffee Beans ingredients (MENU)", "act_buyingredient_CoffeeBeans"},
                     {"LOAD - Coffee Beans ingredients into Coffee Machine", "act_loadingredient_CoffeeBeans"},
                     {"HIRE - Barista (MENU)", "act_hireemployee_Barista"},
                     {"PLACE - Barista at Coffee Machine", "act_assignemployee_Barista_CoffeeMachine"}}));
    // Index 1 is the step that places the equipment. The beef steak says "office" where the coffee
    // says "shop", although both are made in premises that serve customers.
    EXPECT_EQ(steps(Data::Products_Restaurant::BusinessProduct_BeefSteak).at(1).first,
              "PLACE - Kitchen Grill in your office");
    // Cake has stock but no staff, so the last pair is missing. Its stock is already called "Cake
    // Ingredients", and the word "ingredients" is not added a second time.
    EXPECT_EQ(steps(Data::Products_CoffeeShop::BusinessProduct_Cake),
              (Steps{{"BUY - Food Display Fridge (MENU)", "act_buyitem_FoodDisplayFridge_01"},
                     {"PLACE - Food Display Fridge in your shop", "act_placeitem_FoodDisplayFridge_01"},
                     {"BUY - Cake Ingredients (MENU)", "act_buyingredient_CakeIngredients"},
                     {"LOAD - Cake Ingredients into Food Display Fridge", "act_loadingredient_CakeIngredients"}}));
    // A mobile app is the other four-step case: staff but no stock, so the hiring follows straight
    // after the equipment.
    EXPECT_EQ(steps(Data::Products_SoftwareCompany::BusinessProduct_MobileApp),
              (Steps{{"BUY - Computer Workstation (MENU)", "act_buyitem_ComputerWorkstation_01"},
                     {"PLACE - Computer Workstation in your office", "act_placeitem_ComputerWorkstation_01"},
                     {"HIRE - Computer Programmer (MENU)", "act_hireemployee_ComputerProgrammer"},
                     {"PLACE - Computer Programmer at Computer Workstation",
                      "act_assignemployee_ComputerProgrammer_ComputerWorkstation"}}));
    EXPECT_EQ(steps(Data::Products_FastFoodRestaurant::BusinessProduct_SoftDrinks).at(2).first,
              "BUY - Soda ingredients (MENU)");

    // With lists of six or four steps, 39 products and 172 steps mean 8 lists of six and 31 of
    // four: 48 + 124. A product added to the catalogue changes both numbers.
    size_t all = 0;
    for (const auto& entry : AllBusinessProductCatalogueEntries())
        all += entry.QuestList().size();
    EXPECT_EQ(AllBusinessProductCatalogueEntries().size(), 39u);
    EXPECT_EQ(all, 172u);

    // Equal keys, but each product ticks its own; asked again, a product hands out the very same steps.
    const auto& cake = AllBusinessProductCatalogueEntries()[1].QuestList();
    const auto& croissant = AllBusinessProductCatalogueEntries()[2].QuestList();
    // Cake and croissant both start by buying the same fridge, which makes the keys equal while
    // the step objects differ.
    EXPECT_EQ(cake.front()->QuestUID(), croissant.front()->QuestUID());
    EXPECT_NE(cake.front(), croissant.front());
    EXPECT_EQ(&AllBusinessProductCatalogueEntries()[1].QuestList(), &cake);
    // The joined catalogue leads to the named entry itself and not to a copy, so a tick made
    // through one is seen through the other.
    EXPECT_EQ(&Data::Products_CoffeeShop::BusinessProduct_Cake.QuestList(), &cake);
}

// Pastry stock comes in the batches of flour and at its price.
TEST(BusinessContent, PastryStockIsSoldInTheBatchesAndAtThePriceOfFlour)
{
    const BusinessProduct pastry("Pastry", BusinessProductType::Pastry,
                                 BusinessProductResourceIngredientType::PastryIngredients, "", 1, 0, 0, 0, {}, {});
    const std::set<int> sizes = {50, 100, 150, 200, 250, 500, 1000};
    // Offers are drawn at random, so twenty draws are taken to give values outside the allowed set
    // a fair chance to show.
    for (int draw = 0; draw < 20; ++draw)
        for (const auto& offer : BusinessProductService().GenerateProductIngredientsAndSuppliers(pastry)) {
            EXPECT_EQ(offer->NameIngredient(), "Pastry Ingredients");
            EXPECT_TRUE(sizes.contains(offer->OrderStockNum())) << offer->OrderStockNum();
            EXPECT_EQ(offer->CurrentStockNum(), offer->OrderStockNum());
            // The bounds are float literals on purpose: 3.99f lies slightly above the double 3.99,
            // so a float price at the very top would fail against a double bound.
            EXPECT_GE(offer->UnitPrice(), 0.99f);
            EXPECT_LE(offer->UnitPrice(), 3.99f);
        }
}

// Reduces a list to its titles, so that products and their order can be compared in one assertion
// that prints readable names.
std::vector<std::string> Titles(const std::vector<BusinessProductStruct>& structs)
{
    std::vector<std::string> titles;
    for (const auto& one : structs)
        titles.push_back(one.Title);
    return titles;
}

// Each kind's own operation gives what the look-up gives for that kind: the same products, in the same order, made
// on the same equipment and sharing the same quests.
TEST(BusinessContent, EveryKindsOwnOperationGivesThatKindsProducts)
{
    using Service = BusinessProductsStructureDataService;
    // Pairs a pointer to one of the service's member functions with the kind it should answer for.
    struct Named {
        Service::Structs (Service::*operation)();
        BusinessType kind;
    };
// Builds both halves of a row from one word, so an operation cannot be paired with another kind by
// mistake: KIND(Bar) gives &Service::GetProductStructs_Bar and BusinessType::Bar.
#define KIND(name)                                                                                                     \
    Named                                                                                                              \
    {                                                                                                                  \
        &Service::GetProductStructs_##name, BusinessType::name                                                         \
    }
    const Named named[] = {
        KIND(CoffeeShop),
        KIND(GiftShop),
        KIND(FastFoodRestaurant),
        KIND(Restaurant),
        KIND(Bakery),
        KIND(LiquorStore),
        KIND(JewelryStore),
        KIND(Supermarket),
        KIND(BookStore),
        KIND(Manufacturing),
        KIND(CarDealership),
        KIND(AdultToys),
        KIND(ConsumerElectronicsStore),
        KIND(FoodTruck),
        KIND(HotDogStand),
        KIND(MarijuanaDispensary),
        KIND(PetSupply),
        KIND(Semiconductor),
        KIND(SportingGoods),
        KIND(Survival),
        KIND(RealtorAgency),
        KIND(SoftwareCompany),
        KIND(Shop),
        KIND(ClothingStore),
        KIND(Wholesale),
        KIND(BeautySalon),
        KIND(MechanicShop),
        KIND(Bar),
        KIND(Gym),
        KIND(Arcade),
        KIND(NightClub),
        KIND(FurnitureStore),
        KIND(LawFirm),
        KIND(TravelAgency),
        KIND(ArtistLabel),
        KIND(SportTeamManagement),
        KIND(MovieProduction),
        KIND(Robotics),
        KIND(SpaceExploration),
        KIND(BeautySupply),
        KIND(Brewery),
        KIND(CarManufacturer),
        KIND(Distillery),
        KIND(DIYToolsStore),
        KIND(ESportsTeamManagement),
        KIND(GasStation),
        KIND(HealthyFoodStore),
        KIND(LingerieBoutique),
        KIND(MusicStore),
        KIND(ConstructionCompany),
        KIND(PharmaceuticalCompany),
    };
#undef KIND
    // BusinessType::Any has no operation of its own, hence the one less. A kind added to the enum
    // without a row above fails here.
    EXPECT_EQ(std::size(named), engine::EnumValues<BusinessType>().size() - 1);
    for (const Named& one : named) {
        SCOPED_TRACE(engine::NameOf(one.kind));
        // The parentheses around the member pointer expression are needed, because a call binds
        // more tightly than the .* operator.
        const Service::Structs own = (Service().*one.operation)();
        const Service::Structs looked = Service().GetProductStructs(one.kind);
        // Equal titles also mean equal lengths, so the loop below can index both lists; a mismatch
        // ends the test first.
        ASSERT_EQ(Titles(own), Titles(looked));
        for (size_t index = 0; index < own.size(); ++index) {
            EXPECT_EQ(own[index].BusinessProduct, looked[index].BusinessProduct);
            EXPECT_EQ(own[index].RequiredBusinessItemType, looked[index].RequiredBusinessItemType);
            EXPECT_EQ(own[index].RequiredBusinessEmployeeType, looked[index].RequiredBusinessEmployeeType);
            EXPECT_EQ(own[index].QuestList, looked[index].QuestList);
        }
    }
    EXPECT_EQ(Titles(Service().GetProductStructs_CoffeeShop()),
              (std::vector<std::string>{"Coffee", "Cake", "Croissant"}));
    EXPECT_EQ(Titles(Service().GetProductStructs_Bakery()), (std::vector<std::string>{"Bread", "Pastry"}));
    EXPECT_EQ(Titles(Service().GetProductStructs_Bar()), (std::vector<std::string>{"Coffee"}));
    // Some kinds have no products, and an empty list is their proper answer. The loop above has
    // nothing to compare for them, so two of them are named here.
    EXPECT_TRUE(Service().GetProductStructs_Shop().empty());
    EXPECT_TRUE(Service().GetProductStructs_Manufacturing().empty());
}

// A product's picture is drawn on its definition, its market research and its first steps: each has one in the icon
// tables, so that none draws blank.
TEST(BusinessContent, EveryCataloguedProductHasAPicture)
{
    // The path is passed with its length, so the conversion does not depend on a terminating zero.
    for (const BusinessProductCatalogueEntry& entry : AllBusinessProductCatalogueEntries())
        EXPECT_TRUE(engine::FindIcon(QString::fromUtf8(entry.IconImg.data(), entry.IconImg.size())).has_value())
            << entry.Title << ": " << entry.IconImg;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
