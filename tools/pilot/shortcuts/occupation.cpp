/*
 * Puts the player into a job, out of work, or into education, and brings up job popups on demand.
 * The shortcuts that change the occupation end in one shared helper that saves and refreshes. The
 * promotion, firing and referral shortcuts instead prepare their event first and then ask the
 * popup queue to show.
 */
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/occupation/jobs/job_application.h"
#include "scripts/occupation/jobs/job_list.h"
#include "scripts/occupation/jobs/job_popup_data_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "tools/pilot/arranged_job.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using OccupationSteps::Player;
using pilot::Shortcut;
using pilot::Words;

// Saves before raising the two events, so the new occupation is handed to storage before listeners
// redraw the occupation view and then the rest.
void SaveAndShowJob()
{
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnSetupOccupationView.Raise();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// given job TITLE: any rung of a career, or a part-time job.
const Shortcut Job("job", [](Words words) {
    ArrangeJob(words.Text(0));
    SaveAndShowJob();
});

const Shortcut Jobless("jobless", [](Words) {
    OccupationDataService().MakeCharacterOccupation_Jobless(Player(), false);
    SaveAndShowJob();
});

// given degree NAME: one that is already earned.
const Shortcut Degree("degree", [](Words words) {
    ArrangeDegree(words.Text(0));
    SaveAndShowJob();
});

// given college DEGREE YEARS_DONE: with grades that rule out an expulsion.
const Shortcut College("college", [](Words words) {
    EducationDataService().MakeCharacterStartEducation(EducationType::College, Player(), false);
    EducationPopupDataService().MeetNewClass(EducationType::College);
    // Fetched only after the enrolment, so that the setters below work on the occupation data as
    // enrolment left it. With "Physics 2" the degree name becomes Physics, the years active 2 and
    // the performance 100.
    CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    occupation.SetCurrentDegreeName(words.Text(0));
    occupation.SetYearsActive(static_cast<int>(words.Number(1)));
    occupation.SetPerformanceTotalValue(100);
    SaveAndShowJob();
});

// open vacancies [part-time]
const Shortcut Vacancies("vacancies", [](Words words) {
    // Only the presence of a word counts, not its text: any word lists part-time jobs, none lists
    // full-time ones.
    JobListController(words.Count() > 0 ? WorkType::PartTimeJob : WorkType::FullTimeJob).SetupControllerAndSpawnView();
});

// What the year brings only by chance.
const Shortcut Promotion("promotion", [](Words) {
    // Must come before the show call, which takes no popup as an argument and draws on the queue.
    JobPopupDataService().EnqueuePopupData_JobPromotion(false);
    PopupQuestionService().ShowPopupFromQueue();
});

const Shortcut Firing("firing", [](Words) {
    JobPopupDataService().EnqueuePopupData_JobFired();
    PopupQuestionService().ShowPopupFromQueue();
});

const Shortcut Referral("referral", [](Words) {
    JobOfferController().HasOfferNewJobOpportunity();
    PopupQuestionService().ShowPopupFromQueue();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
