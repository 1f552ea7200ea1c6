#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/character/services/inventory_data_service.h"
#include "scripts/details_actions/change_ownership/asset_change_ownership_popup.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/property/bank/interaction_bank_service.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/house/manage_garage_house_asset_popup.h"
#include "scripts/property/records/houses_reserved_data.h"
#include "scripts/property/shop/shop_list.h"
#include "scripts/property/vehicles/vehicle_interactions.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_assets.h"

#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <set>
#include <tuple>

namespace TOVRENNA_FILES::Scripts {

// Lays out an open shop's cards as a business's goods or as offices.
struct ShopListViewProbe {
    static void Show(std::vector<ShopListView::CellView> offers, bool asOffices)
    {
        auto* shop = engine::World::Find<ShopListView>();
        ASSERT_TRUE(shop);
        shop->_cellViews = std::move(offers);
        if (asOffices)
            shop->SetupOfficesShopCells();
        else
            shop->SetupShopCells_BusinessItems();
    }

    // The clothes folders and the catalogue that an open shop kept, and the folder of the clothes' pictures.
    static std::tuple<std::string, std::string, std::string, size_t, size_t> Kept()
    {
        const auto* shop = engine::World::Find<ShopListView>();
        return {shop->_genderString, shop->_clothesFolderPath, shop->ClothesPictureFolder(), shop->dogs.size(),
                shop->_cellViews.size()};
    }

    // Whether the shop has read its catalogue, and whether it holds the records that a purchase writes into.
    static std::pair<bool, bool> Stocked()
    {
        const auto* shop = engine::World::Find<ShopListView>();
        return {!shop->_cellViews.empty(), shop->_characterPropertyData && shop->_inventoryData};
    }

    // The offers that a shop of that kind reads as it opens, read by one that is never shown.
    static std::vector<ShopListView::CellView> Read(ShopType kind)
    {
        ShopListView::SetViewController(ShopListController(kind));
        ShopListView shop;
        shop.InitCells();
        return shop._cellViews;
    }

    // An open shop of that kind: the one open, or a new one once it has started.
    static ShopListView& Open(ShopType kind)
    {
        auto* shop = engine::World::Find<ShopListView>();
        if (shop && !shop->Owner().IsDoomed() && ShopListView::Model().ViewType == kind)
            return *shop;
        if (shop)
            shop->Owner().Destroy();
        ShopListController(kind).SetupControllerAndSpawnView();
        test::StepFrames(30);
        return *engine::World::Find<ShopListView>();
    }

    // Presses the button of that offer, laid out alone in an open shop of its kind.
    static void Offer(ShopType kind, ShopListView::CellView offer)
    {
        ShopListView& shop = Open(kind);
        shop._cellViews = {std::move(offer)};
        shop.BuyBtnClicked(0, false);
    }

    static void Offer(Ref<Aircraft> offer)
    {
        ShopListView& shop = Open(ShopType::Aircrafts);
        shop._aircraftsToBeUsed = {std::move(offer)};
        shop.BuyBtnClicked(0, true);
    }

    // A home paid for and taken that way from an open house shop.
    static void Transact(ShopListView::CellView home, ShopListView::PropertyPurchaseType way)
    {
        ShopListView& shop = Open(ShopType::Houses);
        const int64_t price = home.value_06;
        shop._cellViews = {std::move(home)};
        shop.ProcessPropertyTransaction(0, way, price, ShopListView::MonthlyPayment(way, price));
    }

    // Presses the buy button of the offer at that place, whatever cards the shop laid out.
    static void Buy(std::vector<ShopListView::CellView> offers, int index)
    {
        auto* shop = engine::World::Find<ShopListView>();
        ASSERT_TRUE(shop);
        shop->_cellViews = std::move(offers);
        shop->BuyBtnClicked(index, false);
    }

