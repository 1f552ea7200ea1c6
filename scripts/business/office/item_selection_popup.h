#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The owned pieces not yet placed in the office, to add one to the floor; and the way to buy more.
class BusinessItemSelectionPopupController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ItemSelectionPopup";
    void SetupControllerAndSpawnView() const;
};

class BusinessItemSelectionPopupView : public BasePopupView {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<BusinessItemData>> items;
};

// What can be done to one piece: its actions, as a sheet over the office.
class BusinessItemActionsController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ItemActionsSheet";
    explicit BusinessItemActionsController(Ref<BusinessItemData> item) : item(std::move(item)) {}
    void SetupControllerAndSpawnView() const;

private:
    Ref<BusinessItemData> item;
};

class BusinessItemActionsView : public BasePopupView {
public:
    explicit BusinessItemActionsView(Ref<BusinessItemData> item) : item(std::move(item)) {}

private:
    void Awake() override;
    void OnEnable() override;

    Ref<BusinessItemData> item;
};

// The batches of stock that a piece may hold, to load one into it.
class BusinessLoadProductIntoItemPopupController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/LoadProductIntoItemPopup";
    explicit BusinessLoadProductIntoItemPopupController(Ref<BusinessItemData> item) : item(std::move(item)) {}
    void SetupControllerAndSpawnView() const;

private:
    Ref<BusinessItemData> item;
};

class BusinessLoadProductIntoItemPopupView : public BasePopupView {
public:
    explicit BusinessLoadProductIntoItemPopupView(Ref<BusinessItemData> item) : item(std::move(item)) {}

private:
    void Awake() override;

    Ref<BusinessItemData> item;
    std::vector<Ref<BusinessProductIngredient>> batches;
};

// Selling, repairing, loading and emptying a piece, and putting an employee to work at it.
class BusinessItemInteractionService {
public:
    static void ExecuteInteraction_SellBusinessItem(const Ref<BusinessItemData>& itemData);
    static void ExecuteInteraction_AssignEmployeeToBusinessItem(const Ref<TovrennaCharacter>& employeeCharacter,
                                                                const Ref<BusinessItemData>& itemData,
                                                                const Ref<BuildingOfficeData>& officeLocation);
    static void ExecuteInteraction_RepairBusinessItem(const Ref<BusinessItemData>& itemData);
    static void ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
        const Ref<BusinessItemData>& itemEquipmentData, const Ref<BusinessProductIngredient>& productIngredientToLoad);
    static void
    ExecuteInteraction_RemoveProductIngredientFromEquipmentItem(const Ref<BusinessItemData>& itemEquipmentData);

    // The sign over a piece shows what it holds now, or that it is empty.
    static void RefreshItemDisplay(const BusinessItemData& item);
};

namespace OfficeItemActions {
void OpenLoadProduct(const Ref<BusinessItemData>& item);
}

} // namespace TOVRENNA_FILES::Scripts
