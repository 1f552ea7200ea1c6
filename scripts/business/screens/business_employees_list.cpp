#include "scripts/business/screens/business_employees_list.h"

#include "scripts/business/business_data_service.h"
#include "scripts/business/business_employee_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/person.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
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
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using ViewType = BusinessEmployeesListModel::EmployeesListViewType;

void Tap()
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
}

// Outside 0 to 100 the bar keeps the colour it has.
std::optional<engine::Color> TirednessColour(double tiredness)
{
    using namespace SharedConstants::Colors;
    if (tiredness < 0 || tiredness > 100)
        return std::nullopt;
    if (tiredness >= 80)
        return AppColorRed;
    return tiredness >= 40 ? AppColorOrange : AppColorGreen;
}

// One person's card, in either list. In hiring mode its Hire button hires the person and the card itself takes no tap;
// in the staff's mode the card opens the person's screen. Pay, efficiency, tiredness and skills come from the business
// part of the record, and a record without one leaves them as the card has them.
void SetupEmployeeCell(Widget cell, const Ref<TovrennaCharacter>& person, ViewType mode,
                       std::function<void()> hireBtnClicked, std::function<void()> cellClicked)
{
    BusinessDataService businessDataService;
    const bool hiring = mode == ViewType::HireEmployeesList;
    const auto& personal = *person->CharacterPersonalData();
    cell.SetText(personal.FirstName() + " " + personal.LastName())
        .Set("subtitle", fmt::format("{}, {}", person->CharacterOccupationData()->OccupationTitle(), personal.Age()))
        .Set("hiring", hiring);
    ShowPortrait(person, cell);
    if (const auto& job = person->BusinessEmployeeData()) {
        cell.Set("salary", businessDataService.Money(job->Salary()))
            .Set("efficiency", fmt::format("{}%{}", job->Efficiency(), job->IsPlaced() ? " (working)" : ""))
            .Set("tiredness", job->Tiredness() / 100);
        if (const auto tint = TirednessColour(job->Tiredness()))
            cell.Set("tirednessTint", *tint);
        static const std::vector<BusinessSoftwareComponentType> none;
        const auto& skills = job->SkillComponents() ? job->SkillComponents()->Items() : none;
        for (int slot = 0; slot < 5; ++slot) {
            const bool shown = slot < engine::Count(skills) && engine::Count(skills) <= 5 &&
                               skills.at(slot) != BusinessSoftwareComponentType::None;
            cell.Find(fmt::format("Skill{}", slot))
                .SetImage(shown ? businessDataService.SetIconPathForSoftwareComponent(skills.at(slot)) : "");
        }
    }
    const std::string name = TovrennaUtilities::RemoveSpacesString(personal.FirstName());
    if (hiring) {
        cell.Find("Hire").SetName("Hire" + name).OnTap(std::move(hireBtnClicked));
        cell.OnTap({});
    } else {
        cell.SetName("Employee" + name).OnTap(std::move(cellClicked));
    }
}

// A card's person, unless a hire has moved someone out of the company's list since the rows were laid out: that row is
// left as it is, the screen closing.
const Ref<TovrennaCharacter>* PersonAt(const std::vector<Ref<TovrennaCharacter>>& people, int index)
{
    return index < engine::Count(people) ? &people.at(index) : nullptr;
}

// One card per person of the list, each card's Hire and tap going to the handlers its screen names.
void LayOutPeople(Widget list, const std::vector<Ref<TovrennaCharacter>>* people, ViewType mode,
                  void (*hireBtnClicked)(const Ref<TovrennaCharacter>&),
                  void (*cellClicked)(const Ref<TovrennaCharacter>&, int))
{
    list.SetRows(engine::Count(*people), [=](Widget cell, int index) {
        if (const Ref<TovrennaCharacter>* person = PersonAt(*people, index))
            SetupEmployeeCell(
                cell, *person, mode, [hireBtnClicked, who = *person] { hireBtnClicked(who); },
                [cellClicked, who = *person, index] { cellClicked(who, index); });
    });
}

void OpenDetails(const Ref<TovrennaCharacter>& person)
{
    Tap();
    DynamicDetailsActionsController(DetailsViewType::NPC, person).SetupControllerAndSpawnView();
}

// The engine layer: no transform of this screen goes with the hire, nor with an action of the grid, since each popup
// and dialog is a canvas of its own over the window.
void Hire(const Ref<TovrennaCharacter>& person)
{
    Tap();
    InteractionBusinessService().ExecuteInteraction_HireEmployee(person);
}

} // namespace

void BusinessEmployeesListController::SetupControllerAndSpawnView() const
{
    BusinessEmployeesListView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessEmployeesListView>(Model.ViewPrefabPath, true, Model);
}

