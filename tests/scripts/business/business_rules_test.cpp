#include "engine/render/camera.h"
#include "engine/render/world_label.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_employee_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/business_unit_data_service.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/records/building_office_data.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tools/pilot/arranged_business.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <type_traits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Kind = BusinessSoftwareComponentType;

template <class Record>
concept ReviewsHaveAWriter = requires(Record& record)
{
    record.SetProductReviews({});
};

// A software product starts blank, holds the very requirement records it is given, and has its reviews changed in
// place only, with no writer of their own.
TEST(BusinessRules, ASoftwareProductStartsBlankAndItsReviewsAreChangedInPlace)
{
    const auto product = New<ProductInfo>();
    EXPECT_EQ(product->ProductName(), "");
    EXPECT_EQ(product->ProductType(), "");
    EXPECT_EQ(product->ProductPrice(), 0);
    EXPECT_EQ(product->ProductLevel(), 0);
    EXPECT_TRUE(product->CurrentProductLevelSoftwareComponentsRequirements().empty());
    EXPECT_TRUE(product->ProductReviews().empty());
    EXPECT_FALSE(product->BusinessProductComponentsTree());
    EXPECT_FALSE(ReviewsHaveAWriter<ProductInfo>);

    const auto requirement = New<BusinessProductLevelRequirement>();
    product->SetCurrentProductLevelSoftwareComponentsRequirements({requirement});
    requirement->SetSoftwareComponentCountNum(3);
    EXPECT_EQ(product->CurrentProductLevelSoftwareComponentsRequirements().at(0)->SoftwareComponentCountNum(), 3);

    GivenLife(30);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany);
    auto& reviews = business->ProductData()->ProductReviews();
    reviews.push_back(New<BusinessProductReview>(2, "Old news."));
    InteractionBusinessService().GenerateProductReviews();
    EXPECT_EQ(&business->ProductData()->ProductReviews(), &reviews);
    ASSERT_EQ(reviews.size(), 10u);
    for (const auto& review : reviews)
        EXPECT_NE(review->ReviewTxt(), "Old news.");
}

// A product is made with its total sales as a whole number, and its figures change only as they are told to.
TEST(BusinessRules, AProductsFiguresChangeOnlyAsTheyAreTold)
{
    using Ingredient = BusinessProductResourceIngredientType;
    EXPECT_FALSE((std::is_constructible_v<BusinessProduct, std::string, BusinessProductType, Ingredient, std::string,
                                          float, engine::Decimal, int, int, std::vector<int>, std::vector<int>>));
    const auto latte = New<BusinessProduct>("Latte", BusinessProductType::Coffee, Ingredient::CoffeeBeans, "cup", 3.5f,
                                            int64_t{120}, 30, 8, std::vector{80, 60, 80}, std::vector{7});
    const auto tea = New<BusinessProduct>();
    EXPECT_NE(latte->UID(), tea->UID());
    EXPECT_EQ(latte->TotalSales().ToString(), "120");
    EXPECT_EQ(latte->DaySales(), engine::Decimal(0));
    EXPECT_TRUE(latte->ProductIngredientsStock().empty());
    EXPECT_TRUE(latte->ProductReviews().empty());

    latte->RemoveFromQuality(80);
    EXPECT_EQ(latte->Quality(), (std::vector{60, 80}));
    const auto batch = New<BusinessProductIngredient>();
    latte->AddToProductIngredientsStock(batch);
    latte->RemoveFromProductIngredientsStock(New<BusinessProductIngredient>());
    EXPECT_EQ(latte->ProductIngredientsStock().size(), 1u);
    latte->DecreaseCurrentTotalIngredientsStockNum(10);
    EXPECT_EQ(latte->CurrentTotalIngredientsStockNum(), -2);
    for (int n = 0; n < 10; ++n)
        latte->IncreaseDaySales(engine::Decimal(10, 2));
    EXPECT_EQ(latte->DaySales().ToString(), "1.00");
    latte->MultiplyDaySales(engine::Decimal(3));
    EXPECT_EQ(latte->DaySales().ToString(), "3.00");
}

