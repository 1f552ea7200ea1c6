#pragma once

#include <optional>

#include "scripts/business/records/building_office_data.h"
#include "scripts/business/records/business_data.h"
#include "scripts/foundation/views/ui_view.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

struct BusinessOfficeLocationsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/OfficeAndLocationsView";
};

class BusinessOfficeLocationsController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessOfficeLocationsModel Model;
};

// The premises that the company in play rents, under the way to rent more.
// The engine layer: a template's controls are bound by their object names, not set in an editor, so the panels of
// offices ("Offices") and actions ("Actions"), the no-premises text ("NoOffices") and the share picture
// ("SharePicture") are found in the canvas where they are used, and each row is the kit's cell of that panel. The share
// button is the sharing service's (ShowShare), which, as the engine writes a capture over later frames, puts the
// picture in the holder once it is written (ScreenshotCaptured).
class BusinessOfficeLocationsView : public UIView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessOfficeLocationsController& controller) { _viewController = controller; }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessOfficeLocationsView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessOfficeLocationsController> _viewController;

public:
    // A building's pictures, from its exterior and interior icon names.
    static void SetupIconExterior(const BuildingOfficeData& office, Widget image);
    static void SetupIconInterior(const BuildingOfficeData& office, Widget image);
    // The condition ring, 0 to 100, tinted by how well the building is kept.
    static void SetupProgressBar(Widget row, double value);

private:
    void Awake() override;
    void OnEnable() override;
    void InitData();
    void SetupActionsCells();
    void SetupCellsCurrentOffices();
    void CellClicked(const Ref<BuildingOfficeData>& office, int index);
    void CellClickedActions(int index);
    void CloseBtnClicked();
    void CloseAndDestroy();

    // The company's own list of premises, read as it stands; the company is held so that the list outlives a load.
    Ref<BusinessData> businessData;
    const std::vector<Ref<BuildingOfficeData>>* _businessOfficeDatas = nullptr;
    MenuEntries _interactionsStructureData;
    // Looked up as the view is made, for the close sound; in the office there is no main screen and it stays empty.
    Handle<MainScreenView> _mainScreenView;
};

struct BusinessOfficeDetailsActionsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/BusinessOfficeDetailsActionsView";

    Ref<BuildingOfficeData> BuildingOfficeInUse;
};

class BusinessOfficeDetailsActionsController {
public:
    explicit BusinessOfficeDetailsActionsController(Ref<BuildingOfficeData> office) : Model{std::move(office)} {}

    void SetupControllerAndSpawnView() const;

    BusinessOfficeDetailsActionsModel Model;
};

// One of the premises: its figures, and visiting, cleaning or giving it up.
// The engine layer: its title ("Name"), the twelve values ("Line1" to "Line12"), the two pictures ("Exterior",
// "Interior"), the action panel ("Actions") and the share picture are found by their object names where they are used.
// The share button is the sharing service's (ShowShare), which, as the engine writes a capture over later frames, puts
// the picture in the holder once it is written (ScreenshotCaptured).
class BusinessOfficeDetailsActionsView : public UIView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessOfficeDetailsActionsController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessOfficeDetailsActionsView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessOfficeDetailsActionsController> _viewController;

public:
    explicit BusinessOfficeDetailsActionsView(BusinessOfficeDetailsActionsModel model) : model(std::move(model)) {}

    // Reads the actions and the building's figures again, keeping the grid as it is.
    void InitDataAndSetupView();

private:
    void Awake() override;
    void OnEnable() override;
    void InitData();
    void SetupView();
    void SetupTableCells();
    // The building's pictures, from its exterior and interior icon names, on the sheet's left and right images.
    void SetupIconExterior();
    void SetupIconInterior();
    void CellClicked(int index);
    void CloseBtnClicked();
    void CloseAndDestroy();

    BusinessOfficeDetailsActionsModel model;
    MenuEntries _interactionsStructureData;
};

} // namespace TOVRENNA_FILES::Scripts
