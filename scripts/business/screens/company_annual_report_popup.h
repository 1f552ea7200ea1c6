#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessCompanyAnnualReportPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/CompanyAnnualReportPopup";

    Ref<BusinessData> ReportBusinessData;
};

class BusinessCompanyAnnualReportPopupController {
public:
    explicit BusinessCompanyAnnualReportPopupController(Ref<BusinessData> business) : Model{std::move(business)} {}

    void SetupControllerAndSpawnView() const;

    BusinessCompanyAnnualReportPopupModel Model;
};

// A company's year: its figures, its products' sales, and a warning or a piece of advice. Showing it marks the
// company's report as seen and clears the year's sales.
class BusinessCompanyAnnualReportPopupView : public BasePopupView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessCompanyAnnualReportPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessCompanyAnnualReportPopupView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessCompanyAnnualReportPopupController> _viewController;

public:
    explicit BusinessCompanyAnnualReportPopupView(BusinessCompanyAnnualReportPopupModel model) : model(std::move(model))
    {}

    // What the report counts as the year's profit.
    static int64_t ProfitOf(const BusinessData& business);

    // The share button: a picture of the report, shown small in the report's own holder once it is written; a failed
    // capture leaves the holder as it was.
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    // One product's row as the year left it, read before the year's sales are cleared.
    struct ProductLine {
        std::string name, icon, sales, cost;
        int quality = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void LoadProductsData();
    void SetScrollView();
    void MakeProductRows();
    void SetupView();
    // The message line: a warning in red after a loss, a piece of advice otherwise.
    void SetMessageTextWarning();
    void SetNormalText();
    // A product's quality ring, 0 to 100, tinted by how good it is.
    static void SetupProgressBar(Widget row, int value);
    void ShowFigures();
    void MainBtnClicked();

    BusinessCompanyAnnualReportPopupModel model;
    // Found as the report wakes: its button sound and the next company's report are the main screen's.
    Handle<class MainScreenView> _mainScreenView;
    Widget sharePictureHolder;
    // The reported company's own product list.
    const std::vector<Ref<BusinessProduct>>* _products = nullptr;
    // The rows are made, and the figures shown, once nothing is over the report, or ahead in a quiet frame, so that
    // the Live tap that opens the report under the year's popup does not make them.
    std::vector<ProductLine> productLines;
    bool areRowsMade = false;
    bool hasWaitedAFrame = false;
    // The year's figures, read as the report opens and shown as its rows are.
    std::vector<Action> figures;
};

} // namespace TOVRENNA_FILES::Scripts
