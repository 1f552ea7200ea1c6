#include "scripts/details_actions/tabs/occupation_paths.h"

#include "scripts/details_actions/tabs/assets_or_occupation.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/education/interaction_education_service.h"
#include "scripts/occupation/jobs/job_list.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/coming_soon.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr int AdultWorkAge = 18;
constexpr int PartTimeWorkAge = 15;
constexpr int MostPartTimeJobs = 2;
constexpr int PensionAge = 65;

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

CurrentOccupationData& Occupation()
{
    return *Player()->CharacterOccupationData();
}

bool IsInCollege()
{
    return Occupation().IsEducationActive() && Occupation().EducationType() == EducationType::College;
}

bool RefusedIf(bool condition, std::string title, std::string text)
{
    if (condition)
        SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
    return condition;
}

bool RefusedUnder(int age, std::string text)
{
    return RefusedIf(Player()->Age() < age, "Too Young", std::move(text));
}

bool RefusedAsOwner(const char* text)
{
    return RefusedIf(Occupation().IsBusinessActive(), "Business", text);
}

void RaiseUpdateUI()
{
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void LoseFullTimeJob()
{
    OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::Fired);
}

void LosePartTimeJobs()
{
    OccupationDataService().RemoveJob_AllPartTimeJobs(Player(), ReasonRemoveJobType::Fired);
}

// Leaving for work or a business drops the player out of the education that is active, and out of every part-time job
// beside it. A mend of an obvious fault: dropping a pupil out of `College` marked a college drop-out on someone never
// enrolled there, kept the in-school condition on a child who had left school, and wrote "I dropped out of college."
// into the story; so the drop-out names the stage the player is at, which for a college student is `College`.
void DropOut()
{
    EducationDataService().MakeCharacterDropOut(Player(), Occupation().EducationType());
    if (Occupation().IsPartTimeJobActive())
        LosePartTimeJobs();
}

void ChooseCollegeDegree()
{
    InteractionEducationService().ExecuteInteraction_ChooseCollegeDegree();
}

void OpenJobList(WorkType work)
{
    JobListController(work).SetupControllerAndSpawnView();
}

void OpenBusinessMenu()
{
    ActionsListController(ActionsViewType::BusinessMenu).SetupControllerAndSpawnView();
}

void OpenDetails(DetailsViewType type, std::string title)
{
    DynamicDetailsActionsController(type, std::move(title)).SetupControllerAndSpawnView();
}

// A confirmation makes its own dialog object at the top of the scene, keeps it in its record, and fills the dialog
// that object now is. Either answer starts with a haptic tap and ends by destroying that object.
template <class Confirmation>
void Confirm(const Handle<AssetsOrOccupationView>& view)
{
    const auto record = std::make_shared<Confirmation>();
    record->view = view;
    record->popupMain2Btn = ConfirmDialogUI::Create(SharedConstants::PopupNamePath::SupportPopupButtons2WithIcon);
    const auto letGo = [record] {
        if (record->popupMain2Btn)
            record->popupMain2Btn->Owner().Destroy();
    };
    ConfirmDialogUI::Instance()
        ->SetTitle("Are you sure?")
        .SetMessage(Confirmation::Message)
        .SetPositiveButtonText("Yes")
        .SetNegativeButtonText("No")
        .SetIconImg("Icons/QuestionIcons/171-exclamation-2")
        .OnPositiveButtonClicked([record, letGo] {
            VibrationService::Instance().VibrateHaptic();
            record->Yes();
            letGo();
        })
        .OnNegativeButtonClicked([letGo] {
            VibrationService::Instance().VibrateHaptic();
            letGo();
        })
        .Show();
}

void CloseTab(const Handle<AssetsOrOccupationView>& view)
{
    if (view)
        view->CloseAndDestroy();
}

// The office hand-over that the 3D scene reads once the city is loaded, in this order: the business is on, the scene
// comes for a business, the building and the business in play, the scene's mode; then the city loads with a business
// tip on its cover. The engine layer: the scene helpers keep their own mode beside the city scene's, set with it. A
// mend of an obvious fault with it: an office rented before offices had an identity is given one now, or it could never
// be found again.
void EnterOffice(const Ref<BusinessData>& business, const Ref<BuildingOfficeData>& office)
{
    BusinessDataService businessDataService;
    if (office->UID().empty())
        office->SetUID(engine::NewGuid());
    Globals().IS_BUSINESS_ACTIVE = true;
    CitySceneManager::isComingToBusiness = true;
    businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(office);
    businessDataService.SetCurrentAccessingBusinessData(business);
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
    ActiveSceneMode() = SceneMode::Business;
    MainSceneTransitionManager::LoadCity();
    MainSceneTransitionManager::ShowBusinessTip();
}

} // namespace

