#include "scripts/city_scene/shell/city_menu_details_actions.h"

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/character/character_service.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The companies are listed, and answer a tap, only while the player runs them as their occupation.
bool RunsBusinesses()
{
    const auto player = CharacterService::GET_MainCharacterData();
    return player && player->CharacterOccupationData() && player->CharacterOccupationData()->IsBusinessActive() &&
           !BusinessDataService().PlayerBusinesses().empty();
}

} // namespace

std::optional<CityMenuDetailsActionsController> CityMenuDetailsActionsView::_viewController;

void CityMenuDetailsActionsController::SetupControllerAndSpawnView() const
{
    CityMenuDetailsActionsView::SetViewController(*this);
    UIViewService::SpawnUIView<CityMenuDetailsActionsView>(Model.ViewPrefabPath, true);
}

void CityMenuDetailsActionsView::SetViewController(const CityMenuDetailsActionsController& controller)
{
    _viewController = controller;
}

// The share button is the sharing service's, as on every screen of the game: it gives the haptic tap, takes the
// picture and shares it, and puts it on the picture holder itself (ShowShare and ScreenshotCaptured). The screen's
// sorting order is the shared counter, which the spawn raises.
void CityMenuDetailsActionsView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"));
}

// The life is read once, as the screen first runs, and the lists do not follow it while the screen is open.
void CityMenuDetailsActionsView::Start()
{
    InitDataAndSetupView();
    SetupBusinessCells();
    SetupActionCells();
}

void CityMenuDetailsActionsView::InitDataAndSetupView()
{
    InitData();
}

void CityMenuDetailsActionsView::OnEnable()
{
    TovrennaEventsDispatcher::CityMenuDetailsActionsView_OnClose.Subscribe(WhileEnabled(),
                                                                           [this] { CloseAndDestroy(); });
}

void CityMenuDetailsActionsView::InitData()
{
    BusinessDataService businessDataService;
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_CityMenu();
    if (!RunsBusinesses())
        return;
    for (const auto& business : businessDataService.PlayerBusinesses()) {
        const auto& finances = *business->BusinessFinances();
        // The figures under the labels they stand by, as the occupation tab shows them: the type and the demand. An
        // obvious fault mended: the product's level and the count of customers, shown there, read as "Company Type: 0"
        // and "Customer Demand: 1,204", a plainly wrong result beside the labels the screen keeps as they are.
        CellView& cell = _cellViews.emplace_back(
            business->IconImgPath(), business->CompanyName(), SpacedName(business->BusinessCategory()),
            PercentText(business->BusinessDemandPercentage()), businessDataService.Money(finances.Revenue()),
            businessDataService.Money(finances.BankAccountBusiness()));
        cell.uid = business->BusinessUID();
    }
}

void CityMenuDetailsActionsView::SetupBusinessCells()
{
    // With no company at all, one grey line says so (the kit's well, 70 high, in the theme's card grey, with no tap);
    // with companies the player no longer runs, the list stays as its template shows it. The kit's list draws its
    // template only as the rows it is given, so that is an empty list, not a row of unfilled labels whose tap would
    // find no company.
    Find("NoBusinesses").SetVisible(BusinessDataService().PlayerBusinesses().empty());
    Find("Businesses").SetRows(engine::Count(_cellViews), [this](Widget cell, int index) {
        const CellView& business = _cellViews.at(index);
        cell.SetName("Business" + std::to_string(index))
            .SetText(business.title)
            .SetImage(business.icon)
            .Set("value1", business.value_01)
            .Set("value2", business.value_02)
            .Set("value3", business.value_03)
            .Set("value4", business.value_04)
            .OnTap([this, index] { CellClicked(index); });
    });
}

// The kit's list lays the actions two to a row and makes only the rows it is given, so no row is kept while it is
// filled (_cell), and a lone last action leaves the rest of its row empty rather than a half made see-through.
void CityMenuDetailsActionsView::SetupActionCells()
{
    Find("Actions").SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        DressActionCell(cell, _interactionsStructureData.at(index), index).OnTap([this, index] {
            CellClickedActions(index);
        });
    });
}

void CityMenuDetailsActionsView::CellClicked(int index)
{
    BusinessDataService businessDataService;
    VibrationService::Instance().VibrateHaptic();
    if (!RunsBusinesses() || index < 0 || index >= engine::Count(_cellViews))
        return;
    // A company sold or closed since the menu opened is no longer found, and the tap does nothing.
    const auto business = businessDataService.FindPlayerBusiness(_cellViews[index].uid);
    if (!business)
        return;
    businessDataService.SetCurrentAccessingBusinessData(business);
    DynamicDetailsActionsController(DetailsViewType::Business, "Business").SetupControllerAndSpawnView();
}

// The dispatcher makes its own scene object ("InteractionServiceObj") for as long as an action runs, and asks its
// questions over whatever screen is open, so no object is made here and no parent is handed over.
void CityMenuDetailsActionsView::CellClickedActions(int index)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    InteractionsService::Instance().ExecuteInteractionActivity_CityMenu(
        _interactionsStructureData.at(index).InteractionType());
}

void CityMenuDetailsActionsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroy();
}

void CityMenuDetailsActionsView::CloseAndDestroy()
{
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
