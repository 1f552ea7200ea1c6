/*
 * Drives the business screens of the game from outside, as a player would, and checks what they
 * show and what they leave behind. A test arranges a life and a business, spawns a screen through
 * its controller or an entry call, steps time forward, finds the view by type in the world and
 * taps widgets by name. Results are read from widget texts and from state that outlives a screen:
 * the globals, the business data service and the Return button's history. Stepping has to come
 * before looking, and views found are asserted before use, because Find gives null when no such
 * view stands.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/employee_placement.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/business/screens/business_employees_list.h"
#include "scripts/business/screens/business_money_popups.h"
#include "scripts/business/screens/business_office_locations.h"
#include "scripts/business/screens/create_product_popup.h"
#include "scripts/business/screens/design_logo_popup.h"
#include "scripts/business/screens/purchase_product_ingredients_popup.h"
#include "scripts/business/screens/shares_and_investors.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/game_manager.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The list of premises reads the kind in words with the rent a month; a building's own sheet keeps the kind as
// stored, lists its twelve facts, rates and deposit among them, and shows both pictures.
TEST(BusinessOfficeScreens, TheListAndTheSheetShowEachBuildingsFigures)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000, 2'500);
    const auto office = business->Offices().front();
    // The figures set here all differ from one another and from the 2,500 rent, so a line on the
    // sheet that reads the wrong field shows a wrong amount instead of passing by chance.
    office->SetRentBusinessRates(1'200);
    office->SetRentElectricalAppliances(340);
    office->SetRentDepositValue(7'500);
    office->SetValuePrice(1'500'000);

    BusinessOfficeLocationsController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    auto* list = engine::World::Find<BusinessOfficeLocationsView>();
    ASSERT_TRUE(list);
    // The amount is the 2'500 handed to ArrangeBusiness, shown with a dollar sign and a thousands
    // comma.
    EXPECT_TRUE(test::Shows("Retail Shop Space · $2,500 p/m"));
    const auto row = engine::Inspector::FindByName("Office0");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->widget.GetText("interior"), "Icons/BusinessIcons/Offices/Interior/" + office->InteriorIcon());
    // The condition is a ring, filled to it and tinted by its band: 55 is orange.
    office->SetCondition(55);
    // The condition was changed on the data while the list already stood, so the rows are
    // refreshed and the ring is then looked up anew by name instead of through the row held from
    // before.
    engine::World::Find<BusinessOfficeLocationsView>()->Find("Offices").RefreshRows();
    test::StepFrames(2);
    const engine::Widget ring = engine::Inspector::FindByName("Office0")->widget.Find("Condition");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring.GetText("caption"), "Condition");
    // The ring holds its fill as text and as a fraction of one, so condition 55 has to read as
    // 0.55. The tolerance allows for the rounding of a number written out and parsed back; text
    // that is no number makes std::stod throw and fails the test.
    EXPECT_NEAR(std::stod(ring.GetText("value")), 0.55, 1e-6);
    const engine::Color orange = SharedConstants::Colors::AppColorOrange;
    // Turns a colour channel from the 0 to 1 range into a byte, rounding to the nearest: 0.5 gives
    // 127.5 and so 128, where a plain cast would cut it to 127.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    // Each channel takes two lowercase hex digits with a leading zero, so a byte of 10 is written
    // 0a and the text keeps its seven characters. The tint is compared as text, which makes the
    // case of the digits count.
    EXPECT_EQ(ring.GetText("tint"), fmt::format("#{:02x}{:02x}{:02x}", byte(orange.r), byte(orange.g), byte(orange.b)));

    ASSERT_TRUE(test::Tap("Office0"));
    test::StepFrames(10);
    auto* sheet = engine::World::Find<BusinessOfficeDetailsActionsView>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Root().GetText("title"), "Office");
    EXPECT_EQ(sheet->Find("Name").Text(), "Two Doors Premises");
    // Pairs a line's widget name with its expected text. The lines left out are not checked here;
    // the name is streamed into the failure message so that a mismatch tells which line it was.
    const std::pair<const char*, const char*> lines[] = {
        {"Line1", "Retail Shop Space"}, {"Line8", "$1,200"},  {"Line9", "$340"},
        {"Line10", "$7,500"},           {"Line11", "$2,500"}, {"Line12", "$1,500,000"},
    };
    for (const auto& [line, text] : lines)
        EXPECT_EQ(sheet->Find(line).Text(), text) << line;
    // Read again, the sheet shows the building as it is now and keeps its three actions.
    office->SetRentPerMonthValue(2'600);
    // Setup runs a second time on the view that already stands, so it has to replace what it
    // filled in before. If it added its actions again, the row count below would rise from 3 to 6.
    sheet->InitDataAndSetupView();
    EXPECT_EQ(sheet->Find("Line11").Text(), "$2,600");
    EXPECT_EQ(sheet->Find("Actions").RowCount(), 3);
}

// Both screens stand at once, with no fade in, and answer the first tap: a tap on a building opens its sheet in the
// frame after the list appeared.
TEST(BusinessOfficeScreens, TheListAndTheSheetShowAtOnceWithoutFading)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000, 2'500);
    BusinessOfficeLocationsController().SetupControllerAndSpawnView();
    // A single frame is the point of this test: a longer wait would let a fade finish, and the
    // alpha check would then pass with or without one.
    test::StepFrames(1);
    auto* list = engine::World::Find<BusinessOfficeLocationsView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetCanvas().Alpha(), 1);
    // The cast gives null when the view does not derive from BaseView, which is what is wanted
    // here. A null list would give null as well, so the assertion above has to come first for this
    // to mean anything.
    EXPECT_FALSE(dynamic_cast<const BaseView*>(list)) << "the list is no announced view";
    ASSERT_TRUE(test::Tap("Office0"));
    // Again one frame only, so the sheet must be spawned and fully opaque by the very next frame
    // after the tap.
    test::StepFrames(1);
    auto* sheet = engine::World::Find<BusinessOfficeDetailsActionsView>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetCanvas().Alpha(), 1);
    EXPECT_FALSE(dynamic_cast<const BaseView*>(sheet));
    EXPECT_EQ(sheet->Find("Exterior").GetText("icon"),
              "Icons/BusinessIcons/Offices/Exterior/" + business->Offices().front()->ExteriorIcon());
}

// The business menu shows the kind's icon under the logo, and closing it clears the Return button's history.
TEST(BusinessOfficeScreens, TheBusinessMenuShowsItsKindAndItsCloseClearsTheWayBack)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
    business->SetIconImgPath("Icons/BusinessIcons/BusinessTypes/businessType_coffeeShop");
    // The menu's controller takes no argument, so the business reaches it through the data service
    // and has to be set before the menu is spawned. The service object is a temporary; what it
    // sets is expected to outlast it.
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel("Earlier"));
    // Makes sure there is a history to clear. Without this, the last check would also pass if the
    // entry had never been stored.
    ASSERT_TRUE(GameManager::HasUIViewsToShowFromReturnBtn());

    BusinessDetailsActionsController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    auto* menu = engine::World::Find<BusinessDetailsActionsView>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Find("TypeIcon").GetText("icon"), business->IconImgPath());
    EXPECT_EQ(menu->Find("Line1").Text(), "Coffee Shop");
    ASSERT_TRUE(test::Tap("Close"));
    test::StepFrames(10);
    // Finding no view of this type shows that the close took the menu out of the world and did not
    // merely hide it.
    EXPECT_FALSE(engine::World::Find<BusinessDetailsActionsView>());
    EXPECT_FALSE(GameManager::HasUIViewsToShowFromReturnBtn());
}

// A tap on one of the menu's cells clicks from the menu's own source, an action and a product alike.
TEST(BusinessOfficeScreens, TheBusinessMenusCellsClickFromItsOwnSource)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
    const auto product = ArrangeSellingProduct(*business);
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    // One cell is an action with a fixed name; the other is named from the arranged product, as
    // "Product" followed by its name passed through RemoveSpacesString, so it follows whatever
    // name the product was given.
    const std::string cells[] = {"Business_OfficesAndLocations",
                                 "Product" + TovrennaUtilities::RemoveSpacesString(product->Name())};
    for (const std::string& cell : cells) {
        SCOPED_TRACE(cell);
        BusinessDetailsActionsController().SetupControllerAndSpawnView();
        test::StepSeconds(1);
        auto* menu = engine::World::Find<BusinessDetailsActionsView>();
        ASSERT_TRUE(menu);
        // The source is taken from the menu's own owner object, so a click played by some other
        // object would not satisfy the checks below.
        const auto* source = menu->Owner().Get<engine::AudioSource>();
        ASSERT_TRUE(source);
        EXPECT_EQ(source->Clip(), SoundService::FindClip(Sounds::Button));
        // The source must be silent before the tap, otherwise the check after it would prove
        // nothing about the tap.
        EXPECT_FALSE(source->IsPlaying());
        ASSERT_TRUE(test::Tap(cell));
        // Checked before any frame is stepped, so the sound has to start within the tap itself,
        // and a short clip cannot have run out by then.
        EXPECT_TRUE(source->IsPlaying());
        test::StepFrames(2);
        // A pass opens the locations list or the product sheet, so a lookup for the other one
        // gives null and is skipped. The casts give the three pointers one common type, which the
        // braced list needs.
        for (UIView* view : {static_cast<UIView*>(engine::World::Find<BusinessOfficeLocationsView>()),
                             static_cast<UIView*>(engine::World::Find<BusinessProductDetailsActionsView>()),
                             static_cast<UIView*>(menu)})
            if (view)
                view->Owner().Destroy();
        // Lets the removal take effect before the next pass spawns another menu, since that one is
        // looked up by type alone and an old menu still standing could be found in its place.
        test::StepSeconds(0.5f);
    }
}

// Choosing another office on the placing screen leaves the workstation unchosen, even when a piece chosen on an
// earlier visit is still held: the employee is placed only at a piece picked for this placing.
TEST(BusinessOfficeScreens, ChoosingAnOfficeLeavesTheWorkstationToBeChosen)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
    const auto branch = ArrangeOffice(*business);
    const auto milo = ArrangeEmployee(*business, "Milo", 20'000);
    // Stands in for the piece left over from an earlier visit. It is put in the global before the
    // placing screen opens, so the screen has every chance to pick it up wrongly.
    Globals().CHOSEN_BUSINESS_ITEM_DATA = New<BusinessItemData>();
    Globals().CHOSEN_BUSINESS_ITEM_DATA->SetTitle("Coffee Machine");

    PlaceEmployeePopupController(milo).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("ChooseOffice"));
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("Choose Location"));
    // Entries count from 0, so Entry1 is the second office, the one ArrangeOffice added. The tap
    // only marks it; the Choose button confirms it.
    ASSERT_TRUE(test::Tap("Entry1"));
    ASSERT_TRUE(test::Tap("Choose"));
    test::StepSeconds(1);
    auto* placing = engine::World::Find<PlaceEmployeePopupView>();
    ASSERT_TRUE(placing);
    EXPECT_EQ(placing->Find("Office").Text(), branch->Title());
    // The office text is filled while this one stays empty, although the global still holds the
    // coffee machine.
    EXPECT_EQ(placing->Find("Workstation").Text(), "");
    EXPECT_FALSE(placing->Root().Has("Avatar")) << "the placing card names the employee and shows no picture";
    ASSERT_TRUE(test::Tap("Place"));
    test::StepSeconds(1);
    // With an office chosen and no workstation, the refusal must name the workstation, and the
    // employee must stay unplaced.
    EXPECT_TRUE(test::Shows("Choose a workstation for your employee."));
    EXPECT_FALSE(milo->BusinessEmployeeData()->IsPlaced());
}

// Picking a workstation for an employee hands it to the placing screen and marks a business as in play for the run.
TEST(BusinessOfficeScreens, ChoosingAWorkstationMarksABusinessInPlay)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
    const auto machine = New<BusinessItemData>();
    machine->SetTitle("Coffee Machine");
    // The flag is global and could still be true from earlier play, so it is cleared first; only
    // then does finding it true at the end show that the choice set it.
    Globals().IS_BUSINESS_ACTIVE = false;

    // The popup offers the pieces it is handed: the machine is passed in directly, is never added
    // to the business here, and appears as Entry0 because it is the only one.
    ChooseEmployeePlaceLocationWorkstationPopupController(ChoosePopupType::ChooseWorkstation, {machine}, {})
        .SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Entry0"));
    ASSERT_TRUE(test::Tap("Choose"));
    test::StepSeconds(1);
    EXPECT_EQ(Globals().CHOSEN_BUSINESS_ITEM_DATA, machine);
    EXPECT_TRUE(Globals().IS_BUSINESS_ACTIVE);
}

// The placing screen asks its own texts what is chosen: an office whose title is empty reads as no office, at the
// workstation button and at the place button alike.
TEST(BusinessOfficeScreens, AnOfficeWithoutATitleReadsAsNoneChosen)
{
    // One service object serves both passes although each arranges a new life and business, so the
    // test counts on it to look up the current office at every call.
    BusinessDataService businessDataService;
    for (const char* button : {"ChooseWorkstation", "Place"}) {
        GivenLife(35);
        const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
        const auto milo = ArrangeEmployee(*business, "Milo", 20'000);
        // No office is picked in this test; arranging the business must already have made one
        // current. The assertion guards the dereference on the next line.
        ASSERT_TRUE(businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData());
        businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData()->SetTitle("");

        PlaceEmployeePopupController(milo).SetupControllerAndSpawnView();
        test::StepSeconds(1);
        ASSERT_TRUE(test::Tap(button));
        test::StepSeconds(1);
        // Both buttons must give the same message about the location. The Place button in
        // particular has to ask for the office before it asks for the workstation, which is
        // missing here too.
        EXPECT_TRUE(test::Shows("Choose a work location for your employee.")) << button;
        EXPECT_TRUE(engine::World::Find<PlaceEmployeePopupView>()) << button << ": the popup stays open";
    }
}

// Entering a company of several offices through the chooser takes the ticked office and puts no business tip on the
// loading cover, where the way in through a single office does.
TEST(BusinessOfficeScreens, TheOfficeChooserEntersTheTickedOfficeWithoutABusinessTip)
{
    BusinessDataService businessDataService;
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
    ArrangeOffice(*business);
    // This first half is the control. It proves that the tip can be seen five frames after
    // entering, so its absence after the same five frames below says something about the chooser
    // and not about timing.
    OfficeVisits::Enter(business, business->Offices().front());
    test::StepFrames(5);
    EXPECT_TRUE(test::Shows("Business Tip:")) << "the single office's way in has its tip";
    // Lets the first entry run its course before a new life is arranged, so that its cover and tip
    // cannot be mistaken for those of the second.
    test::StepSeconds(3);

    GivenLife(35);
    const auto other = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
    const auto second = ArrangeOffice(*other);
    // The company is handed to the chooser directly and is not made current by this test, so the
    // checks at the end show that entering through the chooser does that.
    ChooseEmployeePlaceLocationWorkstationPopupController::SpawnOffices(other);
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Entry1"));
    ASSERT_TRUE(test::Tap("Choose"));
    test::StepFrames(5);
    EXPECT_FALSE(test::Shows("Business Tip:"));
    // Entry1 is the office at index 1, which is the one ArrangeOffice returned. A chooser that
    // ignored the tick and took the first office would fail here.
    EXPECT_EQ(businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData(), second);
    EXPECT_EQ(businessDataService.GetCurrentAccessingBusinessData(), other);
    test::StepSeconds(3);
}

// Each of these screens keeps the picture it shares in a holder of its own, where the player sees what was sent.
TEST(BusinessOfficeScreens, EachScreenShowsThePictureItSharesInItsOwnHolder)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Two Doors", BusinessType::CoffeeShop, 100'000);
    const auto item = New<BusinessItemData>();
    item->SetTitle("Counter");
    business->AddToOfficeItems(item);
    const auto product = ArrangeSellingProduct(*business);
    // Opens the screen and hands back its view.
    using Opens = std::function<UIView*()>;
    // Wraps an opening action into one that also waits a second and looks up the resulting view,
    // giving null if it did not appear. The view type cannot be deduced from the argument, which
    // is why the calls below spell out operator() with it. The action is captured by value because
    // the returned function outlives this call.
    const auto opened = []<class View>(auto open) -> Opens {
        return [open]() -> UIView* {
            open();
            test::StepSeconds(1);
            return engine::World::Find<View>();
        };
    };
    // Building the table opens nothing; each screen is spawned only when its entry is called in
    // the loop. The entries that capture by reference rely on the business, item and product above
    // staying alive until the loop ends.
    const std::pair<const char*, Opens> screens[] = {
        {"take out money",
         opened.operator()<TakeOutMoneyPopupView>([] { TakeOutMoneyPopupController().SetupControllerAndSpawnView(); })},
        {"salary", opened.operator()<BusinessChangeEmployeeSalaryPopupView>([] {
             // The salary screen is opened for the main character, so no employee needs to be
             // arranged for it.
             BusinessChangeEmployeeSalaryPopupController(
                 CharacterService::GET_MainCharacterData(), true,
                 BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::Business)
                 .SetupControllerAndSpawnView();
         })},
        {"invest", opened.operator()<BusinessMakeInvestmentPopupView>(
                       [] { BusinessMakeInvestmentPopupController().SetupControllerAndSpawnView(); })},
        {"offices", opened.operator()<BusinessOfficeLocationsView>(
                        [] { BusinessOfficeLocationsController().SetupControllerAndSpawnView(); })},
        {"office", opened.operator()<BusinessOfficeDetailsActionsView>([&] {
             // The sheet is opened for the first office directly, without going through the list
             // and a tap on its row.
             BusinessOfficeDetailsActionsController(business->Offices().front()).SetupControllerAndSpawnView();
         })},
        {"piece", opened.operator()<BusinessItemEquipmentDetailsActionsView>(
                      [&] { BusinessItemEquipmentDetailsActionsController(item).SetupControllerAndSpawnView(); })},
        {"load", opened.operator()<BusinessLoadProductIntoItemPopupView>(
                     [&] { BusinessLoadProductIntoItemPopupController(item).SetupControllerAndSpawnView(); })},
        {"found", opened.operator()<StartBusinessPopupView>(
                      [] { StartBusinessPopupController().SetupControllerAndSpawnView(); })},
        {"ingredients", opened.operator()<BusinessPurchaseProductIngredientsPopupView>([&] {
             BusinessPurchaseProductIngredientsPopupController(product, false).SetupControllerAndSpawnView();
         })},
        {"hire", opened.operator()<HireNewEmployeePopupView>(
                     [] { HireNewEmployeePopupController().SetupControllerAndSpawnView(); })},
        {"new product", opened.operator()<CreateProductPopupView>(
                            [] { CreateProductPopupController(false).SetupControllerAndSpawnView(); })},
        {"logo", opened.operator()<DesignLogoPopupView>(
                     [] { DesignLogoPopupController("Two Doors", true).SetupControllerAndSpawnView(); })},
        {"shares", opened.operator()<BusinessSharesAndInvestorsView>(
                       [] { UIViewService::InstantiateView_BusinessSharesAndInvestors(); })},
        {"companies for sale",
         opened.operator()<BusinessPurchaseBusinessView>([] { UIViewService::InstantiatePopup_PurchaseBusiness(); })},
        {"partners", opened.operator()<BusinessPartnersInvestorsListView>(
                         [] { UIViewService::InstantiatePopup_PartnersInvestorsBusiness(); })},
        {"business menu", opened.operator()<BusinessDetailsActionsView>(
                              [] { BusinessDetailsActionsController().SetupControllerAndSpawnView(); })},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        UIView* view = open();
        ASSERT_TRUE(view);
        // The take-out popup names its holder as its own controls are named.
        const char* holder = std::string_view(name) == "take out money" ? "sharePictureHolder" : "SharePicture";
        // Checked before the lookup, so that a screen without a holder fails by name under the
        // trace.
        ASSERT_TRUE(view->Root().Has(holder));
        // Taken before the tap, so the picture has to arrive in the holder that was already there.
        const engine::Widget picture = view->Find(holder);
        ASSERT_TRUE(test::Tap("Share"));
        test::StepFrames(2);
        // The expected path is read from the screenshot manager after the tap, so the holder is
        // compared with the picture this share produced.
        EXPECT_EQ(picture.GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
        // Every screen in the table answers to a control named Share, so the finished one is
        // removed and given time to go before the next opens; otherwise the next tap could land on
        // the old screen.
        view->Owner().Destroy();
        test::StepSeconds(0.5f);
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
