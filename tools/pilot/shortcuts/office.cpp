#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_office_builder.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/equipment_interaction_popup.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/foundation/content/load_json_service.h"
#include "tools/pilot/arranged_business.h"
#include "tools/pilot/shortcut.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>
#include <string>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using pilot::Shortcut;
using pilot::Words;

Ref<BusinessData> InPlay()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || business->Offices().empty())
        throw std::runtime_error("no company with an office is in play");
    return business;
}

Ref<BusinessItemData> Buy(BusinessData& business, std::string_view uid)
{
    for (const auto category : {BusinessItemCategoryType::Appliance, BusinessItemCategoryType::Furniture,
                                BusinessItemCategoryType::Decorations, BusinessItemCategoryType::Workstation})
        for (const auto& record : LoadJsonService().LoadJSON_BusinessItems(category))
            if (record.uid == uid) {
                const auto item = BusinessDataService().ParseJsonToBusinessItemData(record);
                item->SetValuePrice(1'000);
                item->SetCondition(100);
                item->SetSavedItemUID(engine::NewGuid());
                business.AddToOfficeItems(item);
                return item;
            }
    throw std::runtime_error("the catalogue has no " + std::string(uid));
}

// Puts a bought piece down through the editor, at a point of the interior and turned by a yaw.
Object& Place(const Ref<BusinessItemData>& item, Vec3 local, float yaw)
{
    CubePlacer* placer = CubePlacer::Instance();
    BusinessOfficeManager* office = BusinessOfficeManager::Instance();
    if (!placer || !office || !office->officeObjects)
        throw std::runtime_error("no office is on show");
    placer->AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
    Object& object = *placer->GridItemInUse->ItemObj;
    object.SetPosition(office->officeObjects->ToWorld(local));
    object.SetRotation(engine::Euler(0, yaw, 0));
    placer->PlaceItemDown(true);
    return object;
}

Ref<BusinessProduct> Product(BusinessData& business, BusinessProductType type,
                             BusinessProductResourceIngredientType stock, int units)
{
    for (const auto& research : business.ProductsMarketResearchForThisBusinessType())
        if (research->ProductType() == type) {
            research->SetDemand(90);
            const auto product =
                New<BusinessProduct>(research->Title(), type, stock, research->IconImgPath(), research->AveragePrice(),
                                     0, 0, units, std::vector<int>{70}, std::vector<int>{});
            product->SetProductMarketResearch(research);
            product->AddToProductIngredientsStock(
                New<BusinessProductIngredient>(research->Title() + " Stock", engine::NewGuid(), stock, 0.5f, 70, units,
                                               units, "Hillcrest Supply", type, research->IconImgPath()));
            business.AddToBusinessProductsList(product);
            return product;
        }
    throw std::runtime_error("the market research has no such product");
}

// open office: the company in play's first office, entered as the occupation tab enters it.
const Shortcut Office("office", [](Words) {
    const auto business = InPlay();
    OfficeVisits::Enter(business, business->Offices().front());
});

// open office-prebuilt: the shop on show furnished in one step with the prebuilt layout of its interior and kind,
// which then stands in for its saved pieces.
const Shortcut Prebuilt("office-prebuilt", [](Words) {
    GridPlacerManager* editor = GridPlacerManager::Instance();
    BusinessOfficeBuilder* builder = BusinessOfficeBuilder::Instance();
    if (!editor || !builder || !editor->businessObjectsHolder)
        throw std::runtime_error("no office is on show");
    editor->isPrebuiltOffice = true;
    builder->ExecutePrebuildOffice(editor->SavedItemObjectsOnScene, *editor->businessObjectsHolder);
});

// given office-interior NAME: the building in play has that interior, as the places on offer list it.
const Shortcut Interior("office-interior", [](Words words) {
    const auto interior = engine::ParseEnum<BusinessOfficeInteriorType>(words.Text(0));
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!interior || !building)
        throw std::runtime_error("no such interior, or no building in play");
    building->SetBusinessOfficeInteriorType(*interior);
    CharacterService().SaveMainCharacterDataToFile();
});

