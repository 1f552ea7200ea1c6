#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class MainScreenView;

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
    static void SetViewController(const BusinessDetailsActionsController& controller) { viewController = controller; }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessDetailsActionsView() override { viewController.reset(); }

private:
    static inline std::optional<BusinessDetailsActionsController> viewController;

public:
    struct ProductCellView {
        std::string title, uid, sales, stock, type, iconPath;
    };

    const MenuEntries& Actions() const { return _interactionsStructureData; }

    // The share button: a captured picture goes into the share picture holder; a failed capture leaves it as it was.
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void InitData();
    void SetupView();
    void SetupLogoDesign();
    void SetupActionsTableCells();
    void SetupProductsTableCells();
    void CellClicked(int index, bool isProduct, const std::string& uid);
    void CloseBtnClicked();
    void CloseAndDestroy();

    Ref<BusinessData> _businessData;
    MenuEntries _interactionsStructureData;
    std::vector<ProductCellView> _productCellViews;
    // The action cells in the order of the actions, so that the tutorial's highlight is taken off the cell tapped. The
    // dark overlay it lifts a cell above is the tutorial's own, made when it lights a control, so the menu holds none.
    std::vector<Widget> _cellsToBeUsed;
    // Found as the screen wakes; in the office's scene there is no main screen, and there may be no game manager.
    Handle<GameManager> _gameManager;
    Handle<MainScreenView> _mainScreenView;
    Widget sharePictureHolder;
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

// One product: its price, sales, stock, quality and rating, and its six actions. A bare view, without a view base: it
// shows at once, is not among the open views that the game manager closes, and gives its place in the stack back by
// its close button. The engine layer: a plain component of a 2D screen is a UIView, which only reaches the canvas of
// its object and adds no fade, log line or registration.
class BusinessProductDetailsActionsView : public UIView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessProductDetailsActionsController& controller)
    {
        viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessProductDetailsActionsView() override { viewController.reset(); }

private:
    static inline std::optional<BusinessProductDetailsActionsController> viewController;

public:
    explicit BusinessProductDetailsActionsView(BusinessProductDetailsActionsModel model) : model(std::move(model)) {}

    // Reads the actions and the product's figures again, keeping the grid as it is.
    void InitDataAndSetupView();

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void InitData();
    void SetupView();
    void SetupTableCells();
    void CellClicked(int index);
    void CloseAndDestroy();

    // The template's parts, bound by name when the view is made. The screen's title and the five labels are the
    // template's own, which no code writes. The engine layer: the action grid makes its cells from the tile it holds
    // itself, so the view keeps no cell of its own to copy (_cell).
    Widget mainTitleTxt;
    Widget titleTxt;
    Widget lineDetailTitleTxt_01, lineDetailTitleTxt_02, lineDetailTitleTxt_03, lineDetailTitleTxt_04,
        lineDetailTitleTxt_05;
    Widget lineDetailValueTxt_01, lineDetailValueTxt_02, lineDetailValueTxt_03, lineDetailValueTxt_04,
        lineDetailValueTxt_05;
    Widget scrollViewPanelActions;
    Widget scrollViewHolder;
    Widget iconImg;
    engine::Canvas* canvas = nullptr;
    Widget sharePictureHolder;

    BusinessProductDetailsActionsModel model;
    MenuEntries _interactionsStructureData;
};

} // namespace TOVRENNA_FILES::Scripts
