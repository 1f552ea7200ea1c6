#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessCompanyFinancesPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/CompanyFinancesPopup";
};

class BusinessCompanyFinancesPopupController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessCompanyFinancesPopupModel Model;
};

// The twelve lines of the books of the company in play. Looking at them writes down the margin and the net income
// that the products have made so far, and moves no money.
class BusinessCompanyFinancesPopupView : public BasePopupView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessCompanyFinancesPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessCompanyFinancesPopupView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessCompanyFinancesPopupController> _viewController;

public:
    struct Figures {
        engine::Decimal revenue;
        int64_t netIncome = 0;
        int netProfitMargin = 0;
    };

    // What the products have sold so far against the year's costs.
    static Figures Compute(const BusinessData& business);

    // The share button: a picture of the books, shown small in the popup's own holder once it is written; a failed
    // capture leaves the holder as it was.
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;
    void SetupView();
    void CloseBtnClicked();

    Widget sharePictureHolder;
};

} // namespace TOVRENNA_FILES::Scripts
