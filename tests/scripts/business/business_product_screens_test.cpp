#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/qt/host.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/employee_placement.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/business/screens/create_product_popup.h"
#include "scripts/business/screens/product_development_popup.h"
#include "scripts/business/screens/product_mark_up_popup.h"
#include "scripts/business/screens/product_market_research_popup.h"
#include "scripts/business/screens/product_screens.h"
#include "scripts/business/screens/purchase_product_ingredients_popup.h"
#include "scripts/business/screens/shares_and_investors.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/occupation/texts/business_product_reviews_data.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The texts of the front screen, in the order drawn, leaving out empty ones.
std::vector<std::string> ShownTexts()
{
    std::vector<std::string> shown;
    for (const auto& text : engine::Inspector::Texts())
        if (!text.text.empty())
            shown.push_back(text.text);
    return shown;
}

using Kind = BusinessSoftwareComponentType;

Ref<BusinessProductLevelRequirement> Needs(Kind kind, int count)
{
    auto requirement = New<BusinessProductLevelRequirement>();
    requirement->SoftwareComponent()->SetType(kind);
    requirement->SetSoftwareComponentCountNum(count);
    return requirement;
}

Ref<BusinessProductIngredient> Batch(const std::string& name, int units, int quality)
{
    return New<BusinessProductIngredient>(name, engine::NewGuid(), BusinessProductResourceIngredientType::CoffeeBeans,
                                          0.5f, quality, units, units, "Hillside Roasters", BusinessProductType{}, "");
}

// Lets the popup on top fade in, answers it, and lets it go.
void Dismiss()
{
    test::StepSeconds(1);
    EXPECT_TRUE(test::Tap("Ok"));
    test::StepSeconds(1);
}

// The last line of the story, nested ones included.
std::string LastStoryLine()
{
    std::string last;
    const auto walk = [&](const auto& self, const std::vector<Ref<StorylineLogsData>>& logs) -> void {
        for (const auto& line : logs) {
            last = line->Text();
            self(self, line->Logs());
        }
    };
    walk(walk, CharacterService::GET_MainCharacterData()->CharacterStorylineLogsData());
    return last;
}

template <class View>
View& Shown()
{
    auto* view = engine::World::Find<View>();
    EXPECT_TRUE(view) << "the screen did not open";
    return *view;
}

TEST(BusinessProductScreens, RequirementsShowBracketedCountsAndTheLevelUpCardLeavesBugsOut)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany);
    auto& product = *business->ProductData();
    product.SetProductLevel(3);
    product.SetProductPrice(3);
    product.SetCurrentProductLevelSoftwareComponentsRequirements({Needs(Kind::Backend, 2), Needs(Kind::Bugs, 1)});

    BusinessProductRequirementsPopupController().SetupControllerAndSpawnView();
    test::StepFrames(20);
    auto& requirements = Shown<BusinessProductRequirementsPopupView>();
    EXPECT_EQ(requirements.Find("ProductLevel").Text(), "Lvl. 3");
    EXPECT_EQ(requirements.Find("KindBackend").GetText("detail"), " (2)");
    EXPECT_EQ(requirements.Find("KindBugs").GetText("detail"), " (1)");
    EXPECT_TRUE(requirements.Find("KindBugs").IsVisible());
    EXPECT_FALSE(requirements.Find("KindCloud").IsVisible());
    requirements.Owner().Destroy();
    test::StepFrames(1);

    business->SetCustomersTotalNumber(1'000'000);
    const int64_t bankBefore = business->BusinessFinances()->BankAccountBusiness();
    BusinessProductLevelUpPopupController().SetupControllerAndSpawnView();
    test::StepFrames(20);
    auto& levelUp = Shown<BusinessProductLevelUpPopupView>();
    EXPECT_EQ(levelUp.Find("KindBackend").GetText("detail"), "2");
    EXPECT_FALSE(levelUp.Root().Has("KindBugs"));
    // Whatever number of clients the level drew, the reward is paid in once, at clients times the price.
    const int64_t clients = business->CustomersTotalNumber() - 1'000'000;
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), bankBefore + clients * 3);
    EXPECT_EQ(business->BusinessFinances()->Revenue(), engine::Decimal(clients * 3));
    EXPECT_EQ(levelUp.Find("Clients").Text(), "Clients: +" + engine::FormatGrouped(clients) + " (1,000,000)");
    EXPECT_EQ(levelUp.Find("ProductLevel").Text(), "New Product Level: 3");
}

// A product without stock lists nothing and says nothing of it; discarding then asks for a batch to be picked.
TEST(BusinessProductScreens, AnEmptyStockListsNothingAndAsksForABatch)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business, 15);
    product->SetProductIngredientsStock({});
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductIngredientsStock);
    test::StepFrames(20);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"What is left of each batch", "Ingredients Stock", "Discard"}));
    ASSERT_TRUE(test::Tap("Discard"));
    test::StepFrames(5);
    EXPECT_TRUE(test::Shows("Choose stock ingredients to discard."));
}

// A product that no supplier sells has no offers: the sheet says so, and promises no suppliers above it.
TEST(BusinessProductScreens, AProductNobodySuppliesHasNoOffersAndSaysSo)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business, 15);
    product->SetProductType(BusinessProductType::MobileApp);
    BusinessPurchaseProductIngredientsPopupController(product, false).SetupControllerAndSpawnView();
    test::StepFrames(20);
    EXPECT_EQ(Shown<BusinessPurchaseProductIngredientsPopupView>().Find("Offers").RowCount(), 0);
    EXPECT_TRUE(test::Shows("Nobody supplies this product."));
    EXPECT_FALSE(test::Shows("Five suppliers"));
}

