#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Placing a hired employee: the office to work in and a free piece of the kind their job needs.
struct PlaceEmployeePopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/PlaceEmployeePopup";

    Ref<TovrennaCharacter> EmployeeInUse;
};

class PlaceEmployeePopupController {
public:
    explicit PlaceEmployeePopupController(Ref<TovrennaCharacter> employee) : Model{std::move(employee)} {}
    void SetupControllerAndSpawnView() const;

    PlaceEmployeePopupModel Model;
};

// The engine layer: the texts ("Name", "Title", "Efficiency", "WorksAt", "Office", "Workstation") and the share picture
// are found by their object names where they are used, since no editor sets a template's controls as fields. The share
// button is the sharing service's (ShowShare), which, as the engine writes a capture over later frames, puts the
// picture in the holder once it is written (ScreenshotCaptured).
class PlaceEmployeePopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands, and is let go with the popup, so that
    // the records of a life that has ended are not held for the rest of the run.
    static void SetViewController(const PlaceEmployeePopupController& controller) { _viewController = controller; }
    ~PlaceEmployeePopupView() override { _viewController.reset(); }

    explicit PlaceEmployeePopupView(Ref<TovrennaCharacter> employee) : employee(std::move(employee)) {}
    void RefreshUI(bool isLocationToRefresh);

private:
    static inline std::optional<PlaceEmployeePopupController> _viewController;

    void Awake() override;
    void ChooseOfficeLocationBtnClicked();
    void ChooseWorkstationBtnClicked();
    void MainBtnClicked();
    void CloseBtnClicked();

    Ref<TovrennaCharacter> employee;
};

// Choosing who works a piece: the hired employees whose job needs exactly this kind of equipment.
struct ChooseEmployeeToBePlacedPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ChooseEmployeeToBePlacedPopup";

    Ref<BusinessItemData> ItemData;
};

class ChooseEmployeeToBePlacedPopupController {
public:
    explicit ChooseEmployeeToBePlacedPopupController(Ref<BusinessItemData> item) : Model{std::move(item)} {}
    void SetupControllerAndSpawnView() const;

    ChooseEmployeeToBePlacedPopupModel Model;
};

// The engine layer: the share button is the sharing service's (ShowShare), which, as the engine writes a capture over
// later frames, puts the picture in the holder once it is written (ScreenshotCaptured).
class ChooseEmployeeToBePlacedPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the popup, written by it just before it spawns the view, and let go with the
    // popup.
    static void SetViewController(const ChooseEmployeeToBePlacedPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~ChooseEmployeeToBePlacedPopupView() override { _viewController.reset(); }

    // The employee's portrait in a cell's picture.
    static void SetupAvatar(const Ref<TovrennaCharacter>& person, engine::Widget image);

private:
    static inline std::optional<ChooseEmployeeToBePlacedPopupController> _viewController;

    void Awake() override;
    void InitData();
    void SetupView();
    void SetupEmployeeCells();
    void CellClicked(int index);
    void MainBtnClicked();
    void CloseBtnClicked();
    // The piece that the controller's model names.
    const Ref<BusinessItemData>& ItemData() const;

    // The list, the equipment's kind, the line of who is listed (left as the template has it), the line shown when no
    // employee fits, the popup's own object (destroying it closes the popup) and the holder of the shared picture.
    Widget scrollViewPanelEmployees;
    Widget equipmentTypeTxt;
    Widget employeeRequiredTypeTxt;
    Widget noActiveEmployeesTxtObj;
    Handle<engine::Object> mainPrefabContainer;
    Widget sharePictureHolder;

    std::vector<Ref<TovrennaCharacter>> _generalCharacters;
    std::string _scrollViewText;
    Ref<TovrennaCharacter> _employeeInUse;
    Ref<BusinessData> _businessData;
};

} // namespace TOVRENNA_FILES::Scripts
