#include "scripts/details_actions/tabs/occupation_paths.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interaction_steps.h"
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
        SupportPopup::LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
    return condition;
}

bool RefusedAsPensioner()
{
    return RefusedIf(Occupation().IsPensionerActive() && Player()->Age() > PensionAge, "Pensioner",
                     "You are a pensioner. Enjoy life!");
}

bool RefusedUnder(int age, std::string text)
{
    return RefusedIf(Player()->Age() < age, "Too Young", std::move(text));
}

// "You will have to close your current active business if you proceed to apply for college." and so on for a full
// time job, a part-time job and the rest: each path names its purpose.
bool RefusedAsOwner(const std::string& purpose)
{
    return RefusedIf(Occupation().IsBusinessActive(), "Business",
                     "You will have to close your current active business if you proceed to " + purpose + ".");
}

void LoseFullTimeJob()
{
    OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::Fired);
}

void LosePartTimeJobs()
{
    if (Occupation().IsPartTimeJobActive())
        OccupationDataService().RemoveJob_AllPartTimeJobs(Player(), ReasonRemoveJobType::Fired);
}

// Leaving for work or a business drops the player out of whatever stage of school is active, a pupil included.
// Mended: dropping a pupil out "of college" marked a college drop-out on someone never enrolled there, kept the
// in-school condition on a child who had left school, and wrote "I dropped out of college." into the story.
void DropOut()
{
    EducationDataService().MakeCharacterDropOut(Player(), Occupation().EducationType());
    LosePartTimeJobs();
}

// "... if you proceed to apply for college." or "... to create a business."
std::string LosingJobTo(const std::string& purpose)
{
    return "You will be terminated from your current full time job position if you proceed to " + purpose + ".";
}

void OpenDetails(DetailsViewType type, std::string title)
{
    DynamicDetailsActionsController(type, std::move(title)).SetupControllerAndSpawnView();
}

} // namespace

void OccupationPaths::HigherEducation() const
{
    const Action chooseDegree = [] { InteractionEducationService().ExecuteInteraction_ChooseCollegeDegree(); };
    if (RefusedAsPensioner() ||
        RefusedIf(Player()->Age() < AdultWorkAge, "College", "To apply for college you need to be 18+"))
        return;
    if (Occupation().IsFullTimeJobActive())
        Confirm(LosingJobTo("apply for college"), LoseFullTimeJob, chooseDegree);
    else if (IsInCollege())
        Confirm(
            "You are already enrolled in college. You will be terminated from your current full time education if you switch to another college degree.",
            {}, chooseDegree);
    else if (!RefusedAsOwner("apply for college"))
        chooseDegree();
}

void OccupationPaths::Work() const
{
    const Action listJobs = [] { JobListController(WorkType::FullTimeJob).SetupControllerAndSpawnView(); };
    if (RefusedAsPensioner() || RefusedUnder(AdultWorkAge, "You need to grow up to apply for a job. (18+)"))
        return;
    // Dropping out for work looks for achievements earned on the way, once the main screen has been redrawn; dropping
    // out for a business does not.
    const Action checkAndListJobs = [listJobs] {
        InteractionSteps::CheckAchievements();
        listJobs();
    };
    if (!AsksToClearTheDay("apply for full time work", listJobs, checkAndListJobs) &&
        !RefusedAsOwner("apply for a full time job"))
        listJobs();
}

void OccupationPaths::PartTimeWork() const
{
    if (RefusedAsPensioner() ||
        // "part-time work", where the line had the slip "a part-time work".
        RefusedUnder(PartTimeWorkAge, "You need to grow up to apply for part-time work. (15+)") ||
        RefusedIf(engine::Count(Occupation().PartTimeJobs()) >= MostPartTimeJobs, "Too Busy",
                  "You can't handle more than two active part time jobs at the moment.") ||
        RefusedAsOwner("apply for a part-time job"))
        return;
    JobListController(WorkType::PartTimeJob).SetupControllerAndSpawnView();
}

void OccupationPaths::Business() const
{
    const Action openMenu = [] { ActionsListController(ActionsViewType::BusinessMenu).SetupControllerAndSpawnView(); };
    if (RefusedUnder(AdultWorkAge, "You need to grow up to start a business. (18+)"))
        return;
    if (Occupation().IsFullTimeJobActive())
        Confirm(LosingJobTo("create a business"), LoseFullTimeJob, openMenu);
    else if (!AsksToClearTheDay("create a business", openMenu))
        openMenu();
}

