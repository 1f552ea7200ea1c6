#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;
class CubePlacer;

// The owned pieces not yet placed in the office, to add one to the floor.
struct BusinessItemSelectionPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/BusinessItemSelectionPopup";
};

class BusinessItemSelectionPopupController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessItemSelectionPopupModel Model;
};

// A plain view: it neither fades in nor counts among the open popups.
class BusinessItemSelectionPopupView : public UIView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessItemSelectionPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessItemSelectionPopupView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessItemSelectionPopupController> _viewController;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitData();
    void SetupView();
    void ItemCellClicked(int index);
    void CloseBtnClicked();
    void CloseAndDestroy();

    // The office's furniture editor, found as the list opens.
    Handle<CubePlacer> _cubePlacer;
    std::vector<Ref<BusinessItemData>> _businessItemDatas;
    // The line that says there is nothing to place, found as the list wakes.
    Widget _noItemsAvailableTxtObj;
};

// One piece of equipment or furniture: its icon, five facts and the actions that apply to it.
struct BusinessItemEquipmentDetailsActionsModel {
    static constexpr const char* ViewPrefabPath =
        "Prefabs/UI/UIBusinessPrefabs/BusinessItemEquipmentDetailsActionsView";
    Ref<BusinessItemData> BusinessItemInUse;
};

class BusinessItemEquipmentDetailsActionsController {
public:
    explicit BusinessItemEquipmentDetailsActionsController(Ref<BusinessItemData> item) : Model{std::move(item)} {}
    void SetupControllerAndSpawnView() const;

    BusinessItemEquipmentDetailsActionsModel Model;
};

// A plain view: it neither fades in nor counts among the open popups.
class BusinessItemEquipmentDetailsActionsView : public UIView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessItemEquipmentDetailsActionsController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessItemEquipmentDetailsActionsView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessItemEquipmentDetailsActionsController> _viewController;

public:
    explicit BusinessItemEquipmentDetailsActionsView(BusinessItemEquipmentDetailsActionsModel model)
        : model(std::move(model))
    {}

    // The actions that apply: loading and emptying only where the piece takes stock, seating staff only at work
    // stations.
    static MenuEntries ActionsFor(const BusinessItemData& item);

    // What a piece holds, as its sheet and the load popup say it.
    static std::string LoadedText(const BusinessItemData& item);

    // Reruns the facts without rebuilding the grid.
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
    void ShowShare();

    BusinessItemEquipmentDetailsActionsModel model;
    MenuEntries _interactionsStructureData;
};

// The batches of stock that a piece may hold: one is ticked, then loaded.
struct BusinessLoadProductIntoItemPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/LoadProductIntoItemPopup";
    Ref<BusinessItemData> ItemData;
};

class BusinessLoadProductIntoItemPopupController {
public:
    explicit BusinessLoadProductIntoItemPopupController(Ref<BusinessItemData> item) : Model{std::move(item)} {}
    void SetupControllerAndSpawnView() const;

    BusinessLoadProductIntoItemPopupModel Model;
};

class BusinessLoadProductIntoItemPopupView : public BasePopupView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessLoadProductIntoItemPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessLoadProductIntoItemPopupView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessLoadProductIntoItemPopupController> _viewController;

public:
    explicit BusinessLoadProductIntoItemPopupView(BusinessLoadProductIntoItemPopupModel model) : model(std::move(model))
    {}

    const std::vector<Ref<BusinessProductIngredient>>& Candidates() const { return _productIngredientsToLoad; }

private:
    void Awake() override;
    void InitData();
    void SetScrollView();
    void CellClicked(int index);
    void MainBtnClicked();
    void CloseBtnClicked();
    void ShowShare();

    BusinessLoadProductIntoItemPopupModel model;
    Ref<BusinessData> _businessData;
    std::string _scrollViewText;
    std::vector<Ref<BusinessProductIngredient>> _productIngredientsToLoad;
    std::vector<std::string> _productNames;
};

// Selling, repairing, loading and emptying a piece, and putting an employee to work at it.
// The actions that ask take no scene transform: it would only place the question's template under it, and every
// question of the game is made at the top of the screens, over everything, and goes with its answer.
class BusinessItemInteractionService {
public:
    void ExecuteInteraction_SellBusinessItem(const Ref<BusinessItemData>& itemData);
    // The transform of the screen that asks is taken and not used.
    void ExecuteInteraction_AssignEmployeeToBusinessItem(const Ref<TovrennaCharacter>& employeeCharacter,
                                                         const Ref<BusinessItemData>& itemData,
                                                         const Ref<BuildingOfficeData>& officeLocation,
                                                         engine::Object* transform = nullptr);
    void ExecuteInteraction_RepairBusinessItem(const Ref<BusinessItemData>& itemData);
    void ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
        const Ref<BusinessItemData>& itemEquipmentData, const Ref<BusinessProductIngredient>& productIngredientToLoad);
    void ExecuteInteraction_RemoveProductIngredientFromEquipmentItem(const Ref<BusinessItemData>& itemEquipmentData);

    // The sign over a piece shows what it holds now, or that it is empty.
    void RefreshItemDisplay(const BusinessItemData& item);
};

namespace OfficeItemActions {
void OpenLoadProduct(const Ref<BusinessItemData>& item);
}

} // namespace TOVRENNA_FILES::Scripts