// A price read as a float is the decimal it was typed as, whichever price was read before it.
TEST(BusinessRules, APriceIsReadAsTheDecimalItWasTypedAsInAnyOrder)
{
    const std::pair<float, std::string_view> prices[] = {
        {3.5f, "3.5"},   {0.1f, "0.1"}, {3.5f, "3.5"},     {0.f, "0"}, {10'000'000.f, "10000000"},
        {0.91f, "0.91"}, {0.1f, "0.1"}, {-2.25f, "-2.25"}, {0.f, "0"}};
    for (const auto& [price, exact] : prices)
        EXPECT_EQ(BusinessProductService().Exact(price).ToString(), exact) << price;
}

// One to four different kinds, never bugs or none, and over many draws every count and every kind in first place.
TEST(BusinessRules, SoftwareCapabilitiesAreOneToFourDifferentKindsOfWork)
{
    GivenLife(30);
    std::set<size_t> counts;
    std::set<Kind> firsts;
    for (int draw = 0; draw < 400; ++draw) {
        const auto kinds = BusinessEmployeeService().GenerateEmployeeSoftwareComponentCapabilities();
        ASSERT_GE(kinds.size(), 1u);
        ASSERT_LE(kinds.size(), 4u);
        EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), kinds.size());
        for (const Kind kind : kinds)
            EXPECT_TRUE(kind != Kind::Bugs && kind != Kind::None);
        counts.insert(kinds.size());
        firsts.insert(kinds.front());
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3, 4}));
    EXPECT_EQ(firsts.size(), 8u);
}

// A cashier is matched on the checkout only, everyone else on the product equipment only; the first unit that
// matches takes the employee, even when a second shares its register.
TEST(BusinessRules, ACashierIsMatchedOnTheCheckoutAndACookOnTheEquipment)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Grill Line", BusinessType::FastFoodRestaurant);
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    ASSERT_TRUE(office);
    BusinessUnitDataService service;
    service.CreateNewBusinessUnit(BusinessItemType::CashRegister, "till", "", "Till", "", false);
    service.CreateNewBusinessUnit(BusinessItemType::Table, "table", "", "Table", "", false);
    EXPECT_TRUE(office->BusinessUnits().empty());
    service.CreateNewBusinessUnit(BusinessItemType::KitchenGrill, "grill", "till", "Grill", "Till", false);
    service.CreateNewBusinessUnit(BusinessItemType::DisplayShelves, "shelves", "till", "Shelves", "Till", false);
    ASSERT_EQ(office->BusinessUnits().size(), 2u);
    const auto grill = office->BusinessUnits()[0];
    const auto shelves = office->BusinessUnits()[1];
    EXPECT_EQ(grill->UnitType(), BusinessUnitType::GoToCheckoutThenEmployeeMakeProductThenPayToEmployee);
    EXPECT_EQ(shelves->UnitType(), BusinessUnitType::PickProductThenGoToCheckoutThenPayToEmployee);
    EXPECT_EQ(service.GetCustomerDestinationObjName(*grill), "Till");
    EXPECT_EQ(service.GetCustomerDestinationObjName(*shelves), "Shelves");

    grill->SetIsUnitActive(false);
    service.AssignToBusinessUnit_Employee("cashier-1", "grill", BusinessEmployeeType::Cashier, false);
    service.AssignToBusinessUnit_Employee("cook-1", "till", BusinessEmployeeType::KitchenCook, false);
    for (const auto& unit : office->BusinessUnits()) {
        EXPECT_EQ(unit->CheckoutEquipment()->EquipmentEmployeeID(), "");
        EXPECT_EQ(unit->ProductEquipment()->EquipmentEmployeeID(), "");
    }
    EXPECT_FALSE(grill->IsUnitActive());

    service.AssignToBusinessUnit_Employee("cashier-1", "till", BusinessEmployeeType::Cashier, false);
    EXPECT_EQ(grill->CheckoutEquipment()->EquipmentEmployeeID(), "cashier-1");
    EXPECT_EQ(shelves->CheckoutEquipment()->EquipmentEmployeeID(), "");
    EXPECT_TRUE(grill->IsUnitActive());
    service.AssignToBusinessUnit_Employee("cook-1", "grill", BusinessEmployeeType::KitchenCook, false);
    EXPECT_EQ(grill->ProductEquipment()->EquipmentEmployeeID(), "cook-1");
    EXPECT_EQ(grill->CheckoutEquipment()->EquipmentEmployeeID(), "cashier-1");

    shelves->SetIsUnitActive(false);
    service.AssignToBusinessUnit_ProductIngredientAndProduct("batch", BusinessProductType::Drinks, "nowhere", false);
    EXPECT_FALSE(shelves->IsUnitActive());
    service.AssignToBusinessUnit_ProductIngredientAndProduct("batch", BusinessProductType::Drinks, "shelves", false);
    EXPECT_TRUE(shelves->IsUnitActive());
    EXPECT_EQ(shelves->ProductIngredientTakenID(), "batch");
    EXPECT_EQ(shelves->ProductProducedType(), BusinessProductType::Drinks);

    // Nothing of the office removes a unit yet; a unit removed by its UID is gone, and an unknown UID changes nothing.
    const std::string grillUid = grill->UID();
    EXPECT_TRUE(service.CheckIfBusinessUnitExists(grillUid));
    service.DeleteBusinessUnit("no-such-unit", false);
    EXPECT_EQ(office->BusinessUnits().size(), 2u);
    service.DeleteBusinessUnit(grillUid, false);
    EXPECT_FALSE(service.CheckIfBusinessUnitExists(grillUid));
    ASSERT_EQ(office->BusinessUnits().size(), 1u);
    EXPECT_EQ(office->BusinessUnits()[0], shelves);
}

