#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/employee_placement.h"
#include "scripts/business/office/equipment_interaction_popup.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/business/screens/business_shop_list.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/popups/supporting_main_popup.h"
#include "tests/scripts/business/office/office_fixture.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Ingredient = BusinessProductResourceIngredientType;

class EquipmentScreens : public OfficeScene_ {
protected:
    static std::vector<std::string> Titles(const MenuEntries& entries)
    {
        std::vector<std::string> titles;
        for (const auto& entry : entries)
            titles.push_back(entry.Title());
        return titles;
    }

    static BusinessLoadProductIntoItemPopupView* LoadPopup()
    {
        return engine::World::Find<BusinessLoadProductIntoItemPopupView>();
    }
};

TEST_F(EquipmentScreens, ThePieceOffersOnlyTheActionsThatApplyToIt)
{
    const auto workstation = New<BusinessItemData>();
    workstation->SetItemType(BusinessItemType::ComputerWorkstation);
    const std::vector<std::pair<Ref<BusinessItemData>, std::vector<std::string>>> cases = {
        {Buy("CoffeeMachine_01"),
         {"Load Product Ingredient", "Remove Product Ingredient", "Repair Item", "Sell Item", "Place & Assign",
          "Remove From Workstation"}},
        {Buy("Sofa_01"), {"Repair Item", "Sell Item"}},
        {workstation, {"Repair Item", "Sell Item", "Place & Assign", "Remove From Workstation"}},
    };
    for (const auto& [item, titles] : cases)
        EXPECT_EQ(Titles(BusinessItemEquipmentDetailsActionsView::ActionsFor(*item)), titles)
            << engine::NameOf(item->ItemType());
}

// A shop's cell holds each catalogue item as drawn for this visit: the price inside the item's range, "None" for an
// item that takes no ingredients, and the pieces the coffee shop can use ahead of the rest.
TEST_F(EquipmentScreens, TheShopsCellsHoldTheCatalogueAtPricesDrawnInItsRanges)
{
    BusinessShopListController(InteractionType::ShopBusinessMenu_Appliances).SetupControllerAndSpawnView();
    test::StepFrames(5);
    const auto* shop = engine::World::Find<BusinessShopListView>();
    ASSERT_TRUE(shop);
    const auto catalogue = LoadJsonService().LoadJSON_BusinessItems(BusinessItemCategoryType::Appliance);
    const auto usable = BusinessEquipmentService().LoadEquipmentTypesPerBusinessType(BusinessType::CoffeeShop);
    ASSERT_EQ(shop->Cells().size(), catalogue.size());
    bool pastUsable = false;
    for (const auto& cell : shop->Cells()) {
        const auto record = std::ranges::find(catalogue, cell.iconRight, &JsonModel::BusinessItemJson::uid);
        ASSERT_NE(record, catalogue.end()) << cell.iconRight;
        EXPECT_EQ(cell.title, record->title);
        EXPECT_EQ(cell.categoryItem, "Business");
        EXPECT_EQ(cell.iconLeft, record->imageName);
        EXPECT_EQ(cell.value_01, record->description);
        if (record->permittedLoadIngredientTypes.empty()) {
            EXPECT_EQ(cell.value_02, "None") << cell.iconRight;
        }
        EXPECT_EQ(cell.value_04, 0);
        EXPECT_EQ(cell.value_05, 0);
        EXPECT_GE(cell.value_06, record->priceRange.at(0)) << cell.iconRight;
        EXPECT_LT(cell.value_06, record->priceRange.at(1)) << cell.iconRight;
        EXPECT_EQ(cell.value_07, TovrennaUtilities::SplitCamelCase(record->businessItemType));
        const bool forSale = std::ranges::find(usable, cell.iconRight) != usable.end();
        EXPECT_FALSE(forSale && pastUsable) << cell.iconRight << " comes after a piece the shop cannot use";
        pastUsable = pastUsable || !forSale;
    }
}

