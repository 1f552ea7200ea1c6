/*
 * Tells the story of an acting career in popups: castings, contract offers, finds by the agent or
 * a producer, the yearly results, awards and the start of a scene on set. Each scenario reads the
 * project and the player, builds a popup and puts the consequences in the actions of its answers,
 * so most changes to the career wait until the player presses a button. A casting or an offer is
 * shown at once, while the popups of the year and of awards go into the main popup queue. The
 * yearly scenarios look up the current project themselves and do nothing when there is none.
 */
#include "scripts/acting/scenarios/actor_scenarios.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/interactions/actor_interactions.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/career_popups.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/skills_data.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Platform = ActorProductionPlatformType;
constexpr const char* PremiereIcon = "Icons/UniqueProfession/Actor/icon_actor_movie_premier";
constexpr const char* ProducerIcon = "Icons/UniqueProfession/Actor/icon_actor_producer";
constexpr const char* CastingsIcon = "Icons/Interactions/icon_interaction_actor_castings";
constexpr const char* ActionIcon = "Icons/Interactions/icon_interaction_actor_action";

// Asked for anew on each use, also inside the button actions, so an action works on the player as
// they are when it runs and not as they were when the popup was built.
Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

std::string MoneyOf(int64_t amount)
{
    return engine::FormatMoney(Player()->Currency(), amount);
}

// Splits the enumerator's name at its capitals, so a genre such as SoapOpera is shown as separate
// words.
std::string GenreOf(const ActingProject& project)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(project.ProjectGenre()));
}

// A role named Doctor, aged 40, reads "Doctor (40 year old ...)", with the gender's name in lower
// case at the end.
std::string RoleLine(const ActingProject& project)
{
    return fmt::format("{} ({} year old {})", project.RoleName(), project.RoleCharacterAge(),
                       engine::ToLower(engine::NameOf(project.RoleCharacterGender())));
}

// Empty both when the player has no acting record and when the record has no project, so callers
// need only one test.
Ref<ActingProject> CurrentProject()
{
    const auto& career = Player()->UniqueProfessionActorData();
    return career ? career->CurrentActingProject() : Ref<ActingProject>();
}

using CareerPopups::Answer;
using CareerPopups::Popup;

// Changes nothing but the log. It serves as the action of an "Ok" button and as the first step of
// some longer actions.
void EmptyFunc()
{
    engine::Log("EmptyFunc");
}

// The first role of fit 70 or more among thirty of the platform.
Ref<ActingProject> SearchRole(Platform platform)
{
    // Takes the first match and not the best: with fits of 65, 72 and 90 in that order, the role
    // of 72 is returned. Exactly 70 is enough.
    for (const Ref<ActingProject>& project : ActorSystem().GetListOfActingProjects(platform, 30))
        if (project->FitForRole() >= 70.0)
            return project;
    // An empty result is an ordinary outcome that each caller has to handle before using the role.
    return {};
}

} // namespace

// ---- The casting

