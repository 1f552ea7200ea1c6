#pragma once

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
    explicit BusinessCompanyAnnualReportPopupView(BusinessCompanyAnnualReportPopupModel model) : model(std::move(model))
    {}

    // What the report counts as the year's profit.
    static int64_t ProfitOf(const BusinessData& business);

private:
    void Awake() override;
    void SetScrollView();
    void SetupView();
    void MainBtnClicked();

    BusinessCompanyAnnualReportPopupModel model;
};

} // namespace TOVRENNA_FILES::Scripts
