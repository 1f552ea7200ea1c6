#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessEmployeesListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/EmployeesListView";
    enum class EmployeesListViewType { EmployeesList, HireEmployeesList };

    EmployeesListViewType ViewType = EmployeesListViewType::EmployeesList;
};

class BusinessEmployeesListController {
public:
    explicit BusinessEmployeesListController(BusinessEmployeesListModel::EmployeesListViewType type) : Model{type} {}

    void SetupControllerAndSpawnView() const;

    BusinessEmployeesListModel Model;
};

struct BusinessEmployeeCandidatesListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/CandidateEmployeesListView";
};

class BusinessEmployeeCandidatesListController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessEmployeeCandidatesListModel Model;
};

// The staff of the company in play, under the three staff actions; or, in hiring mode, its candidates, each with a Hire
// button, still under the staff actions.
class BusinessEmployeesListView : public UIView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessEmployeesListController& controller) { _viewController = controller; }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessEmployeesListView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessEmployeesListController> _viewController;

public:
    explicit BusinessEmployeesListView(BusinessEmployeesListModel model) : model(model) {}

    // The coffin in place of a picture, for someone who has died.
    static void SetupIconDead(Widget image);

private:
    void Start() override;
    void OnEnable() override;
    void InitData();
    void SetupActionsCells();
    void SetupEmployeeCells();
    void CellClickedActions(int index);
    static void CellClicked(const Ref<TovrennaCharacter>& person, int index);
    static void HireBtnClicked(const Ref<TovrennaCharacter>& person);
    void CloseBtnClicked();
    void CloseAndDestroy();

    BusinessEmployeesListModel model;
    Ref<BusinessData> businessData;
    // The company's own list of staff or of candidates, read as it stands.
    const std::vector<Ref<TovrennaCharacter>>* people = nullptr;
    MenuEntries actions;
};

// The candidates alone, each with a Hire button. It keeps the staff actions' entries and their handler, but lays out
// no action cells.
class BusinessEmployeeCandidatesListView final : public UIView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessEmployeeCandidatesListController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessEmployeeCandidatesListView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessEmployeeCandidatesListController> _viewController;

public:
    using EmployeesListViewType = BusinessEmployeesListModel::EmployeesListViewType;

    // The candidates list is always in hiring mode, set each time one starts; its cards follow it.
    static inline EmployeesListViewType employeesListViewType = EmployeesListViewType::HireEmployeesList;

    // The coffin in place of a picture, for someone who has died.
    static void SetupIconDead(Widget image);

private:
    void Start() override;
    void OnEnable() override;
    void InitData();
    void SetupEmployeeCells();
    void CellClickedActions(int index);
    static void CellClicked(const Ref<TovrennaCharacter>& person, int index);
    static void HireBtnClicked(const Ref<TovrennaCharacter>& person);
    void CloseBtnClicked();
    void CloseAndDestroy();

    Ref<BusinessData> businessData;
    // The company's own list of candidates, read as it stands.
    const std::vector<Ref<TovrennaCharacter>>* people = nullptr;
    MenuEntries actions;
};

struct HireNewEmployeePopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/HireNewEmployeePopup";
};

class HireNewEmployeePopupController {
public:
    void SetupControllerAndSpawnView() const;

    HireNewEmployeePopupModel Model;
};

// A search for candidates of one kind of job. It takes three and a half seconds and cannot be stopped.
class HireNewEmployeePopupView : public BasePopupView {
public:
    // Keeps the controller that opened the popup; the last one opened stands.
    static void SetViewController(const HireNewEmployeePopupController& controller) { _viewController = controller; }

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void SetScrollView();
    void CellClicked(int index);
    void MainBtnClicked();
    Routine StartLoading();
    Routine LoadProgressBar();

    // The template's parts, found as the popup wakes. The engine layer: the kit's bar is the holder and its fill at
    // once (mainBtnLoadingBarHolder, mainBtnLoadingBarImg).
    Widget scrollViewPanel, mainBtn, closeBtn, mainBtnLoadingBarHolder, mainBtnLoadingBarImg;
    Handle<engine::Object> mainPrefabContainer;
    Widget sharePictureHolder;
    std::vector<BusinessEmployeeType> _employeeTypes;
    BusinessEmployeeType _chosenBusinessEmployeeType = BusinessEmployeeType::None;
    Ref<BusinessData> _businessData;
    bool searching = false;
    static inline std::optional<HireNewEmployeePopupController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