TEST(BusinessProductScreens, DiscardingABatchTakesItsUnitsQualityAndLoadedEquipment)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business, 15);
    product->SetProductIngredientsStock({});
    const auto first = Batch("Dark Roast", 25, 80);
    const auto second = Batch("Light Roast", 15, 60);
    product->SetProductIngredientsStock({first, second});
    product->SetCurrentTotalIngredientsStockNum(40);
    product->SetQuality({80, 60, 80});
    auto grinder = New<BusinessItemData>();
    grinder->SetCurrentLoadedProductIngredient(first);
    auto kettle = New<BusinessItemData>();
    kettle->SetCurrentLoadedProductIngredient(second);
    business->SetOfficeItems({grinder, kettle});

    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductIngredientsStock);
    test::StepFrames(20);
    ASSERT_TRUE(test::Tap("Discard"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Choose stock ingredients to discard."));
    Dismiss();

    ASSERT_TRUE(test::Tap("Batch1"));
    ASSERT_TRUE(test::Tap("Batch0"));
    EXPECT_EQ(Shown<BusinessProductIngredientsStockPopupView>().Selected(), first->UID());
    ASSERT_TRUE(test::Tap("Discard"));
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Confirm"));
    test::StepFrames(20);

    EXPECT_EQ(product->ProductIngredientsStock(), std::vector{second});
    EXPECT_EQ(product->CurrentTotalIngredientsStockNum(), 15);
    EXPECT_EQ(product->Quality(), (std::vector{60, 80}));
    EXPECT_FALSE(grinder->CurrentLoadedProductIngredient());
    EXPECT_EQ(kettle->CurrentLoadedProductIngredient(), second);
    EXPECT_TRUE(test::Shows("You have discarded remaining ingredients stock."));
}

// The total the dialog shows is the amount taken, to the cent: the whole units of it leave the company's account.
TEST(BusinessProductScreens, AnIngredientBatchCostsTheTotalItShows)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till", BusinessType::CoffeeShop, 100'000);
    const auto product = ArrangeSellingProduct(*business);
    struct Case {
        float unitPrice;
        int units;
        const char* shown;
        int64_t taken;
    };
    for (const Case& batch : {Case{0.29f, 100, "Total: $29.00", 29}, Case{0.57f, 100, "Total: $57.00", 57},
                              Case{2.49f, 100, "Total: $249.00", 249}, Case{2.49f, 150, "Total: $373.50", 373},
                              Case{1.15f, 20, "Total: $23.00", 23}, Case{4.75f, 2'999, "Total: $14,245.25", 14'245}}) {
        SCOPED_TRACE(batch.shown);
        const int64_t before = business->BusinessFinances()->BankAccountBusiness();
        BusinessPurchaseProductIngredientsPopupController(product, false).SetupControllerAndSpawnView();
        test::StepFrames(20);
        auto& popup = Shown<BusinessPurchaseProductIngredientsPopupView>();
        ASSERT_FALSE(popup.Offers().empty());
        popup.Offers()[0]->SetUnitPrice(batch.unitPrice);
        popup.Offers()[0]->SetOrderStockNum(batch.units);
        popup.Find("Offers").RefreshRows();
        // The card and the question count the batch alike, as plain digits.
        const std::string units = std::to_string(batch.units);
        EXPECT_TRUE(test::Shows(units + " units"));
        ASSERT_TRUE(test::Tap("Offer0"));
        ASSERT_TRUE(test::Tap("Buy"));
        test::StepFrames(20);
        EXPECT_TRUE(test::Shows(batch.shown));
        EXPECT_TRUE(test::Shows("Order Quantity: " + units));
        ASSERT_TRUE(test::TapText("Confirm"));
        test::StepFrames(20);
        EXPECT_EQ(before - business->BusinessFinances()->BankAccountBusiness(), batch.taken);
        EXPECT_TRUE(test::Shows("You have purchased new product ingredients."));
        EXPECT_EQ(LastStoryLine(), "I have purchased new product ingredients.");
        Dismiss();
    }

    // A product cancelled while its purchase is open is paid nothing for.
    const int64_t before = business->BusinessFinances()->BankAccountBusiness();
    const size_t batches = product->ProductIngredientsStock().size();
    BusinessPurchaseProductIngredientsPopupController(product, false).SetupControllerAndSpawnView();
    test::StepFrames(20);
    business->RemoveFromBusinessProductsList(product);
    ASSERT_TRUE(test::Tap("Offer0"));
    ASSERT_TRUE(test::Tap("Buy"));
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Confirm"));
    test::StepFrames(20);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), before);
    EXPECT_EQ(product->ProductIngredientsStock().size(), batches) << "no batch was added";
    Shown<BusinessPurchaseProductIngredientsPopupView>().Owner().Destroy();
    test::StepFrames(1);

    // Opened with no business in play, a confirmed purchase is refused in words, and the screen stays.
    business->AddToBusinessProductsList(product);
    BusinessDataService().SetCurrentAccessingBusinessData(nullptr);
    BusinessPurchaseProductIngredientsPopupController(product, false).SetupControllerAndSpawnView();
    test::StepFrames(20);
    ASSERT_TRUE(test::Tap("Offer0"));
    ASSERT_TRUE(test::Tap("Buy"));
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Confirm"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("You don't have a business in place"));
    EXPECT_EQ(product->ProductIngredientsStock().size(), batches);

    // Ticking one offer and then another leaves only the last one ticked.
    Dismiss();
    ASSERT_TRUE(test::Tap("Offer2"));
    ASSERT_TRUE(test::Tap("Offer0"));
    test::StepFrames(2);
    const auto ticked = [](const char* name) {
        return engine::Inspector::FindByName(name)->widget.GetFlag("selected");
    };
    EXPECT_TRUE(ticked("Offer0"));
    EXPECT_FALSE(ticked("Offer2"));
}

