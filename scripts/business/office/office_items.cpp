/*
 * Keeps the shared lists of people and seats, fills in furniture from the catalogue, and runs the
 * stock sign from the loading of a batch to the booking of its sale. SetAndShowStockProduct copies
 * a batch's figures into private fields, ShowStockText turns them into the shown texts, and Redraw
 * refreshes the label, whose callback is Fill. A sale goes through CanSupply, TakeFromShelf and
 * BookSale in that order: the first changes nothing, the second lowers the sign's own count, and
 * the third changes the business's records. Pricing and booking look the product up again in the
 * business being accessed, and find none without one.
 */
#include "scripts/business/office/office_items.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/render/world_label.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

struct SharedLists {
    BusinessActiveInteractions::Objects employees, products, seats;
};

SharedLists& Lists()
{
    return engine::RunWide<SharedLists>();
}

// The first entry of that very object; the others, when it was added more than once, stay.
void RemoveObject(BusinessActiveInteractions::Objects& list, engine::Object& object)
{
    // The address of a live object is never null, so an entry whose handle gives null cannot match
    // and stays until the list is cleared.
    const auto first =
        std::ranges::find_if(list, [&](const Handle<engine::Object>& entry) { return entry.Get() == &object; });
    // An object that is not listed leaves the list as it was; erasing at end() would be undefined.
    if (first != list.end())
        list.erase(first);
}

// The product that holds this batch of stock, and the batch as the product lists it.
std::pair<Ref<BusinessProduct>, Ref<BusinessProductIngredient>> HolderOf(const BusinessProductIngredient& batch)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return {};
    // Batches are matched by identifier, not by address, so another object with the same UID still
    // finds the listed one. The first match wins, and a failed search gives two nulls, which
    // callers detect by testing the product alone.
    for (const auto& product : business->BusinessProductsList())
        for (const auto& stock : product->ProductIngredientsStock())
            if (stock->UID() == batch.UID())
                return {product, stock};
    return {};
}

// The business catalogue's entries of every category, read once a run.
struct CatalogueEntries {
    std::vector<JsonModel::BusinessItemJson> all;
    // A flag of its own, not a test for an empty list, so that a catalogue that yields no entries
    // is not read again at each lookup.
    bool isRead = false;
};

const JsonModel::BusinessItemJson* CatalogueEntryOf(std::string_view uid)
{
    auto& entries = engine::RunWide<CatalogueEntries>();
    if (!entries.isRead) {
        using enum BusinessItemCategoryType;
        // The order of categories settles a duplicate uid: the search runs from the front, so an
        // appliance is found before a decoration with the same uid.
        for (const auto category : {Appliance, Furniture, Decorations, Workstation})
            for (auto& entry : LoadJsonService().LoadJSON_BusinessItems(category))
                entries.all.push_back(std::move(entry));
        entries.isRead = true;
    }
    const auto found = std::ranges::find(entries.all, uid, &JsonModel::BusinessItemJson::uid);
    // The pointer leads into the vector, which stays valid because the list is filled before the
    // first pointer is given out and not changed here afterwards.
    return found == entries.all.end() ? nullptr : &*found;
}

} // namespace

BusinessItem::BusinessItem(std::string uid, BusinessItemType itemType, ItemPlaceYPosType itemPlaceYPosType)
    : UID(std::move(uid)), businessItemType(itemType), itemPlaceYPosType(itemPlaceYPosType)
{
    // The lookup reads the member UID because the parameter has already been moved from. An
    // unknown uid keeps the header's defaults, with an empty title and type Any; the item type and
    // placement come from the caller either way.
    if (const auto* entry = CatalogueEntryOf(UID)) {
        const auto item = BusinessDataService().ParseJsonToBusinessItemData(*entry);
        title = item->Title();
        businessType = item->BusinessCategory();
        businessItemCategoryType = item->BusinessItemCategory();
        canSomethingBePlacedOnTopOfIt = item->CanSomethingBePlacedOnTopOfIt();
        itemEmployeePosType = item->ItemEmployeePosCategory();
    }
}

