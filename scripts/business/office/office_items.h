#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/records/business_product.h"
#include "scripts/foundation/common.h"

#include <vector>

namespace engine {
class WorldLabel;
}

namespace TOVRENNA_FILES::Scripts {

// The first child of that name among an office object's children, one level down; null when there is none.
engine::Object* ChildNamed(const engine::Object& parent, std::string_view name);

// Holds nothing.
class BusinessInteractionsConstantData {};

// What a piece of furniture or equipment is, on its object: the catalogue's entry, its kind and where it stands.
// It has no behaviour. Our templates are builder code, not objects edited by hand, so the fields that a hand-made
// template would carry are filled as the component is made: the title, business type, category, stacking and staff
// posture are taken from its catalogue entry, found by the uid, so that they never disagree with the catalogue.
class BusinessItem : public engine::Component {
public:
    BusinessItem(std::string uid, BusinessItemType itemType, ItemPlaceYPosType itemPlaceYPosType);

    std::string title;
    std::string UID;
    BusinessType businessType = BusinessType::Any;
    BusinessItemCategoryType businessItemCategoryType = BusinessItemCategoryType::Other;
    BusinessItemType businessItemType;
    ItemPlaceYPosType itemPlaceYPosType;
    bool canSomethingBePlacedOnTopOfIt = false;
    ItemEmployeePosType itemEmployeePosType = ItemEmployeePosType::Other;
};

// A place to sit on a chair or a sofa, which one customer at a time takes.
class SeatAvailability : public engine::Component {
public:
    bool isThisSeatAvailable = true;
    std::string uid = engine::NewGuid();

    void TakeSeat() { isThisSeatAvailable = false; }
    void EmptySeat() { isThisSeatAvailable = true; }
};

// The office's people and seats that customers and the business actions share. They hold live objects of the
// scene and are emptied whenever the office's furniture is laid out.
class BusinessActiveInteractions {
public:
    using Objects = std::vector<Handle<engine::Object>>;

    // Read by all; changed only through the operations below.
    static const Objects& AvailableEmployeeObjs() { return Employees(); }
    static const Objects& AvailableProductObjs() { return Products(); }
    static const Objects& AvailableSeatsObjs() { return Seats(); }

    // Adding twice lists an object twice; removing takes out its first entry only.
    static void AddToAvailableEmployeeObjs(engine::Object& object) { Employees().emplace_back(object); }
    static void RemoveFromAvailableEmployeeObjs(engine::Object& object);
    static void ClearAvailableEmployeeObjs() { Employees().clear(); }
    static void ClearAvailableProductObjs() { Products().clear(); }
    static void AddToAvailableSeatsObjs(engine::Object& object) { Seats().emplace_back(object); }
    static void RemoveFromAvailableSeatsObjs(engine::Object& object);
    static void ClearAvailableSeatsObjs() { Seats().clear(); }

    // Shuffles the seats by a random key each, equal keys keeping their order.
    static void RandomizeSeats();

    // The products that customers of a kind of business ask for.
    static std::vector<BusinessProductType> GenerateCustomerProductNeedsBasedOnBusinessType(BusinessType businessType);

private:
    static Objects& Employees();
    static Objects& Products();
    static Objects& Seats();
};

// The small sign over a piece of equipment that holds stock: the product, "stock/capacity" and the unit price, or
// an alert while nothing is loaded. It also makes the sale from that stock.
class BusinessItemProductStock : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/UIBusinessPrefabs/ItemStockDisplay";

    Ref<BusinessItemData> businessItemDataInUse;
    float productPriceOnDisplay = 0;

    void SetAndShowStockProduct(const Ref<BusinessItemData>& item, const Ref<BusinessProductIngredient>& ingredient);
    void SetProductPriceOnDisplay();
    void ShowStockText(bool doesShowAll);
    void SetAndShowPrice(float price);
    void ShowNoStockProductIngredient();
    void ShowStockDisplay();
    void HideStockDisplay();

    // A sale in two steps: the units leave the shelf as they are taken, which only the sign shows, and are booked
    // with their takings as the customer pays, so that a save between the two holds neither. They are booked against
    // the batch they were taken from, which a batch loaded in between does not change. Callers check first, by
    // CanSupply, that the shelf covers the units. One call that did both (MakeProductTransactionAndReduceStock) would
    // let a save between them keep the units gone and the money not yet paid.
    bool CanSupply(int units) const;
    Ref<BusinessProductIngredient> TakeFromShelf(int units);
    void BookSale(int units, const Ref<BusinessProductIngredient>& takenFrom);

    // What the sign shows, for the tests and the pilot.
    bool IsShown() const { return isShown; }
    bool IsLoaded() const { return isLoaded; }
    const std::string& Title() const { return shownTitle; }
    const std::string& StockText() const { return shownStock; }
    const std::string& PriceText() const { return shownPrice; }
    int CurrentStock() const { return _currentStockNum; }

    // The sign as drawn over the picture; empty while it is not.
    engine::Widget Sign() const;

private:
    void Awake() override;
    void Fill(engine::Widget widget) const;
    void ReduceStockAndIncreaseIncome(int soldProductCount, const Ref<BusinessProductIngredient>& takenFrom);
    void Redraw() const;

    // The sign is one label drawn from its template, which lays out the frame, the product icon and its background,
    // the title, the stock, the price and its frame, and the nothing-loaded notice with its alert: a template holds
    // its look and is bound by the properties it reads, so those parts are not objects held here. What each state
    // shows of them is `isShown`, `isLoaded` and the three texts; the icon's white or grey tint follows `isLoaded`.
    Handle<engine::WorldLabel> label;
    Ref<BusinessProductIngredient> _businessProductIngredientInUse;
    int _totalStockNum = 0;
    int _currentStockNum = 0;
    std::string _productTitle, _productPrice, _productName, iconPath;
    std::string shownTitle, shownStock, shownPrice;
    bool isShown = false;
    bool isLoaded = false;
};

} // namespace TOVRENNA_FILES::Scripts