void ActorCastingRoleScenario::ShowCastingRoleDescriptionPopup() const
{
    if (!actingProject)
        return;
    const ActingProject& project = *actingProject;
    const Platform platform = project.ProductionPlatformPlatformType();
    const std::string theme = platform == Platform::Movie ? "Movie Casting"
                              : platform == Platform::TV  ? "TV Casting"
                                                          : "";
    const std::string word = platform == Platform::Movie ? "Movie" : platform == Platform::TV ? "TV Show" : "";
    // The action may run after this scenario object is gone, since it is often a temporary, as in
    // the agent's search. It therefore captures its own reference to the role and nothing of the
    // scenario.
    const Ref<ActingProject> role = actingProject;
    auto popup = Popup({.theme = theme,
                        .title = project.ProjectTitle(),
                        .text = "Audition for the role of '" + project.RoleName() + "' in the " + word + " '" +
                                project.ProjectTitle() + "' with a scenario: \n\n'" + project.Scenario() +
                                "'\n\nRole description: " + project.RoleDescription(),
                        .question = "What do you do?",
                        .icon = project.IconPath()},
                       {Answer("Audition",
                               [role, platform] {
                                   EmptyFunc();
                                   // The event is logged before the requirements are checked, so
                                   // an audition that ends in rejection is counted as well.
                                   if (platform == Platform::Movie)
                                       AnalyticsWrapperService::LogAnalyticsEvent("actor_audition_movie");
                                   else if (platform == Platform::TV)
                                       AnalyticsWrapperService::LogAnalyticsEvent("actor_audition_tv");
                                   // The requirements are tested when "Audition" is pressed and
                                   // not when the casting is shown, so a role the player cannot
                                   // get is still offered and turned down afterwards.
                                   if (!ActorSystem().CheckIfRequirementsAreMet(role)) {
                                       SupportPopup().LoadAndShowSupportPopupInfo(
                                           "Not Good Fit", role->Producer() +
                                                               " has rejected you before you could audition for the "
                                                               "role of '" +
                                                               role->RoleName() + "' in " + role->ProjectTitle() + ".");
                                       // Without this return, a rejected player would go on to the
                                       // casting below.
                                       return;
                                   }
                                   // The audition itself runs as an interaction with the player;
                                   // this scenario ends once it has been started.
                                   New<InteractionActorCasting>(role)->ExecuteInteractionWith(Player());
                               }),
                        Answer("Decline")},
                       {{word + ":", project.ProjectTitle()},
                        {"Role:", RoleLine(project)},
                        {"Genre:", GenreOf(project)},
                        {"Budget:", MoneyOf(project.Budget())},
                        {"Role Type:", std::string(engine::NameOf(project.RoleType()))}},
                       {{.title = "Fit", .value = project.FitForRole()},
                        {.title = word + " Buzz", .value = project.ProjectPopularity()}});
    popup->Show();
}

// Showing the offer already writes the episode count into the project, whatever the player
// answers. Showing the same TV offer a second time draws a new count and works out the income
// again.
void ActorCastingRoleScenario::ShowContractOfferPopup() const
{
    if (!actingProject)
        return;
    ActingProject& project = *actingProject;
    const Platform platform = project.ProductionPlatformPlatformType();
    // Remains 0 for a platform that is neither Movie nor TV, and such an offer has no detail lines
    // either.
    int64_t totalIncome = 0;
    if (platform == Platform::Movie) {
        project.SetEpisodesCount(0);
        totalIncome = project.Compensation();
    } else if (platform == Platform::TV) {
        ActorSystem actor;
        // The new count is stored before the yearly pay is asked for, so the pay is worked out on
        // a project that already holds the season shown in the "Duration:" line.
        project.SetEpisodesCount(actor.GenerateEpisodeCount(project.ProjectGenre()));
        totalIncome = actor.YearlyPayOf(project);
    } else {
        project.SetEpisodesCount(0);
    }
    const std::string word = platform == Platform::Movie ? "Movie" : platform == Platform::TV ? "TV Show" : "";
    // Holds the common start of both diary texts; the answers add only whether the role was
    // accepted or declined.
    const std::string offered = "I was offered a role of '" + project.RoleName() + "' in " + project.ProjectTitle();
    const Ref<ActingProject> role = actingProject;
    // Only the TV lines name the pay as per episode, because the compensation of a movie covers
    // the whole production.
    std::vector<PopupLine> lines;
    if (platform == Platform::Movie)
        lines = {{"Role:", RoleLine(project)},
                 {"Role Type:", std::string(engine::NameOf(project.RoleType()))},
                 {"Genre:", GenreOf(project)},
                 {"Compensation:", MoneyOf(project.Compensation())},
                 {"", ""}};
    else if (platform == Platform::TV)
        lines = {{"Role:", RoleLine(project)},
                 {"Role Type:", std::string(engine::NameOf(project.RoleType()))},
                 {"Genre:", GenreOf(project)},
                 {"Compensation:", MoneyOf(project.Compensation()) + " per episode"},
                 {"Duration:", fmt::format("1 Season, {} Episodes", project.EpisodesCount())}};
    auto popup = Popup({.theme = word,
                        .title = project.ProjectTitle(),
                        .text = "You are being offered a role of '" + project.RoleName() + "' with a scenario: \n\n'" +
                                project.Scenario() + "'\n\nRole description: " + project.RoleDescription(),
                        .question = "What do you do?",
                        .icon = project.IconPath()},
                       {Answer(
                            "Accept",
                            [role, totalIncome] {
                                EmptyFunc();
                                // Only a running acting project makes the player quit first; a
                                // full-time job outside acting is not removed here. Quitting has
                                // to come before the new profession starts, or the removal would
                                // hit the job just taken.
                                if (const auto& career = Player()->UniqueProfessionActorData();
                                    career && career->CurrentActingProject())
                                    OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob,
                                                                             ReasonRemoveJobType::Quit);
                                // The income was fixed when the offer was built and travels into
                                // the action by value, so later changes to the project do not
                                // alter what is passed here.
                                ActorSystem().StartActorProfession(totalIncome, role);
                            },
                            offered + ". I accepted it.", 20),
                        Answer("Decline", {}, offered + ". I declined it.", -10)},
                       std::move(lines),
                       {{.title = "Fit", .value = project.FitForRole()},
                        {.title = word + " Buzz", .value = project.ProjectPopularity()}});
    popup->Show();
}