engine::Object* ChildNamed(const engine::Object& parent, std::string_view name)
{
    for (engine::Object* child : parent.Children())
        if (child->Name() == name)
            return child;
    return nullptr;
}

BusinessActiveInteractions::Objects& BusinessActiveInteractions::Employees()
{
    return Lists().employees;
}

BusinessActiveInteractions::Objects& BusinessActiveInteractions::Products()
{
    return Lists().products;
}

BusinessActiveInteractions::Objects& BusinessActiveInteractions::Seats()
{
    return Lists().seats;
}

void BusinessActiveInteractions::RemoveFromAvailableEmployeeObjs(engine::Object& object)
{
    RemoveObject(Employees(), object);
}

void BusinessActiveInteractions::RemoveFromAvailableSeatsObjs(engine::Object& object)
{
    RemoveObject(Seats(), object);
}

void BusinessActiveInteractions::RandomizeSeats()
{
    Objects& seats = Seats();
    std::vector<std::pair<int, Handle<engine::Object>>> keyed;
    // Each seat's key is drawn once, before sorting, so that the comparisons stay consistent.
    // Seats A, B, C with keys 7, 2, 7 come out as B, A, C.
    for (const auto& seat : seats)
        keyed.emplace_back(ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 2147483647), seat);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Handle<engine::Object>>::first);
    Objects shuffled;
    for (auto& [key, seat] : keyed) {
        // A seat's position is written as a point of the scene, "(x, y, z)" to two places; a seat whose object has
        // gone has neither name nor position to write.
        if (seat) {
            const engine::Vec3 at = seat->Position();
            engine::Log(fmt::format("Seat name: {} pos: ({:.2f}, {:.2f}, {:.2f})", seat->Name(), at.x, at.y, at.z));
        }
        // A seat whose object has gone is still carried over, so the shuffle changes the order but
        // not the length of the list.
        shuffled.push_back(seat);
    }
    seats = std::move(shuffled);
}

std::vector<BusinessProductType>
BusinessActiveInteractions::GenerateCustomerProductNeedsBasedOnBusinessType(BusinessType businessType)
{
    using enum BusinessProductType;
    // A type without a case gets an empty list, so callers must cope with a customer who asks for
    // nothing.
    switch (businessType) {
    case BusinessType::CoffeeShop: return {Coffee, Cake, Croissant};
    case BusinessType::GiftShop: return {CheapGift, ExpensiveGift};
    case BusinessType::FastFoodRestaurant: return {Burger, FrenchFries, Salad, SoftDrinks, Taco, Burrito, Pizza};
    case BusinessType::Restaurant: return {BeefSteak, Soup, ChickenBreast};
    case BusinessType::Bakery: return {Bread, Pastry};
    case BusinessType::LiquorStore: return {Wine, Whiskey, Cognac, Cigars, Beer, Vodka, Champagne};
    case BusinessType::JewelryStore:
        return {DiamondRing, DiamondEarrings, DiamondNecklace, DiamondWatch, GoldNecklace, GoldWatch};
    case BusinessType::Supermarket: return {Fruits, Vegetables, Drinks, HygieneItems, FrozenFoods, DairyProduct};
    default: return {};
    }
}

void BusinessItemProductStock::Awake()
{
    // The callback holds a bare pointer to this component, so the label must not call it once the
    // component is gone; both are put on the same object.
    auto& sign = Owner().Add<engine::WorldLabel>(TemplatePath, [this](engine::Widget widget) { Fill(widget); });
    sign.keepsWithinPicture = false;
    sign.SetEnabled(false);
    label = sign;
}

