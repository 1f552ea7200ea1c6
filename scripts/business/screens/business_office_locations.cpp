#include "scripts/business/screens/business_office_locations.h"

#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/main_screen_view.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr const char* ExteriorFolder = "Icons/BusinessIcons/Offices/Exterior/";
constexpr const char* InteriorFolder = "Icons/BusinessIcons/Offices/Interior/";

} // namespace

void BusinessOfficeLocationsController::SetupControllerAndSpawnView() const
{
    BusinessOfficeLocationsView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessOfficeLocationsView>(Model.ViewPrefabPath, true);
}

void BusinessOfficeLocationsView::SetupIconExterior(const BuildingOfficeData& office, Widget image)
{
    image.SetImage(ExteriorFolder + office.ExteriorIcon());
}

void BusinessOfficeLocationsView::SetupIconInterior(const BuildingOfficeData& office, Widget image)
{
    image.Set("interior", InteriorFolder + office.InteriorIcon());
}

void BusinessOfficeLocationsView::SetupProgressBar(Widget row, double value)
{
    row.Set("condition", value / 100.0);
    if (const auto tint = ConditionColour(value))
        row.Set("conditionTint", *tint);
}

void BusinessOfficeLocationsView::Awake()
{
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    InitData();
    SetupActionsCells();
    SetupCellsCurrentOffices();
}

void BusinessOfficeLocationsView::InitData()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_BusinessOffices();
    businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (businessData)
        _businessOfficeDatas = &businessData->Offices();
    Find("NoOffices").SetVisible(!_businessOfficeDatas || _businessOfficeDatas->empty());
}

void BusinessOfficeLocationsView::SetupActionsCells()
{
    Find("Actions").SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        DressActionCell(cell, _interactionsStructureData.at(index), index).OnTap([this, index] {
            CellClickedActions(index);
        });
    });
}

// "Open New Office" only hands its action on: the tick and the click are the office list's own. The engine layer: a
// screen opens on the top canvas of the one tree of objects, so the dispatcher is handed no parent to hang it under.
void BusinessOfficeLocationsView::CellClickedActions(int index)
{
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessOffices(
        _interactionsStructureData.at(index).InteractionType());
}

// Each office is a row of the kit: its texts joined in the subtitle and facts, its condition as the ring at its end.
void BusinessOfficeLocationsView::SetupCellsCurrentOffices()
{
    const int count = _businessOfficeDatas ? engine::Count(*_businessOfficeDatas) : 0;
    Find("Offices").SetRows(count, [this](Widget row, int index) {
        const Ref<BuildingOfficeData>& office = _businessOfficeDatas->at(index);
        row.SetName(fmt::format("Office{}", index))
            .SetText(office->Title())
            .Set("subtitle", TovrennaUtilities::SplitCamelCase(office->Type()) + " · " +
                                 BusinessDataService().Money(office->RentPerMonthValue()) + " p/m")
            .Set("facts",
                 fmt::format("{} sq/m · Building {} · Capacity {} · Traffic {}", office->Area(),
                             office->BuildingNumber(), office->CustomerCapacity(), office->CustomerTrafficIndex()))
            .OnTap([this, office, index] { CellClicked(office, index); });
        SetupIconExterior(*office, row);
        SetupIconInterior(*office, row);
        SetupProgressBar(row, office->Condition());
    });
}

// The engine layer: a template holds layout and look only and carries no audio source, so the click that the root's
// own source would play is the sound service's button clip.
void BusinessOfficeLocationsView::CellClicked(const Ref<BuildingOfficeData>& office, int)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    BusinessOfficeDetailsActionsController(office).SetupControllerAndSpawnView();
}

void BusinessOfficeLocationsView::CloseBtnClicked()
{
    CloseBusinessScreen(static_cast<bool>(_mainScreenView), [this] { CloseAndDestroy(); });
}

void BusinessOfficeLocationsView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessOfficeLocationsView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessOfficeLocationsView_OnClose.Subscribe(WhileEnabled(),
                                                                            [this] { CloseAndDestroy(); });
}

void BusinessOfficeDetailsActionsController::SetupControllerAndSpawnView() const
{
    BusinessOfficeDetailsActionsView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessOfficeDetailsActionsView>(Model.ViewPrefabPath, true, Model);
}

void BusinessOfficeDetailsActionsView::Awake()
{
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    InitData();
    SetupView();
    SetupTableCells();
}

void BusinessOfficeDetailsActionsView::InitDataAndSetupView()
{
    InitData();
    SetupView();
}

void BusinessOfficeDetailsActionsView::InitData()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_BusinessOfficeActions();
}

void BusinessOfficeDetailsActionsView::SetupView()
{
    BusinessDataService businessDataService;
    const BuildingOfficeData& office = *model.BuildingOfficeInUse;
    Find("Name").SetText(office.Title());
    SetupIconExterior();
    SetupIconInterior();
    Find("Line1").SetText(office.Type());
    Find("Line2").SetText(std::to_string(office.Age()));
    Find("Line3").SetText(fmt::format("{} sq/m", office.Area()));
    Find("Line4").SetText(std::to_string(office.BuildingNumber()));
    Find("Line5").SetText(std::to_string(office.CustomerCapacity()));
    Find("Line6").SetText(std::to_string(office.CustomerTrafficIndex()));
    Find("Line7").SetText(fmt::format("{}%", office.Condition()));
    Find("Line8").SetText(businessDataService.Money(office.RentBusinessRates()));
    Find("Line9").SetText(businessDataService.Money(office.RentElectricalAppliances()));
    Find("Line10").SetText(businessDataService.Money(office.RentDepositValue()));
    Find("Line11").SetText(businessDataService.Money(office.RentPerMonthValue()));
    Find("Line12").SetText(businessDataService.Money(office.ValuePrice()));
}

void BusinessOfficeDetailsActionsView::SetupIconExterior()
{
    Find("Exterior").SetImage(ExteriorFolder + model.BuildingOfficeInUse->ExteriorIcon());
}

void BusinessOfficeDetailsActionsView::SetupIconInterior()
{
    Find("Interior").SetImage(InteriorFolder + model.BuildingOfficeInUse->InteriorIcon());
}

void BusinessOfficeDetailsActionsView::SetupTableCells()
{
    Find("Actions").SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        DressActionCell(cell, _interactionsStructureData.at(index), index).OnTap([this, index] { CellClicked(index); });
    });
}

// The engine layer, as on the list: the button clip stands for the root's own click.
void BusinessOfficeDetailsActionsView::CellClicked(int index)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    // The engine layer: a popup opens on the top canvas of the one tree of objects, so the dispatcher is handed no
    // parent to hang it under; asking for the service makes its tagged object when the scene has none.
    InteractionsService::Instance();
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessOfficeAction(
        model.BuildingOfficeInUse, _interactionsStructureData.at(index).InteractionType());
}

// The building's sheet closes without the main screen's close sound.
void BusinessOfficeDetailsActionsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroy();
}

// Closed by the event when what it shows has changed; only the close button lowers the sort order.
void BusinessOfficeDetailsActionsView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessOfficeDetailsActionsView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessOfficeDetailsActionsView_OnClose.Subscribe(WhileEnabled(),
                                                                                 [this] { CloseAndDestroy(); });
}

} // namespace TOVRENNA_FILES::Scripts