const char* const ConfirmationCollegeOverFullTimeJob::Message =
    "You will be terminated from your current full time job position if you proceed to apply for college.\n\n Do you "
    "still want to proceed?";
const char* const ConfirmationCollegeOverCollege::Message =
    "You are already enrolled in college. You will be terminated from your current full time education if you switch "
    "to another college degree.\n\n Do you still want to proceed?";
const char* const ConfirmationWorkOverEducation::Message =
    "You will be dropped out from your full time college education if you proceed to apply for full time work.\n\n Do "
    "you still want to proceed?";
const char* const ConfirmationWorkOverPartTimeWork::Message =
    "You will be fired from your part-time work if you proceed to apply for full time work.\n\n Do you still want to "
    "proceed?";
const char* const ConfirmationBusinessOverFullTimeJob::Message =
    "You will be terminated from your current full time job position if you proceed to create a business.\n\n Do you "
    "still want to proceed?";
const char* const ConfirmationBusinessOverEducation::Message =
    "You will be dropped out from your full time college education if you proceed to create a business.\n\n Do you "
    "still want to proceed?";
const char* const ConfirmationBusinessOverPartTimeWork::Message =
    "You will be fired from your part-time work if you proceed to create a business.\n\n Do you still want to proceed?";

void ConfirmationCollegeOverFullTimeJob::Yes() const
{
    LoseFullTimeJob();
    RaiseUpdateUI();
    ChooseCollegeDegree();
    CloseTab(view);
}

void ConfirmationCollegeOverCollege::Yes() const
{
    ChooseCollegeDegree();
    CloseTab(view);
}

void ConfirmationWorkOverEducation::Yes() const
{
    DropOut();
    RaiseUpdateUI();
    InteractionSteps::CheckAchievements();
    OpenJobList(WorkType::FullTimeJob);
    CloseTab(view);
}

void ConfirmationWorkOverPartTimeWork::Yes() const
{
    LosePartTimeJobs();
    RaiseUpdateUI();
    OpenJobList(WorkType::FullTimeJob);
    CloseTab(view);
}

void ConfirmationBusinessOverFullTimeJob::Yes() const
{
    LoseFullTimeJob();
    RaiseUpdateUI();
    OpenBusinessMenu();
    CloseTab(view);
}

void ConfirmationBusinessOverEducation::Yes() const
{
    DropOut();
    RaiseUpdateUI();
    OpenBusinessMenu();
    CloseTab(view);
}

void ConfirmationBusinessOverPartTimeWork::Yes() const
{
    LosePartTimeJobs();
    RaiseUpdateUI();
    OpenBusinessMenu();
    CloseTab(view);
}

OccupationPaths::OccupationPaths(AssetsOrOccupationView& view) : view(&view) {}

bool OccupationPaths::RefusedAsPensioner()
{
    return RefusedIf(Occupation().IsPensionerActive() && Player()->Age() > PensionAge, "Pensioner",
                     "You are a pensioner. Enjoy life!");
}

void OccupationPaths::HigherEducation() const
{
    if (RefusedIf(Player()->Age() < AdultWorkAge, "College", "To apply for college you need to be 18+"))
        return;
    if (Occupation().IsFullTimeJobActive())
        Confirm<ConfirmationCollegeOverFullTimeJob>(view);
    else if (IsInCollege())
        Confirm<ConfirmationCollegeOverCollege>(view);
    else if (!RefusedAsOwner(
                 "You will have to close your current active business if you proceed to apply for college."))
        ChooseCollegeDegree();
}

void OccupationPaths::Work() const
{
    if (RefusedUnder(AdultWorkAge, "You need to grow up to apply for a job. (18+)"))
        return;
    if (Occupation().IsEducationActive())
        Confirm<ConfirmationWorkOverEducation>(view);
    else if (Occupation().IsPartTimeJobActive())
        Confirm<ConfirmationWorkOverPartTimeWork>(view);
    else if (!RefusedAsOwner(
                 "You will have to close your current active business if you proceed to apply for a full time job."))
        OpenJobList(WorkType::FullTimeJob);
}

