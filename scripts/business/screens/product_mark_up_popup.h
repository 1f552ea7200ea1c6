#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessProductMarkUpPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductMarkUpPopup";

    Ref<BusinessProduct> AccessingBusinessProduct;
    bool IsFirstTimeShown = false;
    std::string ProductIngredientName;
    float ProductIngredientCost = 0;
    int ProductIngredientStockNum = 0;
};

class BusinessProductMarkUpPopupController {
public:
    BusinessProductMarkUpPopupController(Ref<BusinessProduct> product, bool isFirstTimeShown)
        : Model{std::move(product), isFirstTimeShown}
    {}
    BusinessProductMarkUpPopupController(Ref<BusinessProduct> product, bool isFirstTimeShown,
                                         std::string ingredientName, float ingredientCost, int ingredientStockNum)
        : Model{std::move(product), isFirstTimeShown, std::move(ingredientName), ingredientCost, ingredientStockNum}
    {}

    void SetupControllerAndSpawnView() const;

    BusinessProductMarkUpPopupModel Model;
};

// A product's selling price, against the average cost of its stock. At a launch it also sums the launch up.
class BusinessProductMarkUpPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessProductMarkUpPopupController& controller);
    explicit BusinessProductMarkUpPopupView(BusinessProductMarkUpPopupModel model) : model(std::move(model)) {}

    // The mark-up of a price in percent of the average cost; 0 when there is no cost to mark up.
    static int MarkUpPercent(float price, float averageCost);

private:
    void Awake() override;
    // The product's name, kind, average cost, units and price, and the mark-up line.
    void SetupView();
    void CalculateMarkUp(bool isFromField);
    void MainBtnClicked();

    BusinessProductMarkUpPopupModel model;
    Ref<BusinessData> businessData;
    float _avgProductIngredientCost = 0;
};

} // namespace TOVRENNA_FILES::Scripts
