#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/business/screens/create_product_popup.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/globals.h"
#include "scripts/popups/supporting_main_popup.h"
#include "tests/scripts/business/office/office_fixture.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class OfficeTour : public OfficeScene_ {
protected:
    void SetUp() override
    {
        OfficeScene_::SetUp();
        Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans, 100);
    }

    static BusinessTutorial& Tour() { return *BusinessTutorial::Instance(); }
    static bool Lit(std::string_view name) { return Tour().Highlighted() && Tour().Highlighted().Name() == name; }

    // Into the office, past its notices, and on to the furniture of the equipment shop, as the tour leads.
    static void OpenShopOnTour()
    {
        Enter();
        while (test::Tap("Ok"))
            test::StepFrames(30);
        for (const char* step : {"MenuBtn", "Business_OfficeEquipment", "Business_PurchaseOfficeEquipment",
                                 "ShopBusinessMenu_Furniture"}) {
            ASSERT_TRUE(test::Tap(step)) << step;
            test::StepFrames(20);
        }
    }

    static void BuyTheCounter()
    {
        ASSERT_TRUE(test::Tap("BuyTableCounter"));
        test::StepFrames(20);
        ASSERT_TRUE(test::TapText("Yes"));
        test::StepFrames(30);
    }

    static void DismissNotices()
    {
        while (engine::World::Find<SupportingMainPopupView>() && (test::Tap("Close") || test::Tap("Ok")))
            test::StepFrames(30);
    }
};

// Menu, equipment, purchase and the table counter are each lit in turn; the design button in an empty office ends the
// tour for good, and the message on what comes next follows two seconds later.
TEST_F(OfficeTour, LeadsFromTheMenuToTheDesignButtonOnce)
{
    Enter();
    ASSERT_NE(BusinessTutorial::Instance(), nullptr);
    EXPECT_TRUE(Tour().IsTutorialActive());
    EXPECT_TRUE(Lit("MenuBtn"));

    // The welcome notice of a new shop comes first; the overlay waits under it.
    while (test::Tap("Ok"))
        test::StepFrames(30);
    ASSERT_TRUE(test::Tap("MenuBtn"));
    test::StepFrames(20);
    EXPECT_TRUE(Lit("Business_OfficeEquipment"));
    ASSERT_TRUE(test::Tap("Business_OfficeEquipment"));
    test::StepFrames(20);
    EXPECT_TRUE(Lit("Business_PurchaseOfficeEquipment"));
    ASSERT_TRUE(test::Tap("Business_PurchaseOfficeEquipment"));
    test::StepFrames(20);
    EXPECT_TRUE(Lit("ShopBusinessMenu_Furniture"));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::Tap("ShopBusinessMenu_Furniture"));
    test::StepFrames(20);
    EXPECT_TRUE(Lit("BuyTableCounter"));
    ASSERT_TRUE(test::Tap("BuyTableCounter"));
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(30);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(Lit("DesignBtn"));
    // The shop notes the counter it lights, the button pressed, and that the design button is shown for placing.
    EXPECT_THAT(lines, testing::Contains("Table_01"));
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Buy btn index: ")));
    EXPECT_THAT(lines, testing::Contains("ShowBusinessEditBtnObj: true"));
    while (ConfirmDialogUI::IsAsking() || engine::World::Find<SupportingMainPopupView>()) {
        if (!test::Tap("Ok") && !test::TapText("Ok"))
            break;
        test::StepFrames(30);
    }
    while (test::Tap("Close"))
        test::StepFrames(20);

    ASSERT_TRUE(test::Tap("DesignBtn"));
    test::StepFrames(5);
    EXPECT_FALSE(Tour().IsTutorialActive());
    EXPECT_EQ(engine::Preferences::GetInt(BusinessTutorial::PreferenceKey), 1);
    test::StepSeconds(2.5f);
    EXPECT_TRUE(test::Shows("Now choose the item to place."));
}

// The shop binds its cells again as a quantity changes: a counter once bought, or one that the company cannot pay
// for, is not lit again, so that the tour never holds the player at a button that cannot pay.
TEST_F(OfficeTour, ABoughtTableCounterIsNotLitAgainAsItsQuantityChanges)
{
    OpenShopOnTour();
    EXPECT_TRUE(Lit("BuyTableCounter"));
    BuyTheCounter();
    EXPECT_TRUE(Lit("DesignBtn"));
    DismissNotices();
    ASSERT_TRUE(test::Tap("PlusTableCounter"));
    test::StepFrames(5);
    EXPECT_TRUE(Lit("DesignBtn"));
}

