#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

// What the software product's level still needs, kind by kind.
struct BusinessProductRequirementsPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductRequirementsPopup";
};

class BusinessProductRequirementsPopupController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessProductRequirementsPopupModel Model;
};

class BusinessProductRequirementsPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessProductRequirementsPopupController& controller)
    {
        _viewController = controller;
    }

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void SetupView();
    // A kind's count text and its object; none for a kind the screen has no place for.
    std::pair<Widget*, Widget*> KindFields(BusinessSoftwareComponentType kind);

    // The template's parts, bound by name when the view is made. The engine layer: a row of our widget templates
    // carries its count as its own "detail" text, so a kind's count text and its object are the one row of that kind.
    Widget productLevelTxt;
    Widget componentUIUXDesignCountTxt;
    Widget componentBackendCountTxt;
    Widget componentNetworkCountTxt;
    Widget componentDatabaseCountTxt;
    Widget componentMemoryCountTxt;
    Widget componentAICountTxt;
    Widget componentCloudCountTxt;
    Widget componentAlgorithmsCountTxt;
    Widget componentBugsCountTxt;
    Widget componentUIUXDesignObj;
    Widget componentBackendObj;
    Widget componentNetworkObj;
    Widget componentDatabaseObj;
    Widget componentMemoryObj;
    Widget componentAIObj;
    Widget componentCloudObj;
    Widget componentAlgorithmsObj;
    Widget componentBugsObj;
    Widget sharePictureHolder;
    static inline std::optional<BusinessProductRequirementsPopupController> _viewController;
};

// A level reached: the new clients and revenue it brings, paid in as the screen fills, and the next level's needs.
struct BusinessProductLevelUpPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductLevelUpPopup";
};

class BusinessProductLevelUpPopupController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessProductLevelUpPopupModel Model;
};

class BusinessProductLevelUpPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessProductLevelUpPopupController& controller)
    {
        _viewController = controller;
    }

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void SetupView();
    // A kind's count text and its object; none for a kind the screen has no place for.
    std::pair<Widget*, Widget*> KindFields(BusinessSoftwareComponentType kind);

    // The template's parts, bound by name when the view is made. The engine layer: a row of our widget templates
    // carries its count as its own "detail" text, so a kind's count text and its object are the one row of that kind.
    Widget productLevelTxt;
    Widget clientsTxt;
    Widget revenueTxt;
    Widget componentUIUXDesignCountTxt;
    Widget componentBackendCountTxt;
    Widget componentNetworkCountTxt;
    Widget componentDatabaseCountTxt;
    Widget componentMemoryCountTxt;
    Widget componentAICountTxt;
    Widget componentCloudCountTxt;
    Widget componentAlgorithmsCountTxt;
    Widget componentUIUXDesignObj;
    Widget componentBackendObj;
    Widget componentNetworkObj;
    Widget componentDatabaseObj;
    Widget componentMemoryObj;
    Widget componentAIObj;
    Widget componentCloudObj;
    Widget componentAlgorithmsObj;
    Widget sharePictureHolder;
    static inline std::optional<BusinessProductLevelUpPopupController> _viewController;
};

// The batches a product has left, one of which may be thrown away.
struct BusinessProductIngredientsStockPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductIngredientsStockPopup";

    Ref<BusinessProduct> AccessingBusinessProduct;
};

class BusinessProductIngredientsStockPopupController {
public:
    explicit BusinessProductIngredientsStockPopupController(Ref<BusinessProduct> product) : Model{std::move(product)} {}

    void SetupControllerAndSpawnView() const;

    BusinessProductIngredientsStockPopupModel Model;
};

class BusinessProductIngredientsStockPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessProductIngredientsStockPopupController& controller)
    {
        _viewController = controller;
    }
    explicit BusinessProductIngredientsStockPopupView(BusinessProductIngredientsStockPopupModel model)
        : model(std::move(model))
    {}

    const std::string& Selected() const { return _scrollViewText; }

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void InitData();
    void SetScrollView();
    void CellClicked(int index);
    void MainBtnClicked();
    void Discard();

    BusinessProductIngredientsStockPopupModel model;
    // The template's parts, bound by name when the screen starts. The engine layer: the list makes its rows from the
    // card it holds itself, so the panel is the list.
    Widget scrollViewPanel;
    std::string _scrollViewText;
    Widget sharePictureHolder;
    // The batches shown: the product's own stock list when it has any, else a list of the screen's own that stays
    // empty.
    std::vector<Ref<BusinessProductIngredient>> noBatches;
    const std::vector<Ref<BusinessProductIngredient>>* _productIngredients = &noBatches;
    Ref<BusinessData> _businessData;
    static inline std::optional<BusinessProductIngredientsStockPopupController> _viewController;
};

// What the customers of the software product wrote about it.
struct BusinessProductReviewsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductReviewsView";
};

class BusinessProductReviewsController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessProductReviewsModel Model;
};

// A bare full view, without a view base, as the shares and investors: it shows at once, is not among the open views
// that the game manager closes, and gives its place in the stack back by its close button. The engine layer: a plain
// component with its own canvas is a UIView, which only reaches the canvas of its object and adds no fade, log line or
// registration.
class BusinessProductReviewsView : public UIView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessProductReviewsController& controller) { _viewController = controller; }
    struct CellView {
        int starsCount = 0;
        std::string reviewTxt;
    };

    const std::vector<CellView>& Cells() const { return _cellViews; }

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;
    void InitData();
    void SetupCells();

    // The template's parts, bound by name when the view is made. The engine layer: the list of reviews makes its rows
    // from the card it holds itself, so the row template is the list's own rather than the panel's first child, the
    // first review is drawn on a row of it as every other is, and with no review the list makes none, which leaves no
    // template in sight to destroy. A card's stars are found by name (Star0 to Star4), not by their place in it.
    Widget panel;
    engine::Canvas* canvas = nullptr;
    Widget sharePictureHolder;
    std::vector<CellView> _cellViews;
    static inline std::optional<BusinessProductReviewsController> _viewController;
};

// Renames a product; its price is changed on the mark-up screen.
struct BusinessProductSettingsPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductSettingsPopup";

    Ref<BusinessProduct> AccessingBusinessProduct;
};

class BusinessProductSettingsPopupController {
public:
    explicit BusinessProductSettingsPopupController(Ref<BusinessProduct> product) : Model{std::move(product)} {}

    void SetupControllerAndSpawnView() const;

    BusinessProductSettingsPopupModel Model;
};

class BusinessProductSettingsPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessProductSettingsPopupController& controller)
    {
        _viewController = controller;
    }
    explicit BusinessProductSettingsPopupView(BusinessProductSettingsPopupModel model) : model(std::move(model)) {}

    void MainBtnClicked();
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;

    // The template's parts, bound by name when the popup is made.
    Widget productNameField;
    Widget productPriceField;
    Widget sharePictureHolder;
    Ref<BusinessData> _businessData;
    static inline std::optional<BusinessProductSettingsPopupController> _viewController;

    BusinessProductSettingsPopupModel model;
};

// The promotion form of a product. Its start button has no effect: what a campaign would cost and bring is not part
// of the game.
struct BusinessPromoteProductPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/PromoteProductPopup";
};

class BusinessPromoteProductPopupController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessPromoteProductPopupModel Model;
};

class BusinessPromoteProductPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessPromoteProductPopupController& controller)
    {
        _viewController = controller;
    }

    void StartPromotionBtnClicked();
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;

    // The template's parts, bound by name when the popup is made. No code fills or reads the first three.
    Widget adsCostPerUserTxt;
    Widget totalBudgetCostTxt;
    Widget dedicatedBudgetAmountField;
    Widget sharePictureHolder;
    static inline std::optional<BusinessPromoteProductPopupController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
