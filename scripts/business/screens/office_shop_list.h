#pragma once

#include <optional>

#include "scripts/business/records/building_office_data.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/views/ui_view.h"
#include "scripts/property/shop/shop_list.h"

namespace TOVRENNA_FILES::Scripts {

class BusinessData;
class MainScreenView;

struct OfficeShopListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/OfficeShopListView";

    bool IsGettingOfficeFirstTimeForThisBusiness = false;
    int64_t DepositedMoney = 0;
};

class OfficeShopListController {
public:
    OfficeShopListController(bool isGettingOfficeFirstTimeForThisBusiness, int64_t depositedMoney)
        : Model{isGettingOfficeFirstTimeForThisBusiness, depositedMoney}
    {}

    void SetupControllerAndSpawnView() const;

    OfficeShopListModel Model;
};

// Premises to rent: for a company being founded, which pays its first year out of the deposit, or for a company
// that grows, which pays a year's rent from its account at once.
class OfficeShopListView : public UIView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const OfficeShopListController& controller);

    explicit OfficeShopListView(OfficeShopListModel model) : model(model) {}

    // The premises chosen for the founding that is under way.
    static Ref<BuildingOfficeData>& TempBuildingOfficeData();

    // Every place of the content with its figures drawn, less those that do not suit or are taken, shuffled.
    static std::vector<JsonModel::BusinessOfficeShopPlace> InitCells_OfficesAndShops(const BusinessData* business);
    static Ref<BuildingOfficeData> BuildOffice(const JsonModel::BusinessOfficeShopPlace& place);

    const std::vector<JsonModel::BusinessOfficeShopPlace>& Places() const { return _officesAndShops; }

private:
    void Awake() override;
    void Start() override;
    void InitCells();
    // The rows are made as they scroll into sight.
    void SetupOfficesShopCells();
    void SetupCell(Widget cell, int index) const;
    void BuyBtnClicked(int index);
    void Rent(int index);
    // Hands the rented place over: to the founding under way, or to the open company's offices at once.
    void ProcessPropertyTransaction(int index, ShopListView::PropertyPurchaseType propertyPurchaseType, int priceValue,
                                    int mortgageOrRentPerMonthValue);
    void CloseBtnClicked();
    // Shares a picture of the main screen, which only the main screen holds; elsewhere there is nothing to share.
    void ShowShare();

public:
    // Fills the cells as the list does when it starts. Nothing calls it.
    void SetupCells();

private:
    static inline std::optional<OfficeShopListController> _viewController;

    // The template's list panel, canvas and root, bound as the view is made.
    Widget scrollViewPanel;
    engine::Canvas* canvas = nullptr;
    engine::Object* mainPrefabContainer = nullptr;

    OfficeShopListModel model;
    std::vector<JsonModel::BusinessOfficeShopPlace> _officesAndShops;
    // The company that grows, in expansion mode, and the main screen when the list was opened over it.
    Ref<BusinessData> _characterBusinessData;
    Handle<MainScreenView> _mainScreenView;
};

} // namespace TOVRENNA_FILES::Scripts