// The product's sheet: its price as short as it goes, its sales in whole money, its stock, and the whole-number
// averages of its quality and ratings.
TEST(BusinessProductScreens, AProductsSheetShowsPriceSalesStockQualityAndRating)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business, 120);
    product->SetName("Morning Cup");
    struct Case {
        float price;
        std::vector<int> quality, ratings;
        const char *line1, *line4, *line5;
    };
    for (const Case& sheet : {Case{4.5f, {}, {}, "$4.5", "0%", "0/10"}, Case{4, {80, 79}, {7, 8}, "$4", "79%", "7/10"},
                              Case{2.49f, {100}, {10, 9}, "$2.49", "100%", "9/10"},
                              Case{12'000'000, {50}, {5}, "$12000000", "50%", "5/10"}}) {
        SCOPED_TRACE(sheet.line1);
        product->SetPrice(sheet.price);
        product->SetQuality(sheet.quality);
        product->SetRatings(sheet.ratings);
        product->SetTotalSales(engine::Decimal(1'234'567, 1));
        product->SetCurrentTotalIngredientsStockNum(120);
        BusinessProductDetailsActionsController(product).SetupControllerAndSpawnView();
        test::StepFrames(20);
        auto& details = Shown<BusinessProductDetailsActionsView>();
        EXPECT_EQ(details.Find("Name").Text(), "Morning Cup (Coffee)");
        EXPECT_EQ(details.Find("Line1").Text(), sheet.line1);
        EXPECT_EQ(details.Find("Line2").Text(), "$123,457");
        EXPECT_EQ(details.Find("Line3").Text(), "120");
        EXPECT_EQ(details.Find("Line4").Text(), sheet.line4);
        EXPECT_EQ(details.Find("Line5").Text(), sheet.line5);
        EXPECT_EQ(details.Find("Actions").RowCount(), 6);
        // Set up again, the sheet reads the product as it is now.
        product->SetRatings({10});
        details.InitDataAndSetupView();
        EXPECT_EQ(details.Find("Line5").Text(), "10/10");
        EXPECT_EQ(details.Find("Actions").RowCount(), 6);
        details.Owner().Destroy();
        test::StepFrames(2);
    }
}

// The product's sheet stands at once, with no fade in and no place among the announced views, and its actions click
// from the screen's own sound source.
TEST(BusinessProductScreens, AProductsSheetShowsAtOnceAndClicksFromItsOwnSource)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business, 120);
    BusinessProductDetailsActionsController(product).SetupControllerAndSpawnView();
    test::StepFrames(1);
    auto* details = engine::World::Find<BusinessProductDetailsActionsView>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->GetCanvas().Alpha(), 1);
    EXPECT_FALSE(dynamic_cast<const BaseView*>(details)) << "the sheet is no announced view";
    const auto* source = details->Owner().Get<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Clip(), SoundService::FindClip(Sounds::Button));
    details->Owner().Destroy();
    test::StepFrames(2);
}

// The picture shared from a product's sheet is shown on the sheet itself.
TEST(BusinessProductScreens, AProductsSheetShowsThePictureItShared)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business, 120);
    BusinessProductDetailsActionsController(product).SetupControllerAndSpawnView();
    test::StepFrames(20);
    auto& details = Shown<BusinessProductDetailsActionsView>();
    EXPECT_EQ(details.Find("SharePicture").GetText("icon"), "");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_EQ(details.Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
    test::Shot("product-sheet-shared-picture");
}

// Every product screen and the placing of an employee keep the picture they share in a holder of their own, where the
// player sees what was sent.
TEST(BusinessProductScreens, EachProductScreenShowsThePictureItSharesInItsOwnHolder)
{
    GivenLife(30);
    const auto software = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany);
    software->ProductData()->ProductReviews() = {New<BusinessProductReview>(4, "Fast enough.")};
    const auto coder = ArrangeEmployee(*software, "Ada", 30'000);
    const auto shop = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*shop, 15);
    struct Screen {
        const char* name;
        Ref<BusinessData> business;
        std::function<void()> open;
    };
    const Screen screens[] = {
        {"development", software,
         [&] { BusinessProductDevelopmentPopupController(0, coder).SetupControllerAndSpawnView(); }},
        {"requirements", software, [] { BusinessProductRequirementsPopupController().SetupControllerAndSpawnView(); }},
        {"level up", software, [] { BusinessProductLevelUpPopupController().SetupControllerAndSpawnView(); }},
        {"reviews", software, [] { BusinessProductReviewsController().SetupControllerAndSpawnView(); }},
        {"promote", software, [] { BusinessPromoteProductPopupController().SetupControllerAndSpawnView(); }},
        {"place", software, [&] { PlaceEmployeePopupController(coder).SetupControllerAndSpawnView(); }},
        {"mark up", shop, [&] { BusinessProductMarkUpPopupController(product, false).SetupControllerAndSpawnView(); }},
        {"stock", shop, [&] { BusinessProductIngredientsStockPopupController(product).SetupControllerAndSpawnView(); }},
        {"research", shop, [] { BusinessProductMarketResearchPopupController(nullptr).SetupControllerAndSpawnView(); }},
        {"settings", shop, [&] { BusinessProductSettingsPopupController(product).SetupControllerAndSpawnView(); }},
    };
    for (const auto& [name, business, open] : screens) {
        SCOPED_TRACE(name);
        BusinessDataService().SetCurrentAccessingBusinessData(business);
        open();
        test::StepSeconds(1);
        engine::Widget picture;
        UIView* shown = nullptr;
        for (UIView* view : engine::World::FindAll<UIView>())
            if (view->Root().Has("Share") && !view->Owner().Get<MainScreenView>())
                shown = view;
        ASSERT_TRUE(shown);
        ASSERT_TRUE(shown->Root().Has("SharePicture"));
        picture = shown->Find("SharePicture");
        ASSERT_TRUE(test::Tap("Share"));
        test::StepFrames(3);
        EXPECT_EQ(picture.GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
        shown->Owner().Destroy();
        test::StepSeconds(0.5f);
    }
}

