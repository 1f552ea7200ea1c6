#include "scripts/business/screens/product_market_research_popup.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/create_product_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

std::optional<engine::Color> BandColour(int value)
{
    using namespace SharedConstants::Colors;
    if (value >= 40 && value <= 100)
        return AppColorGreen;
    if (value >= 20 && value < 40)
        return AppColorOrange;
    if (value >= 0 && value < 20)
        return AppColorRed;
    return std::nullopt;
}

} // namespace

void BusinessProductMarketResearchPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<BusinessProductMarketResearchPopupView>(Model.ViewPrefabPath, true, Model);
}

void BusinessProductMarketResearchPopupView::Awake()
{
    BaseInitialize(0.1f);
    const auto business = BusinessDataService::GetCurrentAccessingBusinessData();
    if (model.AccessingBusinessProductMarketResearch)
        research.push_back(model.AccessingBusinessProductMarketResearch);
    else if (business) {
        research = business->ProductsMarketResearchForThisBusinessType();
        if (auto* creating = engine::World::Find<CreateProductPopupView>())
            creating->RefreshUIMarketResearchText();
    }
    if (business && !business->HasSeenProductMarketResearch()) {
        business->SetHasSeenProductMarketResearch(true);
        CharacterService::SaveMainCharacterDataToFile();
    }
    // Rows are made from the list and keep no authored row on show, so an empty list says so in that row's place.
    Find("NoResearch").SetVisible(research.empty());
    Find("Research").SetRows(engine::Count(research), [this](Widget row, int index) {
        const BusinessProductMarketResearch& entry = *research.at(index);
        row.SetText(entry.Title())
            .Set("subtitle",
                 BusinessDataService::Currency() + engine::FormatGrouped(static_cast<double>(entry.AveragePrice()), 2))
            .SetImage(entry.IconImgPath())
            .Set("demand", entry.Demand() / 100.0)
            .Set("competition", entry.Competition() / 100.0);
        // The gauge fills towards its targets: competition on the inner ring, demand on the outer one.
        Rings().SetTarget(row.Find("InnerRing"), entry.Competition() / 100.0);
        Rings().SetTarget(row.Find("OuterRing"), entry.Demand() / 100.0);
        if (const auto colour = BandColour(entry.Demand()))
            row.Set("demandTint", *colour);
        if (const auto colour = BandColour(entry.Competition()))
            row.Set("competitionTint", *colour);
    });
    Find("Close").OnTap([this] { Owner().Destroy(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
}

} // namespace TOVRENNA_FILES::Scripts