void OccupationPaths::PartTimeWork() const
{
    // A slip in a shown text put right: "to apply for part-time work", where the line read "for a part-time work".
    if (RefusedUnder(PartTimeWorkAge, "You need to grow up to apply for part-time work. (15+)") ||
        RefusedIf(engine::Count(Occupation().PartTimeJobs()) >= MostPartTimeJobs, "Too Busy",
                  "You can't handle more than two active part time jobs at the moment.") ||
        RefusedAsOwner(
            "You will have to close your current active business if you proceed to apply for a part-time job."))
        return;
    OpenJobList(WorkType::PartTimeJob);
}

void OccupationPaths::Business() const
{
    if (RefusedUnder(AdultWorkAge, "You need to grow up to start a business. (18+)"))
        return;
    if (Occupation().IsFullTimeJobActive())
        Confirm<ConfirmationBusinessOverFullTimeJob>(view);
    else if (Occupation().IsEducationActive())
        Confirm<ConfirmationBusinessOverEducation>(view);
    else if (Occupation().IsPartTimeJobActive())
        Confirm<ConfirmationBusinessOverPartTimeWork>(view);
    else
        OpenBusinessMenu();
}

void OccupationPaths::Career(ActionsViewType menu) const
{
    const bool isWarlord = menu == ActionsViewType::WarlordMenu;
    std::string_view career = engine::NameOf(menu);
    career.remove_suffix(career.ends_with("Menu") ? 4 : 0);
    engine::Log(std::string(career));
    if (RefusedUnder(AdultWorkAge, isWarlord ? "To start your private military company you need to be 18+"
                                             : "You have to be 18+ before you can proceed.") ||
        RefusedIf(Occupation().IsFullTimeJobActive() || Occupation().IsPartTimeJobActive(), "Active Work",
                  "You will have to quit your current active work before you can proceed.") ||
        RefusedIf(IsInCollege(), "Active Education",
                  "You will have to finish your current active education before you can proceed.") ||
        RefusedIf(Occupation().IsBusinessActive(), "Active Business",
                  "You will have to close your current active business before you can proceed."))
        return;
    ActionsListController(menu).SetupControllerAndSpawnView();
}

void OccupationPaths::OpenMainOccupation(const std::string& title)
{
    using enum EducationType;
    const CurrentOccupationData& occupation = Occupation();
    if (occupation.IsEducationActive()) {
        if (engine::IsOneOf(occupation.EducationType(), {PrimarySchool, SecondarySchool, HighSchool}))
            OpenDetails(DetailsViewType::EducationSchool, title);
        else if (occupation.EducationType() == College)
            OpenDetails(DetailsViewType::EducationCollege, title);
    } else if (occupation.IsFullTimeJobActive())
        OpenDetails(DetailsViewType::FullTimeJob, title);
    else if (occupation.IsPartTimeJobActive())
        OpenDetails(DetailsViewType::PartTimeJob, title);
    else
        SupportPopup().LoadAndShowSupportPopupInfo("Jobless", "You have no active occupation at the moment.");
}

void OccupationPaths::OpenPartTimeJob(const std::string& title)
{
    if (Occupation().IsPartTimeJobActive())
        OpenDetails(DetailsViewType::PartTimeJob, title);
}

bool OccupationPaths::EnterBusiness(const std::string& uid)
{
    if (!Occupation().IsBusinessActive())
        return false;
    const Ref<CharacterBusinessData> owned = Player()->MainCharacterBusinessData();
    if (RefusedIf(!owned, "Business", "Something is wrong with your business."))
        return true;
    // Whatever goes wrong while the business is looked for or entered, an office lost from a damaged file as much as a
    // fault, is told to the player as the business's own trouble, and the tab stays as it was.
    bool isFound = true;
    const bool isWhole = engine::Guarded("entering a business", [&] {
        const auto isMeant = [&](const Ref<BusinessData>& business) {
            return business && business->BusinessUID() == uid;
        };
        const Ref<BusinessData> business = engine::FindFirst(owned->CurrentBusinesses(), isMeant);
        isFound = business != nullptr;
        if (!isFound)
            return;
        if (business->Offices().size() >= 2)
            return ChooseEmployeePlaceLocationWorkstationPopupController::SpawnOffices(business);
        const Ref<BuildingOfficeData> office = business->Offices().empty() ? nullptr : business->Offices().front();
        if (RefusedIf(!office, "Business", "Something is wrong with your business."))
            return;
        EnterOffice(business, office);
    });
    if (!isWhole)
        SupportPopup().LoadAndShowSupportPopupInfo("Business", "Something is wrong with your business.");
    return isFound;
}

} // namespace TOVRENNA_FILES::Scripts
