/*
 * Assigns hired employees to workstations from two starting points that end in the same assign
 * interaction. From a person, the first popup asks for an office and then a free piece in it; from
 * a piece, the second popup lists the hired employees whose job fits it. The first popup keeps its
 * choice in the globals for the chosen office and the chosen item, while the second keeps it in
 * its own fields. The rows at the end of the code tie both popups to the interaction menus and
 * turn away requests that cannot go ahead.
 */
#include "scripts/business/office/employee_placement.h"

#include "engine/core/log.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/person.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {

void PlaceEmployeePopupController::SetupControllerAndSpawnView() const
{
    // The controller is handed over before the view is spawned, so it is already in place when the
    // view's Awake runs.
    PlaceEmployeePopupView::SetViewController(*this);
    UIViewService::SpawnUIView<PlaceEmployeePopupView>(Model.ViewPrefabPath, true, Model.EmployeeInUse);
}

void PlaceEmployeePopupView::Awake()
{
    BaseInitialize(0.1f);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    Find("ChooseOffice").OnTap([this] { ChooseOfficeLocationBtnClicked(); });
    Find("ChooseWorkstation").OnTap([this] { ChooseWorkstationBtnClicked(); });
    Find("Place").OnTap([this] { MainBtnClicked(); });
    // An employee without a job record still gets a popup, with the efficiency and workplace lines
    // left empty. An efficiency of 80 reads "80%".
    const auto& job = employee->BusinessEmployeeData();
    Find("Name").SetText(employee->FirstName() + " " + employee->LastName());
    Find("Title").SetText(employee->CharacterOccupationData()->OccupationTitle());
    Find("Efficiency").SetText(job ? fmt::format("{}%", job->Efficiency()) : "");
    Find("WorksAt").SetText(job ? TovrennaUtilities::SplitCamelCase(engine::NameOf(job->RequiredBusinessItemType()))
                                : "");
    // The office being visited is the starting choice, so with a single office the player can go
    // straight on to the workstation. This must come before RefreshUI, which reads the same
    // global.
    Globals().CHOSEN_BUSINESS_BUILDING_OFFICE_DATA =
        BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    RefreshUI(true);
}

// No haptic tap and no sound: the popup only goes.
void PlaceEmployeePopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

// Writes one of the two labels in each call: the office for true, the workstation for false. The
// labels count as state, since an empty one makes the buttons refuse to go on; a missing record
// therefore has to end as empty text.
void PlaceEmployeePopupView::RefreshUI(bool isLocationToRefresh)
{
    if (isLocationToRefresh) {
        const auto& office = Globals().CHOSEN_BUSINESS_BUILDING_OFFICE_DATA;
        Find("Office").SetText(office ? office->Title() : "");
        return;
    }
    const auto& chosen = Globals().CHOSEN_BUSINESS_ITEM_DATA;
    Find("Workstation").SetText(chosen ? chosen->Title() : "");
}

void PlaceEmployeePopupView::ChooseOfficeLocationBtnClicked()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    // The list opens only from two offices up. With one, the office set in Awake stands and the
    // player is just told so.
    if (!business || business->Offices().size() <= 1)
        return SupportPopup().LoadAndShowSupportPopupInfo("One Location", "You have only one active location.");
    ChooseEmployeePlaceLocationWorkstationPopupController(ChoosePopupType::ChooseOffice, {}, business->Offices())
        .SetupControllerAndSpawnView();
}

void PlaceEmployeePopupView::ChooseWorkstationBtnClicked()
{
    const auto& office = Globals().CHOSEN_BUSINESS_BUILDING_OFFICE_DATA;
    // Both are needed: the label is what the player sees as chosen, and the record is what the
    // search below reads its placed items from.
    if (Find("Office").Text().empty() || !office)
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Location",
                                                          "Choose a work location for your employee.");
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    const auto& job = employee->BusinessEmployeeData();
    // A piece has to pass three tests: its type is the one the job requires, no employee has it
    // reserved, and a placement record of the chosen office carries its saved id. The company's
    // pieces are searched as a whole, so the last test ties them to this office. Of three fitting
    // pieces, with one reserved and one lacking a record here, one is offered.
    std::vector<Ref<BusinessItemData>> candidates;
    if (business && job)
        for (const auto& item : business->OfficeItems()) {
            if (item->ItemType() != job->RequiredBusinessItemType() || item->IsReservedByEmployee())
                continue;
            for (const auto& record : office->PlacedItemsInOffice())
                if (record->itemID() == item->SavedItemUID())
                    candidates.push_back(item);
        }
    // An employee without a job record ends here too, as does a call with no company open, since
    // the search is then skipped.
    if (candidates.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("No Workstation Available",
                                                          "There are no available workstations at this work location.");
    ChooseEmployeePlaceLocationWorkstationPopupController(ChoosePopupType::ChooseWorkstation, std::move(candidates), {})
        .SetupControllerAndSpawnView();
}

void PlaceEmployeePopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // What the screen shows is what is chosen: a workstation held from an earlier placing is not, until picked again.
    if (Find("Office").Text().empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Location",
                                                          "Choose a work location for your employee.");
    if (Find("Workstation").Text().empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Workstation",
                                                          "Choose a workstation for your employee.");
    // Both references are copied out of the globals, so the assignment keeps working on this pair
    // even if a global is set anew while it runs.
    const auto office = Globals().CHOSEN_BUSINESS_BUILDING_OFFICE_DATA;
    const auto item = Globals().CHOSEN_BUSINESS_ITEM_DATA;
    if (office && item)
        BusinessItemInteractionService().ExecuteInteraction_AssignEmployeeToBusinessItem(employee, item, office);
    Owner().Destroy();
}

void ChooseEmployeeToBePlacedPopupController::SetupControllerAndSpawnView() const
{
    // ItemData reads the piece through this controller, and Awake already needs it to filter the
    // employees, so it must be set before the spawn.
    ChooseEmployeeToBePlacedPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<ChooseEmployeeToBePlacedPopupView>(Model.ViewPrefabPath, true);
}

const Ref<BusinessItemData>& ChooseEmployeeToBePlacedPopupView::ItemData() const
{
    return _viewController->Model.ItemData;
}

// The order matters: the widgets are found first because the later steps write to them, and
// InitData fills the employee list before SetupEmployeeCells takes the number of rows from it.
void ChooseEmployeeToBePlacedPopupView::Awake()
{
    BaseInitialize(0.1f);
    scrollViewPanelEmployees = Find("Employees");
    equipmentTypeTxt = Find("EquipmentType");
    employeeRequiredTypeTxt = Find("EmployeeRequiredType");
    noActiveEmployeesTxtObj = Find("NoEmployees");
    mainPrefabContainer = Owner();
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), sharePictureHolder);
    Find("Assign").OnTap([this] { MainBtnClicked(); });
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    InitData();
    SetupView();
    SetupEmployeeCells();
}

// The hired employees whose job needs exactly this kind of piece, placed ones included.
void ChooseEmployeeToBePlacedPopupView::InitData()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    // With no company open there is no list to speak of, and the no-employees line stays as the template has it.
    if (!business)
        return;
    // People without a job record are left out here, and the cells rely on that: they read the
    // efficiency from the record without testing it again.
    for (const auto& person : business->HiredEmployees())
        if (person->BusinessEmployeeData() &&
            person->BusinessEmployeeData()->RequiredBusinessItemType() == ItemData()->ItemType())
            _generalCharacters.push_back(person);
    noActiveEmployeesTxtObj.SetVisible(_generalCharacters.empty());
}

void ChooseEmployeeToBePlacedPopupView::SetupView()
{
    equipmentTypeTxt.SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(ItemData()->ItemType())));
}

// The engine layer: the kit's list makes the cells from its one designed row and draws them again from their values,
// so each cell's tick is its selected state, that of the employee ticked, in place of the tick objects of copied
// cells (_ticksImages); with no employee it makes no cell.
void ChooseEmployeeToBePlacedPopupView::SetupEmployeeCells()
{
    scrollViewPanelEmployees.SetRows(static_cast<int>(_generalCharacters.size()), [this](Widget row, int index) {
        const auto& person = _generalCharacters.at(index);
        const auto& job = person->BusinessEmployeeData();
        // An efficiency of 80 gives "80%", or "80% (working)" for somebody already placed. The
        // tick compares identities, so it stays with the person and not with a row.
        row.SetText(person->FirstName() + " " + person->LastName())
            .Set("subtitle", person->CharacterOccupationData()->OccupationTitle())
            .Set("detail", fmt::format("{}%{}", job->Efficiency(), job->IsPlaced() ? " (working)" : ""))
            .Set("selected", person->IdentityString() == _scrollViewText)
            .SetName(fmt::format("Employee{}", index))
            .OnTap([this, index] { CellClicked(index); });
        SetupAvatar(person, row);
    });
}