// ---- The agent and the producer

void ActorActingAgentScenario::ShowPopup_FoundProjectForYou()
{
    // The upper bound of Next is exclusive, so the draw is 0 or 1: 1 searches for a movie and 0
    // for a TV show. The agent does not look for theater roles.
    const Platform platform = SharedRandom().Next(0, 2) == 1 ? Platform::Movie : Platform::TV;
    const Ref<ActingProject> role = SearchRole(platform);
    // Only the drawn platform is searched. If none of its roles fits, the other platform is not
    // tried and the player is told that nothing was found.
    if (!role)
        return ShowNothingFound();
    // The mark stays on the project and is read again in ShowProductionResultPopup, where it
    // decides whether the agent takes a commission. It has to be set before the casting is shown,
    // while the role is still at hand.
    role->SetWasFoundByAgent(true);
    ActorCastingRoleScenario(role).ShowCastingRoleDescriptionPopup();
}

void ActorActingAgentScenario::ShowNothingFound()
{
    // The message goes into the support queue first, and only then is the controller below asked
    // to set up its view.
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::SimplePopup, CastingsIcon,
                                                                    "Nothing At The Moment",
                                                                    "Your acting agent couldn't find any project "
                                                                    "for you."));
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

// The extra's project supplies the producer, the title and the platform. The role on offer is a
// different one, found by a new search on that platform.
void ActorProducerScenario::ShowPopup_ProducerFoundYouAsATalent(const Ref<ActingProject>& extraProject)
{
    if (!extraProject)
        return;
    const Platform platform = extraProject->ProductionPlatformPlatformType();
    // The wording below knows only a movie and a TV show, so a theater project ends here.
    if (platform != Platform::Movie && platform != Platform::TV)
        return;
    const Ref<ActingProject> role = SearchRole(platform);
    // Unlike the agent's search, this one ends silently, since the player has not been told of any
    // offer yet.
    if (!role)
        return;
    const std::string word = platform == Platform::Movie ? "upcoming movie" : "TV show";
    const std::string producer = extraProject->Producer();
    const std::string extraTitle = extraProject->ProjectTitle();
    // The quotation mark before the role's title is left open on purpose of the joining: each
    // answer supplies the closing "'." together with its own ending, so a new answer must do the
    // same.
    const std::string offered = "The producer, " + producer +
                                " of the show was very impressed with my performance in '" + extraTitle +
                                "' as an extra. They offered me a role in the " + word + " '" + role->ProjectTitle();
    auto popup =
        Popup({.scene = ActivityInteractionSceneType::FameBG,
               .theme = "Actor",
               .title = "Producer",
               .text = "The producer, " + producer + " of the show was very impressed with your performance in '" +
                       extraTitle + "' as an extra. They want to offer you a role in the " + word + " '" +
                       role->ProjectTitle() + "'.",
               .question = "What are you going to do?",
               .icon = ProducerIcon,
               .scenario = StageScenarios::InteractionActorProducers},
              {Answer(
                   "Let's try",
                   [role] {
                       engine::Log("ActionFunc");
                       // Leads straight to the contract, skipping the audition and the check of
                       // requirements made in the casting popup.
                       ActorCastingRoleScenario(role).ShowContractOfferPopup();
                   },
                   offered + "'. I entertained it."),
               Answer("Decline", {}, offered + "'. I declined.")});
    popup->Show();
}

