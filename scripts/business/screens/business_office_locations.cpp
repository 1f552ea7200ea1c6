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

// A building's own actions answer with a tick and a click; the list's "Open New Office" only hands its action on.
void FillActions(Widget grid, const MenuEntries& entries, std::function<void(InteractionType)> run, bool clicks)
{
    grid.SetRows(engine::Count(entries), [&entries, run, clicks](Widget cell, int index) {
        const auto& entry = entries.at(index);
        DressActionCell(cell, entry, index).OnTap([run, clicks, type = entry.InteractionType()] {
            if (clicks) {
                VibrationService::VibrateHaptic();
                SoundService::PlaySound(Sounds::Button);
            }
            run(type);
        });
    });
}

// The list closes with the main screen's close sound where there is a main screen, and silently in the office.
void Closes(UIView& view)
{
    view.Find("Close").OnTap([&view] {
        VibrationService::VibrateHaptic();
        if (MainScreenView::Instance())
            MainScreenView::CloseButtonSoundPlay();
        UIViewService::DecreaseViewSortOrderIndex();
        view.Owner().Destroy();
    });
}

// The building's sheet closes without the main screen's close sound.
void ClosesQuietly(UIView& view)
{
    view.Find("Close").OnTap([&view] {
        VibrationService::VibrateHaptic();
        UIViewService::DecreaseViewSortOrderIndex();
        view.Owner().Destroy();
    });
}

} // namespace

void BusinessOfficeLocationsController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<BusinessOfficeLocationsView>(Model.ViewPrefabPath, true);
}

void BusinessOfficeLocationsView::Awake()
{
    BaseInitialize();
    Closes(*this);
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    if (const auto business = BusinessDataService::GetCurrentAccessingBusinessData())
        offices = business->Offices();
    actions = InteractionsStructureDataService::GetInteractions_BusinessOffices();
    FillActions(
        Find("Actions"), actions,
        [](InteractionType type) { InteractionsService::ExecuteInteractionActivity_BusinessOffices(type); }, false);
    Find("NoOffices").SetVisible(offices.empty());
    // Each office is a row of the kit: its texts joined in the subtitle and facts, its condition as the ring at its
    // end.
    Find("Offices").SetRows(engine::Count(offices), [this](Widget row, int index) {
        const Ref<BuildingOfficeData>& office = offices.at(index);
        row.SetName(fmt::format("Office{}", index))
            .SetText(office->Title())
            .SetImage(ExteriorFolder + office->ExteriorIcon())
            .Set("interior", InteriorFolder + office->InteriorIcon())
            .Set("subtitle", TovrennaUtilities::SplitCamelCase(office->Type()) + " · " +
                                 BusinessDataService::Money(office->RentPerMonthValue()) + " p/m")
            .Set("facts",
                 fmt::format("{} sq/m · Building {} · Capacity {} · Traffic {}", office->Area(),
                             office->BuildingNumber(), office->CustomerCapacity(), office->CustomerTrafficIndex()))
            .Set("condition", office->Condition() / 100.0)
            .OnTap([office] {
                VibrationService::VibrateHaptic();
                SoundService::PlaySound(Sounds::Button);
                BusinessOfficeDetailsActionsController(office).SetupControllerAndSpawnView();
            });
        if (const auto tint = ConditionColour(office->Condition()))
            row.Set("conditionTint", *tint);
    });
}

void BusinessOfficeLocationsView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessOfficeLocationsView_OnClose.Subscribe(WhileEnabled(),
                                                                            [this] { Owner().Destroy(); });
}

void BusinessOfficeDetailsActionsController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<BusinessOfficeDetailsActionsView>(Model.ViewPrefabPath, true, Model);
}

void BusinessOfficeDetailsActionsView::Awake()
{
    BaseInitialize();
    ClosesQuietly(*this);
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    const BuildingOfficeData& office = *model.BuildingOfficeInUse;
    Find("Name").SetText(office.Title());
    Find("Exterior").SetImage(ExteriorFolder + office.ExteriorIcon());
    Find("Interior").SetImage(InteriorFolder + office.InteriorIcon());
    Find("Line1").SetText(office.Type());
    Find("Line2").SetText(std::to_string(office.Age()));
    Find("Line3").SetText(fmt::format("{} sq/m", office.Area()));
    Find("Line4").SetText(std::to_string(office.BuildingNumber()));
    Find("Line5").SetText(std::to_string(office.CustomerCapacity()));
    Find("Line6").SetText(std::to_string(office.CustomerTrafficIndex()));
    Find("Line7").SetText(fmt::format("{}%", office.Condition()));
    Find("Line8").SetText(BusinessDataService::Money(office.RentBusinessRates()));
    Find("Line9").SetText(BusinessDataService::Money(office.RentElectricalAppliances()));
    Find("Line10").SetText(BusinessDataService::Money(office.RentDepositValue()));
    Find("Line11").SetText(BusinessDataService::Money(office.RentPerMonthValue()));
    Find("Line12").SetText(BusinessDataService::Money(office.ValuePrice()));
    actions = InteractionsStructureDataService::GetInteractions_BusinessOfficeActions();
    FillActions(
        Find("Actions"), actions,
        [office = model.BuildingOfficeInUse](InteractionType type) {
            // The dispatcher asks its questions over whatever screen is on top, so it is handed no parent.
            InteractionsService::Instance();
            InteractionsService::ExecuteInteractionActivity_BusinessOfficeAction(type, office);
        },
        true);
}

void BusinessOfficeDetailsActionsView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessOfficeDetailsActionsView_OnClose.Subscribe(WhileEnabled(),
                                                                                 [this] { Owner().Destroy(); });
}

} // namespace TOVRENNA_FILES::Scripts