void BusinessEmployeeCandidatesListController::SetupControllerAndSpawnView() const
{
    BusinessEmployeeCandidatesListView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessEmployeeCandidatesListView>(Model.ViewPrefabPath, true);
}

void BusinessEmployeesListView::Start()
{
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    // The share button (ShowShare) is the sharing service's, which shares once the capture is written and so leaves a
    // screen no callback of its own for the picture (ScreenshotCaptured); shared at once, it handed over the picture
    // before or none, an obvious fault mended there.
    SharingService::SharePictureOnTap(Find("Share"));
    InitData();
    if (!businessData)
        return;
    SetupActionsCells();
    SetupEmployeeCells();
}

void BusinessEmployeesListView::InitData()
{
    actions = InteractionsStructureDataService().GetInteractions_BusinessEmployeesList();
    businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!businessData)
        return;
    if (model.ViewType == ViewType::EmployeesList) {
        Root().Set("title", "Employees");
        people = &businessData->HiredEmployees();
        Find("NoEmployees").SetVisible(people->empty());
    } else {
        // Showing candidates, the note on nobody working here is left as the screen has it.
        Root().Set("title", "Candidates");
        people = &businessData->CandidateEmployees();
    }
}

void BusinessEmployeesListView::SetupActionsCells()
{
    Find("Actions").SetRows(engine::Count(actions), [this](Widget cell, int index) {
        DressActionCell(cell, actions.at(index), index).OnTap([this, index] { CellClickedActions(index); });
    });
}

void BusinessEmployeesListView::SetupEmployeeCells()
{
    LayOutPeople(Find("People"), people, model.ViewType, &HireBtnClicked, &CellClicked);
}

void BusinessEmployeesListView::CellClickedActions(int index)
{
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessEmployees(actions.at(index).InteractionType());
}

void BusinessEmployeesListView::CellClicked(const Ref<TovrennaCharacter>& person, int)
{
    OpenDetails(person);
}

void BusinessEmployeesListView::HireBtnClicked(const Ref<TovrennaCharacter>& person)
{
    Hire(person);
}

void BusinessEmployeesListView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessEmployeesListView_OnClose.Subscribe(WhileEnabled(),
                                                                          [this] { CloseAndDestroy(); });
}

void BusinessEmployeesListView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessEmployeesListView::SetupIconDead(Widget image)
{
    image.SetImage("Icons/QuestionIcons/036-coffin");
}

void BusinessEmployeesListView::CloseBtnClicked()
{
    CloseBusinessScreen(MainScreenView::Instance() != nullptr, [this] { CloseAndDestroy(); });
}

void BusinessEmployeeCandidatesListView::Start()
{
    employeesListViewType = EmployeesListViewType::HireEmployeesList;
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    // The share button (ShowShare) is the sharing service's, which shares once the capture is written and so leaves a
    // screen no callback of its own for the picture (ScreenshotCaptured); shared at once, it handed over the picture
    // before or none, an obvious fault mended there.
    SharingService::SharePictureOnTap(Find("Share"));
    InitData();
    if (!businessData)
        return;
    SetupEmployeeCells();
}

void BusinessEmployeeCandidatesListView::InitData()
{
    actions = InteractionsStructureDataService().GetInteractions_BusinessEmployeesList();
    businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!businessData)
        return;
    people = &businessData->CandidateEmployees();
    Find("NoEmployees").SetVisible(people->empty());
}

void BusinessEmployeeCandidatesListView::SetupEmployeeCells()
{
    LayOutPeople(Find("People"), people, employeesListViewType, &HireBtnClicked, &CellClicked);
}

// The candidates' screen lays out no action cells; the handler answers the same entries as the staff's.
void BusinessEmployeeCandidatesListView::CellClickedActions(int index)
{
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessEmployees(actions.at(index).InteractionType());
}

void BusinessEmployeeCandidatesListView::CellClicked(const Ref<TovrennaCharacter>& person, int)
{
    OpenDetails(person);
}

void BusinessEmployeeCandidatesListView::HireBtnClicked(const Ref<TovrennaCharacter>& person)
{
    Hire(person);
}

void BusinessEmployeeCandidatesListView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessEmployeeCandidatesListView_OnClose.Subscribe(WhileEnabled(),
                                                                                   [this] { CloseAndDestroy(); });
}

void BusinessEmployeeCandidatesListView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessEmployeeCandidatesListView::SetupIconDead(Widget image)
{
    BusinessEmployeesListView::SetupIconDead(image);
}

void BusinessEmployeeCandidatesListView::CloseBtnClicked()
{
    CloseBusinessScreen(MainScreenView::Instance() != nullptr, [this] { CloseAndDestroy(); });
}