// A buy button clicks once from the shop's own source, as it asks.
TEST_F(EquipmentScreens, TheShopsBuyButtonClicksFromItsOwnSource)
{
    BusinessShopListController(InteractionType::ShopBusinessMenu_Appliances).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    const auto* shop = engine::World::Find<BusinessShopListView>();
    ASSERT_TRUE(shop);
    const auto* source = shop->Owner().Get<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Clip(), SoundService::FindClip(Sounds::Button));
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_TRUE(test::Tap("Buy" + TovrennaUtilities::RemoveSpacesString(shop->Cells().front().title)));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(test::Shows("Purchase"));
}

TEST_F(EquipmentScreens, TheSheetShowsItsFactsAndRefusesToUnseatNobody)
{
    const auto machine = Buy("CoffeeMachine_01");
    machine->SetCondition(87.5f);
    BusinessItemEquipmentDetailsActionsController(machine).SetupControllerAndSpawnView();
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Coffee Machine"));
    EXPECT_TRUE(test::Shows("Appliance"));
    EXPECT_TRUE(test::Shows("87.5%"));
    EXPECT_TRUE(test::Shows("None"));
    ASSERT_TRUE(test::Tap("Business_NPC_RemoveFromDesk"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("There is no employee at this workstation."));
    CloseDialogs();

    const auto barista = ArrangeEmployee(*business, "Milo", 30'000, BusinessEmployeeType::Barista);
    machine->SetUsedByEmployeeID(barista->IdentityString());
    ASSERT_TRUE(test::Tap("Business_EmployeePlaceAndAssign"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("There is already an employee assigned at this workstation."));
}

// A fridge holds pastry for croissants or for cake: what it holds is named by its stock and the product that stock was
// bought for, as in the list it was loaded from, and never by the stock's name twice over.
TEST_F(EquipmentScreens, TheSheetNamesTheLoadedStockByItsProduct)
{
    const auto fridge = Buy("FoodDisplayFridge_01");
    fridge->SetCurrentLoadedProductIngredient(
        New<BusinessProductIngredient>("Pastry Ingredients", engine::NewGuid(), Ingredient::PastryIngredients, 0.35f,
                                       92, 76, 200, "Larkspur", BusinessProductType::Croissant, ""));
    EXPECT_EQ(BusinessItemEquipmentDetailsActionsView::LoadedText(*fridge), "Pastry Ingredients (Croissant) 76");
    BusinessItemEquipmentDetailsActionsController(fridge).SetupControllerAndSpawnView();
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Pastry Ingredients (Croissant) 76"));
}

// A player of 4 or younger sees a piece's and a product's actions greyed, though a tap still goes through; from 5
// they are plain.
TEST_F(EquipmentScreens, ThePiecesAndProductsActionsAreGreyForTheVeryYoung)
{
    const auto IsMuted = [](std::string_view name) {
        const auto cell = engine::Inspector::FindByName(name);
        EXPECT_TRUE(cell) << name;
        return cell && cell->widget.GetFlag("muted");
    };
    const auto machine = Buy("CoffeeMachine_01");
    const auto product = ArrangeSellingProduct(*business, 50);
    for (const auto& [age, grey] : {std::pair(4, true), std::pair(5, false)}) {
        SCOPED_TRACE(age);
        CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetAge(age);
        BusinessItemEquipmentDetailsActionsController(machine).SetupControllerAndSpawnView();
        test::StepFrames(10);
        auto* sheet = engine::World::Find<BusinessItemEquipmentDetailsActionsView>();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(IsMuted("Business_ItemEquipmentSell"), grey);
        EXPECT_EQ(IsMuted("Business_ItemEquipmentRepair"), grey);
        sheet->Owner().Destroy();
        BusinessProductDetailsActionsController(product).SetupControllerAndSpawnView();
        test::StepFrames(10);
        auto* details = engine::World::Find<BusinessProductDetailsActionsView>();
        ASSERT_TRUE(details);
        EXPECT_EQ(IsMuted("Business_ProductMarkUp"), grey);
        details->Owner().Destroy();
        test::StepFrames(2);
    }
    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetAge(4);
    BusinessItemEquipmentDetailsActionsController(machine).SetupControllerAndSpawnView();
    test::StepFrames(10);
    // The tap still reaches the dispatcher, which tests no age of its own: the screen's grey is all the age says.
    ASSERT_TRUE(test::Tap("Business_ItemEquipmentSell"));
    test::StepFrames(20);
    EXPECT_FALSE(test::Shows("Please age older to unlock and see a full list of interactions."));
}

// Without a company in play the list of pieces to place builds nothing, not even its word that all are placed.
TEST_F(EquipmentScreens, TheListOfPiecesToPlaceNeedsACompanyInPlay)
{
    Buy("Sofa_01");
    BusinessDataService().SetCurrentAccessingBusinessData(nullptr);
    BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    auto* popup = engine::World::Find<BusinessItemSelectionPopupView>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Find("Empty").IsVisible());
    EXPECT_EQ(popup->Find("Items").RowCount(), 0);
}

// A piece chosen from the list closes it through the furniture editor, which takes the piece in hand; where no editor
// takes it, the list stays open rather than losing the choice.
TEST_F(EquipmentScreens, TheListOfPiecesToPlaceClosesWhenTheEditorTakesThePiece)
{
    const auto sofa = Buy("Sofa_01");
    const auto openAndChoose = [&] {
        BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
        test::StepFrames(10);
        ASSERT_TRUE(engine::World::Find<BusinessItemSelectionPopupView>());
        ASSERT_TRUE(test::Tap("Place_" + sofa->UID()));
        test::StepFrames(10);
    };
    openAndChoose();
    auto* left = engine::World::Find<BusinessItemSelectionPopupView>();
    ASSERT_TRUE(left) << "no editor outside the office";
    left->Owner().Destroy();

    Enter();
    CloseDialogs();
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    openAndChoose();
    EXPECT_FALSE(engine::World::Find<BusinessItemSelectionPopupView>());
}

// The chooser of an employee for a piece shows the picture it shared.
TEST_F(EquipmentScreens, TheEmployeeChooserShowsThePictureItShared)
{
    ChooseEmployeeToBePlacedPopupController(Buy("CoffeeMachine_01")).SetupControllerAndSpawnView();
    test::StepFrames(10);
    auto* popup = engine::World::Find<ChooseEmployeeToBePlacedPopupView>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Find("SharePicture").GetText("icon"), "");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_EQ(popup->Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

TEST_F(EquipmentScreens, OutsideABusinessTheSeatActionsDoNothing)
{
    const auto machine = Buy("CoffeeMachine_01");
    BusinessDataService().SetCurrentAccessingBusinessData(nullptr);
    for (const auto type :
         {InteractionType::Business_NPC_RemoveFromDesk, InteractionType::Business_EmployeePlaceAndAssign}) {
        InteractionsService::Instance().ExecuteInteractionActivity_BusinessItem(machine, type);
        test::StepFrames(20);
        EXPECT_FALSE(ConfirmDialogUI::IsAsking()) << engine::NameOf(type);
        EXPECT_FALSE(engine::World::Find<ChooseEmployeeToBePlacedPopupView>()) << engine::NameOf(type);
    }
}

// Candidates follow the piece's permitted kinds first, whatever the order of the products; the main button loads the
// row ticked last, and refuses while none is.
TEST_F(EquipmentScreens, TheLoadPopupLoadsTheBatchTickedLast)
{
    const auto oven = Buy("BakingOven_01");
    ASSERT_GE(oven->PermittedLoadIngredientTypes().size(), 2u);
    const Ingredient first = oven->PermittedLoadIngredientTypes()[0], second = oven->PermittedLoadIngredientTypes()[1];
    const auto later = Product(BusinessProductType::Coffee, second, 40);
    const auto earlier = Product(BusinessProductType::Cake, first, 60);
    ASSERT_TRUE(later && earlier);
    later->AddToProductIngredientsStock(New<BusinessProductIngredient>(
        "Spent Stock", engine::NewGuid(), first, 0.5f, 70, 0, 100, "Hillcrest", BusinessProductType::Coffee, ""));

    OfficeItemActions::OpenLoadProduct(oven);
    test::StepFrames(10);
    ASSERT_NE(LoadPopup(), nullptr);
    const auto& candidates = LoadPopup()->Candidates();
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0]->IngredientType(), first);
    EXPECT_EQ(candidates[1]->IngredientType(), second);
    EXPECT_EQ(later->ProductIngredientsStock().size(), 1u) << "the used-up batch is dropped";

    ASSERT_TRUE(test::Tap("Load"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Choose your product type."));
    ASSERT_TRUE(test::Tap("Ok"));
    test::StepFrames(30);
    ASSERT_NE(LoadPopup(), nullptr);

    ASSERT_TRUE(test::Tap("Batch0"));
    ASSERT_TRUE(test::Tap("Batch1"));
    ASSERT_TRUE(test::Tap("Load"));
    test::StepFrames(20);
    EXPECT_EQ(LoadPopup(), nullptr);
    ASSERT_TRUE(oven->CurrentLoadedProductIngredient());
    EXPECT_EQ(oven->CurrentLoadedProductIngredient()->IngredientType(), second);
}

// A piece for which no stock fits shows an empty list and no line about it; loading asks for a choice. The popup's
// title is its template's own, whichever piece it loads.
TEST_F(EquipmentScreens, TheLoadPopupWithoutFittingStockIsAnEmptyList)
{
    const auto oven = Buy("BakingOven_01");
    OfficeItemActions::OpenLoadProduct(oven);
    test::StepFrames(10);
    ASSERT_NE(LoadPopup(), nullptr);
    EXPECT_EQ(LoadPopup()->Root().GetText("title"), "Load Product");
    EXPECT_TRUE(LoadPopup()->Candidates().empty());
    EXPECT_FALSE(test::Shows("You have no stock"));
    EXPECT_FALSE(test::Tap("Batch0"));
    ASSERT_TRUE(test::Tap("Load"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Choose your product type."));
}

// A machine holds no more than its capacity: the rest of the bag is given up with the loading, in the product's stock
// too, since the loaded batch is the product's own record.
TEST_F(EquipmentScreens, LoadingABatchIntoASmallerPieceGivesUpWhatItCannotHold)
{
    const auto machine = Buy("CoffeeMachine_01");
    machine->SetLoadMaxStockNum(20);
    const auto coffee = Product(BusinessProductType::Coffee, Ingredient::CoffeeBeans, 50);
    ASSERT_TRUE(coffee);
    const auto batch = coffee->ProductIngredientsStock().front();
    BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(machine, batch);
    EXPECT_EQ(machine->CurrentLoadedProductIngredient(), batch);
    EXPECT_EQ(batch->CurrentStockNum(), 20);
    ASSERT_EQ(coffee->ProductIngredientsStock().size(), 1u) << "no second batch holds the rest";
    EXPECT_EQ(coffee->ProductIngredientsStock().front(), batch);
}

// The sign's price is the currency and the price as the plain number it is: 4.5 reads "$4.5", never "$4.50", and a
// large one has no grouping. A mark-up shown on the sign reads the same way.
TEST_F(EquipmentScreens, TheSignsPriceIsThePlainNumberAfterTheCurrency)
{
    Enter();
    const auto machine = Buy("CoffeeMachine_01");
    engine::Object* placed = Place(machine, {-0.6f, 1, 8.4f});
    CloseDialogs();
    const auto coffee = Product(BusinessProductType::Coffee, Ingredient::CoffeeBeans, 15);
    coffee->SetPrice(4.5f);
    BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
        machine, coffee->ProductIngredientsStock().front());
    CloseDialogs();
    auto* sign = placed->FindDescendant("BusinessItemDisplay")->Get<BusinessItemProductStock>();
    ASSERT_TRUE(sign && sign->IsLoaded());
    EXPECT_EQ(sign->PriceText(), "$4.5");
    EXPECT_EQ(sign->productPriceOnDisplay, 4.5f);
    for (const auto& [price, shown] : {std::pair{2.99f, "$2.99"}, {12345.5f, "$12345.5"}, {3.f, "$3"}}) {
        sign->SetAndShowPrice(price);
        EXPECT_EQ(sign->PriceText(), shown);
    }
}

// Taking the batch off a machine greys its sign and hides the goods on it; the batch keeps its units in the stock.
TEST_F(EquipmentScreens, RemovingTheLoadedBatchGreysTheSignAndKeepsItsUnits)
{
    BusinessItemInteractionService items;
    Enter();
    const auto machine = Buy("CoffeeMachine_01");
    engine::Object* placed = Place(machine, {-0.6f, 1, 8.4f});
    CloseDialogs();
    const auto coffee = Product(BusinessProductType::Coffee, Ingredient::CoffeeBeans, 15);
    const auto batch = coffee->ProductIngredientsStock().front();
    items.ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(machine, batch);
    CloseDialogs();
    engine::Object* contents = placed->FindDescendant("ContentsHolder");
    auto* sign = placed->FindDescendant("BusinessItemDisplay")->Get<BusinessItemProductStock>();
    ASSERT_TRUE(contents && sign);
    ASSERT_TRUE(contents->IsActive() && sign->IsLoaded());
    const auto iconShade = [sign] {
        const engine::Widget shown = sign->Sign();
        return shown ? shown.Find("ProductIcon").GetNumber("shade") : -1;
    };
    EXPECT_EQ(iconShade(), 1);

    items.ExecuteInteraction_RemoveProductIngredientFromEquipmentItem(machine);
    test::StepFrames(20);
    ASSERT_TRUE(test::Shows("Do you want to remove the product ingredient " + batch->NameIngredient() +
                            " from this equipment?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("You have removed the product ingredient from " + machine->Title() + "."));
    EXPECT_FALSE(machine->CurrentLoadedProductIngredient());
    EXPECT_FALSE(sign->IsLoaded());
    EXPECT_EQ(iconShade(), 0.5) << "the icon is tinted grey, not faded";
    EXPECT_EQ(sign->Sign().Find("ProductIcon").GetNumber("opacity"), 1);
    EXPECT_FALSE(contents->IsActive());
    EXPECT_EQ(coffee->ProductIngredientsStock().front(), batch);
    EXPECT_EQ(batch->CurrentStockNum(), 15);
}

TEST_F(EquipmentScreens, APlacedPieceIsFoundByItsObjectName)
{
    BusinessEquipmentService equipment;
    const auto machine = Buy("CoffeeMachine_01");
    EXPECT_EQ(equipment.FindByObjectName(machine->Title() + "_ID:" + machine->SavedItemUID()), machine);
    EXPECT_EQ(equipment.FindByObjectName(machine->Title() + "_ID:"), nullptr);
}

// The equipment popup offers loading alone, and hands the named piece to the editor's load popup.
TEST_F(EquipmentScreens, TheEquipmentPopupLoadsTheNamedPiece)
{
    Enter();
    const auto machine = Buy("CoffeeMachine_01");
    Place(machine, {0, 1, 8});
    CloseDialogs();
    EXPECT_EQ(Titles(EquipmentInteractionPopupView::GetInteractions_BusinessEquipment()),
              std::vector<std::string>{"Load Product Ingredient"});
    EquipmentInteractionPopupView::BusinessItemInUseName() = machine->Title() + "_ID:" + machine->SavedItemUID();
    EquipmentInteractionPopupView::Open();
    test::StepFrames(10);
    // A shared screenshot shows in the popup's own picture, not on the HUD's share card beneath it.
    engine::Widget picture;
    for (engine::Canvas* canvas : engine::Canvas::Shown())
        if (canvas->Root().Has("SharePicture") && !canvas->Owner().Get<HUDScript>())
            picture = canvas->Root().Find("SharePicture");
    ASSERT_TRUE(picture);
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    EXPECT_EQ(picture.GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());

    ASSERT_TRUE(test::Tap("Business_ItemEquipmentLoadProductIngredient"));
    test::StepFrames(10);
    EXPECT_NE(LoadPopup(), nullptr);
}

// The equipment popup stands at once over the open views, with no fade of its own; closing it gives its place in the
// stack back and frees the player's figure while the popup is still there.
TEST_F(EquipmentScreens, TheEquipmentPopupStandsAtOnceAndClosingFreesThePlayerFirst)
{
    Enter();
    CloseDialogs();
    const int order = Globals().INDEX_SORT_ORDER_CANVAS_VIEW;
    EquipmentInteractionPopupView::BusinessItemInUseName() = "Table_01_ID:none";
    EquipmentInteractionPopupView::Open();
    test::StepFrames(1);
    auto* popup = engine::World::Find<EquipmentInteractionPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetCanvas().Alpha(), 1.f) << "shown whole from its first frame";
    int freed = 0;
    bool shownWhenFreed = false;
    engine::Lifetime listener;
    TovrennaEventsDispatcher::PlayerState_OnChangeToFreeMove.Subscribe(listener, [&] {
        ++freed;
        shownWhenFreed = engine::World::Find<EquipmentInteractionPopupView>() != nullptr;
    });
    popup->CloseBtnClicked();
    test::StepFrames(1);
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(shownWhenFreed);
    EXPECT_EQ(engine::World::Find<EquipmentInteractionPopupView>(), nullptr);
    EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, order);
}

// Beside a placed piece, the HUD's hand button opens the piece's sheet, as a tap on the piece does; away from it the
// button is dim again.
TEST_F(EquipmentScreens, TheHandButtonBesideAPieceOpensItsSheet)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    SellsCoffee();
    Enter();
    const auto fridge = Buy("FoodDisplayFridge_01");
    engine::Object* piece = Place(fridge, {0, 1, 8});
    CloseDialogs();
    ASSERT_TRUE(CubePlacer::Instance()->CancelEditMode());
    test::StepSeconds(0.5f);
    while (engine::World::Find<SupportingMainPopupView>() && (test::Tap("Close") || test::Tap("Ok")))
        test::StepSeconds(0.5f);
    engine::Object& player = engine::World::Find<PlayerCharacter>()->Owner();
    SceneCharacter::SpawnCharacterAtPosition(piece->Position() + piece->Forward() * 1.1f, player);
    test::StepSeconds(0.5f);
    HUDScript& hud = *HUDScript::Instance();
    EXPECT_EQ(hud.ObjectInteraction(), ObjectInteractionType::ItemBusinessEquipment);
    EXPECT_EQ(hud.ObjectToInteractWith(), piece);
    ASSERT_TRUE(test::Tap("InteractBtn"));
    test::StepFrames(10);
    EXPECT_NE(engine::World::Find<BusinessItemEquipmentDetailsActionsView>(), nullptr) << "the button does nothing";
    CloseDialogs();

    SceneCharacter::SpawnCharacterAtPosition(piece->Position() + piece->Forward() * 5.f, player);
    test::StepSeconds(0.5f);
    EXPECT_EQ(hud.ObjectInteraction(), ObjectInteractionType::None);
}

// Beside a counter with the till on it, as the tutorial asks, the hand goes to the till and not to the counter under
// it, whose foot is nearer the player's.
TEST_F(EquipmentScreens, TheHandBesideACounterGoesToTheTillOnIt)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    Enter();
    const engine::Vec3 counterAt{0, 0, 8};
    engine::Object* counter = Place(Buy("Table_01"), counterAt);
    engine::Object* till = Place(Buy("CashRegister_01"), counterAt + engine::Vec3(0, 1, 0));
    CloseDialogs();
    ASSERT_TRUE(CubePlacer::Instance()->CancelEditMode());
    test::StepSeconds(0.5f);
    while (engine::World::Find<SupportingMainPopupView>() && (test::Tap("Close") || test::Tap("Ok")))
        test::StepSeconds(0.5f);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(till, nullptr);
    engine::Object& player = engine::World::Find<PlayerCharacter>()->Owner();
    HUDScript& hud = *HUDScript::Instance();
    for (const float side : {1.1f, -1.1f}) {
        const engine::Vec3 beside = counter->Position() + counter->Forward() * side;
        SceneCharacter::SpawnCharacterAtPosition({beside.x, 0, beside.z}, player);
        test::StepSeconds(0.5f);
        EXPECT_EQ(hud.ObjectInteraction(), ObjectInteractionType::ItemBusinessEquipment) << side;
        EXPECT_EQ(hud.ObjectToInteractWith(), till) << "on the side " << side;
    }
}

TEST_F(EquipmentScreens, TheMoveButtonOnlyLogs)
{
    Enter();
    const auto table = Buy("Table_01");
    CubePlacer& placer = *CubePlacer::Instance();
    placer.AddItem(table->PrefabName(), table->Title(), table->SavedItemUID());
    CloseDialogs();
    engine::Object* held = placer.GridItemInUse->ItemObj.Get();
    const engine::Vec3 before = held->Position();
    ItemEditHoverButtons::MoveBtnClicked();
    ASSERT_TRUE(placer.GridItemInUse && placer.GridItemInUse->ItemObj);
    EXPECT_EQ(placer.GridItemInUse->ItemObj.Get(), held);
    EXPECT_EQ(held->Position(), before);
    ItemEditHoverButtons::FinishBtnClicked();
    EXPECT_FALSE(placer.GridItemInUse && placer.GridItemInUse->ItemObj) << "put down, nothing is held";
}

// The buttons over a piece sound the editor's knock as it goes down and its falling note as it goes away; a piece that
// stays in hand gives neither.
TEST_F(EquipmentScreens, TheHoverButtonsSoundAsAPieceGoesDownOrAway)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    Enter();
    CubePlacer& placer = *CubePlacer::Instance();
    const auto sounds = [](const Handle<engine::Object>& holder) {
        const auto* source = holder ? holder->Get<engine::AudioSource>() : nullptr;
        return source && source->IsPlaying();
    };
    const auto table = Buy("Table_01");
    placer.AddItem(table->PrefabName(), table->Title(), table->SavedItemUID());
    CloseDialogs();
    ASSERT_TRUE(placer.GridItemInUse && placer.GridItemInUse->ItemObj);
    // Without its plate the piece's refusal is not looked at again: it stays in hand.
    const Handle<engine::Object> plate = placer.GridItemInUse->ItemUnderCube;
    placer.GridItemInUse->ItemCanBePlaceDown = false;
    placer.GridItemInUse->ItemUnderCube = nullptr;
    ItemEditHoverButtons::FinishBtnClicked();
    ASSERT_TRUE(placer.GridItemInUse->ItemObj) << "refused, still in hand";
    EXPECT_FALSE(sounds(placer.equipmentPlaceSoundObj)) << "a piece still in hand was not put down";
    placer.GridItemInUse->ItemUnderCube = plate;
    test::StepSeconds(1);

    ItemEditHoverButtons::FinishBtnClicked();
    ASSERT_FALSE(placer.GridItemInUse->ItemObj) << "put down";
    EXPECT_TRUE(sounds(placer.equipmentPlaceSoundObj));
    EXPECT_FALSE(sounds(placer.equipmentDeleteSoundObj));
    CloseDialogs();
    test::StepSeconds(1);

    const auto till = Buy("CashRegister_01");
    placer.AddItem(till->PrefabName(), till->Title(), till->SavedItemUID());
    CloseDialogs();
    test::StepSeconds(1);
    ASSERT_FALSE(sounds(placer.equipmentDeleteSoundObj));
    ItemEditHoverButtons::CancelBtnClicked();
    EXPECT_FALSE(placer.GridItemInUse->ItemObj) << "taken away";
    EXPECT_TRUE(sounds(placer.equipmentDeleteSoundObj));
    CloseDialogs();
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