void BusinessItemProductStock::Fill(engine::Widget widget) const
{
    widget.Set("loaded", isLoaded);
    widget.Set("title", shownTitle);
    widget.Set("stock", shownStock);
    widget.Set("price", shownPrice);
    // A batch's icon path is kept when the sign turns to its no-stock state, so this default
    // appears only while the path is empty.
    widget.SetImage(iconPath.empty() ? "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_loadProductIntoItem"
                                     : iconPath);
    // The sign is tapped as the piece it hangs over, whose name carries its identifier.
    widget.OnTap([sign = Handle<engine::Object>(Owner())] {
        // The climb starts at the sign's own object and stops at the nearest name with the mark.
        // If the object has gone, or no name up the chain has it, the tap does nothing.
        for (const engine::Object* up = sign.Get(); up; up = up->Parent())
            if (engine::Contains(up->Name(), "_ID:")) {
                VibrationService::Instance().VibrateHaptic();
                return BusinessEquipmentService().ProcessEquipmentData(up->Name());
            }
    });
}

engine::Widget BusinessItemProductStock::Sign() const
{
    return label && isShown ? label->Shown() : engine::Widget();
}

void BusinessItemProductStock::Redraw() const
{
    // The label exists only from Awake on; before that a call changes the fields alone.
    if (!label)
        return;
    label->SetEnabled(isShown);
    label->Refresh();
}

void BusinessItemProductStock::SetAndShowStockProduct(const Ref<BusinessItemData>& item,
                                                      const Ref<BusinessProductIngredient>& ingredient)
{
    // A missing item or batch counts as nothing loaded, and the fields of the last batch are left
    // untouched.
    if (!item || !ingredient)
        return ShowNoStockProductIngredient();
    isShown = true;
    isLoaded = true;
    // This must be set before SetProductPriceOnDisplay, which looks up the product through it.
    // That call in turn must come before the title is built, as it fills the product name.
    _businessProductIngredientInUse = ingredient;
    _currentStockNum = std::max(0, ingredient->CurrentStockNum());
    _totalStockNum = item->LoadMaxStockNum();
    iconPath = ingredient->ProductIconImgPath();
    businessItemDataInUse = item;
    SetProductPriceOnDisplay();
    // A product named "House Blend" of category Coffee reads "House Blend (Coffee)".
    _productTitle =
        fmt::format("{} ({})", _productName,
                    TovrennaUtilities::SplitCamelCase(engine::NameOf(ingredient->BusinessProductCategory())));
    ShowStockText(true);
}

void BusinessItemProductStock::SetProductPriceOnDisplay()
{
    if (!_businessProductIngredientInUse)
        return;
    const auto [product, batch] = HolderOf(*_businessProductIngredientInUse);
    if (!product)
        return;
    // This is the product's selling price; the batch's own UnitPrice is the cost, which is used
    // only when a sale is booked.
    productPriceOnDisplay = product->Price();
    _productPrice = BusinessDataService().ShortestPrice(product->Price());
    _productName = product->Name();
}

void BusinessItemProductStock::ShowStockText(bool doesShowAll)
{
    if (doesShowAll)
        shownTitle = _productTitle;
    // With 7 units left and room for 20 this gives "7/20". The title is left alone unless
    // everything is asked for, since a sale changes only the count.
    shownStock = fmt::format("{}/{}", _currentStockNum, _totalStockNum);
    shownPrice = _productPrice;
    Redraw();
}

// The label and the till charge the same price: a new mark-up is what the next customer pays. Keeping the old price
// at the till until the piece is loaded again, while the sign shows the new one, would charge customers other than
// what they read, a plainly wrong sale, so the price on display follows the sign.
void BusinessItemProductStock::SetAndShowPrice(float price)
{
    _productPrice = BusinessDataService().ShortestPrice(price);
    // Only the sign's copy changes here. Booking reads the product's own price, so that has to be
    // set as well for the takings to agree with the sign.
    productPriceOnDisplay = price;
    shownPrice = _productPrice;
    Redraw();
}

void BusinessItemProductStock::ShowNoStockProductIngredient()
{
    isShown = true;
    isLoaded = false;
    Redraw();
}

