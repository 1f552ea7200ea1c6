#pragma once

#include <optional>

#include "scripts/business/records/business_employee_data.h"
#include "scripts/popups/view/base_popup_view.h"

#include <array>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

class BusinessManager;
class TovrennaCharacter;

// The work of one employee of the software company at the workstation tapped.
struct BusinessProductDevelopmentPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductDevelopmentPopup";

    int WorkStationNumberAccessed = -1;
    Ref<TovrennaCharacter> EmployeeCharacter;
};

class BusinessProductDevelopmentPopupController {
public:
    BusinessProductDevelopmentPopupController(int workStationNumber, Ref<TovrennaCharacter> employee)
        : Model{workStationNumber, std::move(employee)}
    {}

    void SetupControllerAndSpawnView() const;

    BusinessProductDevelopmentPopupModel Model;
};

// What the employee is working on, a button per kind of component they know and one for bugs, each adding a
// component to the back of their queue; a tired employee refuses.
class BusinessProductDevelopmentPopupView : public BasePopupView {
public:
    struct CellView {
        std::string title, icon;
        float progress = 0;
    };

    explicit BusinessProductDevelopmentPopupView(BusinessProductDevelopmentPopupModel model) : model(std::move(model))
    {}

    // Keeps the controller that opened the screen; the last one opened stands, and is let go with the screen.
    static void SetViewController(const BusinessProductDevelopmentPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessProductDevelopmentPopupView() override { _viewController.reset(); }

    void AddFeature_UXUIDesign() { AddFeature(BusinessSoftwareComponentType::UIUXDesign); }
    void AddFeature_Backend() { AddFeature(BusinessSoftwareComponentType::Backend); }
    void AddFeature_Network() { AddFeature(BusinessSoftwareComponentType::Network); }
    void AddFeature_Database() { AddFeature(BusinessSoftwareComponentType::Database); }
    void AddFeature_Memory() { AddFeature(BusinessSoftwareComponentType::Memory); }
    void AddFeature_AI() { AddFeature(BusinessSoftwareComponentType::AI); }
    void AddFeature_Cloud() { AddFeature(BusinessSoftwareComponentType::Cloud); }
    void AddFeature_Algorithms() { AddFeature(BusinessSoftwareComponentType::Algorithms); }
    void RemoveBug() { AddFeature(BusinessSoftwareComponentType::Bugs); }
    void AddAndEnqueueSoftwareComponentForExecution(const Ref<SoftwareComponent>& component);
    // Opens the requirements of the product's next level over this screen.
    void ProductRequirementsPopup();
    void TransferMoneyBtnClicked();
    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

    const std::vector<CellView>& Cells() const { return _cellViews; }
    int CountOf(BusinessSoftwareComponentType kind) const
    {
        return const_cast<BusinessProductDevelopmentPopupView*>(this)->CounterOf(kind);
    }

private:
    void Awake() override;
    void SetupView();
    void SetupViewPerEmployee(const TovrennaCharacter& employee);
    void InitCells();
    void SetupCells();
    void AddNewCell();
    void AddFeature(BusinessSoftwareComponentType kind);
    int& CounterOf(BusinessSoftwareComponentType kind);
    // A kind's add-button holder and its count text.
    std::pair<Widget*, Widget*> KindFields(BusinessSoftwareComponentType kind);

    static inline std::optional<BusinessProductDevelopmentPopupController> _viewController;
    BusinessProductDevelopmentPopupModel model;
    // The template's parts, bound by name when the screen starts. The engine layer: the popup's own frame carries its
    // title (navTitleTxt); the list of queued work makes its rows from the card it holds itself, so the panel and the
    // row template are the one list (workingOnQueueScrollViewPanel, workingOnQueueCell); and each kind's kit tile is
    // its holder, its add button and its count at once (componentUIUXDesignHolderObj .. componentBugsHolderObj,
    // componentUIUXDesignCountTxt .. componentBugsCountTxt). No code writes a kind's in-progress text
    // (inProgressComponentUIUXDesignTxt .. inProgressComponentBugsTxt), so the tiles carry none.
    Widget navTitleTxt;
    Widget productLevelTxt;
    Widget featuresToLevelUpTxt;
    Widget bugsToFixTxt;
    Widget workingOnTxtObj;
    Widget workingOnQueueObj;
    Widget workingOnQueueEmptyObj;
    Widget workingOnQueueScrollViewPanel;
    Widget workingOnQueueCell;
    Widget componentUIUXDesignHolderObj;
    Widget componentBackendHolderObj;
    Widget componentNetworkHolderObj;
    Widget componentDatabaseHolderObj;
    Widget componentMemoryHolderObj;
    Widget componentAIHolderObj;
    Widget componentCloudHolderObj;
    Widget componentAlgorithmsHolderObj;
    Widget componentBugsHolderObj;
    Widget componentUIUXDesignCountTxt;
    Widget componentBackendCountTxt;
    Widget componentNetworkCountTxt;
    Widget componentDatabaseCountTxt;
    Widget componentMemoryCountTxt;
    Widget componentAICountTxt;
    Widget componentCloudCountTxt;
    Widget componentAlgorithmsCountTxt;
    Widget componentBugsCountTxt;
    Widget sharePictureHolder;
    // The components of each kind added while the screen is open.
    int _componentUiuxDesignCount = 0;
    int _componentBackendCount = 0;
    int _componentNetworkCount = 0;
    int _componentDatabaseCount = 0;
    int _componentMemoryCount = 0;
    int _componentAiCount = 0;
    int _componentCloudCount = 0;
    int _componentAlgorithmsCount = 0;
    int _componentBugsCount = 0;
    std::vector<CellView> _cellViews;
    std::vector<bool> removed;
    // The office scene's business manager, found when the screen starts.
    Handle<BusinessManager> _businessManager;
};

} // namespace TOVRENNA_FILES::Scripts