// What a customer's rating can be at each edge of the quality bands.
TEST(BusinessRules, ACustomersRatingIsDrawnFromTheBandOfTheProductsQuality)
{
    BusinessProductService products;
    GivenLife(30);
    struct Case {
        std::vector<int> quality;
        int least, most;
    };
    for (const Case& band :
         {Case{{100}, 9, 10}, Case{{80}, 9, 10}, Case{{80, 79}, 7, 9}, Case{{50}, 7, 9}, Case{{49}, 5, 9},
          Case{{30}, 5, 9}, Case{{29}, 1, 4}, Case{{15}, 1, 4}, Case{{14}, 1, 2}, Case{{}, 1, 2}}) {
        SCOPED_TRACE(band.quality.empty() ? -1 : band.quality.back());
        const auto product = New<BusinessProduct>();
        product->SetQuality(band.quality);
        std::set<int> drawn;
        for (int customer = 0; customer < 300; ++customer)
            products.AddRatingToProductByCustomerBasedOnProductQuality(*product);
        drawn.insert(product->Ratings().begin(), product->Ratings().end());
        EXPECT_EQ(*drawn.begin(), band.least);
        EXPECT_EQ(*drawn.rbegin(), band.most);
        EXPECT_EQ(drawn.size(), static_cast<size_t>(band.most - band.least + 1));
    }
    const auto rated = New<BusinessProduct>();
    rated->SetRatings({10, 9});
    EXPECT_EQ(products.GetProductRating(*rated), 9.0f);
}

// A price is fair up to the market's average, high above it and too high only above twice the average; a kind that
// the market has not been researched for reads an average of nothing.
TEST(BusinessRules, ACustomerReactsToThePriceAgainstTheFirstResearchOfItsKind)
{
    GivenLife(30);
    BusinessProductService products;
    const auto business = New<BusinessData>();
    const auto other = New<BusinessProduct>();
    other->SetProductType(BusinessProductType::Cake);
    other->SetPrice(100);
    business->AddToBusinessProductsList(other);
    const auto coffee = New<BusinessProduct>();
    coffee->SetProductType(BusinessProductType::Coffee);
    business->AddToBusinessProductsList(coffee);
    business->AddToProductsMarketResearchForThisBusinessType(
        New<BusinessProductMarketResearch>("Coffee", BusinessProductType::Coffee, "", 50, 50, 5.0f));
    business->AddToProductsMarketResearchForThisBusinessType(
        New<BusinessProductMarketResearch>("Coffee", BusinessProductType::Coffee, "", 50, 50, 50.0f));
    for (const auto& [price, reaction] : {std::pair{5.0f, 0}, {6.0f, 1}, {10.0f, 1}, {10.01f, 2}}) {
        coffee->SetPrice(price);
        EXPECT_EQ(products.GetCustomerReactionToProduct(*business, BusinessProductType::Coffee), reaction) << price;
    }
    EXPECT_EQ(products.GetCustomerReactionToProduct(*business, BusinessProductType::Cake), 2) << "no research";
    EXPECT_EQ(products.GetCustomerReactionToProduct(*business, BusinessProductType::Pizza), 0) << "no product";
}

