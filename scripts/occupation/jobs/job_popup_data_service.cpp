/*
 * Runs the player's job interview and queues the popups for promotion, dismissal and retirement.
 * An interview goes from a drawn interviewer to a picked question, whose answers carry callbacks
 * that hire or reject when one is chosen. Popups are built now but act later, so the callbacks
 * read the player and the job on offer from the globals at that later moment. Those slots must
 * therefore be filled beforehand and still hold the same post when the popup is answered or shown.
 */
#include "scripts/occupation/jobs/job_popup_data_service.h"

#include "engine/core/text.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/jobs/job_application.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_popups.h"
#include "scripts/occupation/occupation_steps.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/questions/json_questions_service.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

using Scene = ActivityInteractionSceneType;

// A question with five answers keeps its first three, as the resize below also cuts.
constexpr int InterviewAnswers = 3;

// Stores the new happiness before building the bar, so the bar shows the value after the change.
// At 95 with a change of 10 the sum of 105 is clamped to 100, and the bar gets 100 together with
// the full change of 10.
void ShowVerdict(const std::string& icon, const char* title, const std::string& text, int happinessChange)
{
    CharacterStatsData& stats = *Player()->CharacterStatsData();
    stats.SetHappiness(std::clamp(stats.Happiness() + happinessChange, 0.0, 100.0));
    const auto popup = SupportPopup::Create(PopupType::SimplePopup, icon, title, text);
    popup->SetProgressBars({{"Happiness", stats.Happiness(), static_cast<double>(happinessChange)}});
    popup->Show();
}