// The mark-up is over the plain average of the batches' unit prices, whatever their units; its percentage is cut
// toward zero, and without stock there is nothing to mark up.
TEST(BusinessProductScreens, TheMarkUpFollowsTheTypedPriceOverTheAverageBatchPrice)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business);
    const auto cheap = Batch("Dark Roast", 10, 80);
    cheap->SetUnitPrice(2);
    const auto dear = Batch("Light Roast", 30, 60);
    dear->SetUnitPrice(4);
    product->SetProductIngredientsStock({cheap, dear});
    product->SetPrice(7);

    BusinessProductMarkUpPopupController(product, false).SetupControllerAndSpawnView();
    test::StepFrames(20);
    auto& markUp = Shown<BusinessProductMarkUpPopupView>();
    EXPECT_EQ(markUp.Find("Line3").Text(), "$3 (unit)");
    EXPECT_EQ(markUp.Find("Line4").Text(), "40 units");
    EXPECT_EQ(markUp.Find("Line5").Text(), "$7");
    EXPECT_EQ(markUp.Find("MarkUp").Text(), "0%");
    for (const auto& [typed, shown] : {std::pair("4.5", "$1.50 (50%)"), std::pair("3.1", "(3%)"),
                                       std::pair("2", "-$1 (-33%)"), std::pair("abc", "-$3 (-100%)")}) {
        ASSERT_TRUE(test::Type("Price", typed));
        test::StepFrames(2);
        EXPECT_THAT(markUp.Find("MarkUp").Text(), testing::EndsWith(shown)) << typed;
    }
    ASSERT_TRUE(test::Type("Price", "4.5"));
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepFrames(20);
    EXPECT_EQ(product->Price(), 4.5f);
    const std::string told = "You have set a new product price $4.50 ea with mark up $1.50 (50%).";
    EXPECT_TRUE(test::Shows(told));
    EXPECT_EQ(LastStoryLine(), told);
    Dismiss();

    product->SetProductIngredientsStock({});
    BusinessProductMarkUpPopupController(product, false).SetupControllerAndSpawnView();
    test::StepFrames(20);
    auto& empty = Shown<BusinessProductMarkUpPopupView>();
    EXPECT_EQ(empty.Find("Line3").Text(), "$0 (unit)");
    EXPECT_EQ(empty.Find("Line4").Text(), "0 units");
    ASSERT_TRUE(test::Type("Price", "5"));
    test::StepFrames(2);
    EXPECT_EQ(empty.Find("MarkUp").Text(), "$5 (0%)");
}

// Only an empty price asks for one; blanks are no number and are refused as one, as is a price too large to hold. A
// launch writes its whole summary, the tutorial's note included, to the story.
TEST(BusinessProductScreens, TheMarkUpRefusesBlanksAndTellsALaunchInFull)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Crumb Corner", BusinessType::Bakery);
    const auto product = ArrangeSellingProduct(*business);
    const auto batch = Batch("Rye Flour", 10, 80);
    batch->SetUnitPrice(2);
    product->SetProductIngredientsStock({batch});

    BusinessProductMarkUpPopupController(product, true, "Rye Flour", 2, 10).SetupControllerAndSpawnView();
    test::StepFrames(20);
    for (const auto& [typed, refusal] :
         {std::pair("", "Choose your product price."), std::pair("   ", "Product price should be more than 0."),
          std::pair("1e39", "Product price should be more than 0.")}) {
        ASSERT_TRUE(test::Type("Price", typed));
        ASSERT_TRUE(test::Tap("Confirm"));
        test::StepFrames(20);
        EXPECT_TRUE(test::Shows(refusal)) << '"' << typed << '"';
        Dismiss();
    }
    ASSERT_TRUE(test::Type("Price", " 3 "));
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepFrames(20);
    EXPECT_EQ(product->Price(), 3.f);
    EXPECT_TRUE(test::Shows("New Product Launched"));
    EXPECT_THAT(LastStoryLine(), testing::StartsWith("You have launched a new product:"));
    EXPECT_THAT(LastStoryLine(), testing::EndsWith("Note: Continue following the tutorial steps"));
}