// Market research is made for every product a kind can sell, none for a kind that sells none; unpriced kinds, the
// car among them, are researched at an average of nothing.
TEST(BusinessRules, MarketResearchFollowsTheKindsProducts)
{
    GivenLife(30);
    BusinessProductService products;
    const auto shop = New<BusinessData>();
    shop->SetBusinessCategory(BusinessType::Shop);
    products.GenerateProductMarketResearchData(*shop, false);
    EXPECT_TRUE(shop->ProductsMarketResearchForThisBusinessType().empty());

    const auto dealer = New<BusinessData>();
    dealer->SetBusinessCategory(BusinessType::CarDealership);
    products.GenerateProductMarketResearchData(*dealer, false);
    ASSERT_FALSE(dealer->ProductsMarketResearchForThisBusinessType().empty());
    for (const auto& research : dealer->ProductsMarketResearchForThisBusinessType()) {
        EXPECT_EQ(research->ProductType(), BusinessProductType::Car);
        EXPECT_EQ(research->AveragePrice(), 0.0f);
        EXPECT_GE(research->Demand(), 0);
        EXPECT_LE(research->Demand(), 100);
    }
    EXPECT_EQ(products.GenerateProductPriceAverage(BusinessProductType::MobileGame), 0.0f);
    for (int draw = 0; draw < 200; ++draw) {
        const float average = products.GenerateProductPriceAverage(BusinessProductType::Taco);
        EXPECT_GE(average, 1.0f);
        EXPECT_LE(average, 2.5f);
        EXPECT_FLOAT_EQ(average * 100, std::round(average * 100)) << "two decimals";
    }
}

// Only the open company's own product loses its empty batches; its stock count is left as it was.
TEST(BusinessRules, EmptyBatchesLeaveOnlyTheOpenCompanysProduct)
{
    GivenLife(30);
    BusinessProductService products;
    const auto business = ArrangeBusiness("Batch Works");
    const auto product = New<BusinessProduct>();
    business->AddToBusinessProductsList(product);
    product->SetCurrentTotalIngredientsStockNum(5);
    const auto empty = New<BusinessProductIngredient>();
    const auto left = New<BusinessProductIngredient>();
    left->SetCurrentStockNum(5);
    product->AddToProductIngredientsStock(empty);
    product->AddToProductIngredientsStock(left);

    BusinessDataService().SetCurrentAccessingBusinessData({});
    products.CheckIngredientsProductStockExist(*product, false);
    EXPECT_EQ(product->ProductIngredientsStock().size(), 2u) << "no company open";

    BusinessDataService().SetCurrentAccessingBusinessData(business);
    products.CheckIngredientsProductStockExist(*product, false);
    ASSERT_EQ(product->ProductIngredientsStock().size(), 1u);
    EXPECT_EQ(product->ProductIngredientsStock().front(), left);
    EXPECT_EQ(product->CurrentTotalIngredientsStockNum(), 5);
}

// A customer's bubble: the count with the wish and with a price too high, where it also complains; nothing but the
// alert when the product is not there; a kind without a picture keeps the one before, none on a first wish.
TEST(BusinessRules, ACustomersBubbleComplainsOnlyOfAPriceTooHigh)
{
    GivenLife(30);
    auto& want = engine::Object::Create("Customer").Add<ProductWantCustomer>();
    want.ShowAndSetIconProductWant(BusinessProductType::Taco, 4);
    EXPECT_EQ(want.Count(), "4");
    EXPECT_EQ(want.Icon(), "") << "a first wish without a picture";
    want.ShowAndSetIconProductWant(BusinessProductType::Coffee, 1);
    EXPECT_EQ(want.Count(), "1");
    EXPECT_EQ(want.Complaint(), "");
    const std::string coffee = "Icons/BusinessIcons/BusinessProductItems/productItem_coffee";
    EXPECT_EQ(want.Icon(), coffee);
    want.ShowAndSetIconProductWant(BusinessProductType::Taco, 2);
    EXPECT_EQ(want.Count(), "2");
    EXPECT_EQ(want.Icon(), coffee) << "a wish without a picture keeps the one before";
    want.ShowAndSetIconProductWant(BusinessProductType::Pastry, 1);
    const std::string pastry = want.Icon();
    want.ShowAndSetIconProductWant(BusinessProductType::Croissant, 1);
    EXPECT_EQ(want.Icon(), pastry);
    EXPECT_EQ(pastry, "Icons/BusinessIcons/BusinessProductItems/productItem_croissant");
    want.ShowAndSetIconProductWant(BusinessProductType::Coffee, 3);
    want.ShowNoProductAlert();
    EXPECT_EQ(want.Count(), "");
    EXPECT_EQ(want.Complaint(), "");
    const std::set<std::string> complaints{"Price is too High!", "I can find it cheaper!", "Why so expensive?!",
                                           "Your product price is very HIGH!",
                                           "I'll buy it cheaper around the corner."};
    std::set<std::string> heard;
    for (int customer = 0; customer < 100; ++customer) {
        want.ShowAndSetIconProductWant(BusinessProductType::Coffee, 2);
        want.ShowProductPriceIsHighAlert();
        EXPECT_EQ(want.Count(), "2");
        heard.insert(want.Complaint());
    }
    EXPECT_EQ(heard, complaints);
    want.ShowMood(CustomerMoodType::Happy);
    EXPECT_EQ(want.Count(), "");
    EXPECT_EQ(want.Complaint(), "");
    // Either alert takes the face's place.
    EXPECT_TRUE(want.IsMoodShown());
    want.ShowNoProductAlert();
    EXPECT_FALSE(want.IsMoodShown());
    want.ShowMood(CustomerMoodType::Sad);
    want.ShowProductPriceIsHighAlert();
    EXPECT_FALSE(want.IsMoodShown());
}