// Captures nothing, so it can be handed over as a plain callback, and it acts on whoever is the
// player when it runs.
void Retire()
{
    OccupationDataService().MakeCharacterOccupation_Pensioner(Player(), true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

} // namespace

JobPopupDataService::JobPopupDataService() : _characterInUse(New<TovrennaCharacter>()) {}

JobPopupDataService::~JobPopupDataService() = default;

void JobPopupDataService::LoadPopupData_JobInterview()
{
    const auto gender = ProbabilityAndRandomizerService().GetRandom5050Chance() ? GenderType::Female : GenderType::Male;
    const int age = SharedRandom().Next(25, 66);
    const CharacterCountryData& place = *Player()->CharacterCountryData();
    // Must be set before the question is prepared, because the answers there copy this service and
    // with it the person it holds at that moment.
    _characterInUse = RelationshipService().GetCharacterFromAgeAndRelationship(age, gender, RelationshipType::Other,
                                                                               place.CountryCode(), place.City());

    // Taken by reference so that the loaded questions stay in the cache. With a copy the cache
    // would remain empty and every interview would read the JSON again.
    auto& questions = CachedData().CACHED_QUESTIONS_JOB_INTERVIEW;
    if (questions.empty())
        questions = JsonQuestionsService().LoadJobInterviewQuestionsDataFromJSON();
    RandomizeJobInterviewQuestions(questions);

    QueuesDispatcher::EnqueueCharactersVisualQueue(_characterInUse);
    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator();
}

void JobPopupDataService::RandomizeJobInterviewQuestions(const std::vector<JsonModel::JobInterviewQuestion>& questions)
{
    // Without questions no popup is queued, so neither outcome runs and the player's job stays as
    // it was.
    if (questions.empty())
        return;
    // A copy of the picked question, so resizing its answers leaves the cached one unchanged.
    auto question = SharedRandom().Pick(questions);
    // Always three answers: a record with fewer is filled up with empty ones, which give no button, rather than
    // read past its end.
    question.Answers.resize(InterviewAnswers);

    // Each answer is bound to this service, and so keeps its interviewer, for as long as the popup waits.
    const Action hired = [service = *this] { service.ExecuteNextAction_NewJob(); };
    const Action rejected = [service = *this] { service.ExecuteNextAction_RejectJob(); };
    std::vector<PopupAnswer> answers;
    for (const std::string& label : question.Answers) {
        // Each answer has its own draw, independent of its wording and of the other answers. All
        // three may hire or all three may reject; with even odds, 1/2 * 1/2 * 1/2 gives one
        // interview in eight where no answer hires.
        const bool convinces = ProbabilityAndRandomizerService().GetRandom5050Chance();
        // The stats are zero because the outcome itself changes happiness, through ShowVerdict.
        answers.push_back({.label = label, .stats = {0, 0, 0, 0, 0}, .run = convinces ? hired : rejected});
    }
    // Comes after the draws and overrides them, so that whichever answer such a player picks leads
    // to the job.
    if (CharacterStatsDataService().CheckIfShouldGetJobEasily(Player()))
        for (PopupAnswer& answer : answers)
            answer.run = hired;

    QueueUrgent({.type = PopupType::JobInterview,
                 .scene = Scene::JobInterview,
                 .theme = "Job",
                 .title = "Interview",
                 .text = question.Text,
                 .question = "Choose your answer:",
                 .scenario = StageScenarios::InteractionJobInterview},
                std::move(answers));
}

// Needs a post in TRANSIT_JOB_DATA, which is dereferenced without a test for null. The local Ref
// keeps that post alive through all the steps, even if the slot is given another one meanwhile.
void JobPopupDataService::ExecuteNextAction_NewJob() const
{
    OccupationDataService occupations;
    const auto player = Player();
    const Ref<JobPosition> position = Globals().TRANSIT_JOB_DATA;
    const std::string& title = position->Title();

    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    // The old full-time job has to go before the new one is added. In the other order, a new
    // full-time job would be the one removed.
    if (player->CharacterOccupationData()->IsFullTimeJobActive())
        occupations.RemoveCurrentJob(player, WorkType::FullTimeJob, ReasonRemoveJobType::Fired);
    ShowVerdict(position->IconImg(), "Congrats", "You are a great fit! \n You got the job as " + title + ".",
                SharedRandom().Next(5, 15));

    occupations.AddJobToOccupationData(player, position, Globals().TRANSIT_JOB_WORKTYPE);
    // Either word anywhere in the title is enough to change the player's outfit.
    if (engine::Contains(title, "Police") || engine::Contains(title, "Officer")) {
        CharacterVisualManager::Instance().DressMainCharacterAs(CharacterOutfitType::Police);
    }
    MainStoryDataService().AddTextToStoryline(JobApplication::Applied("I", *position) + "I got the job!",
                                              position->IconImg(), true);
    RelationshipService().CheckReactionOfRelationshipToCertainAction(InteractionType::Occupation_GetJob, title);
    // Raised last, when the job, happiness and story are already updated, so the main view redraws
    // from the final state.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// Touches happiness and the story only, so a player who is turned down keeps the work they have.
// The drawn number is negated to make it a loss, and the clamp in ShowVerdict stops that loss at
// zero.
void JobPopupDataService::ExecuteNextAction_RejectJob() const
{
    const char* icon = "Icons/QuestionIcons/147-tired";
    ShowVerdict(icon, "Sorry", "The interviewer thinks you are not the right fit.", -SharedRandom().Next(5, 10));
    MainStoryDataService().AddTextToStoryline(
        JobApplication::Applied("I", *Globals().TRANSIT_JOB_DATA) + "I got rejected!", icon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void JobPopupDataService::EnqueuePopupData_JobPromotion(bool boostToTopOfTheChain)
{
    OccupationDataService occupations;
    // Fills the promotion slot or leaves it empty. The test for empty comes before the boost
    // because the CEO post is built on the prepared position.
    occupations.PrepareJobForPromotion(Player());
    if (!Globals().TRANSIT_JOB_PROMOTION_DATA)
        return;
    if (boostToTopOfTheChain)
        occupations.PromoteToCEOorVP(nullptr, Globals().TRANSIT_JOB_PROMOTION_DATA,
                                     OccupationDataService::EmployeeTypeCEOorVP::CEO);

    // Read after the boost, so that the title and salary in the text are those of the final post.
    const JobPosition& position = *Globals().TRANSIT_JOB_PROMOTION_DATA;
    // An executive title stands alone; another one gets its workplace, as in "promoted to Baker at
    // Crumbs with new yearly salary".
    const std::string place = occupations.IsExecutiveTitle(position.Title())
                                  ? ""
                                  : " at " + Player()->CharacterOccupationData()->OccupationPlaceName();
    const auto popup = QueueUrgent({.type = PopupType::JobPromotion,
                                    .scene = Scene::JobPromotion,
                                    .theme = "Job",
                                    .title = "Promotion",
                                    .text = fmt::format("You have been promoted to {}{} with new yearly salary of {}.",
                                                        position.Title(), place, JobApplication::PayOf(position)),
                                    .icon = OccupationIcons::Promotion},
                                   {{.label = "Ok", .stats = Cheer(15)}});
    // The post is taken from the promotion slot only when this runs, so the slot must not be
    // cleared or refilled while the popup waits.
    popup->SetExecutableActionHappened([] {
        OccupationDataService().PromoteJobCharacter(Player());
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    });
}

void JobPopupDataService::EnqueuePopupData_JobFired()
{
    // The text is formatted at once, while the occupation still names the job being lost. The loss
    // itself is left to the activity attached to the popup below.
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    const auto popup = QueueUrgent(
        {.type = PopupType::JobFired,
         .scene = Scene::JobFired,
         .theme = "Job",
         .title = "You're Fired",
         .text = fmt::format("You have been fired from your position as {} at {}. \n Reason: low performance",
                             occupation.OccupationTitle(), occupation.OccupationPlaceName()),
         .icon = OccupationIcons::Trouble},
        {{.label = "Ok", .stats = Cheer(-15)}});
    popup->SetHappenedActivities({ActionType::Act_looseJob});
}

void JobPopupDataService::EnqueuePopupData_BecomePensioner()
{
    const auto popup = QueueUrgent({.theme = "Pensioner",
                                    .title = "You're Pensioner",
                                    .text = "You are now a pensioner. Enjoy life!",
                                    .icon = OccupationIcons::Pensioner},
                                   {{.label = "Ok", .stats = Cheer(5)}});
    // Retirement hangs on the popup rather than on its answer, since the player has no choice
    // here.
    popup->SetExecutableActionHappened(Retire);
}

void JobPopupDataService::EnqueuePopupData_AskToBecomePensioner()
{
    // Here Retire belongs to the first answer alone. "Work More" has no callback and leaves the
    // occupation as it is, though both answers cheer the player equally.
    QueueUrgent(
        {.theme = "Time To Retire",
         .title = "Pensioner",
         .text = "It's time to become a pensioner.",
         .question = "What do you want to do?",
         .icon = OccupationIcons::Pensioner},
        {{.label = "Become a Pensioner", .consequence = "I became a pensioner.", .stats = Cheer(5), .run = Retire},
         {.label = "Work More",
          .consequence = "I didn't want to become a pensioner yet. I decided to work some more.",
          .stats = Cheer(5)}});
}

} // namespace TOVRENNA_FILES::Scripts
