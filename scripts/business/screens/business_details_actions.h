#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessDetailsActionsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/BusinessDetailsActionsView";
};

class BusinessDetailsActionsController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessDetailsActionsModel Model;
};

// The menu of the company in play: its logo and five figures, its seven actions and its products.
class BusinessDetailsActionsView : public BaseView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessDetailsActionsController& controller) { _viewController = controller; }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessDetailsActionsView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessDetailsActionsController> _viewController;

public:
    struct ProductCellView {
        std::string title, uid, sales, stock, type, iconPath;
    };

    const MenuEntries& Actions() const { return interactionsStructureData; }

private:
    void Awake() override;
    void OnEnable() override;
    void InitData();
    void SetupView();
    void SetupLogoDesign();
    void SetupActionsTableCells();
    void SetupProductsTableCells();
    void CellClicked(int index, bool isProduct, const std::string& uid);
    void CloseBtnClicked();
    void CloseAndDestroy();

    Ref<BusinessData> businessData;
    MenuEntries interactionsStructureData;
    std::vector<ProductCellView> _productCellViews;
    // The action cells in the order of the actions, so that the tutorial's highlight is taken off the cell tapped. The
    // dark overlay it lifts a cell above is the tutorial's own, made when it lights a control, so the menu holds none.
    std::vector<Widget> _cellsToBeUsed;
};

struct BusinessProductDetailsActionsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/BusinessProductDetailsActionsView";

    Ref<BusinessProduct> BusinessProductInUse;
};

class BusinessProductDetailsActionsController {
public:
    explicit BusinessProductDetailsActionsController(Ref<BusinessProduct> product) : Model{std::move(product)} {}

    void SetupControllerAndSpawnView() const;

    BusinessProductDetailsActionsModel Model;
};

// One product: its price, sales, stock, quality and rating, and its six actions.
class BusinessProductDetailsActionsView : public BaseView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessProductDetailsActionsController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessProductDetailsActionsView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessProductDetailsActionsController> _viewController;

public:
    explicit BusinessProductDetailsActionsView(BusinessProductDetailsActionsModel model) : model(std::move(model)) {}

    // Reads the actions and the product's figures again, keeping the grid as it is.
    void InitDataAndSetupView();

private:
    void Awake() override;
    void OnEnable() override;
    void InitData();
    void SetupView();
    void SetupTableCells();
    void CellClicked(int index);
    void CloseBtnClicked();
    void CloseAndDestroy();

    BusinessProductDetailsActionsModel model;
    MenuEntries interactionsStructureData;
};

} // namespace TOVRENNA_FILES::Scripts