// ---- The year of a project

void ActorProductionResultScenario::ShowProductionBoxOfficeResult()
{
    const Ref<ActingProject> project = CurrentProject();
    if (!project)
        return;
    const Platform platform = project->ProductionPlatformPlatformType();
    const std::string word = platform == Platform::Movie ? "Movie" : platform == Platform::TV ? "TV Show" : "";
    // Revenue is worked out from five figures: the budget, the performance in the role, the
    // player's acting skill, the project's popularity and the fit. All but the budget are turned
    // into whole numbers first.
    const int64_t sales = ActorSystem().CalculateProjectRevenue(
        project->Budget(), engine::ToInt(project->ProjectRolePerformance()),
        engine::ToInt(Player()->CharacterSkillsData()->Acting()), engine::ToInt(project->ProjectPopularity()),
        engine::ToInt(project->FitForRole()));
    // Stored before the popup is built, so the project keeps its sales however the popup is
    // closed.
    project->SetBoxOfficeSales(sales);
    auto popup = Popup({.scene = ActivityInteractionSceneType::FameBG,
                        .theme = word,
                        .title = "Box Office",
                        .text = "The " + engine::ToLower(word) + " '" + project->ProjectTitle() +
                                "' has finished and here are the results.",
                        .icon = PremiereIcon,
                        .scenario = StageScenarios::InteractionActorProducers},
                       {Answer("Ok", EmptyFunc)},
                       {{"Genre:", GenreOf(*project)},
                        {"Role:", fmt::format("{} ({})", project->RoleName(), engine::NameOf(project->RoleType()))},
                        {"Producer:", project->Producer()},
                        {"Budget:", MoneyOf(project->Budget())},
                        {"Sales:", MoneyOf(sales)}},
                       {{.title = "Performance", .value = project->ProjectRolePerformance()},
                        {.title = word + " Buzz", .value = project->ProjectPopularity()}});
    // Queued and not shown at once, because the payment popup is raised right after it in the same
    // yearly step.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// Sets the income as well as reporting it, so it must run while the project still holds the season
// that was played; a renewal replaces the episode count.
void ActorProductionResultScenario::ShowProductionResultPopup()
{
    const Ref<ActingProject> project = CurrentProject();
    if (!project)
        return;
    const Platform platform = project->ProductionPlatformPlatformType();
    const bool isShow = platform == Platform::TV;
    ActorSystem actor;
    const int64_t pay = actor.YearlyPayOf(*project);
    // The acting record needs no test of its own, because the current project above was found
    // through it. The agent may still be missing and is tested below.
    const auto& agent = Player()->UniqueProfessionActorData()->ActingAgentManager();
    std::string fee = "None";
    int64_t total = pay;
    // Both conditions must hold: a role that the player found alone costs no fee, and neither does
    // an agent's find once there is no agent. The fee then reads "None" and the total equals the
    // pay.
    if (project->WasFoundByAgent() && agent) {
        const int64_t commission =
            actor.CalculateAgentCommission(pay, static_cast<float>(agent->CommissionPercentage()));
        fee = fmt::format("{} ({}%)", MoneyOf(commission), agent->CommissionPercentage());
        // With a pay of 100,000 and a commission of 10,000, the popup reports 90,000, and the same
        // sum becomes the occupation's income.
        total = pay - commission;
    }
    // Mended: the year's finances that follow pay the occupation's income, which is set here to the total that this
    // popup reports. Left at the salary of the role's start, the year would pay the agent's fee that the popup takes
    // off the "Total Earnings:" it shows, and after a renewal the next season's pay before the season is played.
    Player()->CharacterOccupationData()->SetIncomeFromOccupation(engine::Decimal(total));

    // Only a show lists its episodes; a movie gets an empty line in that place, so the other lines
    // keep their positions.
    auto popup = Popup({.theme = platform == Platform::Movie ? "Movie"
                                 : isShow                    ? "TV"
                                                             : "",
                        .title = project->ProjectTitle(),
                        .text = "You’ve received payment from the producer, " + project->Producer() +
                                " for your role in '" + project->ProjectTitle() + "'.",
                        .icon = PremiereIcon},
                       {Answer("Ok", EmptyFunc,
                               "I’ve received payment from the producer, " + project->Producer() + " for my role in '" +
                                   project->ProjectTitle() + "'.")},
                       {isShow ? PopupLine{"Episodes:", std::to_string(project->EpisodesCount())} : PopupLine{},
                        {"Compensation:", MoneyOf(project->Compensation()) + (isShow ? " per episode" : "")},
                        {"Agent Fees:", fee},
                        {"Total Earnings:", MoneyOf(total)}},
                       {{.title = "Performance", .value = project->ProjectRolePerformance()},
                        {.title = "TV Show Buzz", .value = project->ProjectPopularity()}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// Overwrites figures that the results of the year report, so it belongs after
// ShowProductionResultPopup. The changes are made at once and do not wait for the "Ok".
void ActorProductionResultScenario::ShowProductionRenewTVShowPopup()
{
    const Ref<ActingProject> project = CurrentProject();
    if (!project)
        return;
    // Mended: the new season is paid from the next year, when its payment popup sets the income; setting it here
    // would pay this year the new season's episodes while this year's popup reports the old season's.
    const int episodes = ActorSystem().GenerateEpisodeCount(project->ProjectGenre());
    // The new count replaces the old one, although the popup shows it with a plus sign: a show
    // with 10 episodes that draws 12 holds 12 and not 22.
    project->SetEpisodesCount(episodes);
    // Each loss is drawn separately from 5 to 14. A performance of 60 with a draw of 9 falls to
    // 51, and one of 3 stops at 0, since the record keeps the lower limit.
    project->DecreaseProjectRolePerformance(SharedRandom().Next(5, 15));
    project->DecreaseProjectPopularity(SharedRandom().Next(5, 15));
    auto popup = Popup({.scene = ActivityInteractionSceneType::FameBG,
                        .theme = "TV Show",
                        .title = project->ProjectTitle(),
                        .text = project->Producer() + " has decided to renew TV show '" + project->ProjectTitle() +
                                "' for another season.",
                        .icon = ProducerIcon,
                        .scenario = StageScenarios::InteractionActorProducers},
                       {Answer("Ok", EmptyFunc)}, {{"Episodes:", fmt::format("+{} new", episodes)}},
                       {{.title = "TV Show Buzz", .value = project->ProjectPopularity()}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// Only announces the end. The job is removed later, by the action given to the popup, so until
// then the project is still the current one.
void ActorProductionResultScenario::ShowProductionTheEndPopup()
{
    const Ref<ActingProject> project = CurrentProject();
    if (!project)
        return;
    const Platform platform = project->ProductionPlatformPlatformType();
    auto popup = Popup({.scene = ActivityInteractionSceneType::FameBG,
                        .theme = platform == Platform::Movie ? "Movie"
                                 : platform == Platform::TV  ? "TV"
                                                             : "",
                        .title = "The End",
                        .text = "Your work on the project '" + project->ProjectTitle() + "' has been finished.",
                        .icon = ProducerIcon,
                        .scenario = StageScenarios::InteractionActorProducers},
                       {Answer("Ok")}, {},
                       {{.title = "Performance", .value = project->ProjectRolePerformance()},
                        {.title = "TV Show Buzz", .value = project->ProjectPopularity()}});
    // The project is captured so that the action can compare it with whichever project is current
    // when it finally runs.
    popup->SetExecutableActionHappened([project] {
        engine::Log("HappenedAction");
        // Only the project that ended: a role signed before this popup came up is left alone. Ending it lost the new
        // contract the moment it was made, an obvious fault mended.
        if (CurrentProject() != project)
            return;
        // The reason tells a finished project from the Quit that is used when the player leaves
        // one role for another.
        OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::FinishedProject);
        // Raised after the removal, so that the main view does not refresh from a career that
        // still has the old job.
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    });
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// ---- Awards

void ActorAwardScenario::LoadAndEnqueuePopup_NominatedForAward(const Ref<ActingAward>& award)
{
    // The text needs the title and the role of the winning project, so an award without a project
    // is not announced.
    if (!award || !award->AwardForProject())
        return;
    const ActingProject& project = *award->AwardForProject();
    // From 3 to 6, as the upper bound is exclusive. The number appears only in the text and has no
    // effect on the chance of winning.
    const int rivals = SharedRandom().Next(3, 7);
    const std::string kind = TovrennaUtilities::SplitCamelCase(engine::NameOf(award->Type()));
    auto popup = Popup({.scene = ActivityInteractionSceneType::FameBG,
                        .theme = "Actor",
                        .title = "Award",
                        .text = "You have been nominated for the " + kind + " award for your performance in '" +
                                project.ProjectTitle() + "' for the role of '" + project.RoleName() + "'." +
                                fmt::format("\n\n There are {} other contestants for this award.", rivals),
                        .icon = award->IconPath(),
                        .scenario = StageScenarios::InteractionActorAward},
                       {Answer("Proceed", [award] {
                           engine::Log("EmptyFunc doing nothing");
                           // The result is not drawn until "Proceed" is pressed. The action makes
                           // a new scenario, since it holds only the award.
                           ActorAwardScenario().LoadAndShowPopup_AwardsResult(award);
                       })});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

void ActorAwardScenario::LoadAndShowPopup_AwardsResult(const Ref<ActingAward>& award)
{
    if (!award || !award->AwardForProject())
        return;
    const ActingProject& project = *award->AwardForProject();
    // Drawn once, before the popup is built, so that the text, the button's label and the action
    // all agree on the same result.
    const bool won = SharedRandom().Next(0, 2) == 1;
    const std::string kind = TovrennaUtilities::SplitCamelCase(engine::NameOf(award->Type()));
    const std::string text = won ? "Congratulations! You have been awarded with a new " + kind +
                                       " award for your performance in '" + project.ProjectTitle() +
                                       "' for the role of '" + project.RoleName() + "'."
                                 : "Unfortunately... someone else won the award. Best of luck next time!";
    auto popup = Popup({.theme = "Actor", .title = "Award", .text = text, .icon = award->IconPath()},
                       {Answer(won ? "Accept" : "Ok", [award, won] {
                           engine::Log("EmptyFunc doing nothing");
                           if (!won)
                               return;
                           // A won award joins the career only when "Accept" is pressed. The save
                           // comes after it, or the file would be written without the award.
                           ActorSystem().Career().AddToAwards(award);
                           CharacterService().SaveMainCharacterDataToFile();
                       })});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// ---- On set

std::string ActorActingSetScenario::TextOf(ActorActionOnSetScenarioType kind)
{
    // Each kind returns its own text, so a new kind needs a case here; otherwise it falls through
    // to the empty text at the end.
    switch (kind) {
    case ActorActionOnSetScenarioType::RememberLines:
        return "Memorize and recall your lines. \n\n(When the timer ends, make the correct choice)";
    case ActorActionOnSetScenarioType::ImprovisedReaction:
        return "Deliver an improvised reaction to the character. \n\n(Choose the best option to satisfy the "
               "director)";
    case ActorActionOnSetScenarioType::EmotionResponse:
        return "Show an emotional response to the character. \n\n(Choose the best option to satisfy the director)";
    }
    return {};
}

// The kind is used here only to choose the text. UniqueProfessionActorProcessorManager keeps its
// own kind, which this method does not set, so the two have to be given the same value elsewhere.
void ActorActingSetScenario::LoadAndShowStartPopup(ActorActionOnSetScenarioType kind)
{
    static constexpr const char* Sets[] = {StageScenarios::InteractionActorActingSet1,
                                           StageScenarios::InteractionActorActingSet2,
                                           StageScenarios::InteractionActorActingSet3};
    // The exclusive bound 3 matches the three sets above, giving an index of 0, 1 or 2. Both have
    // to change together when a set is added.
    const char* set = Sets[SharedRandom().Next(0, 3)];
    // "Act" carries no action of its own, because the scene is started by the popup view, which
    // hands itself to the manager. "Decline" opens an actor question instead.
    auto popup =
        Popup({.scene = ActivityInteractionSceneType::InteractiveScenarioActorActing,
               .theme = "Actor",
               .title = "Lights, Camera, Action!",
               .text = TextOf(kind),
               .icon = ActionIcon,
               .scenario = set},
              {Answer("Act"), Answer("Decline", [] { PopupQuestionService().LoadAndShowActorQuestionJsonPopup(); })});
    popup->Show();
}

} // namespace TOVRENNA_FILES::Scripts