// A served customer's face shows beside the product they wanted, which stays in the bubble.
TEST(BusinessRules, ACustomersMoodShowsBesideTheProductWanted)
{
    GivenLife(30);
    engine::Canvas& page = engine::Canvas::Spawn("Kit/Samples/Parts");
    engine::Object& eye = engine::Object::Create("Eye");
    eye.SetPosition({0, 0, -10});
    eye.Add<engine::Camera>(engine::World::Root()).ShowIn(page.Root());
    engine::Object& customer = engine::Object::Create("Customer");
    auto& want = customer.Add<ProductWantCustomer>();
    test::StepFrames();
    want.ShowAndSetIconProductWant(BusinessProductType::Coffee, 1);
    want.ShowMood(CustomerMoodType::Happy);
    test::StepFrames();
    const engine::Widget bubble = customer.Get<engine::WorldLabel>()->Shown();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble.GetText("icon"), "Icons/BusinessIcons/BusinessProductItems/productItem_coffee");
    EXPECT_EQ(bubble.GetText("mood"), "Icons/StatsIcons/happiness2");
    want.ShowMood(CustomerMoodType::Sad);
    test::StepFrames();
    EXPECT_EQ(bubble.GetText("mood"), "Icons/StatsIcons/happiness5");
    want.ShowAndSetIconProductWant(BusinessProductType::Coffee, 2);
    test::StepFrames();
    EXPECT_EQ(bubble.GetText("mood"), "") << "a new wish shows no face";
}

// A paying customer's money-plus pop shows once in their life: a second payment changes neither the pop nor its
// text, though the office's HUD hears of each; the pop's object switches itself off 2.3 seconds on.
TEST(BusinessRules, ACustomersMoneyPopShowsOnceAndThenSwitchesOff)
{
    GivenLife(30);
    auto& customer = engine::Object::Create("Customer");
    auto& bubble = engine::Object::Create("WantBubble", &customer).Add<ProductWantCustomer>();
    auto& hands = customer.Add<ToggleItemsOnCustomer>();
    hands.productWantCustomer = bubble;
    engine::Object& moneyPlus = engine::Object::Create("MoneyPlus", &customer);
    auto& pop = moneyPlus.Add<CustomerAddMoney>();
    hands.item_MoneyPlus = moneyPlus;
    moneyPlus.SetActive(false);
    const std::string currency = BusinessDataService().Currency();
    hands.ShowItem(ToggleItemsOnCustomer::ItemInHandType::MoneyPlus, "25 (2)");
    EXPECT_TRUE(moneyPlus.IsActive());
    EXPECT_EQ(pop.text, "+" + currency + "25 (2)");
    EXPECT_EQ(bubble.Money(), "+" + currency + "25 (2)");
    hands.ShowItem(ToggleItemsOnCustomer::ItemInHandType::MoneyPlus, "9 (1)");
    EXPECT_EQ(pop.text, "+" + currency + "25 (2)");
    EXPECT_EQ(bubble.Money(), "+" + currency + "25 (2)");
    test::StepSeconds(2.2f);
    EXPECT_TRUE(moneyPlus.IsActive());
    test::StepSeconds(0.2f);
    EXPECT_FALSE(moneyPlus.IsActive());
    customer.Destroy();
}

