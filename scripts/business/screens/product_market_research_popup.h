#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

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
    static void SetViewController(const BusinessProductMarketResearchPopupController& controller);
    explicit BusinessProductMarketResearchPopupView(BusinessProductMarketResearchPopupModel model)
        : model(std::move(model))
    {}

private:
    void Awake() override;
    // One row per record: its title, average price, icon and bars.
    void SetScrollView();
    // Fills the gauge and colours the two bars of a row by their bands.
    void SetupProgressBar(Widget demandBar, Widget competitionBar, float demand, float competition, Widget gauge);

    BusinessProductMarketResearchPopupModel model;
    std::vector<Ref<BusinessProductMarketResearch>> _productsMarketResearchForThisBusinessType;
    // The company in the office, taken when the screen starts.
    Ref<BusinessData> _businessData;
};

} // namespace TOVRENNA_FILES::Scripts
