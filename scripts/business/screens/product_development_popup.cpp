/*
 * Lets the player assign software work to an employee, or shows the product's counters when no
 * employee is given. One table of component kinds drives the binding, the counts and the buttons'
 * visibility, with KindFields and CounterOf mapping each kind to its members. Adding a feature
 * raises a counter, builds a component, queues it in the employee's job data, saves, and adds a
 * row. The rows are a copy of the queue made for display. On opening, the popup also passes the
 * employee to the worker at the desk, or leaves that to the manager while the employee is being
 * seated.
 */
#include "scripts/business/screens/product_development_popup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/screens/product_screens.h"
#include "scripts/business/software/business_software_component_processing.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Kind = BusinessSoftwareComponentType;

// Ties a kind to the title and icon that its components carry into the queue and onto the rows.
struct KindEntry {
    Kind kind;
    const char* title;
    const char* icon;
};

// Each kind here also needs a case in KindFields and in CounterOf. Without the first, Awake throws
// as it walks the table; without the second, SetupView or AddFeature may. The order of the entries
// carries no meaning, since lookups go by kind.
constexpr KindEntry Kinds[] = {
    {Kind::UIUXDesign, "UI/UX Design", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_uiuxdesign"},
    {Kind::Backend, "Backend", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_backend"},
    {Kind::Network, "Network", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_network"},
    {Kind::Database, "Database", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_database"},
    {Kind::Memory, "Memory", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_memory"},
    {Kind::AI, "AI", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_ai"},
    {Kind::Cloud, "Cloud", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_cloud"},
    {Kind::Algorithms, "Algorithms", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_algorithms"},
    {Kind::Bugs, "Bugs", "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_bug"},
};

// The template's widgets are named after the enum values, so Backend is looked up as
// "ComponentBackend". Renaming a value would break the link to its widget.
std::string HolderName(Kind kind)
{
    return "Component" + std::string(engine::NameOf(kind));
}

} // namespace

// The controller is stored first and the view spawned second, so the stored one is already current
// while the view wakes.
void BusinessProductDevelopmentPopupController::SetupControllerAndSpawnView() const
{
    BusinessProductDevelopmentPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductDevelopmentPopupView>(Model.ViewPrefabPath, true, Model);
}

// The order matters: the widgets are bound first, because SetupView and the employee's setup write
// to them. Next come the counts, then the employee's own view and queue, and last the handing over
// to the desk. Without an employee the method stops after the counts.
void BusinessProductDevelopmentPopupView::Awake()
{
    BaseInitialize(0.1f);
    // The root itself carries the title, which SetupViewPerEmployee sets as its "title" property.
    navTitleTxt = Root();
    productLevelTxt = Find("ProductLevel");
    featuresToLevelUpTxt = Find("FeaturesToLevelUp");
    bugsToFixTxt = Find("BugsToFix");
    workingOnTxtObj = Find("WorkingOn");
    workingOnQueueObj = Find("Queue");
    workingOnQueueEmptyObj = Find("QueueEmpty");
    // Both fields name the same widget, the list that makes its own rows.
    workingOnQueueScrollViewPanel = workingOnQueueCell = Find("QueueRows");
    // Holder and count are one widget per kind, assigned through the pointers that KindFields
    // returns. The taps below rely on this, as they are set on the holders bound here.
    for (const KindEntry& entry : Kinds) {
        const auto [holder, countTxt] = KindFields(entry.kind);
        *holder = *countTxt = Find(HolderName(entry.kind));
    }
    sharePictureHolder = Find("SharePicture");
    componentUIUXDesignHolderObj.OnTap([this] { AddFeature_UXUIDesign(); });
    componentBackendHolderObj.OnTap([this] { AddFeature_Backend(); });
    componentNetworkHolderObj.OnTap([this] { AddFeature_Network(); });
    componentDatabaseHolderObj.OnTap([this] { AddFeature_Database(); });
    componentMemoryHolderObj.OnTap([this] { AddFeature_Memory(); });
    componentAIHolderObj.OnTap([this] { AddFeature_AI(); });
    componentCloudHolderObj.OnTap([this] { AddFeature_Cloud(); });
    componentAlgorithmsHolderObj.OnTap([this] { AddFeature_Algorithms(); });
    componentBugsHolderObj.OnTap([this] { RemoveBug(); });
    Find("Requirements").OnTap([this] { ProductRequirementsPopup(); });
    Find("TransferMoney").OnTap([this] { TransferMoneyBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    SetupView();
    _businessManager = BusinessManager::Instance();
    if (!model.EmployeeCharacter)
        return;
    SetupViewPerEmployee(*model.EmployeeCharacter);
    // Has to follow SetupViewPerEmployee, which writes the idle message; when work is queued, this
    // call replaces it with the list.
    InitCells();
    BusinessManager* manager = _businessManager.Get();
    // While the employee sits down again the desk may still name the figure just removed; the manager hands them to
    // the new figure's worker once it is seated. An obvious fault mended: handed to the figure being removed, the work
    // queued here would never be done at the desk. Without a manager the desks are read from the company open in the
    // office, where reading a manager that is not there would fail.
    if (manager && manager->IsSeatingAt(model.WorkStationNumberAccessed))
        return manager->HandOverWhenSeated(model.WorkStationNumberAccessed, model.EmployeeCharacter);
    // The manager's company is preferred; the fallback serves both when there is no manager and
    // when it has no company set.
    const auto business = manager && manager->businessData ? manager->businessData
                                                           : BusinessDataService().GetCurrentAccessingBusinessData();
    const Ref<EmployeeAtWorkStation>* seated =
        business ? business->WorkStationsInUse().Find(model.WorkStationNumberAccessed) : nullptr;
    // Two cases end here: the work station has no entry at all, or its entry holds no employee.
    if (!seated || !*seated)
        return;
    // The figure may already have gone from the scene, and it may lack this worker. In either case
    // nothing is handed over, while the queue stays in the employee's job data.
    if (engine::Object* figure = (*seated)->CharacterObj().Get())
        if (auto* worker = figure->Get<BusinessSoftwareComponentProcessing>())
            worker->PassCharacterDetails(*figure, model.EmployeeCharacter, model.WorkStationNumberAccessed);
}

// Writes the current counters to the widgets. It must run after the binding in Awake, and it does
// not touch visibility.
void BusinessProductDevelopmentPopupView::SetupView()
{
    for (const KindEntry& entry : Kinds)
        KindFields(entry.kind).second->Set("count", std::to_string(CountOf(entry.kind)));
    bugsToFixTxt.SetText(fmt::format("Bugs To Fix: {}", _componentBugsCount));
}

// Turns the product screen into one employee's screen by hiding the product's labels and leaving
// only the buttons for the employee's skills. An employee without job data keeps the product view
// unchanged.
void BusinessProductDevelopmentPopupView::SetupViewPerEmployee(const TovrennaCharacter& employee)
{
    const auto& job = employee.BusinessEmployeeData();
    if (!job)
        return;
    navTitleTxt.Set("title", employee.FirstName() + "'s Work");
    productLevelTxt.SetVisible(false);
    featuresToLevelUpTxt.SetVisible(false);
    bugsToFixTxt.SetVisible(false);
    workingOnTxtObj.SetVisible(true).SetText(
        "I'm not working on anything at the moment. \n Please assign a new task to me.");
    // Everything is hidden first and then shown by skill, so the result does not depend on what
    // was visible before.
    for (const KindEntry& entry : Kinds)
        KindFields(entry.kind).first->SetVisible(false);
    for (const KindEntry& entry : Kinds)
        if (job->HasSkill(entry.kind))
            KindFields(entry.kind).first->SetVisible(true);
    // The bugs button is shown whatever the skills are, which is why it is set after the loop.
    componentBugsHolderObj.SetVisible(true);
}

// Takes one tap's worth of work from counter to queue. The tiredness test stands before the
// counter is raised, so a refused task leaves no trace: at 99 the work is accepted, at 100 it is
// not.
void BusinessProductDevelopmentPopupView::AddFeature(Kind kind)
{
    VibrationService::Instance().VibrateHaptic();
    const auto& job = model.EmployeeCharacter ? model.EmployeeCharacter->BusinessEmployeeData() : nullptr;
    if (job && job->Tiredness() >= 100)
        return SupportPopup().LoadAndShowSupportPopupInfo(
            "I'm Tired", "I'm very tired. I cannot work now. \n Tiredness 100% \n \n (You can appreciate your employee "
                         "to improve the situation. Or you can live up one year to let them refresh.)");
    // A reference to the member, so the increment stays for the next tap. CounterOf throws for a
    // kind it does not know, which ends the method before the table lookup.
    int& count = CounterOf(kind);
    ++count;
    KindFields(kind).second->Set("count", std::to_string(count));
    // Dereferenced without a test: the table lists the same nine kinds that CounterOf accepts, so
    // a kind that got this far is found. Keep the two in step.
    const KindEntry& entry = *std::ranges::find(Kinds, kind, &KindEntry::kind);
    auto component = New<SoftwareComponent>();
    component->SetTitle(entry.title);
    component->SetType(kind);
    component->SetIconPath(entry.icon);
    component->SetProgress(3.f);
    AddAndEnqueueSoftwareComponentForExecution(component);
}

// Without job data the component is dropped, so the counter on the screen has gone up but nothing
// is queued.
void BusinessProductDevelopmentPopupView::AddAndEnqueueSoftwareComponentForExecution(
    const Ref<SoftwareComponent>& component)
{
    const auto& job = model.EmployeeCharacter ? model.EmployeeCharacter->BusinessEmployeeData() : nullptr;
    if (!job)
        return;
    // The queue is created on first use, because an employee who has never had work may have none.
    if (!job->WorkInProgressSoftwareComponentQueue())
        job->SetWorkInProgressSoftwareComponentQueue(New<engine::List<Ref<SoftwareComponent>>>());
    job->EnqueueToWorkInProgressSoftwareComponentQueue(component);
    CharacterService().SaveMainCharacterDataToFile();
    // With no rows yet, InitCells reads the whole queue, this component included, and switches the
    // texts from idle to working. Running on to the push below as well would show the component
    // twice.
    if (_cellViews.empty())
        return InitCells();
    _cellViews.push_back({component->Title(), component->IconPath(), component->Progress()});
    AddNewCell();
}

// Rebuilds the rows from the employee's queue, or shows the idle message when there is no work.
void BusinessProductDevelopmentPopupView::InitCells()
{
    const auto& job = model.EmployeeCharacter ? model.EmployeeCharacter->BusinessEmployeeData() : nullptr;
    if (!job)
        return;
    // A component at the head also proves that the queue exists, so it can be dereferenced in the
    // loop below.
    if (!job->PeekFromWorkInProgressSoftwareComponentQueue()) {
        workingOnTxtObj.SetText("I'm not working on anything at the moment.");
        workingOnQueueObj.SetVisible(false);
        workingOnQueueEmptyObj.SetVisible(false);
        return;
    }
    // The title, icon and progress are copied, so the rows show the state of this moment and do
    // not follow later progress of the work.
    _cellViews.clear();
    for (const auto& component : *job->WorkInProgressSoftwareComponentQueue())
        _cellViews.push_back({component->Title(), component->IconPath(), component->Progress()});
    workingOnTxtObj.SetText("I'm currently working on:");
    workingOnQueueObj.SetVisible(true);
    workingOnQueueEmptyObj.SetVisible(false);
    SetupCells();
}

// Each row shows a queued component, with a button that takes the row off the screen; the queue keeps its work.
void BusinessProductDevelopmentPopupView::SetupCells()
{
    // Clears every mark of a removed row, as the rows have just been rebuilt from the queue.
    removed.assign(_cellViews.size(), false);
    AddNewCell();
}

void BusinessProductDevelopmentPopupView::AddNewCell()
{
    // Unlike the assign in SetupCells, this keeps the marks already set. With three rows and the
    // second removed, a new component gives the marks no, yes, no, no: the second row stays hidden
    // and the new one is visible.
    removed.resize(_cellViews.size(), false);
    // Sets all the rows again with the new count, not just the last one. Title, icon and mark
    // share one index, which is why a removed row is hidden and not erased: erasing would shift
    // the rows behind it.
    workingOnQueueScrollViewPanel.SetRows(static_cast<int>(_cellViews.size()), [this](engine::Widget row, int index) {
        const CellView& cell = _cellViews.at(index);
        row.SetName(fmt::format("QueueRow{}", index))
            .SetText(cell.title)
            .SetImage(cell.icon)
            .SetVisible(!removed.at(index));
        // The row is captured by value, as the parameter ends with the callback. Setting the mark
        // matters as well as hiding, since the next SetRows would otherwise bring the row back.
        row.Find("RemoveRow").OnTap([this, row, index] {
            removed.at(index) = true;
            row.SetVisible(false);
        });
    });
}

// Opens the requirements and leaves this popup in place, unlike the handlers that destroy it.
void BusinessProductDevelopmentPopupView::ProductRequirementsPopup()
{
    BusinessProductRequirementsPopupController().SetupControllerAndSpawnView();
}

void BusinessProductDevelopmentPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

void BusinessProductDevelopmentPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The picture arrives through a callback, by which time the popup may have been closed; the
    // handle is tested before the view is used.
    SharingService::SharePicture(
        [view = Handle<BusinessProductDevelopmentPopupView>(this)](const std::string& picture) {
            if (view)
                view->ScreenshotCaptured(picture);
        });
}

// An empty string means there is no picture to show, and the holder then keeps the image it has.
void BusinessProductDevelopmentPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

// Returns pointers to the members, so callers can bind the widgets as well as use them. Kinds
// without a button throw instead of giving null, which lets callers dereference the result at
// once.
std::pair<Widget*, Widget*> BusinessProductDevelopmentPopupView::KindFields(Kind kind)
{
    switch (kind) {
    case Kind::UIUXDesign: return {&componentUIUXDesignHolderObj, &componentUIUXDesignCountTxt};
    case Kind::Backend: return {&componentBackendHolderObj, &componentBackendCountTxt};
    case Kind::Network: return {&componentNetworkHolderObj, &componentNetworkCountTxt};
    case Kind::Database: return {&componentDatabaseHolderObj, &componentDatabaseCountTxt};
    case Kind::Memory: return {&componentMemoryHolderObj, &componentMemoryCountTxt};
    case Kind::AI: return {&componentAIHolderObj, &componentAICountTxt};
    case Kind::Cloud: return {&componentCloudHolderObj, &componentCloudCountTxt};
    case Kind::Algorithms: return {&componentAlgorithmsHolderObj, &componentAlgorithmsCountTxt};
    case Kind::Bugs: return {&componentBugsHolderObj, &componentBugsCountTxt};
    default: throw std::out_of_range("no component of that kind has a button");
    }
}

void BusinessProductDevelopmentPopupView::TransferMoneyBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("Transfer Money button clicked");
    Owner().Destroy();
}

// Returns the counter itself and not a copy, so AddFeature can raise it. It covers the same kinds
// as KindFields and throws for the others.
int& BusinessProductDevelopmentPopupView::CounterOf(BusinessSoftwareComponentType kind)
{
    using Kind = BusinessSoftwareComponentType;
    switch (kind) {
    case Kind::UIUXDesign: return _componentUiuxDesignCount;
    case Kind::Backend: return _componentBackendCount;
    case Kind::Network: return _componentNetworkCount;
    case Kind::Database: return _componentDatabaseCount;
    case Kind::Memory: return _componentMemoryCount;
    case Kind::AI: return _componentAiCount;
    case Kind::Cloud: return _componentCloudCount;
    case Kind::Algorithms: return _componentAlgorithmsCount;
    case Kind::Bugs: return _componentBugsCount;
    default: throw std::out_of_range("no component of that kind is counted");
    }
}

} // namespace TOVRENNA_FILES::Scripts