TEST_F(OfficeTour, ATableCounterThatCannotBePaidForLetsThePlayerLeaveTheShop)
{
    business->BusinessFinances()->SetBankAccountBusiness(0);
    OpenShopOnTour();
    EXPECT_TRUE(Lit("BuyTableCounter"));
    BuyTheCounter();
    EXPECT_TRUE(test::Shows("Not enough money"));
    DismissNotices();
    EXPECT_FALSE(Tour().Highlighted());
    ASSERT_TRUE(test::Tap("PlusTableCounter"));
    test::StepFrames(5);
    EXPECT_FALSE(Tour().Highlighted());
    EXPECT_TRUE(test::Tap("Close")) << "the shop can be left";
}

TEST_F(OfficeTour, ADoneTourLightsNothingAndASecondTourLeaves)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    Enter();
    ASSERT_NE(BusinessTutorial::Instance(), nullptr);
    EXPECT_FALSE(Tour().IsTutorialActive());
    BusinessTutorial::Highlight(HUDScript::Instance()->Find("MenuBtn"), 3);
    EXPECT_FALSE(Tour().Highlighted());

    BusinessTutorial* first = BusinessTutorial::Instance();
    engine::Object::Create("Another Tour").Add<BusinessTutorial>();
    test::StepFrames(2);
    EXPECT_EQ(engine::World::FindAll<BusinessTutorial>().size(), 1u);
    EXPECT_EQ(BusinessTutorial::Instance(), first);
}

// On the first visit to a new shop the word on walking is read first: the new product's sheet, due two seconds in,
// waits until its OK is pressed instead of coming over it and taking that tap.
TEST_F(OfficeTour, TheNewProductSheetWaitsForTheWalkingHint)
{
    business->SetIsBusinessActive(false);
    engine::Preferences::SetInt(HUDScript::WalkingHintKey, 0);
    Enter();
    ASSERT_TRUE(test::Shows("Player Movement"));
    test::StepSeconds(1.5f);
    EXPECT_FALSE(engine::World::Find<CreateProductPopupView>()) << "the sheet came over the hint";
    ASSERT_TRUE(test::TapText("OK")) << "the hint's OK is out of the finger's reach";
    test::StepSeconds(1);
    EXPECT_FALSE(test::Shows("Player Movement"));
    EXPECT_TRUE(engine::World::Find<CreateProductPopupView>()) << "the sheet follows once the hint is read";
}

// A shop with nothing to sell asks for its first product on every visit, with the first visit's sheet after its wait:
// a player who quit under the sheet came back to a company already open, with no product and nothing asking for one.
class FirstProductSheet : public OfficeScene_ {
protected:
    // Past the word on walking, when it shows, as a player reads it.
    static void ReadTheWalkingHint()
    {
        if (test::Shows("Player Movement")) {
            ASSERT_TRUE(test::TapText("OK"));
        }
        test::StepSeconds(0.5f);
    }
};

TEST_F(FirstProductSheet, AShopLeftUnderTheSheetAsksAgainOnTheNextVisit)
{
    BusinessDataService businessDataService;
    business->SetIsBusinessActive(false);
    Globals().IS_BUSINESS_ACTIVE = true;
    Enter();
    ReadTheWalkingHint();
    test::StepSeconds(2);
    ASSERT_TRUE(engine::World::Find<CreateProductPopupView>()) << "the first visit's sheet";

    // The player quits under the sheet and plays again.
    test::Restart();
    StartGame();
    test::StepSeconds(4.2f);
    ASSERT_EQ(businessDataService.PlayerBusinesses().size(), 1u);
    const auto company = businessDataService.PlayerBusinesses().front();
    ASSERT_TRUE(company->IsBusinessActive()) << "the first visit opened the company for good";
    ASSERT_TRUE(company->BusinessProductsList().empty());
    businessDataService.SetCurrentAccessingBusinessData(company);
    businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(company->Offices().front());
    Enter();
    ReadTheWalkingHint();
    EXPECT_FALSE(engine::World::Find<CreateProductPopupView>()) << "the sheet keeps the first visit's wait";
    test::StepSeconds(2);
    EXPECT_TRUE(engine::World::Find<CreateProductPopupView>()) << "nothing asks for the shop's first product";
}

// A product made on an earlier visit, or through the menu while the sheet waits, leaves the sheet away.
TEST_F(FirstProductSheet, StaysAwayOnceTheShopHasAProduct)
{
    SellsCoffee();
    Enter();
    ReadTheWalkingHint();
    test::StepSeconds(2);
    EXPECT_FALSE(engine::World::Find<CreateProductPopupView>()) << "made on an earlier visit";

    SetUp();
    Enter();
    ReadTheWalkingHint();
    SellsCoffee();
    test::StepSeconds(2);
    EXPECT_FALSE(engine::World::Find<CreateProductPopupView>()) << "made while the sheet waited";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