// The company's settings are the product's settings under another name; without a company in play both change nothing.
TEST(BusinessProductScreens, ProductSettingsNameTypeAndPriceTheSoftwareAndMarkTheCompanyActive)
{
    InteractionBusinessService owner;
    BusinessDataService businessDataService;
    GivenLife(30);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany);
    business->SetIsBusinessActive(false);
    businessDataService.SetCurrentAccessingBusinessData(nullptr);
    owner.ExecuteInteraction_EditProductSettings("Ledgerly", "Finance", 12);
    test::StepFrames(20);
    EXPECT_FALSE(test::Shows("Product Changed"));
    EXPECT_EQ(business->ProductData()->ProductName(), "");
    EXPECT_FALSE(business->IsBusinessActive());

    businessDataService.SetCurrentAccessingBusinessData(business);
    using Edit = void (InteractionBusinessService::*)(const std::string&, const std::string&, int64_t);
    for (const Edit edit : {Edit(&InteractionBusinessService::ExecuteInteraction_EditProductSettings),
                            Edit(&InteractionBusinessService::ExecuteInteraction_EditCompanySettings)}) {
        business->SetIsBusinessActive(false);
        const int64_t price = edit == &InteractionBusinessService::ExecuteInteraction_EditProductSettings ? 12 : 30;
        (owner.*edit)("Ledgerly", "Finance", price);
        test::StepFrames(20);
        EXPECT_TRUE(business->IsBusinessActive());
        EXPECT_EQ(business->ProductData()->ProductName(), "Ledgerly");
        EXPECT_EQ(business->ProductData()->ProductType(), "Finance");
        EXPECT_EQ(business->ProductData()->ProductPrice(), price);
        EXPECT_TRUE(test::Shows("Product Changed"));
        EXPECT_TRUE(test::Shows("You have successfully changed your product settings."));
        Dismiss();
    }
}

TEST(BusinessProductScreens, RenamingKeepsThePriceAndOnlyAnEmptyNameIsRefused)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto product = ArrangeSellingProduct(*business);
    const float price = product->Price();

    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductSettings);
    test::StepFrames(20);
    ASSERT_TRUE(test::Type("ProductName", ""));
    ASSERT_TRUE(test::Tap("Save"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Choose your product name."));
    Dismiss();

    // Only an empty field is refused: blanks are a name like any other.
    ASSERT_TRUE(test::Type("ProductName", "   "));
    ASSERT_TRUE(test::Tap("Save"));
    test::StepFrames(20);
    EXPECT_EQ(product->Name(), "   ");
    Dismiss();
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductSettings);
    test::StepFrames(20);

    ASSERT_TRUE(test::Type("ProductName", "Morning Fuel"));
    ASSERT_TRUE(test::Tap("Save"));
    test::StepFrames(20);
    EXPECT_EQ(product->Name(), "Morning Fuel");
    EXPECT_EQ(product->Price(), price);
    EXPECT_TRUE(test::Shows("You have changed your product settings."));
}

TEST(BusinessProductScreens, ReviewsShowTheirStarsAndNoReviewsSaySo)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany);
    // A bare full view of the business menu's, as the shares and investors: not counted among the open views, so
    // closing them all leaves it, and it gives its place in the stack back by its own close button only.
    int announced = 0;
    engine::Lifetime listening;
    BaseView::OnAddToActiveViewsDisplayed.Subscribe(listening, [&](auto) { ++announced; });
    InteractionsService::Instance().ExecuteInteractionActivity_Business(InteractionType::Business_ProductReviews);
    test::StepFrames(20);
    EXPECT_EQ(announced, 0);
    GameManager::CloseAllViews();
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("You don't have any reviews at the moment."));
    Dismiss();
    EXPECT_EQ(Shown<BusinessProductReviewsView>().Cells().size(), 0u);
    // The popup has said so; the list itself is empty and adds no word of its own.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Product Reviews"});
    Shown<BusinessProductReviewsView>().Owner().Destroy();
    test::StepFrames(1);

    std::vector<Ref<BusinessProductReview>> written;
    for (const int stars : {1, 3, 5, 0})
        written.push_back(New<BusinessProductReview>(stars, "Works on my phone."));
    business->ProductData()->ProductReviews() = written;
    InteractionsService::Instance().ExecuteInteractionActivity_Business(InteractionType::Business_ProductReviews);
    test::StepFrames(20);
    auto& reviews = Shown<BusinessProductReviewsView>();
    ASSERT_EQ(reviews.Cells().size(), 4u);
    EXPECT_EQ(reviews.Find("Reviews").RowCount(), 4);
    // One, three and five stars shown, the rest hidden, and a count of none that keeps the five the card is drawn with.
    const int shownStars[] = {1, 3, 5, 5};
    for (int index = 0; index < 4; ++index) {
        const engine::Widget row = reviews.Find("Reviews").Find(fmt::format("Review{}", index));
        for (int star = 0; star < 5; ++star)
            EXPECT_EQ(row.Find(fmt::format("Star{}", star)).IsVisible(), star < shownStars[index])
                << "review " << index << " star " << star;
    }
    EXPECT_FALSE(test::Shows("☆"));
}

// Ten new reviews replace the old: the ten star counts are drawn first, then each review's text from its rating's list.
TEST(BusinessProductScreens, NewReviewsDrawTheirTenStarCountsFirstAndThenTheirTexts)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany);
    business->ProductData()->ProductReviews() = {New<BusinessProductReview>(2, "Old news.")};
    const engine::TextTable* tables[] = {
        &BusinessProductReviewsData::Review_Star_1_MockData, &BusinessProductReviewsData::Review_Star_2_MockData,
        &BusinessProductReviewsData::Review_Star_3_MockData, &BusinessProductReviewsData::Review_Star_4_MockData,
        &BusinessProductReviewsData::Review_Star_5_MockData};
    for (int round = 0; round < 2; ++round) {
        // The draws the reviews are due, made on a copy of the shared source as it stands.
        engine::Random ahead = ProbabilityAndRandomizerService::RandomizerRandom();
        std::vector<std::pair<int, std::string>> expected;
        for (int n = 0; n < 10; ++n)
            expected.emplace_back(ahead.Next(1, 6), "");
        for (auto& [stars, text] : expected)
            text = ahead.Pick(*tables[stars - 1]);
        InteractionBusinessService().GenerateProductReviews();
        const auto& reviews = business->ProductData()->ProductReviews();
        ASSERT_EQ(reviews.size(), 10u);
        for (size_t n = 0; n < reviews.size(); ++n) {
            EXPECT_EQ(reviews[n]->StarsCount(), expected[n].first) << round << " " << n;
            EXPECT_EQ(reviews[n]->ReviewTxt(), expected[n].second) << round << " " << n;
        }
    }
}