void ChooseEmployeeToBePlacedPopupView::SetupAvatar(const Ref<TovrennaCharacter>& person, Widget image)
{
    ShowPortrait(person, image);
}

// Remembers the identity of the person tapped, replacing the one before, so one employee at most
// is chosen. The rows must be refreshed afterwards, as the ticks are worked out only when they are
// drawn.
void ChooseEmployeeToBePlacedPopupView::CellClicked(int index)
{
    engine::Log(fmt::format("Cell clicked #{}", index));
    _scrollViewText = _generalCharacters.at(index)->IdentityString();
    scrollViewPanelEmployees.RefreshRows();
}

void ChooseEmployeeToBePlacedPopupView::CloseBtnClicked()
{
    mainPrefabContainer->Destroy();
}

void ChooseEmployeeToBePlacedPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // Turns the remembered identity back into the person. If nobody matches, _employeeInUse stays
    // unset and the message below leaves the popup open.
    for (const auto& person : _generalCharacters)
        if (person->IdentityString() == _scrollViewText) {
            _employeeInUse = person;
            break;
        }
    if (!_employeeInUse)
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Employee", "Choose an employee to assign.");
    // The office is the one being visited, not the global choice that the other popup works with.
    // The popup's own object goes along as an argument, so it is destroyed only after this call.
    BusinessItemInteractionService().ExecuteInteraction_AssignEmployeeToBusinessItem(
        _employeeInUse, ItemData(), BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData(), &Owner());
    mainPrefabContainer->Destroy();
}

namespace {

using enum InteractionType;

// The hired employee seated at the piece, if any. Its seat is only ever asked about inside a business: without one
// being run, a tap on either seat action does nothing.
Ref<TovrennaCharacter> SeatedAt(const BusinessItemData& item)
{
    // Matches the id kept on the piece against the hired employees. An id that belongs to nobody
    // on that list gives null, so the piece then counts as unoccupied for both actions below.
    if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
        business && !item.UsedByEmployeeID().empty())
        for (const auto& person : business->HiredEmployees())
            if (person->IdentityString() == item.UsedByEmployeeID())
                return person;
    return nullptr;
}

// No handler is attached, so the player's answer sets nothing going here.
void Notice(const char* title, const char* message)
{
    ConfirmDialogUI::Ask({.Title = title, .Message = message, .PositiveButtonText = "Ok", .NegativeButtonText = ""});
}

// These tables are built during static initialization, so the services are looked up inside the
// handlers, when an action is picked, and not while the table is made.
const InteractionRows
    pieceRows(InteractionMenu::BusinessItem,
              {{Business_EmployeePlaceAndAssign,
                [](const InteractionRequest& request) {
                    const auto item = request.subject.As<BusinessItemData>();
                    if (!item || !BusinessDataService().GetCurrentAccessingBusinessData())
                        return;
                    // The two seat actions use the same lookup in opposite ways: assigning needs
                    // it to find nobody, removing needs it to find somebody.
                    if (SeatedAt(*item))
                        return Notice("There is already an employee",
                                      "There is already an employee assigned at this workstation.");
                    ChooseEmployeeToBePlacedPopupController(item).SetupControllerAndSpawnView();
                }},
               {Business_NPC_RemoveFromDesk, [](const InteractionRequest& request) {
                    const auto item = request.subject.As<BusinessItemData>();
                    if (!item || !BusinessDataService().GetCurrentAccessingBusinessData())
                        return;
                    // The removal is asked for by person, not by piece, so the occupant has to be
                    // found first.
                    if (const auto person = SeatedAt(*item))
                        return InteractionBusinessService().ExecuteInteraction_RemoveFromDeskEmployee(person);
                    Notice("No employee at this workstation", "There is no employee at this workstation.");
                }}});

// The same action under a person's menu starts from the other end: the employee is known, and the
// popup asks for the place.
const InteractionRows personRows(InteractionMenu::Person,
                                 {{Business_EmployeePlaceAndAssign, [](const InteractionRequest& request) {
                                       const auto& person = request.character;
                                       if (!person)
                                           return;
                                       // A placed employee is stopped before the popup opens,
                                       // whereas the list opened from a piece shows such people
                                       // marked as working. Somebody without a job record passes
                                       // this test.
                                       if (person->BusinessEmployeeData() && person->BusinessEmployeeData()->IsPlaced())
                                           return Notice("Employee Busy",
                                                         "Please remove this employee from a workstation first, then "
                                                         "you can place & assign them again.");
                                       PlaceEmployeePopupController(person).SetupControllerAndSpawnView();
                                   }}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