void OccupationPaths::Career(ActionsViewType menu) const
{
    const bool isWarlord = menu == ActionsViewType::WarlordMenu;
    std::string_view career = engine::NameOf(menu);
    career.remove_suffix(career.ends_with("Menu") ? 4 : 0);
    // The pensioner's gate comes before the career is named in the log: a career closed to pensioners is not logged.
    const bool isOpenToPensioners = isWarlord || menu == ActionsViewType::ActorMenu;
    if (!isOpenToPensioners && RefusedAsPensioner())
        return;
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

void OccupationPaths::OpenMainOccupation()
{
    using enum EducationType;
    const CurrentOccupationData& occupation = Occupation();
    // A warlord is known by the title, the other three careers by the profession.
    const bool isCareer =
        occupation.OccupationTitle() == "Warlord" ||
        engine::IsOneOf(occupation.ProfessionType(),
                        {ProfessionType::Actor, ProfessionType::Sportsperson, ProfessionType::Musician});
    if (!isCareer && RefusedAsPensioner())
        return;

    if (IsInCollege())
        OpenDetails(DetailsViewType::EducationCollege, occupation.OccupationTitle());
    else if (occupation.IsEducationActive() &&
             engine::IsOneOf(occupation.EducationType(), {PrimarySchool, SecondarySchool, HighSchool}))
        OpenDetails(DetailsViewType::EducationSchool, occupation.OccupationTitle());
    else if (!occupation.IsEducationActive() &&
             !RefusedIf(!occupation.IsFullTimeJobActive(), "Jobless", "You have no active occupation at the moment."))
        OpenDetails(DetailsViewType::FullTimeJob, occupation.OccupationTitle());
}

void OccupationPaths::OpenPartTimeJob(const std::string& title)
{
    if (!RefusedAsPensioner())
        OpenDetails(DetailsViewType::PartTimeJob, title);
}

bool OccupationPaths::EnterBusiness(const std::string& uid)
{
    if (!Occupation().IsBusinessActive())
        return false;
    const Ref<CharacterBusinessData> owned = Player()->MainCharacterBusinessData();
    if (RefusedIf(!owned, "Business", "Something is wrong with your business."))
        return true;
    const auto isMeant = [&](const Ref<BusinessData>& business) { return business && business->BusinessUID() == uid; };
    const Ref<BusinessData> business = engine::FindFirst(owned->CurrentBusinesses(), isMeant);
    if (!business)
        return false;
    if (RefusedIf(business->Offices().empty(), "Business", "Something is wrong with your business."))
        return true;

    if (business->Offices().size() == 1)
        OfficeVisits::Enter(business, business->Offices().front());
    else
        ChooseEmployeePlaceLocationWorkstationPopupController::SpawnOffices(business);
    return true;
}

void OccupationPaths::Confirm(const std::string& warning, Action giveUp, Action proceed) const
{
    const auto onYes = [=, closeTab = closeTab] {
        if (giveUp) {
            giveUp();
            TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
        }
        proceed();
        closeTab();
    };
    ConfirmDialogUI::AskWithHaptic({.Title = "Are you sure?",
                                    .Message = warning + "\n\n Do you still want to proceed?",
                                    .icon = "Icons/QuestionIcons/171-exclamation-2",
                                    .PositiveButtonClickAction = onYes});
}

// "You will be dropped out from your full time college education if you proceed to apply for full time work." or
// "You will be fired from your part-time work if you proceed to create a business."
bool OccupationPaths::AsksToClearTheDay(const std::string& purpose, const Action& proceed,
                                        const Action& proceedAfterDropOut) const
{
    if (Occupation().IsEducationActive())
        Confirm("You will be dropped out from your full time college education if you proceed to " + purpose + ".",
                DropOut, proceedAfterDropOut ? proceedAfterDropOut : proceed);
    else if (Occupation().IsPartTimeJobActive())
        Confirm("You will be fired from your part-time work if you proceed to " + purpose + ".", LosePartTimeJobs,
                proceed);
    else
        return false;
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
