#pragma once

#include "scripts/character/records/inventory_data.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/interactions/model/interaction_type.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/property/records/property_data.h"
#include "scripts/property/records/vehicles.h"
#include "scripts/property/shop/shop_type.h"

#include <map>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

struct ShopCardFacts;

struct ShopListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ShopListView";

    ShopType ViewType;

    // Which clothes; None in every other shop.
    InteractionType InteractType;
};

// Opens a shop.
class ShopListController {
public:
    explicit ShopListController(ShopType shopType, InteractionType interactType = InteractionType::None)
        : Model{shopType, interactType}
    {}

    void SetupControllerAndSpawnView() const;

    ShopListModel Model;
};

// A card for every offer, under the player's balance. A purchase closes the shop.
class ShopListView : public BaseView {
public:
    // One offer as its card shows it. What the values hold depends on the kind of goods:
    //               cars             weapons, items  clothes        pets               houses
    // categoryItem  category         category        category       "Cat", "Dog", ...  description
    // iconLeft      front            picture         picture        picture            exterior
    // iconRight     rear             -               -              -                  interior
    // value_01      type             description     description    "Male", "Female"   house number
    // value_02      age              -               wardrobe slot  age                age
    // value_03      condition        condition       -              -                  condition
    // value_04      top speed        -               -              -                  -
    // value_05      upkeep a month   -               -              upkeep a month     upkeep a month
    // value_06      price            price           price          price              price
    // value_07      template         template        -              template           scene
    struct CellView {
        CellView() = default;
        CellView(std::string title, std::string categoryItem, std::string iconLeft, std::string iconRight,
                 std::string value_01, int value_02, int value_03, int value_04, int value_05, int value_06,
                 std::string value_07)
            : title(std::move(title)), categoryItem(std::move(categoryItem)), iconLeft(std::move(iconLeft)),
              iconRight(std::move(iconRight)), value_01(std::move(value_01)), value_02(value_02), value_03(value_03),
              value_04(value_04), value_05(value_05), value_06(value_06), value_07(std::move(value_07))
        {}

        std::string title;
        std::string categoryItem;
        std::string iconLeft;
        std::string iconRight;
        std::string value_01;
        int value_02 = 0;
        int value_03 = 0;
        int value_04 = 0;
        int value_05 = 0;
        int value_06 = 0;
        std::string value_07;
    };

    // The controller of the shop being opened, written by it just before it makes the screen and never cleared: one
    // slot for the whole run, through which the screen reads its kind and action at every step. Run-wide state, so
    // that a test that starts the game again starts with it empty.
    static std::optional<ShopListController>& _viewController();
    static void SetViewController(const ShopListController& controller);

    // The offers in the order of their cards. Boats and aircraft are listed apart, as the records they are sold as.
    const std::vector<CellView>& CellViews() const { return _cellViews; }
    const std::vector<Ref<Boat>>& BoatsToBeUsed() const { return _boatsToBeUsed; }
    const std::vector<Ref<Aircraft>>& AircraftsToBeUsed() const { return _aircraftsToBeUsed; }

    // The three ways to a home, and what each costs a month when it is not bought outright: a 600th of the price on a
    // mortgage, a 500th in rent. The first year of either is paid at once.
    enum class PropertyPurchaseType { Purchase, Rent, Mortgage };
    static int64_t MonthlyPayment(PropertyPurchaseType way, int64_t price);
    static int64_t DueAtOnce(PropertyPurchaseType way, int64_t price);

    // A card's button: asks whether to buy the offer at that place of the list the cards were built from, the boats'
    // or the aircraft's when `isBoatOrAircraft`, else the cells'; a home is offered three ways. Clothes or a weapon
    // already held are not sold again.

    // The answers of a purchase's question: each pays, stores the new record on the life, tells and saves it, and
    // closes the shop; money lacking closes the question alone.
    void PurchaseCar(int index, int64_t price);
    void PurchaseBoatOrAircraft(int index, int64_t price);
    void PurchaseGoods(int index, int64_t price);
    void PurchasePet(int index, int64_t price, GenderType gender, PetType species);
    void OfferProperty(int index, int64_t price);
    void TakeProperty(int index, PropertyPurchaseType way, int64_t price, int64_t monthly);
    void FinishPurchase();

    // Makes the home at that place the player's once it is paid for, and moves the player in unless living in another
    // of their own.
    void ProcessPropertyTransaction(int index, PropertyPurchaseType propertyPurchaseType, int64_t priceValue,
                                    int64_t mortgageOrRentPerMonthValue);