void BusinessItemProductStock::ShowStockDisplay()
{
    isShown = true;
    // The whole object is activated, not just the label, so the sign also comes back after its
    // object was switched off. HideStockDisplay disables the label only.
    Owner().SetActive(true);
    Redraw();
}

void BusinessItemProductStock::HideStockDisplay()
{
    isShown = false;
    Redraw();
}

bool BusinessItemProductStock::CanSupply(int units) const
{
    const auto loaded = businessItemDataInUse ? businessItemDataInUse->CurrentLoadedProductIngredient() : nullptr;
    // Both counts must cover the units, because the sign's count drops at taking and the batch's
    // at booking. With 5 in the batch and 3 taken but unpaid, the sign holds 2, so a second
    // request for 3 is refused although the batch still says 5. Zero or negative units are refused
    // too.
    return loaded && units >= 1 && loaded->CurrentStockNum() >= units && _currentStockNum >= units;
}

Ref<BusinessProductIngredient> BusinessItemProductStock::TakeFromShelf(int units)
{
    _currentStockNum = std::max(0, _currentStockNum - units);
    ShowStockText(false);
    // The caller keeps this batch and hands it to BookSale, as the sign may have another one
    // loaded by then.
    return _businessProductIngredientInUse;
}

void BusinessItemProductStock::BookSale(int soldProductCount, const Ref<BusinessProductIngredient>& takenFrom)
{
    ReduceStockAndIncreaseIncome(soldProductCount, takenFrom);
    const auto clampToZero = [](const Ref<BusinessProductIngredient>& loaded) {
        if (loaded && loaded->CurrentStockNum() < 1)
            loaded->SetCurrentStockNum(0);
    };
    if (!businessItemDataInUse)
        return;
    if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData())
        for (const auto& item : business->OfficeItems())
            if (item->SavedItemUID() == businessItemDataInUse->SavedItemUID()) {
                // The saved item is found by its identifier in the business's list and may be a
                // different object from the one held by the sign, so both have their loaded batch
                // brought up to zero if it fell below.
                clampToZero(item->CurrentLoadedProductIngredient());
                break;
            }
    clampToZero(businessItemDataInUse->CurrentLoadedProductIngredient());
}

void BusinessItemProductStock::ReduceStockAndIncreaseIncome(int soldProductCount,
                                                            const Ref<BusinessProductIngredient>& takenFrom)
{
    BusinessProductService products;
    BusinessDataService businessDataService;
    if (!takenFrom)
        return;
    const auto [product, batch] = HolderOf(*takenFrom);
    if (!product)
        return;
    // No null check is needed: HolderOf found a product, which it can do only when there is a
    // current business.
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    const engine::Decimal units(soldProductCount);
    // Takings are multiplied as decimals, not floats, so that totals do not gather rounding
    // errors. Four units at 2.50 add 10 to the sales, and at a unit cost of 1.20 they take 4.80
    // off the product cost below.
    const engine::Decimal takings = products.Exact(product->Price()) * units;
    product->IncreaseTotalUnitsSold(soldProductCount);
    product->IncreaseDayUnitsSold(soldProductCount);
    product->IncreaseTotalSales(takings);
    product->IncreaseDaySales(takings);
    business->BusinessFinances()->DecreaseProductCost(products.Exact(batch->UnitPrice()) * units);
    // Without a current office the sale still counts for the product and the finances; only the
    // location's sales are skipped.
    if (const auto office = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData())
        office->IncreaseLocationSales(takings);
    // The rating is added once per sale, however many units were sold.
    products.AddRatingToProductByCustomerBasedOnProductQuality(*product);
    // The product's total and the batch's count are lowered separately, each stopping at zero: a
    // total of 12 and a batch of 3 become 9 and 0 after selling 3.
    product->SetCurrentTotalIngredientsStockNum(
        std::max(0, product->CurrentTotalIngredientsStockNum() - soldProductCount));
    takenFrom->SetCurrentStockNum(std::max(0, takenFrom->CurrentStockNum() - soldProductCount));
}

} // namespace TOVRENNA_FILES::Scripts
