#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessPurchaseProductIngredientsPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/PurchaseProductIngredientsPopup";

    bool IsFirstTimeShown = false;
    Ref<BusinessProduct> AccessingBusinessProduct;
};

class BusinessPurchaseProductIngredientsPopupController {
public:
    BusinessPurchaseProductIngredientsPopupController(Ref<BusinessProduct> product, bool isFirstTimeShown)
        : Model{isFirstTimeShown, std::move(product)}
    {}

    void SetupControllerAndSpawnView() const;

    BusinessPurchaseProductIngredientsPopupModel Model;
};

// Five suppliers' batches of a product's stock, drawn anew at each opening; one is bought from the company's account.
// At a product's launch the price is set next.
// The engine layer: the offers' panel ("Offers"), the close button and the share picture are found by their object
// names where they are used, since no editor sets a template's controls as fields. The share button is the sharing
// service's (ShowShare), which, as the engine writes a capture over later frames, puts the picture in the holder once
// it is written (ScreenshotCaptured).
class BusinessPurchaseProductIngredientsPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands, and is let go with the popup.
    static void SetViewController(const BusinessPurchaseProductIngredientsPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessPurchaseProductIngredientsPopupView() override { _viewController.reset(); }

    explicit BusinessPurchaseProductIngredientsPopupView(BusinessPurchaseProductIngredientsPopupModel model)
        : model(std::move(model))
    {}

    const std::vector<Ref<BusinessProductIngredient>>& Offers() const { return _productIngredients; }

private:
    void Awake() override;
    void LoadProductsData();
    void SetScrollView();
    void CellClicked(int index);
    void MainBtnClicked();
    void CloseBtnClicked();
    void Buy(const Ref<BusinessProductIngredient>& offer);

    BusinessPurchaseProductIngredientsPopupModel model;
    std::vector<Ref<BusinessProductIngredient>> _productIngredients;
    std::string _scrollViewText;
    // The tick of each offer's cell, in offer order.
    std::vector<Widget> _ticksImages;
    Ref<BusinessData> _businessData;

    static inline std::optional<BusinessPurchaseProductIngredientsPopupController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