    // Lays them out as the kind's own builder does, with the pictures of the shop's own first offers.
    static void Build(ShopType kind, std::vector<ShopListView::CellView> offers)
    {
        auto* shop = engine::World::Find<ShopListView>();
        ASSERT_TRUE(shop);
        ASSERT_GE(shop->_cellViews.size(), offers.size());
        for (size_t index = 0; index < offers.size(); ++index) {
            offers[index].iconLeft = shop->_cellViews[index].iconLeft;
            offers[index].iconRight = shop->_cellViews[index].iconRight;
        }
        shop->_cellViews = std::move(offers);
        switch (kind) {
        case ShopType::Cars: return shop->SetupCarShopCells();
        case ShopType::Weapons: return shop->SetupWeaponsShopCells();
        case ShopType::Items: return shop->SetupItemsShopCells();
        case ShopType::Clothes: return shop->SetupClothesShopCells();
        case ShopType::Cats: return shop->SetupCatsShopCells();
        case ShopType::FarmAnimals: return shop->SetupFarmAnimalsShopCells();
        case ShopType::Dogs: return shop->SetupDogsShopCells();
        default: FAIL() << "no builder for this kind here";
        }
    }
};

struct ManageGarageHouseAssetPopupViewProbe {
    static Property::House::ManageGarageHouseAssetPopupView& View()
    {
        auto* view = engine::World::Find<Property::House::ManageGarageHouseAssetPopupView>();
        if (!view)
            throw std::runtime_error("no garage popup");
        return *view;
    }
    static std::vector<std::string> Rows() { return View()._carsParked; }
    static std::vector<std::string> Models() { return View()._carPrefabs; }
    static std::pair<std::string, std::string> Pick() { return {View()._scrollViewText, View()._carPrefabChosen}; }
};

namespace {

using Houses = InteractionHouseAssetService;
using Way = ShopListView::PropertyPurchaseType;
using CellView = ShopListView::CellView;

// An offer of a title at a price, as any shop's cell holds it.
CellView Priced(std::string title, int price)
{
    CellView cell;
    cell.title = std::move(title);
    cell.value_06 = price;
    return cell;
}

int HouseNumber(const CellView& house)
{
    return std::stoi(house.value_01);
}

CharacterFinances& Finances()
{
    return *AssetSteps::Player()->CharacterFinancesData();
}

void Settle()
{
    test::StepFrames(30);
}

void Answer(std::string_view button)
{
    Settle();
    ASSERT_TRUE(test::TapText(button)) << button;
    Settle();
}

TEST(AssetYear, ConditionDecidesWhatHomesGainAndVehiclesLose)
{
    struct Case {
        int condition, leastGain, mostGain, leastLoss, mostLoss;
    };
    for (const Case& one : {Case{70, 10, 14, 1, 3}, Case{69, 8, 9, 4, 7}, Case{40, 8, 9, 4, 7}, Case{39, 4, 7, 8, 9},
                            Case{20, 4, 7, 8, 9}, Case{19, 1, 3, 10, 14}, Case{101, 0, 0, 0, 0}}) {
        SCOPED_TRACE(one.condition);
        PlayerAged(30);
        const auto house = ArrangeHouse("Villa");
        const auto rented = ArrangeHouse("Flat", PropertyOwnerType::Rent);
        const auto car = ArrangeCar("Pip");
        house->SetCondition(one.condition);
        car->SetCondition(one.condition);
        Finances().SetAssetsWorth(262'000);

        Houses().ProcessYearlyAlgorithms_Property();
        InteractionCarService().ProcessYearlyAlgorithms_Cars();

        EXPECT_GE(house->ValuePrice(), 2'500 * (100 + one.leastGain));
        EXPECT_LE(house->ValuePrice(), 2'500 * (100 + one.mostGain));
        EXPECT_LE(car->Price(), 120 * (100 - one.leastLoss));
        EXPECT_GE(car->Price(), 120 * (100 - one.mostLoss));
        EXPECT_EQ(Finances().AssetsWorth(), house->ValuePrice() + car->Price());
        EXPECT_EQ(car->Condition(), one.condition - 5);
        EXPECT_EQ(rented->ValuePrice(), 250'000);
        EXPECT_EQ(rented->Condition(), 75);
    }
}

TEST(AssetYear, AHomesValueStopsAtTheLargestInteger)
{
    PlayerAged(30);
    const auto house = ArrangeHouse("Palace");
    house->IncreaseValuePrice(2'100'000'000 - house->ValuePrice());
    Houses().ProcessYearlyAlgorithms_Property();
    EXPECT_EQ(house->ValuePrice(), INT_MAX);
    EXPECT_EQ(Finances().AssetsWorth(), INT_MAX);
}

TEST(HouseActions, GivingUpTheOnlyHomePutsTheHouseholdOnTheStreetInTheSave)
{
    GivenLife(30);
    const auto wife = RelationAged(30, RelationshipType::Wife);
    wife->CharacterPersonalData()->SetFirstName("Anna");
    wife->CharacterPersonalData()->SetIsAlive(true);
    wife->CharacterLoveData()->SetHasMovedInWithMainCharacter(true);
    wife->CharacterStatsData()->SetHealth(100);
    const auto flat = ArrangeHouse("Flat", PropertyOwnerType::Rent);
    HouseService().MoveInto(flat);

    Houses().ExecuteInteraction_HouseAsset_EndRentContract(flat);
    Answer("Yes");
    // The landlord's notice first, then the family's anger.
    EXPECT_TRUE(test::Shows("You have stopped renting a property (Flat, house #1)."));
    EXPECT_FALSE(test::Shows("Your wife Anna is not happy that you live on the street now."));
    ASSERT_TRUE(test::Tap("Ok"));
    Settle();
    EXPECT_TRUE(test::Shows("Your wife Anna is not happy that you live on the street now."));
    EXPECT_EQ(wife->CharacterStatsData()->Health(), 40);
    EXPECT_EQ(wife->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), HouseService::Homeless);

    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    EXPECT_EQ(AssetSteps::Player()->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), HouseService::Homeless);
}

// What each end of a tenancy tells the screens, in order; "story" marks when the line was written.
TEST(HouseActions, TenanciesCloseTheTenantChooserOnlyAfterTheScreenIsUpdated)
{
    struct Case {
        const char* what;
        PropertyOwnerType tenure;
        bool rentOut;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> rentOut = {"story", "update", "chooser", "views", "close"};
    const std::vector<std::string> giveUp = {"story", "update", "chooser", "views", "close"};
    const std::vector<std::string> evict = {"story", "update", "views", "close"};
    for (const Case& one : {Case{"rent out", PropertyOwnerType::Own, true, rentOut},
                            Case{"give up", PropertyOwnerType::Rent, false, giveUp},
                            Case{"evict", PropertyOwnerType::Mortgage, false, evict}}) {
        SCOPED_TRACE(one.what);
        GivenLife(30);
        const auto home = ArrangeHouse("Villa", one.tenure);
        if (!one.rentOut && one.tenure != PropertyOwnerType::Rent) {
            home->SetIsPropertyBeingRentedOut(true);
            home->SetPropertyTenant(New<PropertyTenant>("Smith", "", 1'500, 2, 1));
        }
        std::vector<std::string> heard;
        const engine::Lifetime hearing;
        const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
        MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
        TovrennaEventsDispatcher::RentOutAssetPopup_OnClose.Subscribe(hearing, hear("chooser"));
        TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("views"));
        TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));

        if (one.rentOut) {
            Houses().ExecuteInteraction_HouseAsset_RentOutProperty(home, New<PropertyTenant>("Smith", "", 1'500, 2, 1));
            Settle();
            EXPECT_TRUE(test::Shows("You have rented out your property (Villa, house # 1), to Smith family (2 adults, "
                                    "1 kid) for rental payment per month: $1,500."));
        } else {
            Houses().ExecuteInteraction_HouseAsset_EndRentContract(home);
            Answer("Yes");
        }
        EXPECT_EQ(heard, one.heard);
    }
}

// Counts below 2, none included, take the singular word; a home the player does not live in moves nobody.
TEST(HouseActions, ATenantFamilyIsCountedInWordsThatFitTheirNumbers)
{
    struct Case {
        int adults, kids;
        const char* words;
    };
    for (const Case& one : {Case{1, 0, "(1 adult, 0 kid)"}, Case{3, 2, "(3 adults, 2 kids)"}}) {
        SCOPED_TRACE(one.words);
        const auto player = GivenLife(30);
        const auto home = ArrangeHouse("Flat");
        HouseService().MoveInto(home);
        const auto villa = ArrangeHouse("Villa");
        Houses().ExecuteInteraction_HouseAsset_RentOutProperty(
            villa, New<PropertyTenant>("Smith", "", 1'500, one.adults, one.kids));
        Settle();
        EXPECT_TRUE(test::Shows(fmt::format("You have rented out your property (Villa, house # 2), to Smith family {} "
                                            "for rental payment per month: $1,500.",
                                            one.words)));
        EXPECT_EQ(player->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), home->HouseNumber());
        EXPECT_TRUE(villa->IsPropertyBeingRentedOut());
    }
}

TEST(HouseActions, ASaleSettlesTheMortgageAndMovesThePlayerOn)
{
    const auto player = GivenLife(30);
    const auto home = ArrangeHouse("Villa", PropertyOwnerType::Mortgage);
    const auto other = ArrangeHouse("Flat");
    for (int year = 0; year < 3; ++year)
        home->IncrementYearsAtProperty();
    HouseService().MoveInto(home);
    Finances().SetBankBalance(0);
    // A sale is no change of ownership: the chooser of a new owner is not told to close.
    int ownershipClosed = 0;
    const engine::Lifetime hearing;
    TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Subscribe(hearing, [&] { ++ownershipClosed; });

    Houses().ExecuteInteraction_HouseAsset_SellProperty(home);
    Answer("Yes");
    EXPECT_EQ(Finances().BankBalance(), 100'000);
    EXPECT_EQ(ownershipClosed, 0);
    EXPECT_EQ(player->CharacterPersonalData()->CurrentlyLivesAtHouseNumber(), other->HouseNumber());
    EXPECT_TRUE(other->DoesCharacterLiveInThisProperty());
}

// A wife who is asked about a sale agrees or refuses on a coin: her yes is named in the lines and the home is sold,
// her no keeps the home and the money and is recorded as a failed sale.
TEST(HouseActions, AnAskedWifeAgreesOrRefusesAndTheLinesSayWhich)
{
    bool agreed = false;
    bool refused = false;
    for (int tries = 0; tries < 40 && !(agreed && refused); ++tries) {
        GivenLife(30);
        const auto wife = RelationAged(30, RelationshipType::Wife);
        wife->CharacterPersonalData()->SetFirstName("Anna");
        const auto home = ArrangeHouse("Villa");
        Finances().SetBankBalance(0);
        std::vector<std::string> lines;
        const engine::Lifetime hearing;
        MainStoryDataService::OnLineAdded.Subscribe(
            hearing, [&](const Ref<StorylineLogsData>& line) { lines.push_back(line->Text()); });

        Houses().ExecuteInteraction_HouseAsset_SellProperty(home);
        Answer("Yes");
        Answer("Yes");
        ASSERT_EQ(lines.size(), 1u);
        const auto& done = AssetSteps::Player()->CharacterActionsDoneData();
        if (Finances().BankBalance() > 0) {
            agreed = true;
            EXPECT_EQ(lines[0], "I have sold my property (Villa, house number: 1) for $250,000. My wife Anna agreed.");
            EXPECT_TRUE(test::Shows("You have sold your property (Villa, house number: 1) for $250,000. My wife Anna "
                                    "agreed."));
            EXPECT_TRUE(AssetSteps::Holdings().HousesDataList().empty());
            EXPECT_TRUE(
                done->CheckSpecificActionDoneWithinAgeFrameAndFrequency(
                        InteractionType::HouseAsset_SellProperty, InteractionOutcomeType::Success, home->UID(), 30, 1)
                    .count == 1);
        } else {
            refused = true;
            EXPECT_EQ(lines[0], "I have decided to sell my property (Villa, house number: 1), but Anna does not agree "
                                "with that.");
            EXPECT_TRUE(test::Shows("Anna does not agree"));
            EXPECT_EQ(AssetSteps::Holdings().HousesDataList().size(), 1u);
            EXPECT_TRUE(
                done->CheckSpecificActionDoneWithinAgeFrameAndFrequency(
                        InteractionType::HouseAsset_SellProperty, InteractionOutcomeType::Fail, home->UID(), 30, 1)
                    .count == 1);
        }
    }
    EXPECT_TRUE(agreed && refused);
}

// A deal's first question waits, hidden, while the partner is asked, and both go once the deal is settled; a question
// answered "No" goes at once.
TEST(HouseActions, ADealsQuestionsGoTogetherOnceItIsSettled)
{
    GivenLife(30);
    RelationAged(30, RelationshipType::Wife);
    const auto boxes = [] { return engine::World::FindAll<ConfirmDialogUI>().size(); };
    const auto pal = RelationAged(30, RelationshipType::Friend);
    const Action deals[] = {
        [&] { Houses().ExecuteInteraction_HouseAsset_SellProperty(ArrangeHouse("Villa")); },
        [&] { Houses().ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(ArrangeHouse("Flat"), pal); },
    };
    for (const Action& deal : deals) {
        deal();
        Answer("Yes");
        EXPECT_EQ(boxes(), 2u);
        Answer("No");
        EXPECT_EQ(boxes(), 0u);
    }
    Houses().ExecuteInteraction_HouseAsset_SellProperty(ArrangeHouse("Barn"));
    Answer("No");
    EXPECT_EQ(boxes(), 0u);
}

// A home given away tells the chooser of the new owner to close once its line is written and the screen updated.
TEST(HouseActions, AGiftClosesTheChooserAfterTheUpdate)
{
    GivenLife(30);
    ArrangeHouse("Flat");
    const auto gift = ArrangeHouse("Villa");
    const auto pal = RelationAged(30, RelationshipType::Friend);
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Subscribe(hearing, hear("chooser"));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("views"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
    Houses().ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(gift, pal);
    Answer("Yes");
    EXPECT_EQ(heard, (std::vector<std::string>{"story", "update", "chooser", "views", "close"}));
}

// The new owner's thanks for a home, a car, a boat or an aircraft answers "Ok" with the game's five stat changes:
// +15 happiness, then four zeros.
TEST(AssetActions, TheNewOwnersThanksGiveFifteenHappinessAmongFiveChanges)
{
    GivenLife(30);
    const auto pal = RelationAged(30, RelationshipType::Friend);
    const Action gifts[] = {
        [&] { Houses().ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(ArrangeHouse("Villa"), pal); },
        [&] { InteractionCarService().ExecuteInteraction_CarAsset_ChangeOwnershipCar(ArrangeCar("Pip"), pal); },
        [&] { New<InteractionBoatChangeOwnership>(ArrangeBoat("X2"))->ExecuteInteractionWith(pal); },
        [&] { New<InteractionAircraftChangeOwnership>(ArrangeAircraft("B4"))->ExecuteInteractionWith(pal); },
    };
    for (const Action& gift : gifts) {
        // A notice ahead of the thanks is what shows, so the thanks wait in the queue, where their answer can be read.
        auto& queue = QueuesDispatcher::GetMainPopupQueue();
        queue.clear();
        QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::InfoPopup, "", "Ahead", "Ahead"));
        gift();
        Answer("Yes");
        const auto thanks = std::ranges::find_if(
            queue, [](const Ref<BasePopup>& popup) { return static_cast<bool>(popup.As<MainPopup>()); });
        ASSERT_NE(thanks, queue.end());
        const MainPopup& popup = *thanks->As<MainPopup>();
        EXPECT_EQ(popup.Answer(0).label, "Ok");
        EXPECT_EQ(popup.Answer(0).stats, (std::vector<int>{15, 0, 0, 0, 0}));
        queue.clear();
    }
}

TEST(AssetActions, WhatIsNotOwnedCanBeNeitherSoldNorGiven)
{
    GivenLife(30);
    const auto pal = RelationAged(30, RelationshipType::Friend);
    pal->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(10);
    const auto house = ArrangeHouse("Villa");
    const auto car = ArrangeCar("Pip");
    const auto boat = ArrangeBoat("X2");
    AssetSteps::Player()->SetCharacterPropertyData(New<PropertyData>());
    Finances().SetBankBalance(0);

    const Action deals[] = {
        [&] { Houses().ExecuteInteraction_HouseAsset_SellProperty(house); },
        [&] { Houses().ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(house, pal); },
        [&] { InteractionCarService().ExecuteInteraction_SellCar(car); },
        [&] { InteractionCarService().ExecuteInteraction_CarAsset_ChangeOwnershipCar(car, pal); },
        [&] { New<InteractionBoatSell>(boat)->ExecuteInteractionWith(pal); },
        [&] { New<InteractionBoatChangeOwnership>(boat)->ExecuteInteractionWith(pal); },
    };
    for (const Action& deal : deals) {
        deal();
        Answer("Yes");
        EXPECT_EQ(Finances().BankBalance(), 0);
        EXPECT_EQ(pal->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 10);
    }
}

// A boat's and an aircraft's actions log their name and the craft, a trip even when the craft cannot go.
// On a stage, every action on a craft but a gift has the player meditate for as long as the scene lasts.
TEST(AssetActions, ACraftsActionsButAGiftPoseThePlayerMeditating)
{
    GivenLife(30);
    const auto boat = ArrangeBoat("X2");
    const auto aircraft = ArrangeAircraft("B4");
    const struct {
        Ref<BaseInteractionWithCharacter> action;
        BodyGestureType gesture;
    } cases[] = {
        {New<InteractionBoatSail>(boat), BodyGestureType::Meditate},
        {New<InteractionBoatRepair>(boat), BodyGestureType::Meditate},
        {New<InteractionBoatSell>(boat), BodyGestureType::Meditate},
        {New<InteractionBoatChangeOwnership>(boat), BodyGestureType::None},
        {New<InteractionAircraftFly>(aircraft), BodyGestureType::Meditate},
        {New<InteractionAircraftRepair>(aircraft), BodyGestureType::Meditate},
        {New<InteractionAircraftSell>(aircraft), BodyGestureType::Meditate},
        {New<InteractionAircraftChangeOwnership>(aircraft), BodyGestureType::None},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(cases[index].action->PlayerGesture().type, cases[index].gesture) << index;
        EXPECT_FALSE(cases[index].action->PlayerGesture().isTimed) << index;
    }
}

TEST(AssetActions, ACraftsActionsLogTheirNameAndTheCraft)
{
    GivenLife(30);
    const auto pal = RelationAged(30, RelationshipType::Friend);
    const auto boat = ArrangeBoat("X2");
    const auto aircraft = ArrangeAircraft("B4");
    aircraft->SetCondition(0);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    New<InteractionBoatSail>(boat)->ExecuteInteractionWith(AssetSteps::Player());
    Settle();
    New<InteractionAircraftFly>(aircraft)->ExecuteInteractionWith(AssetSteps::Player());
    Settle();
    EXPECT_TRUE(test::Shows("is not operational."));
    New<InteractionBoatRepair>(boat)->ExecuteInteractionWith(AssetSteps::Player());
    Answer("No");
    New<InteractionAircraftSell>(aircraft)->ExecuteInteractionWith(AssetSteps::Player());
    Answer("No");
    New<InteractionBoatChangeOwnership>(boat)->ExecuteInteractionWith(pal);
    Answer("No");
    engine::SetLogSink([](std::string_view) {});
    const std::string boatLine = "_boatInUse: " + boat->Title(), aircraftLine = "_aircraftInUse: " + aircraft->Title();
    EXPECT_THAT(lines, testing::IsSupersetOf(std::vector<std::string>{
                           "InteractionBoatSail", boatLine, "InteractionAircraftFly", aircraftLine,
                           "InteractionBoatRepair", "InteractionAircraftSell", "InteractionBoatChangeOwnership"}));
    EXPECT_EQ(std::ranges::count(lines, boatLine), 2);
    EXPECT_EQ(std::ranges::count(lines, aircraftLine), 2);
}

// A trip's outcome is the completion of its action: completing it sails or flies, records the trip and cheers the
// player, and a flight wears the aircraft.
TEST(AssetActions, CompletingATripTakesIt)
{
    GivenLife(30);
    const auto boat = ArrangeBoat("X2");
    const auto aircraft = ArrangeAircraft("B4");
    aircraft->SetCondition(50);
    const Ref<BaseInteractionWithCharacter> trips[] = {New<InteractionBoatSail>(boat),
                                                       New<InteractionAircraftFly>(aircraft)};
    const auto& records = AssetSteps::Player()->CharacterActionsDoneData()->ActionsDone();
    for (size_t index = 0; index < std::size(trips); ++index) {
        AssetSteps::Player()->CharacterStatsData()->SetHappiness(50);
        trips[index]->CompleteAndResultInteraction();
        Settle();
        EXPECT_GE(AssetSteps::Player()->CharacterStatsData()->Happiness(), 60) << index;
        EXPECT_EQ(records.size(), index + 1);
    }
    EXPECT_LE(aircraft->Condition(), 48);
}

// A trip's result is up before its story line is written, and the screen is updated and the action closed after it.
TEST(AssetActions, ATripShowsItsResultBeforeItWritesTheStory)
{
    GivenLife(30);
    const auto boat = ArrangeBoat("X2");
    const auto aircraft = ArrangeAircraft("B4");
    aircraft->SetCondition(50);
    const Ref<BaseInteractionWithCharacter> trips[] = {New<InteractionBoatSail>(boat),
                                                       New<InteractionAircraftFly>(aircraft)};
    for (const auto& trip : trips) {
        std::vector<std::string> heard;
        const engine::Lifetime hearing;
        const auto popupUp = [] { return engine::World::Find<SupportingMainPopupView>() != nullptr; };
        const auto hear = [&](const char* what) {
            return [&heard, &popupUp, what] { heard.push_back(std::string(what) + (popupUp() ? " (shown)" : "")); };
        };
        MainStoryDataService::OnLineAdded.Subscribe(
            hearing, [&](const auto&) { heard.push_back(std::string("story") + (popupUp() ? " (shown)" : "")); });
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
        TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
        trip->CompleteAndResultInteraction();
        EXPECT_EQ(heard, (std::vector<std::string>{"story (shown)", "update (shown)", "close (shown)"}));
        Settle();
        while (popupUp() && test::Tap("Ok"))
            Settle();
    }
}

// A craft is repaired as its action was given it, without a look in the player's list; a gift updates the screen
// before the chooser of the new owner is told to close.
TEST(AssetActions, ACraftIsRepairedAsGivenAndAGiftClosesTheChooserAfterTheUpdate)
{
    GivenLife(30);
    Finances().SetBankBalance(100'000);
    const auto boat = ArrangeBoat("X2");
    const auto aircraft = ArrangeAircraft("B4");
    boat->SetCondition(50);
    aircraft->SetCondition(50);
    AssetSteps::Player()->SetCharacterPropertyData(New<PropertyData>());
    // The repair is recorded after its line has saved the life, once its result shows.
    const auto& records = AssetSteps::Player()->CharacterActionsDoneData()->ActionsDone();
    std::vector<size_t> recordedAtLine;
    {
        const engine::Lifetime reading;
        MainStoryDataService::OnLineAdded.Subscribe(reading,
                                                    [&](const auto&) { recordedAtLine.push_back(records.size()); });
        New<InteractionBoatRepair>(boat)->ExecuteInteractionWith(AssetSteps::Player());
        Answer("Yes");
        New<InteractionAircraftRepair>(aircraft)->ExecuteInteractionWith(AssetSteps::Player());
        Answer("Yes");
    }
    EXPECT_EQ(recordedAtLine, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(records.size(), 2u);
    EXPECT_GE(boat->Condition(), 60);
    EXPECT_GE(aircraft->Condition(), 60);

    const auto pal = RelationAged(30, RelationshipType::Friend);
    const auto gift = ArrangeAircraft("C7");
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Subscribe(hearing, hear("chooser"));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("views"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
    New<InteractionAircraftChangeOwnership>(gift)->ExecuteInteractionWith(pal);
    Answer("Yes");
    EXPECT_EQ(heard, (std::vector<std::string>{"story", "update", "chooser", "views", "close"}));
    EXPECT_TRUE(engine::Has(pal->CharacterPropertyData()->AircraftsDataList(), gift));
}

// A rename logs the title it starts from; an empty name is asked for again and leaves the title; the result shows
// before the screen is updated.
TEST(AssetActions, ARenameLogsTheOldTitleAndAnEmptyNameChangesNothing)
{
    GivenLife(30);
    const auto house = ArrangeHouse("Villa");
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    InteractionRenameService::ProcessRename(house, "");
    Settle();
    EXPECT_TRUE(test::Shows("Please enter a new name"));
    // The plain one-button notice, which has no place for an icon.
    ASSERT_TRUE(ConfirmDialogUI::Instance());
    EXPECT_EQ(ConfirmDialogUI::Instance()->Owner().Name(), "SupportPopup1Buttons");
    Answer("Ok");
    // The result shows before the screen is updated.
    bool isShownAtUpdate = false;
    {
        const engine::Lifetime hearing;
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(
            hearing, [&] { isShownAtUpdate = engine::World::Find<SupportingMainPopupView>() != nullptr; });
        InteractionRenameService::ProcessRename(house, "Den");
    }
    EXPECT_TRUE(isShownAtUpdate);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(house->Title(), "Den");
    EXPECT_EQ(std::ranges::count(lines, "5 _houseAssetDataInUse.Title: Villa"), 2);
}

TEST(AssetActions, ACarElsewhereIsNotRepairedAndBothPlacesAreLogged)
{
    GivenLife(30);
    const auto car = ArrangeCar("Pip");
    car->SetLocation("Paris, France");
    car->SetCondition(40);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    InteractionCarService().ExecuteInteraction_RepairCar(car);
    engine::SetLogSink([](std::string_view) {});
    Settle();
    EXPECT_TRUE(test::Shows("Not Available"));
    EXPECT_EQ(car->Condition(), 40);
    const auto carLine = std::ranges::find(lines, "Car's location: Paris, France");
    ASSERT_NE(carLine, lines.end());
    ASSERT_NE(carLine + 1, lines.end());
    EXPECT_EQ(*(carLine + 1), "Player's location: " + PlayerLocation());
}

TEST(BankLoan, ThreeModestOnesAreGranted)
{
    GivenLife(30);
    Finances().SetBankBalance(0);
    for (const int64_t amount : {50'001, 50'000, 10, 1, 100})
        InteractionBankService().ProcessBankLoanApplication(amount);
    EXPECT_EQ(Finances().BankBalance(), 50'011);
}

TEST(BankLoan, AGrantedOneSaysTheMoneyHasBeenCredited)
{
    GivenLife(30);
    InteractionBankService().ProcessBankLoanApplication(1'000);
    Settle();
    EXPECT_TRUE(test::Shows("was successful! The money has been credited to your bank account."));
}

// One change of 5 to 7 is drawn before the decision and taken off for a refusal as it is added for a loan; the count
// and the verdict are logged.
TEST(BankLoan, TheSameDrawnChangeGoesEitherWayAndTheVerdictIsLogged)
{
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        GivenLife(30);
        AssetSteps::Player()->CharacterStatsData()->SetHappiness(50);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        SharedRandom() = engine::Random(seed);
        engine::Random twin(seed);
        InteractionBankService().ProcessBankLoanApplication(50'001);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(AssetSteps::Player()->CharacterStatsData()->Happiness(), 50 - twin.Next(5, 8));
        EXPECT_THAT(lines, testing::IsSupersetOf({"timestaken loan: 0", "Bank loan: Declined"}));
    }
}

TEST(BankLoan, TheOlderDialogAsksForAnAmountAndLendsNothing)
{
    for (const std::string_view button : {"Yes", "No"}) {
        SCOPED_TRACE(button);
        GivenLife(30);
        Finances().SetBankBalance(0);
        int closed = 0;
        const engine::Lifetime hearing;
        TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, [&] { ++closed; });

        InteractionBankService().ExecuteInteraction_ApplyForLoan();
        Settle();
        EXPECT_TRUE(test::Shows("Bank Loan"));
        EXPECT_TRUE(test::Shows(
            "Please enter an amount of money that you need. The bank will process your request. Max. $50,000"));
        ASSERT_TRUE(test::Type("Input", "20000"));
        Answer(button);

        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Finances().BankBalance(), 0);
        EXPECT_EQ(Finances().TimesBankLoanTakeCount(), 0);
        EXPECT_FALSE(test::Shows("Bank Loan"));
    }
}

TEST(Shop, OnlyFreeHomesAreListed)
{
    auto& taken = PlayerAged(30)->HousesReservedData()->ReservedHousesInCityLondon();
    for (int number = 1; number <= 703; ++number)
        taken[number] = number != 701 && number != 103;

    const auto offers = ShopListViewProbe::Read(ShopType::Houses);
    ASSERT_GT(offers.size(), 1u);
    for (const CellView& offer : offers)
        EXPECT_EQ(HouseNumber(offer), offer.value_07 == "House_8" ? 103 : 701) << offer.title;
}

TEST(Shop, AStreetWithFewFlatsLeftOffersThemAsRarelyAsWhenAllWereFree)
{
    auto& city = PlayerAged(30)->HousesReservedData()->ReservedHousesInCityLondon();
    for (int number = 1; number <= 22; ++number)
        city[number] = number != 7;
    int smallFlats = 0, sevens = 0;
    for (int listing = 0; listing < 200; ++listing)
        for (const CellView& offer : ShopListViewProbe::Read(ShopType::Houses))
            if (engine::IsOneOf<std::string_view>(offer.value_07, {"House_1", "House_2", "House_3"})) {
                ++smallFlats;
                sevens += HouseNumber(offer) == 7;
            }
    // Number 7 weighs a 22nd of its street, and each of the other two streets is all free.
    ASSERT_GT(smallFlats, 300);
    EXPECT_NEAR(static_cast<double>(sevens) / smallFlats, 1.0 / 45, 0.015);
}

// A flat draws a street, then a number of that street, again until the number is free; then its upkeep, and the age,
// condition and price of every home.
TEST(Shop, AFlatDrawsAStreetThenANumberUntilOneIsFree)
{
    auto& city = PlayerAged(30)->HousesReservedData()->ReservedHousesInCityLondon();
    for (int number = 1; number <= 703; ++number)
        city[number] = number <= 22;
    const auto first = LoadJsonService().LoadJSON_NewHouses().front();
    ASSERT_EQ(first.SceneName, "House_1");
    for (const uint64_t seed : {3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        SharedRandom() = engine::Random(seed);
        const auto offers = ShopListViewProbe::Read(ShopType::Houses);
        engine::Random replay(seed);
        int number = 0;
        do {
            const int street = replay.Next(3);
            number = street == 0 ? replay.Next(1, 23) : street == 1 ? replay.Next(502, 506) : replay.Next(700, 704);
        } while (number <= 22);
        const int upkeep = replay.Next(100, 1000), age = replay.Next(100), condition = replay.Next(30, 100);
        const int price = replay.Next(first.PriceRange.at(0), first.PriceRange.at(1));
        const auto offer = std::ranges::find(offers, first.Title, &CellView::title);
        ASSERT_NE(offer, offers.end());
        EXPECT_EQ(std::tuple(HouseNumber(*offer), offer->value_05, offer->value_02, offer->value_03, offer->value_06),
                  std::tuple(number, upkeep, age, condition, price));
    }
}

// A clothes shop opened for no rail lists nothing, but has read the player's sex as every clothes shop does.
TEST(Shop, AClothesShopWithoutARailStillKnowsThePlayersSex)
{
    GivenLife(30, GenderType::Female);
    ShopListController(ShopType::Clothes, InteractionType::None).SetupControllerAndSpawnView();
    Settle();
    const auto [gender, folder, picture, dogs, offers] = ShopListViewProbe::Kept();
    EXPECT_EQ(std::tuple(gender, folder, offers), std::tuple("Female", "", size_t{0}));
}

// A pet without a sex still shows the row's label, with nothing under it.
TEST(Shop, APetsGenderRowShowsItsLabelWithoutAValue)
{
    GivenLife(30);
    ShopListController(ShopType::Dogs).SetupControllerAndSpawnView();
    Settle();
    ShopListViewProbe::Build(ShopType::Dogs, {Priced("Stray", 10)});
    Settle();
    EXPECT_TRUE(test::Shows("Stray"));
    EXPECT_TRUE(test::Shows("Gender:"));
    EXPECT_FALSE(test::Shows("Maintenance:"));
}

TEST(Shop, ANumberTheCityDoesNotHoldIsNotForSale)
{
    auto& city = PlayerAged(30)->HousesReservedData()->ReservedHousesInCityLondon();
    std::erase_if(city.Entries(), [](const auto& entry) { return entry.first <= 22 || entry.first >= 502; });
    city[703] = false;
    const size_t held = city.size();

    const auto offers = ShopListViewProbe::Read(ShopType::Houses);
    EXPECT_EQ(city.size(), held);
    const auto isSmallFlat = [](const CellView& offer) {
        return engine::IsOneOf<std::string_view>(offer.value_07, {"House_1", "House_2", "House_3"});
    };
    for (const CellView& offer : offers)
        EXPECT_TRUE(!isSmallFlat(offer) || HouseNumber(offer) == 703) << offer.title;
}

TEST(Shop, AMortgageCountsItsDebtAndPayingItOffLeavesTheNetWorthAlone)
{
    GivenLife(30);
    Finances().SetBankBalance(2'000'000);
    AssetSteps::Revalue(0, 0);
    const int64_t before = Finances().NetWorth();

    ShopListViewProbe::Offer(ShopType::Houses,
                             {"Loft", "", "House_flats1_5", "", "", 0, 0, 0, 0, 1'234'567, "House_4"});
    Answer("Mortgage");
    const auto house = PlayerProperty().HousesDataList().at(0);
    EXPECT_EQ(Finances().BankBalance(), 2'000'000 - 24'684);
    EXPECT_EQ(house->MortgageValueRemaining(), 1'209'883);
    EXPECT_EQ(Finances().NetWorth(), before);
    EXPECT_TRUE(PlayerProperty().HasPurchasedAnyHouse());

    Houses().ExecuteInteraction_HouseAsset_PayOffMortgage(house);
    EXPECT_EQ(Finances().NetWorth(), before);
}

TEST(Shop, RentingBuysNothingAndANewCarIsParkedThereUntilAHomeIsBought)
{
    GivenLife(30);
    Finances().SetAssetsWorth(0);
    Finances().SetBankBalance(900);
    ShopListViewProbe::Transact({"", "", "", "", "7", 0, 0, 0, 300, 50'000, "House_1"}, Way::Rent);
    EXPECT_FALSE(PlayerProperty().HasPurchasedAnyHouse());

    ShopListViewProbe::Offer(ShopType::Cars, Priced("Pip", 900));
    Answer("Buy");
    EXPECT_EQ(Finances().AssetsWorth(), 900);
    EXPECT_EQ(PlayerProperty().CarsDataList().at(0)->ParkedAtHouseNumber(), 7);

    ShopListViewProbe::Transact({"", "", "", "", "8", 0, 0, 0, 0, 40'000, "House_2"}, Way::Purchase);
    EXPECT_TRUE(PlayerProperty().HasPurchasedAnyHouse());
}

// A purchase closes the shop's screens before its result is queued, written and shown.
TEST(Shop, APurchaseClosesTheScreensBeforeItsResultIsShown)
{
    GivenLife(30);
    Finances().SetBankBalance(900);
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("views"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
    ShopListViewProbe::Offer(ShopType::Cars, Priced("Pip", 900));
    Answer("Buy");
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(std::vector(heard.begin(), heard.begin() + 4),
              (std::vector<std::string>{"views", "close", "story", "update"}));
}

// A new car's popup says where the car now stands, as its card does: the street without a garage or with every place
// taken, the home's garage, or the garage of another house held. Only a large house shows its garage inside; the car
// of a smaller one is parked at it, and its card drives it. Its title gives the car a garage only where it has one.
TEST(Shop, ANewCarsPopupSaysWhereItIsParked)
{
    const auto buy = [](int parkedAt, std::string_view said) {
        Finances().SetBankBalance(900);
        ShopListViewProbe::Offer(ShopType::Cars, Priced("Pip", 900));
        Answer("Buy");
        EXPECT_EQ(PlayerProperty().CarsDataList().back()->ParkedAtHouseNumber(), parkedAt) << said;
        // The popups come one by one, the car's among the achievements it earns.
        bool seen = false;
        const char* title = parkedAt >= 1 ? "+1 Garage" : "+1 Car";
        for (int popup = 0; popup < 8; ++popup) {
            if (test::Shows(said)) {
                EXPECT_TRUE(test::Shows(title)) << said;
            }
            seen |= test::Shows(said);
            if (!test::TapText("OK") && !test::TapText("Ok"))
                break;
            Settle();
        }
        EXPECT_TRUE(seen) << said;
    };
    const auto hold = [](std::string number, std::string_view layout, Way way) {
        Finances().SetBankBalance(40'000);
        ShopListViewProbe::Transact({"", "", "", "", number, 0, 0, 0, 300, 40'000, std::string(layout)}, way);
        GameManager::CloseAllPopups();
    };

    GivenLife(30);
    Finances().SetAssetsWorth(0);
    buy(0, "You have no garage, so it is parked on the street.");
    hold("7", "House_9", Way::Rent);
    buy(7, "You can find it in your home's garage.");
    buy(7, "You can find it in your home's garage.");
    buy(0, "Your garages are full, so it is parked on the street.");
    hold("8", "House_8", Way::Purchase);
    buy(8, "You can find it in the garage of house #8.");
    hold("9", "House_2", Way::Purchase);
    for (int place = 0; place < 16; ++place)
        PlayerProperty().HousesDataList().at(1)->GarageCarsUIDs().at(place) = "taken";
    buy(9, "It is parked at house #9.");

    GivenLife(30);
    Finances().SetAssetsWorth(0);
    hold("5", "House_5", Way::Rent);
    buy(5, "It is parked at your home; drive it from its card in Assets.");
}

// A pet's kind is a cat, a farm animal or else a dog, and its question names it so.
TEST(Shop, APetIsCalledByItsKind)
{
    GivenLife(30);
    CellView pony = Priced("Shetland", 400);
    pony.categoryItem = "Pony";
    pony.value_01 = "Female";
    ShopListViewProbe::Offer(ShopType::FarmAnimals, pony);
    Settle();
    EXPECT_TRUE(test::Shows("Shetland (female Dog)"));
    GameManager::CloseAllPopups();
    Settle();
    pony.categoryItem = "Farm Animal";
    ShopListViewProbe::Offer(ShopType::FarmAnimals, pony);
    Settle();
    EXPECT_TRUE(test::Shows("Shetland (female Farm Animal)"));
}

TEST(Shop, AHomesCardReadsAgeAndNumberThenConditionAndUpkeep)
{
    GivenLife(30);
    ShopListController(ShopType::Houses, InteractionType::None).SetupControllerAndSpawnView();
    Settle();
    const auto texts = engine::Inspector::Texts();
    const auto first = [&](std::string_view label) {
        const auto shown = std::ranges::find(texts, label, &engine::ShownText::text);
        EXPECT_NE(shown, texts.end()) << label;
        return shown == texts.end() ? engine::ScreenRect{} : shown->rect;
    };
    const engine::ScreenRect age = first("Age:"), number = first("House Number:");
    const engine::ScreenRect condition = first("Condition:"), upkeep = first("Maintenance:");
    EXPECT_FLOAT_EQ(age.y, number.y);
    EXPECT_LT(age.x, number.x);
    EXPECT_LT(number.y, condition.y);
    EXPECT_FLOAT_EQ(condition.y, upkeep.y);
    EXPECT_LT(condition.x, upkeep.x);
}

// The balance over the goods: whole, grouped, the minus after the symbol, and coloured by its sign.
TEST(Shop, TheBalanceIsShownWholeInTheColourOfItsSign)
{
    const auto player = GivenLife(30);
    const auto hex = [](engine::Color colour) {
        const auto byte = [](float part) { return static_cast<int>(std::lround(part * 255)); };
        return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
    };
    using namespace SharedConstants::Colors;
    const std::tuple<int64_t, const char*, engine::Color> cases[] = {{-1'500, "$-1,500", AppColorRed},
                                                                     {0, "$0", engine::Color{1, 1, 1}},
                                                                     {3'000'000'000, "$3,000,000,000", AppColorGreen}};
    for (const auto& [balance, shown, colour] : cases) {
        SCOPED_TRACE(shown);
        player->CharacterFinancesData()->SetBankBalance(balance);
        ShopListController(ShopType::Dogs).SetupControllerAndSpawnView();
        Settle();
        const Widget header = engine::World::Find<ShopListView>()->Find("BankAccount");
        EXPECT_EQ(header.Text(), shown);
        EXPECT_EQ(header.GetText("color"), hex(colour));
        engine::World::Find<ShopListView>()->CloseBtnClicked();
        Settle();
    }
}

// The title goes by the kind and, for clothes, by the rail's action; any other pair keeps the template's "Shop". The
// kind is read through the controller slot, so a slot written after the screen is made names what it shows.
TEST(Shop, TheTitleFollowsTheKindAndTheClothesActionReadThroughTheControllerSlot)
{
    using enum InteractionType;
    const std::tuple<ShopType, InteractionType, const char*> cases[] = {
        {ShopType::Cars, None, "Shop Cars"},
        {ShopType::Boats, None, "Shop Boats"},
        {ShopType::Aircrafts, None, "Shop Aircraft"},
        {ShopType::Weapons, None, "Shop Weapons"},
        {ShopType::Items, Shopping_Items, "Shop Items"},
        {ShopType::Cats, None, "Shop Pet Cats"},
        {ShopType::FarmAnimals, None, "Shop Farm Animals"},
        {ShopType::Dogs, None, "Shop Pet Dogs"},
        {ShopType::Houses, None, "Shop Property"},
        {ShopType::Clothes, ShopClothesMenu_Accessories, "Shop Accessories"},
        {ShopType::Clothes, ShopClothesMenu_Hats, "Shop Hats"},
        {ShopType::Clothes, ShopClothesMenu_Pants, "Shop Pants"},
        {ShopType::Clothes, ShopClothesMenu_Shirts, "Shop Tops"},
        {ShopType::Clothes, ShopClothesMenu_Shoes, "Shop Shoes"},
        {ShopType::Clothes, None, "Shop"},
        {ShopType::Shoes, None, "Shop"},
        {ShopType::Jewellery, None, "Shop"},
        {ShopType::HouseAssets, None, "Shop"},
    };
    GivenLife(30);
    for (const auto& [kind, action, title] : cases) {
        SCOPED_TRACE(title);
        // Opened as an empty salon, then the slot is given the kind under test before the screen starts.
        ShopListController(ShopType::Salon).SetupControllerAndSpawnView();
        ShopListView::SetViewController(ShopListController(kind, action));
        Settle();
        auto* shop = engine::World::Find<ShopListView>();
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->Root().GetText("title"), title);
        shop->CloseBtnClicked();
        Settle();
    }
    EXPECT_EQ(ShopListView::_viewController()->Model.ViewType, ShopType::HouseAssets) << "the slot outlives the screen";
}

// Created, the shop is only announced; it reads its goods, lists them and shows the balance as it starts, and takes the
// life's records for a purchase after all that.
TEST(Shop, TheGoodsAreReadWhenTheShopStartsAndTheRecordsForAPurchaseLast)
{
    GivenLife(30)->CharacterFinancesData()->SetBankBalance(1'234);
    ShopListController(ShopType::Dogs).SetupControllerAndSpawnView();
    ASSERT_TRUE(engine::World::Find<ShopListView>());
    EXPECT_EQ(ShopListViewProbe::Stocked(), std::pair(false, false));
    EXPECT_NE(engine::World::Find<ShopListView>()->Find("BankAccount").Text(), "$1,234");
    Settle();
    EXPECT_EQ(ShopListViewProbe::Stocked(), std::pair(true, true));
    EXPECT_EQ(engine::World::Find<ShopListView>()->Find("BankAccount").Text(), "$1,234");
}

// The close button takes the shop away at once, with no fade.
TEST(Shop, ClosingLowersTheScreensCountByOneAndNeverBelowNought)
{
    GivenLife(30);
    for (const int before : {2, 0}) {
        SCOPED_TRACE(before);
        Globals().INDEX_SORT_ORDER_CANVAS_VIEW = before;
        ShopListController(ShopType::Dogs).SetupControllerAndSpawnView();
        Settle();
        EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, before + 1);
        if (before == 0)
            Globals().INDEX_SORT_ORDER_CANVAS_VIEW = 0;
        engine::World::Find<ShopListView>()->CloseBtnClicked();
        test::StepFrames(1);
        EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, before);
        EXPECT_FALSE(engine::World::Find<ShopListView>());
    }
}

// What each kind of offer draws, in the order that it draws it.
TEST(Shop, EachKindOfOfferDrawsItsValuesInItsOwnOrder)
{
    LoadJsonService catalogues;
    PlayerAged(30);
    using Drawn = std::tuple<int, int, int, int64_t>;
    const auto drawnOf = [](const std::vector<CellView>& offers, bool hasCondition) {
        std::multiset<Drawn> drawn;
        for (const CellView& offer : offers)
            drawn.emplace(offer.value_02, hasCondition ? offer.value_03 : offer.value_01 == "Male", offer.value_05,
                          offer.value_06);
        return drawn;
    };

    SharedRandom() = engine::Random(42);
    const auto cars = ShopListViewProbe::Read(ShopType::Cars);
    engine::Random replay(42);
    std::multiset<Drawn> expected;
    for (const auto& car : catalogues.LoadJSON_Cars()) {
        const int age = replay.Next(1, 35), condition = replay.Next(30, 100);
        const int upkeep = replay.Next(car.MaintenanceRange.at(0), car.MaintenanceRange.at(1));
        expected.emplace(age, condition, upkeep, replay.Next(car.PriceRange.at(0), car.PriceRange.at(1)));
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(drawnOf(cars, true), expected);

    SharedRandom() = engine::Random(7);
    const auto dogs = ShopListViewProbe::Read(ShopType::Dogs);
    replay = engine::Random(7);
    expected.clear();
    for (const auto& dog : catalogues.LoadJSON_NewDogs()) {
        const bool isMale = replay.Next(2) == 1;
        const int age = replay.Next(15);
        const int upkeep = replay.Next(dog.MonthlyExpenseRange.at(0), dog.MonthlyExpenseRange.at(1));
        expected.emplace(age, isMale, upkeep, replay.Next(dog.PriceRange.at(0), dog.PriceRange.at(1)));
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(drawnOf(dogs, false), expected);
}

// Six farm breeds are of one sex whatever is drawn; every other farm animal takes the sex drawn for it.
TEST(Shop, AFarmBreedThatNamesASexKeepsIt)
{
    PlayerAged(30);
    std::map<std::string, std::set<std::string>> sexes;
    for (int seed = 0; seed < 40; ++seed) {
        SharedRandom() = engine::Random(seed);
        for (const CellView& offer : ShopListViewProbe::Read(ShopType::FarmAnimals))
            sexes[offer.title].insert(offer.value_01);
    }
    for (const char* breed : {"Bull", "Rooster", "Ram"})
        EXPECT_EQ(sexes[breed], std::set<std::string>{"Male"}) << breed;
    for (const char* breed : {"Chicken", "Cow", "Sheep"})
        EXPECT_EQ(sexes[breed], std::set<std::string>{"Female"}) << breed;
    EXPECT_EQ(sexes["Goat"], (std::set<std::string>{"Female", "Male"}));
}

// After its values, each offer draws a key, and the shop lists the offers by their keys.
TEST(Shop, TheOffersStandInTheOrderOfAKeyDrawnForEach)
{
    PlayerAged(30);
    SharedRandom() = engine::Random(11);
    const auto dogs = ShopListViewProbe::Read(ShopType::Dogs);
    engine::Random replay(11);
    std::vector<std::pair<int, std::string>> keyed;
    const auto catalogue = LoadJsonService().LoadJSON_NewDogs();
    for (const auto& dog : catalogue) {
        replay.Next(2);
        replay.Next(15);
        replay.Next(dog.MonthlyExpenseRange.at(0), dog.MonthlyExpenseRange.at(1));
        replay.Next(dog.PriceRange.at(0), dog.PriceRange.at(1));
    }
    for (const auto& dog : catalogue)
        keyed.emplace_back(replay.Next(), dog.Breed);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    ASSERT_EQ(dogs.size(), keyed.size());
    for (size_t index = 0; index < keyed.size(); ++index)
        EXPECT_EQ(dogs[index].title, keyed[index].second) << index;
}

// The boat and aircraft shops offer boat and aircraft records, in the catalogue's order and outside the cells, and a
// card's button buys a new record made from the one at its own place.
TEST(Shop, ABoatCardBuysTheBoatAtItsPlace)
{
    GivenLife(30);
    Finances().SetBankBalance(INT_MAX);
    ShopListController(ShopType::Boats).SetupControllerAndSpawnView();
    Settle();
    const auto* shop = engine::World::Find<ShopListView>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->CellViews().empty());
    EXPECT_TRUE(shop->AircraftsToBeUsed().empty());
    const auto catalogue = LoadJsonService().LoadJSON_Boats();
    ASSERT_EQ(shop->BoatsToBeUsed().size(), catalogue.size());
    ASSERT_GT(catalogue.size(), 1u);
    for (size_t index = 0; index < catalogue.size(); ++index)
        EXPECT_EQ(shop->BoatsToBeUsed()[index]->Title(), catalogue[index].Title) << index;

    const Ref<Boat> second = shop->BoatsToBeUsed()[1];
    const std::string name = MakeAndModel(*second);
    EXPECT_TRUE(test::Shows(name));
    ASSERT_TRUE(test::Tap("Buy" + TovrennaUtilities::RemoveSpacesString(name)));
    EXPECT_TRUE(test::Shows("Do you want to buy"));
    Answer("Buy");
    ASSERT_EQ(PlayerProperty().BoatsDataList().size(), 1u);
    const Ref<Boat> bought = PlayerProperty().BoatsDataList().front();
    EXPECT_NE(bought, second);
    EXPECT_FALSE(second->HasUID());
    EXPECT_EQ(bought->UID().size(), 36u);
    EXPECT_EQ(bought->OriginalPurchasePrice(), second->Price());
    const auto fields = [](const Boat& boat) {
        return std::tuple(boat.Title(), boat.Description(), boat.Make(), boat.Model(), boat.CategoryItem(), boat.Type(),
                          boat.PassengerCapacity(), boat.MaxSpeedKnots(), boat.LengthFeet(), boat.MaintenanceCost(),
                          boat.Price(), boat.Age(), boat.Condition(), boat.IconPath(), boat.PrefabName(),
                          boat.Location());
    };
    EXPECT_EQ(fields(*bought), fields(*second));
    EXPECT_EQ(Finances().BankBalance(), INT_MAX - second->Price());

    const auto jet = New<Aircraft>("Jet", "Fast", "Aeris", "A1", "Light", "Prop", 4, 500, 40000, 3000, 900, 25'000, 2,
                                   80, "aircraft_a1", "Plane1");
    ShopListViewProbe::Offer(jet);
    Answer("Buy");
    ASSERT_EQ(PlayerProperty().AircraftsDataList().size(), 1u);
    const Aircraft& flown = *PlayerProperty().AircraftsDataList().front();
    EXPECT_NE(&flown, jet.Get());
    EXPECT_EQ(std::tuple(flown.Title(), flown.TopSpeed(), flown.MaxAltitude(), flown.Range(), flown.Price(),
                         flown.IconPath(), flown.PrefabName()),
              std::tuple(jet->Title(), 500, 40000, 3000, int64_t{25'000}, jet->IconPath(), jet->PrefabName()));
}

// A card's button sounds from the shop's own object, which holds the button sound in its audio source.
TEST(Shop, ABuyButtonSoundsFromTheShopsOwnObject)
{
    GivenLife(30);
    ShopListController(ShopType::Dogs).SetupControllerAndSpawnView();
    Settle();
    ShopListViewProbe::Buy({Priced("Rex", 10)}, 0);
    const auto* shop = engine::World::Find<ShopListView>();
    ASSERT_TRUE(shop);
    const auto* source = shop->Owner().Get<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Clip(), SoundService::FindClip(Sounds::Button));
    EXPECT_TRUE(source->IsPlaying());
}

TEST(Shop, OneUnitShortTakesNothing)
{
    GivenLife(30);
    Finances().SetBankBalance(899);
    ShopListViewProbe::Offer(ShopType::Cars, Priced("Pip", 900));
    Answer("Buy");
    EXPECT_TRUE(engine::World::Find<ShopListView>()) << "the shop must stay open";
    EXPECT_EQ(Finances().BankBalance(), 899);
    EXPECT_TRUE(PlayerProperty().CarsDataList().empty());
}

TEST(Shop, OnlyAnEqualTitleCountsAsOwned)
{
    const auto inventory = GivenLife(30)->CharacterInventoryData();
    inventory->AddToInventoryItemsData(New<InventoryItemData>("Red Cap Deluxe", "Hats", "", "", 0));
    ShopListViewProbe::Offer(ShopType::Clothes, Priced("Cap", 0));
    Answer("Yes");
    EXPECT_EQ(inventory->InventoryItemsData().back()->Title(), "Cap");
}

// A clothes shop keeps the player's sex and its rail as the folders its pictures come from; every shop keeps the
// catalogue it read.
TEST(Shop, AClothesShopKeepsItsFoldersAndEveryShopItsCatalogue)
{
    GivenLife(30, GenderType::Female);
    ShopListController(ShopType::Clothes, InteractionType::ShopClothesMenu_Hats).SetupControllerAndSpawnView();
    Settle();
    const auto [gender, folder, pictures, dogs, offers] = ShopListViewProbe::Kept();
    EXPECT_EQ(std::tuple(gender, folder, pictures, dogs),
              std::tuple("Female", "Hats", "Icons/CharacterVisualIcons/Female/Hats/", size_t{0}));
    EXPECT_GT(offers, 0u);
    engine::World::Find<ShopListView>()->Owner().Destroy();
    Settle();

    ShopListController(ShopType::Dogs).SetupControllerAndSpawnView();
    Settle();
    const auto [noGender, noFolder, noPictures, dogsRead, dogOffers] = ShopListViewProbe::Kept();
    EXPECT_EQ(std::tuple(noGender, noFolder), std::tuple("", ""));
    EXPECT_EQ(dogsRead, dogOffers);
    EXPECT_GT(dogsRead, 0u);
}

// A kind of shop with nothing of its own to sell asks nothing and sells nothing: its button only brings the balance
// line up to date.
TEST(Shop, AKindWithoutGoodsOnlyRefreshesTheBalance)
{
    const auto player = GivenLife(30);
    const auto petsHeld = [&] {
        const auto pets = player->CharacterPetData();
        return pets ? pets->PetCharacters().size() : 0;
    };
    const size_t petsBefore = petsHeld();
    Finances().SetBankBalance(700);
    for (const ShopType kind : {ShopType::Jewellery, ShopType::Salon}) {
        SCOPED_TRACE(engine::NameOf(kind));
        ShopListController(kind).SetupControllerAndSpawnView();
        Settle();
        Finances().SetBankBalance(Finances().BankBalance() + 50);
        ShopListViewProbe::Buy({Priced("Pip", 10)}, 0);
        Settle();
        EXPECT_FALSE(test::Shows("Do you want to buy"));
        EXPECT_EQ(engine::World::Find<ShopListView>()->Find("BankAccount").Text(),
                  AssetSteps::Amount(Finances().BankBalance()));
        EXPECT_EQ(petsHeld(), petsBefore);
        engine::World::Find<ShopListView>()->Owner().Destroy();
        Settle();
    }
}

// A business's goods show what they are and their price only, and take their picture's path whole; offices read as
// homes do.
TEST(Shop, BusinessGoodsShowTheirPriceAloneAndOfficesReadAsHomes)
{
    GivenLife(30);
    ShopListController(ShopType::Items).SetupControllerAndSpawnView();
    Settle();
    const auto shows = [](std::string_view text) { return engine::Inspector::Shows(text); };

    std::vector<std::string> log;
    engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    ShopListViewProbe::Show(
        {{"Espresso Machine", "", "Icons/BusinessIcons/BusinessItems/Appliances/businessItem_coffeeMachine", "",
          "Pulls two cups at once", 3, 80, 0, 0, 12'500, ""},
         {"Cold Counter", "", "Icons/BusinessIcons/BusinessItems/Appliances/businessItem_foodDisplayFridge", "", "", 0,
          0, 0, 0, 900, ""}},
        false);
    Settle();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(
        std::ranges::count(
            log, "_cellViews[i].iconLeft: Icons/BusinessIcons/BusinessItems/Appliances/businessItem_coffeeMachine"),
        1);
    EXPECT_TRUE(shows("Description: Pulls two cups at once"));
    EXPECT_TRUE(shows(AssetSteps::Amount(12'500)));
    EXPECT_TRUE(shows("Cold Counter"));
    for (const char* hidden : {"Age:", "Condition:", "Maintenance:", "Inquire"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    ASSERT_TRUE(engine::Inspector::FindByName("BuyEspressoMachine"));
    EXPECT_EQ(engine::Inspector::FindByName("BuyEspressoMachine")->label, "Buy");

    ShopListViewProbe::Show({{"Harbour Loft", "Open floor by the docks", "Exterior_Office_1", "Interior_Office_1", "12",
                              8, 64, 0, 900, 250'000, ""}},
                            true);
    Settle();
    for (const std::string& text :
         {std::string("Description: Open floor by the docks"), std::string("Age:"), std::string("8 years"),
          std::string("House Number:"), std::string("12"), std::string("Condition:"), std::string("64%"),
          std::string("Maintenance:"), AssetSteps::Amount(900) + " p/mo", AssetSteps::Amount(250'000)})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_FALSE(shows("Espresso Machine"));
    ASSERT_TRUE(engine::Inspector::FindByName("BuyHarbourLoft"));
    EXPECT_EQ(engine::Inspector::FindByName("BuyHarbourLoft")->label, "Inquire");
}

// Weapons, items and clothes come in cards 165 tall and pets in cards 190 tall, however little they say; a car's
// card is as tall as what it holds.
TEST(Shop, SmallGoodsAndPetsComeInCardsOfOneHeight)
{
    GivenLife(30);
    const auto pitch = [](const char* first, const char* second) {
        const auto one = engine::Inspector::FindByName(first), two = engine::Inspector::FindByName(second);
        EXPECT_TRUE(one && two) << first << ", " << second;
        return one && two ? two->rect.y - one->rect.y : 0.f;
    };
    constexpr float Spacing = 12;
    const std::pair<ShopType, float> cards[] = {{ShopType::Weapons, 165},     {ShopType::Items, 165},
                                                {ShopType::Clothes, 165},     {ShopType::Cats, 190},
                                                {ShopType::FarmAnimals, 190}, {ShopType::Dogs, 190}};
    for (const auto& [kind, height] : cards) {
        SCOPED_TRACE(engine::NameOf(kind));
        ShopListController(kind, InteractionType::ShopClothesMenu_Hats).SetupControllerAndSpawnView();
        Settle();
        ShopListViewProbe::Build(kind, {Priced("Pin", 5), Priced("Cap", 6), Priced("Mug", 7)});
        Settle();
        EXPECT_FLOAT_EQ(pitch("BuyPin", "BuyCap"), height + Spacing);
        EXPECT_FLOAT_EQ(pitch("BuyCap", "BuyMug"), height + Spacing);
        engine::World::Find<ShopListView>()->Owner().Destroy();
        Settle();
    }
    ShopListController(ShopType::Cars, InteractionType::None).SetupControllerAndSpawnView();
    Settle();
    ShopListViewProbe::Build(ShopType::Cars, {Priced("Pin", 5), Priced("Cap", 6)});
    Settle();
    EXPECT_GT(pitch("BuyPin", "BuyCap"), 165 + Spacing);
}

// The chooser names who was picked in the log, and the boat's gift says so once it is asked for.
TEST(AssetActions, TheNewOwnerIsPickedByATickAndLogged)
{
    GivenLife(30);
    const auto pal = RelationAged(30, RelationshipType::Aunt);
    const auto boat = ArrangeBoat("X2");
    AssetChangeOwnershipPopupController(boat).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Choose who will own this asset."));
    ASSERT_TRUE(test::Tap("Ok"));
    test::StepSeconds(0.5f);

    const std::string entry = fmt::format("{} {} (Aunt)", pal->FirstName(), pal->LastName());
    // A candidate's row is the name and the tick alone, with no picture.
    const auto row = engine::Inspector::FindByText(entry);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->widget.GetText("icon"), "");
    ASSERT_TRUE(test::TapText(entry));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepSeconds(0.5f);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({entry, std::string("Change ownership of boat")}));
    EXPECT_TRUE(test::Shows("Change Asset Ownership"));
}

// The chooser hears the end of a gift whenever it is enabled: hidden and shown again, it still closes when a gift is
// done.
TEST(AssetActions, TheChooserClosesOnAGiftAfterBeingHiddenAndShownAgain)
{
    GivenLife(30);
    RelationAged(30, RelationshipType::Aunt);
    AssetChangeOwnershipPopupController(ArrangeBoat("X2")).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    engine::Object* chooser = engine::World::FindByName("AssetChangeOwnershipPopup");
    ASSERT_TRUE(chooser);
    chooser->SetActive(false);
    chooser->SetActive(true);
    TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Raise();
    test::StepSeconds(0.5f);
    EXPECT_FALSE(engine::World::FindByName("AssetChangeOwnershipPopup"));
}

// A house is titled with its number; a model of one kind that holds no asset of that kind gives nothing away and
// the chooser stays open.
TEST(AssetActions, TheChooserIsTitledByItsAssetAndGivesNothingWithoutOne)
{
    GivenLife(30);
    const auto pal = RelationAged(30, RelationshipType::Aunt);
    const auto villa = ArrangeHouse("Beach Villa", PropertyOwnerType::Own);
    villa->SetHouseNumber(3);
    EXPECT_EQ(AssetChangeOwnershipPopupController(villa).Model.Title(), "Beach Villa, house # 3");
    const auto boat = ArrangeBoat("X2");
    EXPECT_EQ(AssetChangeOwnershipPopupController(boat).Model.Title(), boat->Title());

    AssetChangeOwnershipPopupController(AssetOwnershipType::Boat, villa, nullptr, nullptr, nullptr)
        .SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    const std::string entry = fmt::format("{} {} (Aunt)", pal->FirstName(), pal->LastName());
    ASSERT_TRUE(test::TapText(entry));
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepSeconds(0.5f);
    EXPECT_FALSE(test::Shows("Change Asset Ownership"));
    EXPECT_FALSE(test::Shows("Change Property Ownership"));
    EXPECT_TRUE(test::Shows("Who should own it?")) << "the chooser stays open";
}

// The last year of a mortgage costs only what is still owed; the deeds come in the year after.
TEST(AssetActions, TheLastMortgageYearCostsOnlyWhatIsOwed)
{
    GivenLife(40);
    const auto home = ArrangeHouse("Villa", PropertyOwnerType::Mortgage);
    home->SetMortgageValueRemaining(500);
    Finances().SetBankBalance(100'000);
    HouseService().ProcessMyPropertyRentOrMortgageYearly();
    EXPECT_EQ(Finances().BankBalance(), 99'500);
    EXPECT_TRUE(home->MortgageValueRemaining() == 0);
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());

    HouseService().ProcessMyPropertyRentOrMortgageYearly();
    EXPECT_EQ(Finances().BankBalance(), 99'500);
    ASSERT_FALSE(QueuesDispatcher::GetMainPopupQueue().empty());
    EXPECT_EQ(QueuesDispatcher::GetMainPopupQueue().back()->MainTitle(), "It's Mine!");
    QueuesDispatcher::GetMainPopupQueue().clear();
}

// The rows follow the garage's places, free ones skipped, each with its car's model beside it; a pick is kept by its
// row text and model, and only at the garage door of the home.
TEST(AssetActions, TheGarageListsItsPlacesInOrderAndKeepsThePickByItsText)
{
    using Probe = ManageGarageHouseAssetPopupViewProbe;
    GivenLife(30);
    const auto house = ArrangeHouse("Villa", PropertyOwnerType::Own, "House_7");
    const auto first = ArrangeCar("Pip", "Car1_tovrenna");
    const auto second = ArrangeCar("Bolt", "Car2_tovrenna");
    ArrangeCar("Elsewhere", "Car3_tovrenna");
    ASSERT_GE(house->GarageCarsUIDs().size(), 3u);
    house->GarageCarsUIDs().at(0) = "";
    house->GarageCarsUIDs().at(1) = second->UID();
    house->GarageCarsUIDs().at(2) = first->UID();
    for (const bool isFromHome : {false, true}) {
        SCOPED_TRACE(isFromHome ? "from home" : "from the asset actions");
        Property::House::ManageGarageHouseAssetPopupController(house, isFromHome).SetupControllerAndSpawnView();
        Settle();
        EXPECT_EQ(Probe::Rows(), (std::vector<std::string>{"Bolt (age 3)", "Pip (age 3)"}));
        EXPECT_EQ(Probe::Models(), (std::vector<std::string>{"Car2_tovrenna", "Car1_tovrenna"}));
        ASSERT_TRUE(test::TapText("Pip (age 3)"));
        Settle();
        using Pick = std::pair<std::string, std::string>;
        const Pick expected = isFromHome ? Pick("Pip (age 3)", "Car1_tovrenna") : Pick();
        EXPECT_EQ(Probe::Pick(), expected);
        GameManager::CloseAllPopups();
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        Settle();
    }
}

// Two rows of the same car are ticked apart: a tap ticks its own row and no other.
TEST(AssetActions, TwoRowsOfTheSameCarAreTickedApart)
{
    GivenLife(30);
    const auto house = ArrangeHouse("Villa");
    house->GarageCarsUIDs().at(0) = ArrangeCar("Pip", "Car1_tovrenna")->UID();
    house->GarageCarsUIDs().at(1) = ArrangeCar("Pip", "Car1_tovrenna")->UID();
    Property::House::ManageGarageHouseAssetPopupController(house, true).SetupControllerAndSpawnView();
    Settle();
    const auto rows = [] {
        std::vector<engine::Control> found;
        for (const engine::Control& control : engine::Inspector::Controls())
            if (control.label == "Pip (age 3)")
                found.push_back(control);
        return found;
    };
    ASSERT_EQ(rows().size(), 2u);
    ASSERT_TRUE(engine::Inspector::Tap(rows().at(1)));
    Settle();
    const auto picked = rows();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_FALSE(picked.at(0).widget.GetFlag("selected"));
    EXPECT_TRUE(picked.at(1).widget.GetFlag("selected"));
    GameManager::CloseAllPopups();
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    Settle();
}

// A car picked at the garage door goes to town only when the town has a model of it.
TEST(AssetActions, OnlyACarWithAModelIsDrivenFromTheGarage)
{
    GivenLife(30);
    const auto house = ArrangeHouse("Villa");
    for (const char* model : {"no_such_car_model", "Car1_tovrenna"}) {
        const auto car = ArrangeCar("Pip", model);
        house->GarageCarsUIDs().at(0) = car->UID();
        Property::House::ManageGarageHouseAssetPopupController(house, true).SetupControllerAndSpawnView();
        Settle();
        ASSERT_TRUE(test::TapText("Pip (age 3)"));
        ASSERT_TRUE(test::Tap("Ok"));
        Settle();
        EXPECT_EQ(test::Shows("This car can't be driven in the city."), car->PrefabName() == "no_such_car_model");
        EXPECT_EQ(test::Shows("Do you want to drive to the city with Pip (age 3)?"),
                  car->PrefabName() == "Car1_tovrenna");
        GameManager::CloseAllPopups();
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        Settle();
    }
}

// A car without a model is asked about as any other: the town, not the question, leaves the player on foot.
TEST(AssetActions, ACarWithoutAModelIsAskedAboutItsDriveAsAnyOther)
{
    GivenLife(30);
    for (const char* model : {"no_such_car_model", "Car1_tovrenna"}) {
        SCOPED_TRACE(model);
        InteractionCarService().ExecuteInteraction_DriveCar(ArrangeCar("Pip", model));
        Settle();
        EXPECT_TRUE(test::Shows("Do you want to take your car for a drive?"));
        EXPECT_FALSE(test::Shows("This car can't be driven in the city."));
        GameManager::CloseAllPopups();
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        Settle();
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