// What a customer holds: each item puts away the ones it replaces, and emptying the hands takes all but the money
// or the present.
TEST(BusinessRules, ACustomersHandsHoldOneThingAtATime)
{
    GivenLife(30);
    auto& customer = engine::Object::Create("Customer");
    auto& hands = customer.Add<ToggleItemsOnCustomer>();
    hands.itemInHand_Bag = &engine::Object::Create("Bag", &customer);
    hands.itemInHand_CoffeeCup = &engine::Object::Create("Cup", &customer);
    hands.itemInHand_ShoppingBasket = &engine::Object::Create("Basket", &customer);
    hands.itemInHand_ShoppingBasketProducts = &engine::Object::Create("Goods", &customer);
    hands.itemInHand_Cash = &engine::Object::Create("Cash", &customer);
    hands.itemInHand_Present = &engine::Object::Create("Present", &customer);
    using Item = ToggleItemsOnCustomer::ItemInHandType;
    const auto props = {hands.itemInHand_Bag,
                        hands.itemInHand_CoffeeCup,
                        hands.itemInHand_ShoppingBasket,
                        hands.itemInHand_ShoppingBasketProducts,
                        hands.itemInHand_Cash,
                        hands.itemInHand_Present};
    // Bag, cup, basket, goods, cash, present, as each item leaves them after all were in hand.
    const std::vector<std::pair<Item, std::array<bool, 6>>> cases = {
        {Item::Bag, {true, false, false, false, true, true}},
        {Item::CoffeeCup, {false, true, false, false, true, true}},
        {Item::ShoppingBasketEmpty, {false, false, true, false, true, true}},
        {Item::ShoppingBasketFull, {false, false, true, true, true, true}},
        {Item::Cash, {true, true, true, true, true, false}},
        {Item::Present, {true, true, true, true, false, true}},
    };
    for (const auto& [item, held] : cases) {
        SCOPED_TRACE(static_cast<int>(item));
        for (const auto& prop : props)
            prop->SetActive(true);
        hands.ShowItem(item);
        EXPECT_EQ((std::array{hands.itemInHand_Bag->IsActive(), hands.itemInHand_CoffeeCup->IsActive(),
                              hands.itemInHand_ShoppingBasket->IsActive(),
                              hands.itemInHand_ShoppingBasketProducts->IsActive(), hands.itemInHand_Cash->IsActive(),
                              hands.itemInHand_Present->IsActive()}),
                  held);
    }
    // Emptying the hands leaves the cash or the present where it is.
    hands.HideAllItemsInHand();
    for (const auto& prop : {hands.itemInHand_Bag, hands.itemInHand_CoffeeCup, hands.itemInHand_ShoppingBasket,
                             hands.itemInHand_ShoppingBasketProducts})
        EXPECT_FALSE(prop->IsActive());
    EXPECT_TRUE(hands.itemInHand_Present->IsActive());
}

// A logo made empty has no title and no icon, saved as null and read back so; filled by its setters it is the logo
// the full constructor makes, and a logo's empty title stays an empty title.
TEST(BusinessRules, AnEmptyLogosTextsAreAbsentUntilWritten)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Byte Size");
    const auto empty = New<BusinessLogoDesign>();
    EXPECT_FALSE(empty->HasTitleText() || empty->HasIconImgPath());
    EXPECT_EQ(empty->BackgroundColor(), (engine::Color{0, 0, 0, 0}));
    business->SetCompanyLogoDesign(empty);
    CharacterService().SaveMainCharacterDataToFile();
    test::StepFrames(1);
    const std::string file = engine::DataFolder::Read("maincharacterkey").value();
    const size_t logo = file.find(R"("CompanyLogoDesign")");
    ASSERT_NE(logo, std::string::npos);
    EXPECT_EQ(file.find(R"("TitleText":null,"IconImgPath":null)", logo), file.find(R"("TitleText")", logo));
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto& loaded = *BusinessDataService().PlayerBusinesses().front()->CompanyLogoDesign();
    EXPECT_FALSE(loaded.HasTitleText() || loaded.HasIconImgPath());

    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1}, blue{0, 0, 1, 1};
    const BusinessLogoDesign made("", "Icons/BusinessIcons/BusinessIconsLogo/032-coffee-cup", red, white, blue);
    BusinessLogoDesign filled;
    filled.SetTitleText("");
    filled.SetIconImgPath("Icons/BusinessIcons/BusinessIconsLogo/032-coffee-cup");
    filled.SetBackgroundColor(red);
    filled.SetTitleColor(white);
    filled.SetIconColor(blue);
    for (const BusinessLogoDesign* logoOf : {&made, static_cast<const BusinessLogoDesign*>(&filled)}) {
        EXPECT_TRUE(logoOf->HasTitleText());
        EXPECT_EQ(logoOf->TitleText(), "");
        EXPECT_EQ(logoOf->IconImgPath(), "Icons/BusinessIcons/BusinessIconsLogo/032-coffee-cup");
        EXPECT_EQ(logoOf->BackgroundColor(), red);
        EXPECT_EQ(logoOf->TitleColor(), white);
        EXPECT_EQ(logoOf->IconColor(), blue);
    }
}

