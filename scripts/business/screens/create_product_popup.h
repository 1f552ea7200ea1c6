#pragma once

#include "scripts/business/products/business_product_structs_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct CreateProductPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/NewProductChooseProductPopup";

    bool IsFirstTimeShown = false;
};

class CreateProductPopupController {
public:
    explicit CreateProductPopupController(bool isFirstTimeShown) : Model{isFirstTimeShown} {}

    void SetupControllerAndSpawnView() const;

    CreateProductPopupModel Model;
};

// A new product of the kinds the company can make, with its name; and the market research, bought once.
// A company's first product cannot be put off: that popup has no close button.
class CreateProductPopupView : public BasePopupView {
public:
    explicit CreateProductPopupView(CreateProductPopupModel model) : model(model) {}

    static std::string ParseTextRequirements(const BusinessProductStruct& product);
    void RefreshUIMarketResearchText();

private:
    void Awake() override;
    void LoadProductsData();
    void SetScrollView();
    void SetupDoMarketResearchTxt();
    void CellClicked(int index);
    void DoMarketResearchBtnClicked();
    void CreateProductBtnClicked();

    CreateProductPopupModel model;
    std::vector<BusinessProductStruct> products;
    std::string scrollViewText;
    Ref<BusinessData> businessData;
    // The research of the company's type, in whole units of money, paid once.
    int _marketResearchPrice = 3000;
};

} // namespace TOVRENNA_FILES::Scripts
