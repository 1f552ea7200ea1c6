#pragma once

#include <optional>

#include "engine/core/decimal.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class BusinessData;
class BuildingOfficeData;
class BusinessClientsAndFinancesLogic;
class BusinessDataService;

struct BusinessEndSalesDayReportPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/EndSalesDayReportPopup";
};

class BusinessEndSalesDayReportPopupController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessEndSalesDayReportPopupModel Model;
};

// The end of a sales day: one card per company with the day's sales and units, what its further offices sold and its
// bank balance. The takings of the office in play were credited as each customer paid; the report credits only the
// simulated days of the other offices and companies. Time stands still two seconds after it opens, until its
// button starts the next day.
class BusinessEndSalesDayReportPopupView : public BasePopupView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessEndSalesDayReportPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessEndSalesDayReportPopupView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessEndSalesDayReportPopupController> _viewController;

public:
    struct CellView {
        std::string iconImgPath, businessName, businessType;
        engine::Decimal sales, extraSales;
        int unitsSold = 0, extraUnitsSold = 0;
        int64_t bankAccount = 0;
        std::string products;
        std::string notes = "Pay attention and work hard.";
    };

    const std::vector<CellView>& Cells() const { return _cellViews; }

    // One office's simulated day by itself: its takings, units and the stock it used.
    struct OfficeDay {
        engine::Decimal sales;
        int units = 0;
        engine::Decimal stockCost;
    };
    static OfficeDay SimulateOfficeDay(BusinessClientsAndFinancesLogic& logic, BusinessDataService& businessDataService,
                                       BusinessData& business, const BuildingOfficeData& office);

private:
    void Awake() override;
    void LoadData();
    void SetScrollView();
    void MainBtnClicked();
    Routine DelayPauseGame();

    std::vector<CellView> _cellViews;
    engine::Task pausing;
};

} // namespace TOVRENNA_FILES::Scripts