void HireNewEmployeePopupController::SetupControllerAndSpawnView() const
{
    HireNewEmployeePopupView::SetViewController(*this);
    UIViewService::SpawnUIView<HireNewEmployeePopupView>(Model.ViewPrefabPath, true);
}

void HireNewEmployeePopupView::Awake()
{
    BaseInitialize(0.1f);
    scrollViewPanel = Find("Types");
    mainBtn = Find("Search");
    closeBtn = Find("Close");
    mainBtnLoadingBarHolder = mainBtnLoadingBarImg = Find("SearchBar");
    mainPrefabContainer = Owner();
    sharePictureHolder = Find("SharePicture");
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (_businessData)
        _employeeTypes = BusinessEmployeeService().LoadEmployeeTypesPerBusinessType(_businessData->BusinessCategory());
    SetScrollView();
    mainBtn.OnTap([this] { MainBtnClicked(); });
    closeBtn.OnTap([this] {
        if (!searching)
            CloseBtnClicked();
    });
    Find("Share").OnTap([this] { ShowShare(); });
}

void HireNewEmployeePopupView::CloseBtnClicked()
{
    mainPrefabContainer->Destroy();
}

void HireNewEmployeePopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<HireNewEmployeePopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void HireNewEmployeePopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void HireNewEmployeePopupView::SetScrollView()
{
    // The kit's rows keep no template cell that an empty list would leave on show, so a kind of business that hires
    // nobody shows the muted line in the cell's place. The engine layer: each row of the kit's list wears its own tick
    // as its selected state, drawn again from the choice as the rows come into sight, in place of the list of ticks
    // (_ticksImages).
    Find("NoTypes").SetVisible(_employeeTypes.empty());
    scrollViewPanel.SetRows(engine::Count(_employeeTypes), [this](Widget cell, int index) {
        const BusinessEmployeeType type = _employeeTypes.at(index);
        cell.SetName(std::string(engine::NameOf(type)))
            .SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(type)))
            .SetSelected(type == _chosenBusinessEmployeeType)
            .OnTap([this, index] { CellClicked(index); });
    });
}

void HireNewEmployeePopupView::CellClicked(int index)
{
    _chosenBusinessEmployeeType = _employeeTypes.at(index);
    scrollViewPanel.RefreshRows();
}

void HireNewEmployeePopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (searching)
        return;
    if (_chosenBusinessEmployeeType == BusinessEmployeeType::None)
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Employee Type",
                                                          "Choose your candidate's employee type.");
    // Without a company in play there is nobody to search for, and nothing changes: the company is the one taken when
    // the popup opened, unless it has been left since. An obvious fault mended: the search would otherwise read an
    // absent company, or make candidates for one that is no longer open.
    if (!_businessData || BusinessDataService().GetCurrentAccessingBusinessData() != _businessData)
        return;
    StartRoutine(StartLoading());
}

// Its first step runs inside the button press: the routine runs up to its first wait as it starts.
Routine HireNewEmployeePopupView::StartLoading()
{
    searching = true;
    // Both buttons stop answering. The engine layer: the kit's button carries no image of its own to clear, so the bar
    // takes its place with the button hidden, label and all.
    closeBtn.SetEnabled(false);
    mainBtn.SetEnabled(false).SetVisible(false);
    // The engine layer: the kit's bar has no template value of its own to show first, so the search starts it from
    // empty.
    mainBtnLoadingBarHolder.SetVisible(true);
    mainBtnLoadingBarImg.SetValue(0);
    // The office's manager makes the candidates, queues their avatars and saves; the popup also opens from a company's
    // menus away from the office, where the company's own service does the same without a manager in the scene. An
    // obvious fault mended: without a manager the search would reach for one that is not there.
    if (BusinessManager* office = BusinessManager::Instance())
        office->GenerateCharactersVisualsAvatarsForEmployeesCandidates(1, 3,
                                                                       static_cast<int>(_chosenBusinessEmployeeType));
    else
        BusinessEmployeeService().GenerateEmployeesCandidates(*_businessData, 1, 3, _chosenBusinessEmployeeType);
    co_await LoadProgressBar();
    BusinessEmployeeCandidatesListController().SetupControllerAndSpawnView();
    mainPrefabContainer->Destroy();
}

Routine HireNewEmployeePopupView::LoadProgressBar()
{
    // Real time: in the office the game's time may stand still, as it does while the furniture is moved, and the search
    // would never end, an obvious fault mended.
    const Widget bar = mainBtnLoadingBarImg;
    co_await engine::RealSeconds(0.5f);
    bar.SetValue(0.3);
    co_await engine::RealSeconds(1);
    bar.SetValue(0.8);
    co_await engine::RealSeconds(2);
    bar.SetValue(1);
}

} // namespace TOVRENNA_FILES::Scripts
