#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_office_interaction_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/screens/business_shop_list.h"
#include "scripts/business/screens/choose_business_type_popup.h"
#include "scripts/business/screens/design_logo_popup.h"
#include "scripts/business/screens/office_shop_list.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

#include <filesystem>

namespace TOVRENNA_FILES::Scripts {
namespace {

Ref<JsonModel::BusinessTypeData> Kind(std::string businessType)
{
    auto type = New<JsonModel::BusinessTypeData>();
    type->typeName = "Coffee Shop";
    type->businessType = std::move(businessType);
    type->icon = "Icons/BusinessIcons/BusinessTypes/businessType_coffeeShop";
    return type;
}

Ref<BuildingOfficeData> OfficeAt(int rentPerMonth, int buildingNumber = 3)
{
    auto office = New<BuildingOfficeData>();
    office->SetUID(engine::NewGuid());
    office->SetTitle("Corner Shop");
    office->SetRentPerMonthValue(rentPerMonth);
    office->SetBuildingNumber(buildingNumber);
    return office;
}

Ref<BusinessData> Found(const std::string& name, std::string type = "CoffeeShop", int64_t deposit = 20'000)
{
    InteractionBusinessService().ExecuteInteraction_StartBusiness(name, Kind(std::move(type)), deposit, 30'000, 100,
                                                                  OfficeAt(1'500), New<BusinessLogoDesign>());
    return BusinessDataService().GetCurrentAccessingBusinessData();
}

// The founding popup of a coffee shop, with a blank logo designed; the name, the money and the office are the test's.
StartBusinessPopupView* OpenFoundingOfACoffeeShop()
{
    StartBusinessPopupController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    StartBusinessPopupView* founding = StartBusinessPopupView::Open();
    if (!founding)
        return nullptr;
    Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY = Kind("CoffeeShop");
    founding->RefreshUI();
    Globals().TEMP_BUSINESS_LOGO_DESIGN = New<BusinessLogoDesign>();
    founding->SetupLogoDesign(true);
    return founding;
}

TEST(BusinessFounding, TheBooksStartWithTheDepositAndAYearOfRent)
{
    const auto player = GivenLife(30);
    const auto business = Found("Bean There");
    ASSERT_TRUE(business);
    const auto& books = *business->BusinessFinances();
    EXPECT_EQ(books.BankAccountBusiness(), 20'000);
    EXPECT_EQ(books.InvestmentTotal(), 38'000);
    EXPECT_EQ(books.BusinessPremisesCost(), 18'000);
    EXPECT_EQ(books.OwnerSalaryCost(), 30'000);
    EXPECT_EQ(business->BusinessCategory(), BusinessType::CoffeeShop);
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Owner @ Bean There");
    EXPECT_EQ(business->Offices().front()->BusinessLogoDesign(), business->CompanyLogoDesign());

    Found("Second Cup");
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Multiple Business Owner");
    EXPECT_EQ(player->MainCharacterBusinessData()->CurrentBusinesses().size(), 2u);
}

// The founding popup's scene change waits half a second, covers the screen and leaves for the scene a second later.
TEST(BusinessFounding, TheFoundingPopupLeavesForASceneBehindTheCover)
{
    GivenLife(30);
    StartBusinessPopupController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    auto* founding = StartBusinessPopupView::Open();
    ASSERT_TRUE(founding);
    const std::string before = engine::World::SceneName();
    ASSERT_NE(before, SharedConstants::SceneNames::ViewCharacterScene);
    founding->StartRoutine(founding->LoadScene(SharedConstants::SceneNames::ViewCharacterScene));
    test::StepSeconds(1.25f);
    EXPECT_EQ(engine::World::SceneName(), before);
    test::StepSeconds(1);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewCharacterScene);
}

// Everything else chosen, a salary below nothing is refused with a word and founds nothing.
TEST(BusinessFounding, ANegativeSalaryIsRefusedAndFoundsNothing)
{
    const auto player = GivenLife(30);
    player->CharacterFinancesData()->SetBankBalance(100'000);
    auto* founding = OpenFoundingOfACoffeeShop();
    ASSERT_TRUE(founding);
    ASSERT_TRUE(test::Type("BusinessName", "Bean There"));
    ASSERT_TRUE(test::Type("Deposit", "40000"));
    OfficeShopListView::TempBuildingOfficeData() = OfficeAt(1'000);
    founding->SetupOfficeField(12'000);
    ASSERT_TRUE(test::Type("Salary", "-30000"));
    ASSERT_TRUE(test::Tap("Start"));
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("A salary cannot be negative."));
    EXPECT_FALSE(player->MainCharacterBusinessData());
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 100'000);
    OfficeShopListView::TempBuildingOfficeData() = nullptr;
}

// The money fields take what a player types and read it as a whole number: a deposit below nothing passes the money
// checks and stops at the location, and a salary that is not a number founds the company at nothing a year. The type
// and office rows keep their own labels: the chosen type's name and the rent line say what was chosen. The company
// takes the name as it was typed.
TEST(BusinessFounding, TheMoneyFieldsReadWhatIsTypedAndTheRowsKeepTheirLabels)
{
    const auto player = GivenLife(30);
    player->CharacterFinancesData()->SetBankBalance(100'000);
    auto* founding = OpenFoundingOfACoffeeShop();
    ASSERT_TRUE(founding);
    ASSERT_TRUE(test::Type("BusinessName", "Bean There "));
    ASSERT_TRUE(test::Type("Deposit", "-500"));
    ASSERT_TRUE(test::Type("Salary", "lots"));
    const auto office = OfficeAt(1'000);
    OfficeShopListView::TempBuildingOfficeData() = office;
    founding->SetupOfficeField(12'000);
    EXPECT_EQ(founding->Find("BusinessType").Text(), "Coffee Shop");
    EXPECT_EQ(founding->Find("BusinessType").GetText("subtitle"), "What your company sells");
    EXPECT_EQ(founding->Find("RentOffice").Text(), "Rent Office or Shop");
    EXPECT_EQ(founding->Find("OfficeRentAmount").Text(), "Rent: Corner Shop ($12,000 p/y)");
    ASSERT_TRUE(test::Tap("Start"));
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("You need to choose your new business office or shop location."));
    EXPECT_FALSE(player->MainCharacterBusinessData());
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Ok") || test::TapText("Ok"));
    test::StepSeconds(1);

    // The deposit changes only once the chosen office is given up.
    ASSERT_TRUE(test::Tap("DepositLock"));
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Ok") || test::TapText("Ok"));
    test::StepSeconds(1);
    ASSERT_TRUE(test::Type("Deposit", "40000"));
    OfficeShopListView::TempBuildingOfficeData() = office;
    founding->SetupOfficeField(12'000);
    ASSERT_TRUE(test::Tap("Start"));
    ASSERT_TRUE(player->MainCharacterBusinessData());
    EXPECT_EQ(BusinessDataService().GetCurrentAccessingBusinessData()->BusinessFinances()->OwnerSalaryCost(), 0);
    EXPECT_EQ(BusinessDataService().GetCurrentAccessingBusinessData()->CompanyName(), "Bean There ");
    OfficeShopListView::TempBuildingOfficeData() = nullptr;
}

// A founding takes the deposit from the bank and sets off for the new company's office, telling the town it comes to
// the business.
TEST(BusinessFounding, AFoundingSetsOffForTheNewCompanysOffice)
{
    const auto player = GivenLife(30);
    player->CharacterFinancesData()->SetBankBalance(100'000);
    CitySceneManager::isComingToBusiness = false;
    CityBuildingsManager::currentlyAccessedCityBuildingData() = nullptr;
    auto* founding = OpenFoundingOfACoffeeShop();
    ASSERT_TRUE(founding);
    ASSERT_TRUE(test::Type("Deposit", "40000"));
    ASSERT_TRUE(test::Type("Salary", "30000"));
    const auto office = OfficeAt(1'000);
    OfficeShopListView::TempBuildingOfficeData() = office;
    founding->SetupOfficeField(12'000);
    founding->Find("BusinessName").SetText("Bean There");
    ASSERT_TRUE(test::Tap("Start"));
    ASSERT_TRUE(player->MainCharacterBusinessData());
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 60'000);
    EXPECT_TRUE(Globals().IS_BUSINESS_ACTIVE);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::Business);
    EXPECT_TRUE(CitySceneManager::isComingToBusiness);
    // The town enters and leaves by the new premises.
    EXPECT_EQ(CityBuildingsManager::currentlyAccessedCityBuildingData(), office);
    OfficeShopListView::TempBuildingOfficeData() = nullptr;
}

// Before a logo is designed the founding screen shows a blank white tile with no icon; a confirmed design fills it.
TEST(BusinessFounding, TheLogoTileStandsBlankUntilALogoIsDesigned)
{
    GivenLife(30);
    StartBusinessPopupController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    auto* founding = StartBusinessPopupView::Open();
    ASSERT_TRUE(founding);
    const auto logo = founding->Find("Logo");
    EXPECT_TRUE(logo.IsVisible());
    EXPECT_EQ(logo.GetText("title"), "");
    EXPECT_FALSE(logo.GetFlag("iconShown"));
    EXPECT_FALSE(Globals().TEMP_BUSINESS_LOGO_DESIGN);

    Globals().TEMP_BUSINESS_LOGO_DESIGN = New<BusinessLogoDesign>();
    Globals().TEMP_BUSINESS_LOGO_DESIGN->SetIconImgPath("Icons/BusinessIcons/BusinessIconsLogo/032-coffee-cup");
    founding->SetupLogoDesign(true);
    EXPECT_TRUE(logo.IsVisible());
    EXPECT_EQ(logo.GetText("title"), "Company Name");
    EXPECT_TRUE(logo.GetFlag("iconShown"));
}

// The ownership split stands in a field of its own that opens at "You own 100%"; whatever it reads, a company is
// founded wholly the player's.
TEST(BusinessFounding, TheOwnershipSplitIsAFieldThatOpensAtAWholeShare)
{
    GivenLife(30);
    StartBusinessPopupController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    auto* founding = StartBusinessPopupView::Open();
    ASSERT_TRUE(founding);
    EXPECT_EQ(founding->Find("Shares").TypedText(), "You own 100%");
    test::Shot("business_founding_split");
    EXPECT_TRUE(test::Type("Shares", "50% You & 50% Test"));
    EXPECT_EQ(founding->Find("Shares").TypedText(), "50% You & 50% Test");
}

// The screen's settings mode shows the open company's name and only what can be edited, and its button does nothing.
TEST(BusinessFounding, TheSettingsModeShowsTheCompanyAndItsButtonDoesNothing)
{
    const auto player = GivenLife(30);
    ArrangeBusiness("Bean There");
    StartBusinessPopupView::isCompanySettings() = true;
    StartBusinessPopupController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    auto* settings = StartBusinessPopupView::Open();
    ASSERT_TRUE(settings);
    test::Shot("business_company_settings");
    EXPECT_TRUE(test::Shows("Company Settings"));
    EXPECT_TRUE(test::Shows("Edit your company"));
    EXPECT_EQ(settings->Find("BusinessName").TypedText(), "Bean There");
    for (const char* hidden : {"BusinessType", "RentOffice", "Deposit", "Shares", "FindPartners"})
        EXPECT_FALSE(settings->Find(hidden).IsVisible()) << hidden;
    EXPECT_TRUE(settings->Find("Salary").IsVisible());
    // The mode is the screen's from its opening: the flag put back does not make its button found a company.
    StartBusinessPopupView::isCompanySettings() = false;
    ASSERT_TRUE(test::TapText("Edit Company"));
    test::StepFrames(10);
    EXPECT_FALSE(test::Shows("You need to choose your new business type."));
    EXPECT_EQ(player->MainCharacterBusinessData()->CurrentBusinesses().size(), 1u);
    EXPECT_TRUE(StartBusinessPopupView::Open());
    StartBusinessPopupView::isCompanySettings() = false;
}

// A kind that names nothing founds a company of no kind; a kind that the life's drawn market leaves out founds one
// with no demand and no rivals. Neither fails after the deposit was taken.
TEST(BusinessFounding, AKindOutsideTheMarketFoundsACompanyWithoutOne)
{
    struct Case {
        const char* kind;
        BusinessType category;
    };
    // The kind's text is read whatever its case.
    for (const Case& c : {Case{"Teleporters", BusinessType::Any}, Case{"CoffeeShop", BusinessType::CoffeeShop},
                          Case{"coffeeshop", BusinessType::CoffeeShop}}) {
        SCOPED_TRACE(c.kind);
        const auto player = GivenLife(30);
        player->SetCachedStateBusinessDemandPercentage({{BusinessType::Bakery, 60}});
        player->SetCachedStateBusinessCompetitorsNum({{BusinessType::Bakery, 4}});
        const auto business = Found("Nowhere Ltd", c.kind);
        ASSERT_TRUE(business);
        EXPECT_EQ(business->BusinessCategory(), c.category);
        EXPECT_EQ(business->BusinessDemandPercentage(), 0);
        EXPECT_EQ(business->BusinessCompetitorsNumber(), 0);
        EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 20'000);
    }
}

TEST(BusinessFounding, ALifesMarketIsDrawnOnceAndKeptWithIt)
{
    const auto player = GivenLife(30);
    const auto types = ChooseBusinessTypePopupView::GenerateDataBusinessTypes();
    ASSERT_EQ(types.size(), 8u);
    auto demand = player->CachedStateBusinessDemandPercentage();
    EXPECT_EQ(demand.size(), 22u);
    for (const auto& [type, figure] : demand) {
        EXPECT_GE(figure, 0);
        EXPECT_LE(figure, 100);
    }
    ChooseBusinessTypePopupView::GenerateDataBusinessTypes();
    auto again = player->CachedStateBusinessDemandPercentage();
    EXPECT_EQ(again.Entries(), demand.Entries());
    for (const auto& [type, figure] : player->CachedStateBusinessCompetitorsNum())
        EXPECT_LE(figure, 10);
}

// A kind's rivals, demand and least deposit wrap under its description instead of pushing the row past the card,
// where they and the description's ends were cut off.
TEST(BusinessFounding, TheListOfKindsKeepsEveryFigureInsideTheCard)
{
    GivenLife(30);
    ChooseBusinessTypePopupController().SetupControllerAndSpawnView();
    test::StepSeconds(0.3f);
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        SCOPED_TRACE(width);
        engine::Inspector::Resize(width, height);
        const auto choose = engine::Inspector::FindByName("Choose");
        ASSERT_TRUE(choose);
        const float right = choose->rect.x + choose->rect.width;
        int figures = 0;
        for (const engine::ShownText& shown : engine::Inspector::Texts()) {
            figures += shown.text.ends_with(" demand");
            if (!shown.isTitle) {
                EXPECT_LE(shown.rect.x + shown.rect.width, right + 0.5f) << shown.text;
            }
        }
        EXPECT_EQ(figures, 8);
    }
    engine::Inspector::Resize(390, 844);
}

// A tapped picture becomes the logo's; the grid marks none of its pictures as chosen.
TEST(BusinessFounding, ALogoPictureGoesToThePreviewAndTheGridMarksNone)
{
    GivenLife(30);
    DesignLogoPopupController("Lantern & Loaf", true).SetupControllerAndSpawnView();
    test::StepSeconds(0.3f);
    const auto picture = engine::Inspector::FindByName("Icon3");
    ASSERT_TRUE(picture);
    ASSERT_TRUE(engine::Inspector::Tap(*picture));
    test::StepFrames(2);
    for (const engine::Control& control : engine::Inspector::Controls()) {
        if (control.name.starts_with("Icon") && control.name != "Icons") {
            EXPECT_FALSE(control.widget.GetFlag("selected")) << control.name;
        }
    }
    ASSERT_TRUE(test::Tap("Confirm"));
    ASSERT_TRUE(Globals().TEMP_BUSINESS_LOGO_DESIGN);
    EXPECT_EQ(Globals().TEMP_BUSINESS_LOGO_DESIGN->IconImgPath(), "Icons/BusinessIcons/BusinessIconsLogo/004-internet");
}

// The designer keeps the controller that opened it last, and lets it go as it closes.
TEST(BusinessFounding, TheLogoDesignerKeepsItsLastControllerUntilItCloses)
{
    GivenLife(30);
    DesignLogoPopupController("Lantern & Loaf", true).SetupControllerAndSpawnView();
    test::StepSeconds(0.3f);
    ASSERT_TRUE(DesignLogoPopupView::ViewController());
    EXPECT_EQ(DesignLogoPopupView::ViewController()->Model.CompanyName, "Lantern & Loaf");
    EXPECT_TRUE(DesignLogoPopupView::ViewController()->Model.IsFirstTime);
    ASSERT_TRUE(test::Tap("Close"));
    test::StepFrames(2);
    EXPECT_FALSE(DesignLogoPopupView::ViewController());
}

// The logo designer's palette of twenty colours wraps into as many rows as leave every colour a finger's width.
TEST(BusinessFounding, EveryColourOfTheLogoDesignerIsAFingerWide)
{
    GivenLife(30);
    DesignLogoPopupController("Lantern & Loaf", true).SetupControllerAndSpawnView();
    test::StepSeconds(0.3f);
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        engine::Inspector::Resize(width, height);
        test::StepFrames(2);
        int colours = 0;
        for (const engine::Control& control : engine::Inspector::Controls())
            if (control.name.starts_with("Color") && control.kind == engine::Control::Kind::Tap) {
                ++colours;
                EXPECT_GE(control.rect.width, 44) << control.name << " at " << width;
            }
        EXPECT_EQ(colours, 20) << width;
    }
    engine::Inspector::Resize(390, 844);
}

TEST(BusinessFounding, PremisesAreDrawnAnewAndTakenOnesAreNeverOffered)
{
    GivenLife(30);
    Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY = Kind("CoffeeShop");
    Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY->buildingType = "Retail";
    const auto places = OfficeShopListView::InitCells_OfficesAndShops(nullptr);
    ASSERT_FALSE(places.empty());
    for (const auto& place : places) {
        EXPECT_EQ(place.Type, "Retail Shop Space");
        EXPECT_EQ(place.RentPerMonthValue, place.MarketValue / 1200);
        EXPECT_GT(place.Area, 0);
    }
    const auto taken = places.front().BuildingNumber.front();
    InteractionBusinessService().ExecuteInteraction_StartBusiness("Taken", Kind("CoffeeShop"), 50'000, 0, 100,
                                                                  OfficeAt(100, taken), New<BusinessLogoDesign>());
    for (int draw = 0; draw < 20; ++draw)
        for (const auto& place : OfficeShopListView::InitCells_OfficesAndShops(nullptr))
            EXPECT_NE(place.BuildingNumber.front(), taken);
}

// Renting premises for a founding hands them to the founding popup, which stays, and closes the screens behind it.
TEST(BusinessFounding, RentingForAFoundingKeepsThePopupAndClosesTheScreensBehind)
{
    GivenLife(30);
    Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY = Kind("CoffeeShop");
    Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY->buildingType = "Retail";
    BusinessOfficeEquipmentController().SetupControllerAndSpawnView();
    StartBusinessPopupController().SetupControllerAndSpawnView();
    OfficeShopListController(true, 100'000'000).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(engine::World::Find<BusinessOfficeEquipmentView>());
    ASSERT_TRUE(test::TapText("Inquire"));
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Rent"));
    test::StepSeconds(1);
    EXPECT_TRUE(OfficeShopListView::TempBuildingOfficeData());
    EXPECT_FALSE(engine::World::Find<OfficeShopListView>());
    EXPECT_TRUE(engine::World::Find<StartBusinessPopupView>());
    EXPECT_FALSE(engine::World::Find<BusinessOfficeEquipmentView>());
}

// An inquiry clicks from the list's own source.
TEST(BusinessFounding, AnInquiryClicksFromThePremisesListsOwnSource)
{
    GivenLife(30);
    OfficeShopListController(true, 100'000).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    auto* list = engine::World::Find<OfficeShopListView>();
    ASSERT_TRUE(list);
    const auto* source = list->Owner().Get<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Clip(), SoundService::FindClip(Sounds::Button));
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_TRUE(test::TapText("Inquire"));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(test::Shows("Property Inquiry"));
}

// Away from the main screen the premises list shares nothing.
TEST(BusinessFounding, ThePremisesListSharesOnlyOverTheMainScreen)
{
    GivenLife(30);
    if (const auto main = MainScreenView::Instance())
        main->Owner().Destroy();
    test::StepFrames(2);
    ASSERT_FALSE(MainScreenView::Instance());
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    OfficeShopListController(true, 100'000).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(5);
    EXPECT_FALSE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
}

// The only premises cannot be given up; other premises can, and what stood in them goes back to the store.
TEST(BusinessFounding, GivingUpPremisesKeepsTheLastAndFreesWhatStoodInThem)
{
    BusinessOfficeInteractionService offices;
    GivenLife(30);
    const auto business = Found("Bean There");
    ASSERT_TRUE(business);
    offices.ExecuteInteraction_OfficeStopRenting(business->Offices().front());
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Only one office"));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepFrames(20);
    ASSERT_EQ(business->Offices().size(), 1u);

    const auto second = OfficeAt(900, 4);
    business->AddToOffices(second);
    auto piece = New<BusinessItemData>();
    piece->SetSavedItemUID("piece-1");
    piece->SetIsItemPlaced(true);
    business->AddToOfficeItems(piece);
    auto standing = New<SavedItemModel>();
    standing->SetItemID("piece-1");
    second->AddToPlacedItemsInOffice(standing);

    offices.ExecuteInteraction_OfficeStopRenting(second);
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Do you want to stop renting Corner Shop for $900 p/m?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    ASSERT_EQ(business->Offices().size(), 1u);
    EXPECT_NE(business->Offices().front(), second);
    EXPECT_FALSE(piece->IsItemPlaced());
    EXPECT_TRUE(test::Shows("You have stopped renting (Corner Shop) for $900 p/m."));
}

TEST(BusinessFounding, PremisesFiguresFollowTheirBands)
{
    BusinessOfficeInteractionService service;
    const auto [area, capacity, traffic] =
        service.GetBuildingDataPerOfficeType(BusinessOfficeInteriorType::Interior_Office_7);
    EXPECT_EQ(area, 272);
    EXPECT_GE(capacity, 80);
    EXPECT_LE(capacity, 129);
    EXPECT_GE(traffic, 1);
    EXPECT_LE(traffic, 99);
    EXPECT_EQ(service.CalculateAndGetPropertyRentPerMonth(1'450'000), 1'208);
    EXPECT_EQ(service.CalculateAndGetPropertyRentPerMonth(1'199), 0);
    for (int draw = 0; draw < 50; ++draw) {
        // Exterior 1, traffic below 15, capacity 0 and an area of 272: the four lowest bounds and the highest.
        const int value =
            service.CalculateAndGetPropertyMarketValue(BusinessOfficeExteriorType::Exterior_Office_1, 14, 0, 272);
        EXPECT_GE(value, 1'000'000 + 10'000 + 50'000 + 800'000);
        EXPECT_LE(value, 1'499'999 + 19'999 + 99'999 + 999'999);
    }
}

// A company that grows keeps to premises of its own kind, whatever kind was last chosen for a founding this run.
TEST(BusinessFounding, ExpansionOffersPremisesOfTheOpenCompanysKind)
{
    struct Case {
        const char* founded;
        const char* chosenKind;
        const char* chosenBuilding;
        const char* offered;
        int leastArea;
    };
    for (const Case& c : {Case{"SoftwareCompany", "CoffeeShop", "Retail", "Office Space", 0},
                          Case{"CarDealership", "SoftwareCompany", "Office", "Retail Shop Space", 70}}) {
        SCOPED_TRACE(c.founded);
        GivenLife(30);
        const auto business = Found("Grown Co", c.founded);
        ASSERT_TRUE(business);
        Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY = Kind(c.chosenKind);
        Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY->buildingType = c.chosenBuilding;
        const auto places = OfficeShopListView::InitCells_OfficesAndShops(business.Get());
        ASSERT_FALSE(places.empty());
        for (const auto& place : places) {
            EXPECT_EQ(place.Type, c.offered) << place.Title;
            EXPECT_GE(place.Area, c.leastArea) << place.Title;
        }
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