    void CloseBtnClicked();

    // Shares a picture of the screen, only over the main screen.
    void ShowShare();

private:
    friend struct ShopListViewProbe;

    using CardOf = ShopCardFacts (*)(const CellView&);

    // Created: announced as open, over the views before it. Started, before its first frame: the title, the catalogue
    // read into cards, the list, the balance and, last, the records that a purchase writes into.
    void Awake() override;
    void Start() override;
    void SetupView();
    void SetupBankAccountView() const;
    static const ShopListModel& Model() { return _viewController()->Model; }

    // The catalogue of the shop's kind read into its offers, drawn anew at every opening, then put in a new order; the
    // boats and aircraft are offered apart, in the catalogue's order. Each reader returns at once in a shop of another
    // kind.
    void InitCells();
    void InitCells_Cars();
    void InitCells_Boats();
    void InitCells_Aircrafts();
    void InitCells_Weapons();
    void InitCells_Items();
    void InitCells_Clothes();
    void InitCells_Cats();
    void InitCells_FarmAnimals();
    void InitCells_Dogs();
    void InitCells_Houses();

    // One builder for each kind of shop, which fill the cards in the lists' order, each with the folders of its own
    // pictures. A kind that sells nothing has none.
    void SetupCells();
    void SetupCarShopCells();
    void SetupBoatsShopCells();
    void SetupAircraftsShopCells();
    void SetupWeaponsShopCells();
    void SetupItemsShopCells();
    void SetupClothesShopCells();
    // The player's sex, then the rail's folder.
    std::string ClothesPictureFolder() const;
    void SetupCatsShopCells();
    void SetupFarmAnimalsShopCells();
    void SetupDogsShopCells();
    void SetupHousesShopCells();
    void BuildCells(CardOf card, const char* buyLabel, const std::string& leftFolder,
                    const std::string& rightFolder = "");
    template <class Craft>
    void BuildCraftCells(const std::vector<Ref<Craft>>& crafts, std::string_view speedUnit, const char* folder);

    // Cards for the goods of a business and for offices, which no kind of shop lays out this way.
    void SetupShopCells_BusinessItems();
    void SetupOfficesShopCells();

    // Writes all that a card shows, and returns its button, which buys what lies at that place of its list.
    Widget FillCell(Widget cell, int index, bool isBoatOrAircraft, const std::string& leftPicture,
                    const std::string& rightPicture, const ShopCardFacts& card);
    void BuyBtnClicked(int index, bool isBoatOrAircraft);

    // The template's parts, bound as the screen is made: the title, the list of cards, the drawing layer, the root
    // that closing and a purchase destroy, and the balance.
    Widget mainTitleTxt;
    Widget scrollViewPanel;
    engine::Canvas* canvas = nullptr;
    Handle<engine::Object> mainPrefabContainer;
    Widget bankAccountTxt;

    std::vector<CellView> _cellViews;
    std::vector<Ref<Boat>> _boatsToBeUsed;
    std::vector<Ref<Aircraft>> _aircraftsToBeUsed;
    // A car's paint by its title, from the catalogue.
    std::map<std::string, std::string> carPaints;

    // The catalogue of the kind on show, as read when the shop opened; the other kinds' stay empty, and no shop
    // kind reads business goods.
    std::vector<JsonModel::NewCar> cars;
    std::vector<JsonModel::Boat> boats;
    std::vector<JsonModel::Aircraft> aircrafts;
    std::vector<JsonModel::NewWeapon> weapons;
    std::vector<JsonModel::Item> items;
    std::vector<JsonModel::BusinessItemJson> businessItemsJson;
    std::vector<JsonModel::NewCat> cats;
    std::vector<JsonModel::FarmAnimal> farmAnimals;
    std::vector<JsonModel::NewDog> dogs;
    std::vector<JsonModel::NewHouse> houses;

    // The main screen, when the shop opened over it; the share and the close sound are for it alone.
    Handle<class MainScreenView> _mainScreenView;
    // The life's property and belongings, as they were when the shop opened.
    Ref<PropertyData> _characterPropertyData;
    Ref<InventoryData> _inventoryData;

    // A clothes shop's picture folders: the player's sex and the rail's own, as "Male" and "Hats".
    std::string _genderString;
    std::string _clothesFolderPath;
};

} // namespace TOVRENNA_FILES::Scripts
