#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

struct BusinessProductMarketResearchPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ProductMarketResearchPopup";

    Ref<BusinessProductMarketResearch> AccessingBusinessProductMarketResearch;
};

class BusinessProductMarketResearchPopupController {
public:
    explicit BusinessProductMarketResearchPopupController(Ref<BusinessProductMarketResearch> research)
        : Model{std::move(research)}
    {}

    void SetupControllerAndSpawnView() const;

    BusinessProductMarketResearchPopupModel Model;
};

// Demand, competition and the average price: of one product, or of every product the company's kind can make.
class BusinessProductMarketResearchPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessProductMarketResearchPopupController& controller)
    {
        _viewController = controller;
    }
    explicit BusinessProductMarketResearchPopupView(BusinessProductMarketResearchPopupModel model)
        : model(std::move(model))
    {}

    // The close and share controls. A captured picture goes into the share picture holder; a failed capture leaves it
    // as it was.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    // One row per record: its title, average price, icon and bars.
    void SetScrollView();
    // Fills the gauge and colours the two bars of a row by their bands.
    void SetupProgressBar(Widget demandBar, Widget competitionBar, float demand, float competition, Widget gauge);

    BusinessProductMarketResearchPopupModel model;
    // The template's parts, bound by name when the screen starts. The engine layer: the list makes its rows from the
    // card it holds itself, so the panel is the list.
    Widget scrollViewPanel;
    Widget sharePictureHolder;
    std::vector<Ref<BusinessProductMarketResearch>> _productsMarketResearchForThisBusinessType;
    // The company in the office, taken when the screen starts.
    Ref<BusinessData> _businessData;
    static inline std::optional<BusinessProductMarketResearchPopupController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
