#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/interactions/model/interaction_type.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessShopListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/BusinessShopListView";

    InteractionType InteractType = InteractionType::None;
};

class BusinessShopListController {
public:
    explicit BusinessShopListController(InteractionType interactType) : Model{interactType} {}

    void SetupControllerAndSpawnView() const;

    BusinessShopListModel Model;
};

// One catalogue of equipment, at prices drawn for this visit. What the company cannot use is shown greyed, last.
class BusinessShopListView : public BaseView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessShopListController& controller) { _viewController = controller; }

    // One catalogue item: its icon on the left, its uid on the right, then its description, what it can be loaded
    // with, what it makes, two unused figures, the unit price drawn for this visit and its kind.
    struct CellView {
        std::string title;
        std::string categoryItem = "Business";
        std::string iconLeft, iconRight;
        std::string value_01, value_02, value_03;
        int value_04 = 0, value_05 = 0, value_06 = 0;
        std::string value_07;
    };

    explicit BusinessShopListView(BusinessShopListModel model) : model(model) {}

    const std::vector<CellView>& Cells() const { return _cellViews; }

    // Fills the cells as the shop does when it starts. Nothing calls it.
    void SetupCells();

    // The template's close and share controls; sharing is a haptic tap alone.
    void CloseBtnClicked();
    void ShowShare();

private:
    void Awake() override;
    void Start() override;
    // The title of the catalogue.
    void SetupView();
    // The catalogue with a price drawn for each item, those the company can use first.
    void InitCells();
    void SetupShopCells_BusinessItems();
    void SetupCell(Widget cell, int index);
    void QtyMinusBtnClicked(int index);
    void QtyPlusBtnClicked(int index);
    void ChangeQtyItemInCellView(int index, int qty);
    void BuyBtnClicked(int index);
    void Buy(int index, int64_t total);
    bool IsForSale(const CellView& view) const;

    static inline std::optional<BusinessShopListController> _viewController;

    // The template's title, list and canvas, bound as the view is made. The tour's dark overlay is the tour's own,
    // made when it lights a control, so the shop holds none.
    Widget mainTitleTxt;
    Widget scrollViewPanel;
    engine::Canvas* canvas = nullptr;

    BusinessShopListModel model;
    std::vector<JsonModel::BusinessItemJson> _businessItemsJson;
    std::vector<CellView> _cellViews;
    std::vector<int> _itemsQty;
    // The catalogue uids that the company's kind can use: those cells are for sale.
    std::vector<std::string> _businessRelatedItemsUIDs;
    // The tour lights the table counter until it is bought here, or cannot be paid for: a cell bound again as its
    // quantity changes must not light it once more, or the tour would hold the player at a button that cannot pay.
    bool isTourStepOver = false;
};

struct BusinessOfficeEquipmentModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/OfficeEquipmentView";
};

class BusinessOfficeEquipmentController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessOfficeEquipmentModel Model;
};

// How many workstations the company has switched on, and one more bought from the company's account, up to 27.
class BusinessOfficeEquipmentPopupView : public BasePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/OfficeWorkstationsPopup";
    static constexpr int MaxWorkstations = 27;
    static constexpr int64_t WorkstationPrice = 1'500;

    static void Open();

    // The share button: a picture of the popup, shown small in its own holder once it is written; a failed capture
    // leaves the holder as it was.
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;
    void BuyAndAndNewWorkstationBtnClicked();
    void CloseBtnClicked();

    // The template's parts, bound by name as the popup is made.
    Widget activeWorkstationsText;
    Widget sharePictureHolder;
    // The company being viewed, taken as the popup is made.
    Ref<BusinessData> _businessData;
};

// The company's equipment, with its condition and what it holds, under the way to the shop.
class BusinessOfficeEquipmentView : public BaseView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessOfficeEquipmentController& controller) { _viewController = controller; }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessOfficeEquipmentView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessOfficeEquipmentController> _viewController;

public:
    // The condition ring, 0 to 100, tinted by how worn the piece is.
    static void SetupProgressBar(Widget row, double value);
    static void SetupIcon(const BusinessItemData& item, Widget image);

    // The share button: a picture of the list, shown small in its own holder once it is written; a failed capture
    // leaves the holder as it was.
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void InitData();
    void SetupItemCells();
    void SetupActionsCells();
    void CellClicked(const Ref<BusinessItemData>& item, int index);
    void CellClickedActions(int index);
    void CloseBtnClicked();
    void CloseAndDestroy();

    // The template's parts, bound by name as the view is made. The engine layer: the list and the grid make their rows
    // from the row each holds itself, so the view keeps no row of its own being filled (_cell); and the business tour
    // keeps the one dark overlay over the screens and cuts its hole over the lit control, so the view holds no overlay
    // (_darkTutorialOverlayBlockObj) and hands the tour only its canvas's sort order.
    Widget scrollViewPanelItems;
    Widget scrollViewPanelActions;
    engine::Canvas* canvas = nullptr;
    Widget noActiveItemsTxtObj;
    Widget sharePictureHolder;
    // Looked up as the view is made, for the close sound; in the office there is none.
    Handle<class MainScreenView> _mainScreenView;

    // The company's own list of pieces, read as it stands; the company is held so that the list outlives a load.
    Ref<BusinessData> businessData;
    const std::vector<Ref<BusinessItemData>>* _businessItemDatas = nullptr;
    MenuEntries _interactionsStructureData;
    std::vector<Widget> _actionCellsToBeUsed;
};

} // namespace TOVRENNA_FILES::Scripts
