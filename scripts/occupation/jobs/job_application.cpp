#include "scripts/occupation/jobs/job_application.h"

#include "engine/core/text.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/jobs/job_popup_data_service.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_popups.h"
#include "scripts/occupation/occupation_steps.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/relationships/kin.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

// The player's on/off switch of the special feature, read from the preferences at each use: the special features'
// switches are the purchases' switches.
bool IsJobMaster()
{
    return IAPService::CheckIfUsingIAP(IAPType::JobMaster);
}

bool HasCriminalRecord()
{
    const auto& crimes = Player()->CharacterCrimeData();
    return crimes && crimes->WasInPrison();
}

bool HasWorkedAs(std::string_view title)
{
    return std::ranges::any_of(Player()->CharacterOccupationData()->OccupationsHistory(),
                               [&](const auto& job) { return job->OccupationTitle() == title; });
}

std::string DrawReferralText(const Ref<TovrennaCharacter>& referrer, const JobPosition& position)
{
    static constexpr const char* Texts[] = {
        "Your {0} has referred you to a new job position.",
        "Your {0} knows someone at {1} and has referred you to a new job position.",
        "Your {0} knows someone at {1} and has referred you to a new job position as {2}.",
        "Your {0} is tired of watching you not having a job, and referred you to a new position.",
        "Your {0} thinks you are the right fit, and found a job for you as {2}.",
    };
    // The referrer is named with the closing comma too, "Your sister, Anna, has referred you".
    const std::string who = Kin::Mention(referrer);
    return engine::FillIn(SharedRandom().Pick(Texts), {who, position.CompanyName(), position.Title()});
}

// Each one draws a random key, in list order; the lowest key is picked, the earlier one on a tie.
template <class List>
auto WithLowestKey(const List& list)
{
    size_t picked = 0;
    int lowest = 0;
    for (size_t index = 0; index < list.size(); ++index)
        if (const int key = SharedRandom().Next(); index == 0 || key < lowest) {
            lowest = key;
            picked = index;
        }
    return list.at(picked);
}

std::string InFirstPerson(std::string text)
{
    static constexpr std::pair<const char*, const char*> Swaps[] = {
        {"you are", "I am"}, {" you ", " me "}, {"Your ", "My "}, {" is ", " was "}};
    for (const auto& [second, first] : Swaps)
        text = engine::Replace(text, second, first);
    return text;
}

} // namespace

bool JobApplication::IsBarredByRecord(WorkType workType)
{
    return workType == WorkType::FullTimeJob && !IsJobMaster() && HasCriminalRecord();
}

bool JobApplication::HoldsDegree(std::string_view degree)
{
    return std::ranges::any_of(Player()->CharacterOccupationData()->EducationsHistory(),
                               [&](const auto& diploma) { return diploma->DegreeName() == degree; });
}

std::string JobApplication::PayOf(const JobPosition& position)
{
    return engine::FormatMoney(Player()->Currency(), position.Salary().ToNearestInt64());
}

// "You applied to get a job as Nurse at Brookvale Clinic. ", to which a verdict is added: "... . I got rejected.
// Reason: Experience as Nurse is required." in the story, or "You got rejected. No requirements met." in the popup.
std::string JobApplication::Applied(const char* who, const JobPosition& position)
{
    // A vacancy has no employer until it is applied for, unless its career has a company of its own. The line as first
    // written named the missing employer anyway ("as Waiter at . I got rejected"): a slip of the shown text, put right
    // by leaving out " at " until there is someone to name.
    const std::string employer = position.CompanyName().empty() ? "" : " at " + position.CompanyName();
    return fmt::format("{} applied to get a job as {}{}. ", who, position.Title(), employer);
}

bool JobApplication::LacksDegree() const
{
    return position->DegreeRequired() != NoDegree && !HoldsDegree(position->DegreeRequired());
}

bool JobApplication::IsAlreadyHeld() const
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    if (workType == WorkType::FullTimeJob)
        return occupation.IsFullTimeJobActive() && occupation.OccupationTitle() == position->Title();
    const auto isThisJob = [this](const auto& job) { return job->OccupationPartTimeTitle() == position->Title(); };
    return workType == WorkType::PartTimeJob && occupation.IsPartTimeJobActive() &&
           std::ranges::any_of(occupation.PartTimeJobs(), isThisJob);
}

std::pair<bool, std::string> JobApplication::IsRequirementMet() const
{
    const auto refuse = [this](const std::string& reason, const std::string& storyReason) {
        MainStoryDataService().AddTextToStoryline(Applied("I", *position) + "I got rejected. Reason: " + storyReason,
                                                  "Icons/QuestionIcons/009-angry-6", true);
        // "cannot": the line as first written had "can not", a slip of the shown text put right.
        return std::pair(false, "You cannot apply.\nReason: " + reason);
    };
    const std::string& degree = position->DegreeRequired();
    const std::string& experience = position->WorkExperienceRequired();

    if (LacksDegree())
        return refuse(degree + " degree required.", degree + " degree required.");
    if (degree != NoDegree && experience != NoExperience && !HasWorkedAs(experience))
        return refuse(experience + " experience is required.", "Experience as " + experience + " is required.");

    // The step up from the post that one holds is a promotion, and cannot be applied for.
    if (engine::Contains(Player()->CharacterOccupationData()->OccupationTitle(), experience))
        return refuse("requirement not met", "requirement not met");
    return {true, ""};
}