// given office-coder NAME [SKILL...]: a programmer of the company in play, seated at the desk nearest the door
// (workstation 25), who can build those kinds of component (Backend when none is named).
const Shortcut Coder("office-coder", [](Words words) {
    const auto business = InPlay();
    BusinessManager* day = BusinessManager::Instance();
    if (!day)
        throw std::runtime_error("no office is on show");
    const auto coder = ArrangeEmployee(*business, words.Text(0), 60'000, BusinessEmployeeType::ComputerScientist);
    std::vector<BusinessSoftwareComponentType> skills;
    for (size_t index = 1; index < words.Count(); ++index)
        if (const auto kind = engine::ParseEnum<BusinessSoftwareComponentType>(words.Text(index)))
            skills.push_back(*kind);
    coder->BusinessEmployeeData()->SetSkillComponents(New<engine::List<BusinessSoftwareComponentType>>(
        skills.empty() ? std::vector{BusinessSoftwareComponentType::Backend} : skills));
    coder->BusinessEmployeeData()->SetEfficiency(10);
    coder->BusinessEmployeeData()->SetIsPlaced(true);
    constexpr int Desk = 24;
    coder->BusinessEmployeeData()->SetWorkStationNumberAssigned(Desk);
    business->AddToWorkStationsEmployeePlaced(Desk);
    day->PlaceEmployeeAtWorkStation(coder, Desk);
    CharacterService().SaveMainCharacterDataToFile();
});

// open office-desk NUMBER: what a tap on that workstation of the office opens; a seated figure hides the desk from
// the camera's side.
const Shortcut Desk("office-desk", [](Words words) {
    InteractionBusinessService().InteractWithWorkStation(nullptr, fmt::format("WorkStation_{:02}", words.Number(0)));
});

// given office-furnished: a cosy coffee shop in the office on show, furnished through the editor: two counters with
// the till and the espresso machine, the cake fridge, tables, a sofa and plants; coffee and cakes in stock, a barista
// at the machine and a cashier at the till, and the door open.
const Shortcut Furnished("office-furnished", [](Words) {
    const auto business = InPlay();
    if (business->ProductsMarketResearchForThisBusinessType().empty())
        BusinessProductService().GenerateProductMarketResearchData(*business, false);
    Place(Buy(*business, "Table_01"), {-1.9f, 0, 8.4f}, 180);
    Place(Buy(*business, "Table_01"), {-0.6f, 0, 8.4f}, 180);
    const auto till = Buy(*business, "CashRegister_01");
    Place(till, {-1.9f, 1, 8.4f}, 180);
    const auto machine = Buy(*business, "CoffeeMachine_01");
    Place(machine, {-0.6f, 1, 8.4f}, 180);
    const auto fridge = Buy(*business, "FoodDisplayFridge_01");
    Place(fridge, {1.2f, 0, 8.4f}, 180);
    Place(Buy(*business, "TableAndChairs_01"), {-2.4f, 0, 3.2f}, 0);
    Place(Buy(*business, "TableAndChairs_02"), {2.0f, 0, 3.2f}, 0);
    Place(Buy(*business, "TableAndChairs_05"), {2.4f, 0, 5.9f}, 0);
    Place(Buy(*business, "Sofa_01"), {-3.3f, 0, 6.0f}, 90);
    Place(Buy(*business, "DecorationFlowers_01"), {3.4f, 0, 11.4f}, 0);
    Place(Buy(*business, "DecorationFlowers_01"), {-3.4f, 0, 11.4f}, 0);
    Place(Buy(*business, "SignOutdoor_01"), {1.7f, 0, 1.5f}, 200);

    const auto coffee =
        Product(*business, BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans, 200);
    const auto cake =
        Product(*business, BusinessProductType::Cake, BusinessProductResourceIngredientType::CakeIngredients, 60);
    BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
        machine, coffee->ProductIngredientsStock().front());
    BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
        fridge, cake->ProductIngredientsStock().front());
    const auto barista = ArrangeEmployee(*business, "Ines", 30'000, BusinessEmployeeType::Barista);
    const auto cashier = ArrangeEmployee(*business, "Teodor", 28'000, BusinessEmployeeType::Cashier);
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    BusinessItemInteractionService().ExecuteInteraction_AssignEmployeeToBusinessItem(barista, machine, office);
    BusinessItemInteractionService().ExecuteInteraction_AssignEmployeeToBusinessItem(cashier, till, office);
    office->SetIsFrontDoorOpenForCustomers(true);
    OfficeScene::DoorChanged(true);
    CharacterService().SaveMainCharacterDataToFile();
});

// given office-buys UID...: the company in play owns one more piece of each catalogue entry named.
const Shortcut Buys("office-buys", [](Words words) {
    const auto business = InPlay();
    for (size_t index = 0; index < words.Count(); ++index)
        Buy(*business, words.Text(index));
    CharacterService().SaveMainCharacterDataToFile();
});

// given office-place UID X Y Z [YAW]: one more piece of that catalogue entry, put down through the editor at that
// point of the interior (Y 1 sets an appliance on the counter there).
const Shortcut PlaceOne("office-place", [](Words words) {
    const auto at = [&](size_t index) { return std::stof(words.Text(index)); };
    Place(Buy(*InPlay(), words.Text(0)), {at(1), at(2), at(3)}, words.Count() > 4 ? at(4) : 180);
    if (CubePlacer::Instance()->GridItemInUse->ItemObj)
        throw std::runtime_error("the piece cannot be put down there");
    CharacterService().SaveMainCharacterDataToFile();
});

// The owned pieces of that catalogue entry, in the order they were bought; the Nth of them, from 0.
Ref<BusinessItemData> Piece(std::string_view uid, size_t nth = 0)
{
    for (const auto& item : InPlay()->OfficeItems())
        if (item->UID() == uid && nth-- == 0)
            return item;
    throw std::runtime_error("the company owns no such piece");
}

// The name its scene object has.
std::string PieceName(std::string_view uid, size_t nth = 0)
{
    const auto item = Piece(uid, nth);
    return item->Title() + "_ID:" + item->SavedItemUID();
}

// open office-piece UID [N]: the sheet of that piece, or of the Nth of them, as a tap on it in the office opens it.
const Shortcut PieceSheet("office-piece", [](Words words) {
    BusinessEquipmentService().ProcessEquipmentData(
        PieceName(words.Text(0), words.Count() > 1 ? static_cast<size_t>(words.Number(1)) : 0));
});

// given office-works-at NAME UID N: fails unless the employee of that first name holds the Nth piece of that entry and
// no other, and their figure stands beside it.
const Shortcut WorksAt("office-works-at", [](Words words) {
    const auto business = InPlay();
    const auto item = Piece(words.Text(1), static_cast<size_t>(words.Number(2)));
    Ref<TovrennaCharacter> person;
    for (const auto& hired : business->HiredEmployees())
        if (hired->FirstName() == words.Text(0))
            person = hired;
    if (!person)
        throw std::runtime_error("no employee is called " + words.Text(0));
    const std::string& id = person->IdentityString();
    if (item->UsedByEmployeeID() != id)
        throw std::runtime_error(words.Text(0) + " does not hold that piece");
    const auto held = std::ranges::count(business->OfficeItems(), id, &BusinessItemData::UsedByEmployeeID);
    if (held != 1)
        throw std::runtime_error(fmt::format("{} holds {} pieces", words.Text(0), held));
    Object* figure = BusinessEmployeeManager::FindEmployeeFigure(*person);
    Object* piece = CubePlacer::Instance() ? CubePlacer::Instance()->FindItemFromSavedObjects(item) : nullptr;
    if (!figure || !piece)
        throw std::runtime_error(words.Text(0) + " has no figure at the piece");
    const Vec3 apart = figure->Position() - piece->Position();
    if (std::hypot(apart.x, apart.z) > 1.5f)
        throw std::runtime_error(
            fmt::format("{} stands {:.1f} m from the piece", words.Text(0), std::hypot(apart.x, apart.z)));
});

// open office-piece-actions UID: the equipment's action popup for that piece.
const Shortcut PieceActions("office-piece-actions", [](Words words) {
    EquipmentInteractionPopupView::BusinessItemInUseName() = PieceName(words.Text(0));
    EquipmentInteractionPopupView::Open();
});

// given office-placed COUNT TITLE: fails unless that many pieces of that title stand placed in the office on show.
const Shortcut Placed("office-placed", [](Words words) {
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!office)
        throw std::runtime_error("no office is in play");
    const auto placed = std::ranges::count(office->PlacedItemsInOffice(), words.Text(1), &SavedItemModel::itemName);
    if (placed != words.Number(0))
        throw std::runtime_error(fmt::format("{} pieces of {} are placed", placed, words.Text(1)));
});