// A sign over a city building: the logo of the office it holds, and whether that office is the company's in play.
TEST(BusinessRules, ABuildingsSignShowsItsOfficesLogoAndKnowsThePlayersOwn)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Byte Size");
    const auto office = business->Offices().front();
    auto& building = engine::Object::Create("Building");
    auto& city = building.Add<CityBuilding>(office->BuildingNumber() + 1, BusinessOfficeExteriorType::Exterior_Office_1,
                                            BusinessOfficeInteriorType::Interior_RetailShop_2);
    city.cityBuildingOfficeData = office;
    auto& sign = engine::Object::Create("Sign", &building).Add<BusinessDisplaySign>(BusinessDisplaySignType::Outside);
    test::StepFrames(2);
    EXPECT_FALSE(sign.CheckIfItIsPlayerBusiness());
    city.buildingNumber = office->BuildingNumber();
    EXPECT_TRUE(sign.CheckIfItIsPlayerBusiness());
    sign.ShowLogo_Exterior();
    EXPECT_EQ(sign.currentBusinessLogoDesign->TitleText(), "Byte Size");
    EXPECT_NE(sign.currentBusinessLogoDesign, office->BusinessLogoDesign());
    // Inside, the sign is the logo as it was designed, a logo without a title included.
    office->BusinessLogoDesign()->SetTitleText("");
    auto& inside = engine::Object::Create("Inside").Add<BusinessDisplaySign>(BusinessDisplaySignType::Inside);
    test::StepFrames(2);
    EXPECT_EQ(inside.currentBusinessLogoDesign->TitleText(), "");
    EXPECT_EQ(inside.currentBusinessLogoDesign->BackgroundColor(), office->BusinessLogoDesign()->BackgroundColor());
    // Shown again, which nothing asks for yet, an inside sign paints the office's logo anew; an outside one is left.
    office->BusinessLogoDesign()->SetTitleText("Byte Size Bistro");
    const auto outsideLogo = sign.currentBusinessLogoDesign;
    inside.ShowLogo();
    sign.ShowLogo();
    EXPECT_EQ(inside.currentBusinessLogoDesign->TitleText(), "Byte Size Bistro");
    EXPECT_EQ(sign.currentBusinessLogoDesign, outsideLogo);
    BusinessDataService().SetCurrentAccessingBusinessData(nullptr);
    EXPECT_FALSE(sign.CheckIfItIsPlayerBusiness());
    EXPECT_EQ(sign.GetBusinessOfficeUID(), "nil");
}