void JobApplication::Begin() const
{
    if (IsAlreadyHeld())
        return SupportPopup().LoadAndShowSupportPopupInfo("Already Working", "You've already have this job.");
    if (IsBarredByRecord(workType))
        return SupportPopup().LoadAndShowSupportPopupInfo("Criminal Record", "You can't apply for this job.");
    if (!IsJobMaster()) {
        if (const auto [isMet, reason] = IsRequirementMet(); !isMet)
            return SupportPopup().LoadAndShowSupportPopupInfo("Sorry", reason);
    }

    if (Player()->CharacterOccupationData()->IsFullTimeJobActive())
        WarnOfTermination();
    else
        LoadShowJobApplyPopup();
}

void JobApplication::WarnOfTermination() const
{
    ConfirmDialogUI::AskWithHaptic(
        {.Title = "Are you sure?",
         .Message =
             "You will be terminated from your current full time job position if you proceed to apply for this job.\n\n Do you still want to proceed?",
         .icon = OccupationIcons::Trouble,
         .PositiveButtonClickAction = [application = *this] {
             application.LoadShowJobApplyPopup();
             TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
         }});
}

void JobApplication::HandOver() const
{
    Globals().TRANSIT_JOB_DATA = position;
    Globals().TRANSIT_JOB_WORKTYPE = workType;
}

void JobApplication::Post() const
{
    position->SetCompanyName(OccupationDataService().DrawEmployer(position->CompanyName()));
    HandOver();
}

std::vector<PopupLine> JobApplication::Details() const
{
    std::string salary = PayOf(*position);
    if (workType == WorkType::PartTimeJob)
        salary += fmt::format("hr ({} hr week)", position->PartTimeHours());
    return {{"Title:", position->Title()},
            {"Employer:", position->CompanyName()},
            {"Salary:", salary},
            {"Previous Job Required:", position->WorkExperienceRequired()},
            {"Education Degree Required:", position->DegreeRequired()}};
}

std::string JobApplication::DegreeNote() const
{
    return position->DegreeRequired() == NoDegree ? "" : "\n\n Degree Required: " + position->DegreeRequired();
}

void JobApplication::LoadShowJobApplyPopup() const
{
    Post();
    const auto popup =
        QueueUrgent({.type = PopupType::JobApply,
                     .scene = ActivityInteractionSceneType::JobApply,
                     .theme = "Job",
                     .title = position->Title(),
                     .text = "Do you want to apply for this position?" + DegreeNote(),
                     .icon = OccupationIcons::OrAnyJob(position->IconImg())},
                    {{.label = "Apply", .stats = Cheer(0), .run = [application = *this] { application.Submit(); }},
                     {.label = "Cancel", .stats = Cheer(0)}});
    popup->SetTextLines(Details());
    MainPopupController().SetupControllerAndSpawnView();
}

void JobApplication::Submit() const
{
    JobPopupDataService jobPopups;
    // Made again here as well as when the popup was made, an obvious fault mended: another application or a referral
    // queued meanwhile would otherwise have put its own post in the hand-over, and this "Apply" would have given that
    // job.
    HandOver();
    if (IsJobMaster()) {
        jobPopups.ExecuteNextAction_NewJob();
    } else if (LacksDegree()) {
        SupportPopup().LoadAndShowSupportPopupInfo("Sorry", Applied("You", *position) +
                                                                "You got rejected. No requirements met.");
        MainStoryDataService().AddTextToStoryline(Applied("I", *position) + "I got rejected. No requirements met.", "",
                                                  true);
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    } else {
        jobPopups.LoadPopupData_JobInterview();
        MainPopupController().SetupControllerAndSpawnView();
    }
}

bool JobOfferController::HasOfferNewJobOpportunity()
{
    const CharacterList contacts = engine::Where(Player()->RelationshipsList(), [](const auto& person) {
        return person->IsAliveAndActive() && person->Age() > 18;
    });
    if (contacts.empty())
        return false;

    const auto referrer = WithLowestKey(contacts);
    const auto career = WithLowestKey(JobsOpenAt(Player()->Age(), JobsData::FullTimeJobsData()));
    if (career->Promotions().empty())
        return false;
    const auto position = career->Promotions().front()->OfferedBy(career->CompanyName(), career->IconImg());
    const JobOfferModel offer(position);
    const JobApplication application(offer.JobPosition(), WorkType::FullTimeJob);
    application.Post();

    // The "Apply" step: the job at once under Job Master, otherwise the degree check and then the interview.
    const auto ExecuteNextAction = [offer] { JobApplication(offer.JobPosition(), WorkType::FullTimeJob).Submit(); };
    const std::string text = DrawReferralText(referrer, *position);
    const std::string story = InFirstPerson(text);
    const auto popup = QueueUrgent(
        {.type = PopupType::JobApply,
         .scene = ActivityInteractionSceneType::JobApply,
         .theme = "Job",
         .title = position->Title(),
         .text = text + application.DegreeNote(),
         .question = "Do you want to apply for this position?",
         .icon = OccupationIcons::OrAnyJob(position->IconImg())},
        {{.label = "Apply", .consequence = story + " I applied.", .stats = Cheer(0), .run = ExecuteNextAction},
         {.label = "Deny", .consequence = story + " I denied.", .stats = Cheer(0)}});
    popup->SetTextLines(application.Details());
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