TEST(BusinessProductScreens, SharesShowPartnersFiguresAndColoursAndTheInvestmentCloseTheView)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    // A full view of the business menu's own, with no view base: it is not counted among the open views.
    int announced = 0;
    BaseView::OnAddToActiveViewsDisplayed.Subscribe(engine::WholeRun(), [&](auto) { ++announced; });
    InteractionsService::Instance().ExecuteInteractionActivity_Business(InteractionType::Business_SharesAndInvestors);
    test::StepFrames(1);
    EXPECT_EQ(announced, 0);
    test::StepFrames(19);
    {
        auto& shares = Shown<BusinessSharesAndInvestorsView>();
        EXPECT_TRUE(shares.Find("NoActiveInvestors").IsVisible());
        EXPECT_EQ(shares.Find("Investors").RowCount(), 0);
        EXPECT_EQ(shares.Find("Actions").RowCount(), 1);
        // It stands at the stack's counter, and its close button gives that place up as it goes.
        const int order = Globals().INDEX_SORT_ORDER_CANVAS_VIEW;
        EXPECT_EQ(shares.GetCanvas().SortOrder(), order);
        ASSERT_TRUE(test::Tap("Close"));
        test::StepFrames(1);
        EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, order - 1);
        EXPECT_FALSE(engine::World::Find<BusinessSharesAndInvestorsView>());
    }

    const auto partner = [](float satisfaction) {
        return New<PartnerInvestor>("Ada Quill", BusinessPartnerType::Person, 25, 10'000, 12, "", satisfaction);
    };
    business->SetPartnersInvestors({partner(80), partner(79.9f), partner(39.9f), partner(120)});
    UIViewService::InstantiateView_BusinessSharesAndInvestors();
    test::StepFrames(20);
    auto& shares = Shown<BusinessSharesAndInvestorsView>();
    // The view shows the company's own list of partners, not a copy of it.
    EXPECT_EQ(&shares.InvestorDatas(), &business->PartnersInvestors());
    EXPECT_EQ(shares.Find("Investors").RowCount(), 4);
    EXPECT_TRUE(test::Shows("Share 25% · Invested $10,000 · Dividends 12%"));
    EXPECT_FALSE(shares.Find("NoActiveInvestors").IsVisible());
    using namespace SharedConstants::Colors;
    using View = BusinessSharesAndInvestorsView;
    EXPECT_EQ(View::SatisfactionColour(80), AppColorGreen);
    EXPECT_EQ(View::SatisfactionColour(79.9f), AppColorOrange);
    EXPECT_EQ(View::SatisfactionColour(39.9f), AppColorRed);
    EXPECT_EQ(View::SatisfactionColour(120), std::nullopt);

    // The view's equipment cell, which nothing shows: its picture is the piece's icon and a tap opens the piece.
    auto piece = New<BusinessItemData>();
    piece->SetTitle("Coffee Machine");
    piece->SetIconPath("Icons/BusinessIcons/BusinessItems/Appliances/businessItem_cashRegister");
    shares.CellClicked(piece, 0);
    test::StepFrames(20);
    auto& sheet = Shown<BusinessItemEquipmentDetailsActionsView>();
    EXPECT_EQ(sheet.Find("Name").Text(), "Coffee Machine");
    sheet.Find("Icon").SetImage("");
    View::SetupIcon(*piece, sheet.Find("Icon"));
    EXPECT_EQ(sheet.Find("Icon").GetText("icon"), piece->IconPath());
    sheet.Owner().Destroy();
    test::StepFrames(2);

    ASSERT_TRUE(test::Tap("Business_MakeInvestment"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Make Investment"));
}

TEST(BusinessProductScreens, ABusinessForSaleIsOnlyLookedAt)
{
    const auto player = GivenLife(30);
    const auto business = ArrangeBusiness("Full Till");
    const auto money = player->CharacterFinancesData()->BankBalance();
    // The list is a bare screen of the business menu's: it is not counted among the open views.
    int announced = 0;
    BaseView::OnAddToActiveViewsDisplayed.Subscribe(engine::WholeRun(), [&](auto) { ++announced; });
    UIViewService::InstantiatePopup_PurchaseBusiness();
    test::StepFrames(20);
    EXPECT_EQ(announced, 0);
    auto& offers = Shown<BusinessPurchaseBusinessView>();
    ASSERT_EQ(offers.Find("Offers").RowCount(), 5);
    for (const char* shown : {"Coffee Shop", "$60,000", "$50,000", "+$4,000"})
        EXPECT_TRUE(test::Shows(shown)) << shown;
    ASSERT_TRUE(test::Tap("Purchase"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Purchase Business"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), money);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 50'000);
}

TEST(BusinessProductScreens, APartnersDealFillsTheFoundingScreensShares)
{
    GivenLife(30);
    // A bare list: it is not among the open views, so closing them all leaves it.
    int announced = 0;
    engine::Lifetime listening;
    BaseView::OnAddToActiveViewsDisplayed.Subscribe(listening, [&](auto) { ++announced; });
    UIViewService::InstantiatePopup_PartnersInvestorsBusiness();
    test::StepFrames(20);
    EXPECT_EQ(announced, 0);
    GameManager::CloseAllViews();
    test::StepFrames(20);
    ASSERT_EQ(Shown<BusinessPartnersInvestorsListView>().Partners().size(), 5u);
    EXPECT_TRUE(test::Shows("Share 10% · Invested $3,000 · Dividends 12%"));
    test::Shot("business_partners");
    // Finding partners, a row's own button is shut and its Deal button open; among the current partners the row's
    // button is open, the Deal button gone and the partner's mark shown.
    const Widget finding = Shown<BusinessPartnersInvestorsListView>().Rows().at(2);
    EXPECT_FALSE(finding.GetFlag("ownButtonEnabled"));
    EXPECT_TRUE(finding.Find("Deal").IsVisible() && finding.Find("Deal").IsEnabled());
    EXPECT_FALSE(finding.GetFlag("current"));
    const auto current = UIViewService::SpawnUIView<BusinessPartnersInvestorsListView>(
        BusinessPartnersInvestorsListView::ViewPrefabPath, true,
        PartnersInvestorsViewType::CurrentPartnersInvestorsList);
    test::StepFrames(20);
    ASSERT_TRUE(current);
    const Widget partner = current->Rows().at(2);
    EXPECT_TRUE(partner.GetFlag("ownButtonEnabled"));
    EXPECT_FALSE(partner.Find("Deal").IsVisible());
    EXPECT_TRUE(partner.GetFlag("current"));
    current->Owner().Destroy();
    test::StepFrames(2);
    // Without the founding screen the deal is only remembered.
    Shown<BusinessPartnersInvestorsListView>().DealBtnClicked(Shown<BusinessPartnersInvestorsListView>().Partners()[2]);
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    EXPECT_EQ(Globals().TEMP_PARTNER_INVESTOR->Name(), "Test 3");
    EXPECT_TRUE(engine::World::Find<BusinessPartnersInvestorsListView>());

    Globals().TEMP_PARTNER_INVESTOR = nullptr;
    StartBusinessPopupController().SetupControllerAndSpawnView();
    UIViewService::InstantiatePopup_PartnersInvestorsBusiness();
    test::StepFrames(20);
    auto& partners = *engine::World::FindAll<BusinessPartnersInvestorsListView>().back();
    partners.DealBtnClicked(partners.Partners()[2]);
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    EXPECT_EQ(Shown<StartBusinessPopupView>().Find("Shares").Text(), "90% You & 10% Test 3");
    EXPECT_EQ(engine::World::FindAll<BusinessPartnersInvestorsListView>().size(), 1u);

    using View = BusinessPartnersInvestorsListView;
    using namespace SharedConstants::Colors;
    EXPECT_EQ(View::ProgressColour(80), AppColorRed);
    EXPECT_EQ(View::ProgressColour(40), AppColorOrange);
    EXPECT_EQ(View::ProgressColour(0), AppColorGreen);
    EXPECT_EQ(View::ProgressColour(-1), std::nullopt);
    // The ring takes value / 100 as its fill, unclamped, and the band's colour; off the scale it keeps the colour it
    // had.
    const Widget ring = engine::Canvas::Spawn("Kit/Samples/Parts").Find("Happiness");
    const Widget reference = engine::Canvas::Spawn("Kit/Samples/Parts").Find("Happiness");
    const struct {
        float satisfaction;
        double fill;
        engine::Color tint;
    } rings[] = {
        {85, 0.85, AppColorRed}, {40, 0.4, AppColorOrange}, {12, 0.12, AppColorGreen}, {130, 1.3, AppColorGreen}};
    for (const auto& [satisfaction, fill, tint] : rings) {
        View::SetupProgressBar(ring, satisfaction);
        EXPECT_DOUBLE_EQ(ring.Value(), fill) << satisfaction;
        EXPECT_EQ(ring.GetText("tint"), reference.SetColor(tint).GetText("tint")) << satisfaction;
    }
}

// A product that was made without research shows, from its menu, the research of every product the company can make;
// no create-product screen is open to relabel.
// On the smallest phone the new product's name field is in sight above the buttons, with the kinds of product
// scrolling in their own list, instead of lying under the buttons until the whole card is scrolled.
TEST(BusinessProductScreens, TheNewProductsNameFieldIsInSightOnTheSmallestPhone)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Plain Loaf", BusinessType::CoffeeShop, 30'000);
    BusinessProductService().GenerateProductMarketResearchData(*business, false);
    CreateProductPopupController(false).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        SCOPED_TRACE(width);
        engine::Inspector::Resize(width, height);
        test::StepFrames(2);
        const auto name = engine::Inspector::FindByName("ProductName");
        const auto buttons = engine::Inspector::FindByName("MarketResearch");
        ASSERT_TRUE(name && buttons);
        EXPECT_LE(name->rect.y + name->rect.height, buttons->rect.y);
    }
    engine::Inspector::Resize(390, 844);
}

// A kind's requirements read a line each, every line but the employee's ending in a blank and a break, so a kind that
// needs no employee keeps its last break.
TEST(BusinessProductScreens, ANewProductsKindsListTheirRequirementsLineByLine)
{
    GivenLife(30);
    ArrangeBusiness("Plain Loaf", BusinessType::CoffeeShop, 30'000);
    CreateProductPopupController(false).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    const auto requirements = [](std::string_view row) {
        const auto control = engine::Inspector::FindByName(row);
        return control ? control->widget.GetText("subtitle") : "no row " + std::string(row);
    };
    EXPECT_EQ(requirements("ProductCoffee"), "Item: Coffee Machine \nResource: Coffee Beans \nEmployee: Barista");
    EXPECT_EQ(requirements("ProductCake"), "Item: Food Display Fridge \nResource: Cake Ingredients \n");
    const BusinessProductStruct free("Plain", BusinessProductType::Coffee, BusinessItemType::Other,
                                     BusinessProductResourceIngredientType::None, BusinessEmployeeType::None, "", {});
    EXPECT_EQ(CreateProductPopupView::ParseTextRequirements(free), "");
}

// As in renaming, only an absent or empty name is refused when a product is made: blanks are a name like any other.
TEST(BusinessProductScreens, ANewProductMayBeNamedWithBlanksButNotWithNothing)
{
    BusinessProductService products;
    GivenLife(30);
    const auto business = ArrangeBusiness("Plain Loaf", BusinessType::CoffeeShop, 30'000);
    products.GenerateProductMarketResearchData(*business, false);
    const auto kinds = products.GetProductsDataStructs(business->BusinessCategory());
    ASSERT_FALSE(kinds.empty());
    CreateProductPopupController(false).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Product" + TovrennaUtilities::RemoveSpacesString(kinds.front().Title)));
    const std::size_t before = business->BusinessProductsList().size();
    ASSERT_TRUE(test::Type("ProductName", ""));
    ASSERT_TRUE(test::Tap("Create"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Choose a new product name."));
    EXPECT_EQ(business->BusinessProductsList().size(), before);
    Dismiss();
    ASSERT_TRUE(test::Type("ProductName", "   "));
    ASSERT_TRUE(test::Tap("Create"));
    test::StepFrames(20);
    ASSERT_EQ(business->BusinessProductsList().size(), before + 1);
    EXPECT_EQ(business->BusinessProductsList().back()->Name(), "   ");
}

// With no business in play the research has no account to charge: the account's own refusal says so, and no research
// opens.
TEST(BusinessProductScreens, ResearchWithNoBusinessInPlayIsRefusedInWords)
{
    GivenLife(30);
    ArrangeBusiness("Plain Loaf");
    BusinessDataService().SetCurrentAccessingBusinessData(nullptr);
    CreateProductPopupController(false).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("MarketResearch"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("You don't have a business in place"));
    EXPECT_FALSE(engine::World::Find<BusinessProductMarketResearchPopupView>());
}

TEST(BusinessProductScreens, ResearchFromTheMenuOfAProductWithoutItListsTheCompanysResearch)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Plain Loaf");
    const auto product = ArrangeSellingProduct(*business);
    product->SetProductMarketResearch(nullptr);
    ASSERT_FALSE(engine::World::Find<CreateProductPopupView>());

    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductCheckMarketResearch);
    test::StepFrames(20);
    auto& research = Shown<BusinessProductMarketResearchPopupView>();
    EXPECT_EQ(research.Find("Research").RowCount(),
              static_cast<int>(business->ProductsMarketResearchForThisBusinessType().size()));
    EXPECT_FALSE(research.Find("NoResearch").IsVisible());
}

// A product's own research is one row, its average price the currency and the amount alone.
TEST(BusinessProductScreens, AProductsResearchShowsItsPriceAfterTheCurrency)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Plain Loaf");
    const auto product = ArrangeSellingProduct(*business);
    product->SetProductMarketResearch(
        New<BusinessProductMarketResearch>("Rye Loaf", product->ProductType(), product->IconImg(), 75, 10, 1234.5f));

    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductCheckMarketResearch);
    test::StepFrames(20);
    auto& research = Shown<BusinessProductMarketResearchPopupView>();
    EXPECT_EQ(research.Find("Research").RowCount(), 1);
    const std::string price = BusinessDataService().Currency() + "1,234.50";
    EXPECT_TRUE(test::Shows(price));
    EXPECT_FALSE(test::Shows("Average price"));
}

// The row's gauge fills towards demand on its outer ring and competition on its inner one, a whole ring a second, and
// each ring holds its target as a percentage.
TEST(BusinessProductScreens, AResearchGaugeFillsTowardsDemandAndCompetition)
{
    GivenLife(30);
    const auto business = ArrangeBusiness("Plain Loaf");
    const auto product = ArrangeSellingProduct(*business);
    product->SetProductMarketResearch(
        New<BusinessProductMarketResearch>("Rye Loaf", product->ProductType(), product->IconImg(), 75, 10, 1234.5f));
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductCheckMarketResearch);
    test::StepFrames(2);
    // The rings lie in a list's row, which a screen's own search leaves alone.
    const std::function<QQuickItem*(QQuickItem*, const char*)> find = [&](QQuickItem* item, const char* name) {
        if (item->objectName() == QLatin1String(name))
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* popup = engine::ItemOf(Shown<BusinessProductMarketResearchPopupView>().Root());
    const QPointer<QQuickItem> demand = find(popup, "OuterRing");
    const QPointer<QQuickItem> competition = find(popup, "InnerRing");
    ASSERT_TRUE(demand && competition);
    EXPECT_LT(demand->property("value").toDouble(), 0.75);
    EXPECT_EQ(demand->property("text").toString().toStdString(), "75%");
    EXPECT_EQ(competition->property("text").toString().toStdString(), "10%");
    test::StepSeconds(1);
    EXPECT_NEAR(demand->property("value").toDouble(), 0.75, 1e-6);
    EXPECT_NEAR(competition->property("value").toDouble(), 0.10, 1e-6);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