// A coffee machine taken out of the shop and put back keeps its one unit; a life saved with two units for it, the
// beans on one and the barista on the other, gets one unit that holds them all when the shop is entered.
TEST(BusinessRules, APieceOfEquipmentHasOneUnitAndSavedDuplicatesAreFolded)
{
    GivenLife(30);
    ArrangeBusiness("Bean There", BusinessType::CoffeeShop);
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    ASSERT_TRUE(office);
    BusinessUnitDataService service;
    office->SetBusinessUnits({});
    service.CreateNewBusinessUnit(BusinessItemType::CoffeeMachine, "machine", "till", "Machine", "Till", false);
    service.CreateNewBusinessUnit(BusinessItemType::CoffeeMachine, "machine", "till", "Machine", "Till", false);
    ASSERT_EQ(office->BusinessUnits().size(), 1u);
    EXPECT_FALSE(service.MergeUnitsOfOneEquipment(*office));

    struct Case {
        const char* name;
        bool isStockOnTheFirst;
    };
    for (const Case& at : {Case{"stock on the first", true}, Case{"stock on the second", false}}) {
        const auto unit = [](const std::string& barista, const std::string& cashier, bool hasStock) {
            const auto made = New<BusinessUnit>();
            made->SetUnitType(BusinessUnitType::GoToCheckoutThenEmployeeMakeProductThenPayToEmployee);
            made->ProductEquipment()->SetEquipmentID("machine");
            made->ProductEquipment()->SetEquipmentObjectName("Machine");
            made->ProductEquipment()->SetEquipmentEmployeeID(barista);
            made->CheckoutEquipment()->SetEquipmentID("till");
            made->CheckoutEquipment()->SetEquipmentObjectName("Till");
            made->CheckoutEquipment()->SetEquipmentEmployeeID(cashier);
            if (hasStock) {
                made->SetProductIngredientTakenID("beans");
                made->SetProductProducedType(BusinessProductType::Coffee);
            }
            return made;
        };
        const auto first = unit(at.isStockOnTheFirst ? "" : "luke", "", at.isStockOnTheFirst);
        const auto second = unit(at.isStockOnTheFirst ? "luke" : "", "cole", !at.isStockOnTheFirst);
        const auto grill = New<BusinessUnit>();
        grill->ProductEquipment()->SetEquipmentID("grill");
        office->SetBusinessUnits({first, grill, second});
        ASSERT_TRUE(service.MergeUnitsOfOneEquipment(*office)) << at.name;
        ASSERT_EQ(office->BusinessUnits().size(), 2u) << at.name;
        const auto& kept = office->BusinessUnits()[0];
        EXPECT_EQ(kept.Get(), first.Get()) << at.name;
        EXPECT_EQ(office->BusinessUnits()[1].Get(), grill.Get()) << at.name;
        EXPECT_EQ(kept->ProductProducedType(), BusinessProductType::Coffee) << at.name;
        EXPECT_EQ(kept->ProductIngredientTakenID(), "beans") << at.name;
        EXPECT_EQ(kept->ProductEquipment()->EquipmentEmployeeID(), "luke") << at.name;
        EXPECT_EQ(kept->CheckoutEquipment()->EquipmentEmployeeID(), "cole") << at.name;
        EXPECT_EQ(kept->CheckoutEquipment()->EquipmentID(), "till") << at.name;
    }
}

// Candidates drawn in one batch for the same job take that job's title, its ranges and its very skills list; a kind
// without a row in the job table leaves the employee record as made.
TEST(BusinessRules, CandidatesOfOneJobShareItsSkillsAndAKindWithoutAJobStaysBlank)
{
    RelationshipService relationships;
    GivenLife(30);
    const auto engineers = relationships.CreateBusinessEmployeeCharacters(3, 4, BusinessEmployeeType::SoftwareEngineer);
    ASSERT_EQ(engineers.size(), 3u);
    for (const auto& person : engineers) {
        const auto& job = *person->BusinessEmployeeData();
        EXPECT_EQ(person->CharacterOccupationData()->OccupationTitle(), "Software Engineer");
        EXPECT_EQ(job.RequiredBusinessItemType(), BusinessItemType::Other);
        EXPECT_GE(job.Efficiency(), 35);
        EXPECT_LT(job.Efficiency(), 80);
        EXPECT_GE(job.Salary(), 40'000);
        EXPECT_LT(job.Salary(), 90'000);
        EXPECT_EQ(job.SkillComponents()->Items(),
                  (std::vector<Kind>{Kind::Algorithms, Kind::Database, Kind::AI, Kind::Backend, Kind::Memory}));
        EXPECT_EQ(job.SkillComponents(), engineers.front()->BusinessEmployeeData()->SkillComponents());
    }
    const auto waiters = relationships.CreateBusinessEmployeeCharacters(1, 2, BusinessEmployeeType::Waiter);
    ASSERT_EQ(waiters.size(), 1u);
    const auto& waiter = *waiters.front();
    EXPECT_EQ(waiter.BusinessEmployeeData()->EmployeeType(), BusinessEmployeeType::None);
    EXPECT_EQ(waiter.BusinessEmployeeData()->Efficiency(), 0);
    EXPECT_EQ(waiter.BusinessEmployeeData()->Salary(), 0);
    EXPECT_FALSE(waiter.BusinessEmployeeData()->SkillComponents());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
