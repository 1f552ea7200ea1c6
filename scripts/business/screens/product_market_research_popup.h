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
    explicit BusinessProductMarketResearchPopupView(BusinessProductMarketResearchPopupModel model)
        : model(std::move(model))
    {}

private:
    void Awake() override;

    BusinessProductMarketResearchPopupModel model;
    std::vector<Ref<BusinessProductMarketResearch>> research;
};

} // namespace TOVRENNA_FILES::Scripts
