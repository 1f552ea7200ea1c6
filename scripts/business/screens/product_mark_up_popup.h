#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>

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
    static void SetViewController(const BusinessProductMarkUpPopupController& controller)
    {
        _viewController = controller;
    }
    explicit BusinessProductMarkUpPopupView(BusinessProductMarkUpPopupModel model) : model(std::move(model)) {}

    // The mark-up of a price in percent of the average cost; 0 when there is no cost to mark up.
    static int MarkUpPercent(float price, float averageCost);

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    // The product's name, kind, average cost, units and price, and the mark-up line.
    void SetupView();
    void CalculateMarkUp(bool isFromField);
    void MainBtnClicked();

    BusinessProductMarkUpPopupModel model;
    // The template's parts, bound by name when the screen starts.
    Widget productPriceField;
    Widget closeBtn;
    Widget lineValueTxt_01;
    Widget lineValueTxt_02;
    Widget lineValueTxt_03;
    Widget lineValueTxt_04;
    Widget lineValueTxt_05;
    Widget markUpValueTxt;
    Widget setProductPriceTitleTxt;
    Widget sharePictureHolder;
    Ref<BusinessData> _businessData;
    float _avgProductIngredientCost = 0;
    static inline std::optional<BusinessProductMarkUpPopupController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