// given office-all-turned-away N: fails unless at least N customers have turned away under the price alert, and
// every customer in the shop has turned away unpaid: under that alert when the shop makes what they want.
const Shortcut TurnedAway("office-all-turned-away", [](Words words) {
    const auto business = InPlay();
    int alerted = 0;
    for (Object* figure : engine::World::FindAllByTag("Customer")) {
        const auto* customer = figure->Get<RetailShopCustomer>();
        const auto* items = figure->Get<ToggleItemsOnCustomer>();
        if (!customer || figure->IsDoomed())
            continue;
        const bool made = std::ranges::any_of(business->BusinessProductsList(), [&](const auto& product) {
            return product->ProductType() == customer->_productTypeCustomerWants;
        });
        const CustomerAlert alert =
            items && items->productWantCustomer ? items->productWantCustomer->Alert() : CustomerAlert::None;
        if (customer->HasPaid() || !customer->HasGivenUp() || (made && alert != CustomerAlert::PriceHigh))
            throw std::runtime_error(figure->Name() + " was not turned away by the price");
        alerted += alert == CustomerAlert::PriceHigh;
    }
    if (alerted < words.Number(0))
        throw std::runtime_error(fmt::format("only {} customers turned away under the price alert", alerted));
});

// given office-tour-done: the first visit's tour of an office counts as seen, as after a first office.
const Shortcut TourDone("office-tour-done",
                        [](Words) { engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1); });

// given office-day-left SECONDS: the sales day on show has that much time left.
const Shortcut DayLeft("office-day-left", [](Words words) {
    if (!BusinessManager::Instance())
        throw std::runtime_error("no office is on show");
    BusinessManager::businessDayTimeRemaining() = static_cast<float>(words.Number(0));
});

// given office-viral: the shop on show goes viral now, as it does at a random moment of an open day.
const Shortcut Viral("office-viral", [](Words) {
    BusinessStatsPanel* stats = BusinessStatsPanel::Instance();
    if (!stats)
        throw std::runtime_error("no office is on show");
    stats->StartViralityForSeconds();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
