#pragma once

#include "scripts/business/products/business_product_structs_data.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>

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
    // Keeps the controller that opened the popup; the last one opened stands.
    static void SetViewController(const CreateProductPopupController& controller) { _viewController = controller; }
    explicit CreateProductPopupView(CreateProductPopupModel model) : model(model) {}

    static std::string ParseTextRequirements(const BusinessProductStruct& product);
    void RefreshUIMarketResearchText();

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void LoadProductsData();
    void SetScrollView();
    void SetupDoMarketResearchTxt();
    void CellClicked(int index);
    void DoMarketResearchBtnClicked();
    void CreateProductBtnClicked();

    CreateProductPopupModel model;
    // The template's parts, bound by name when the popup wakes. The engine layer: the list makes its cells from the
    // card it holds itself, so the panel is the list, and each cell wears its own tick as its selected state, drawn
    // again from the choice as the cells come into sight, in place of the list of ticks (_ticksImages).
    Widget scrollViewPanel;
    Widget productNameField;
    Widget doMarketResearchBtnTxt;
    Widget closeBtn;
    Handle<engine::Object> mainPrefabContainer;
    Widget sharePictureHolder;
    std::string _scrollViewText;
    std::vector<BusinessProductStruct> _products;
    Ref<BusinessData> _businessData;
    // The research of the company's type, in whole units of money, paid once.
    int _marketResearchPrice = 3000;
    static inline std::optional<CreateProductPopupController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
