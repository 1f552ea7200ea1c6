/*
 * Opens the market research screen and draws a row per research record, with its title, price and
 * icon, and its demand and competition as bars and rings. The controller leaves itself with the
 * view class and spawns the view with its model. Awake then binds the widgets, picks the records
 * and only afterwards calls SetScrollView, which passes each row on to SetupProgressBar. A record
 * in the model is shown alone; without one the list comes from the open business, and with neither
 * it stays empty.
 */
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

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The bands meet without a gap on whole numbers: 40 is green, 39 orange, 19 red. A value such as
// -1 or 101 fits none and gives no colour, so the caller has to test the result before using it.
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
    BusinessProductMarketResearchPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductMarketResearchPopupView>(Model.ViewPrefabPath, true, Model);
}

void BusinessProductMarketResearchPopupView::Awake()
{
    BaseInitialize(0.1f);
    scrollViewPanel = Find("Research");
    sharePictureHolder = Find("SharePicture");
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (model.AccessingBusinessProductMarketResearch)
        _productsMarketResearchForThisBusinessType.push_back(model.AccessingBusinessProductMarketResearch);
    else if (_businessData) {
        _productsMarketResearchForThisBusinessType = _businessData->ProductsMarketResearchForThisBusinessType();
        // Reached only when the whole list is opened, not for a single record. The creation screen
        // need not exist, hence the test on the pointer.
        if (auto* creating = engine::World::Find<CreateProductPopupView>())
            creating->RefreshUIMarketResearchText();
    }
    // The first visit sets the flag and writes the character file; later openings find it set and
    // skip the write.
    if (_businessData && !_businessData->HasSeenProductMarketResearch()) {
        _businessData->SetHasSeenProductMarketResearch(true);
        CharacterService().SaveMainCharacterDataToFile();
    }
    SetScrollView();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessProductMarketResearchPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void BusinessProductMarketResearchPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The picture comes back through a callback that may run after the screen has closed, so the
    // handle is tested before the view is used.
    SharingService::SharePicture(
        [view = Handle<BusinessProductMarketResearchPopupView>(this)](const std::string& picture) {
            if (view)
                view->ScreenshotCaptured(picture);
        });
}

void BusinessProductMarketResearchPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessProductMarketResearchPopupView::SetScrollView()
{
    // Rows are made from the list and keep no authored row on show, so an empty list says so in that row's place: the
    // engine's list stands for the copied cells, and an unfilled sample row would show nothing true.
    Find("NoResearch").SetVisible(_productsMarketResearchForThisBusinessType.empty());
    // Rows look their record up by index in the view's own list, so the list must be complete
    // before this call.
    scrollViewPanel.SetRows(engine::Count(_productsMarketResearchForThisBusinessType), [this](Widget row, int index) {
        const BusinessProductMarketResearch& entry = *_productsMarketResearchForThisBusinessType.at(index);
        row.SetText(entry.Title())
            .Set("subtitle",
                 BusinessDataService().Currency() + engine::FormatGrouped(static_cast<double>(entry.AveragePrice()), 2))
            .SetImage(entry.IconImgPath());
        // The row itself serves as both bars and as the gauge, since the bars are properties on it
        // and the rings are found inside it.
        SetupProgressBar(row, row, static_cast<float>(entry.Demand()), static_cast<float>(entry.Competition()), row);
    });
}

// A row's bars are its own properties and its gauge its two rings.
void BusinessProductMarketResearchPopupView::SetupProgressBar(Widget demandBar, Widget competitionBar, float demand,
                                                              float competition, Widget gauge)
{
    // The gauge fills towards its targets: competition on the inner ring, demand on the outer one.
    Rings().SetTarget(gauge.Find("InnerRing"), competition / 100.0);
    Rings().SetTarget(gauge.Find("OuterRing"), demand / 100.0);
    // The figures come in percent and are handed on as fractions: a demand of 75 is set as 0.75.
    demandBar.Set("demand", demand / 100.0);
    competitionBar.Set("competition", competition / 100.0);
    // The band is chosen on the whole part, so 39.9 counts as 39 and is orange. With no band the
    // tint is left untouched.
    if (const auto colour = BandColour(static_cast<int>(demand)))
        demandBar.Set("demandTint", *colour);
    if (const auto colour = BandColour(static_cast<int>(competition)))
        competitionBar.Set("competitionTint", *colour);
}

} // namespace TOVRENNA_FILES::Scripts
