#pragma once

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
class BusinessPurchaseProductIngredientsPopupView : public BasePopupView {
public:
    explicit BusinessPurchaseProductIngredientsPopupView(BusinessPurchaseProductIngredientsPopupModel model)
        : model(std::move(model))
    {}

    const std::vector<Ref<BusinessProductIngredient>>& Offers() const { return productIngredients; }

private:
    void Awake() override;
    void LoadProductsData();
    void SetScrollView();
    void CellClicked(int index);
    void MainBtnClicked();
    void Buy(const Ref<BusinessProductIngredient>& offer);

    BusinessPurchaseProductIngredientsPopupModel model;
    std::vector<Ref<BusinessProductIngredient>> productIngredients;
    std::string scrollViewText;
    Ref<BusinessData> businessData;
};

} // namespace TOVRENNA_FILES::Scripts
