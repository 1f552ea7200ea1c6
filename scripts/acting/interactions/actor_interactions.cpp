// The actor's actions: the agent, the castings and extra work, and everything done on a project.
#include "scripts/acting/interactions/actor_interactions.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/acting/texts/profession_actor_data_texts.h"
#include "scripts/acting/ui/actor_list_views.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/relationships/relationships_view.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;
using enum CharacterStatsDataType;
using Body = BodyGestureType;
using Chance = ProbabilityAndRandomizerService;
using Platform = ActorProductionPlatformType;
using Texts = InteractionDataTexts;

constexpr const char* AgentIcon = "Icons/Interactions/icon_interaction_actor_find_agent";
constexpr const char* FiredIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_fired";
constexpr const char* CastingsIcon = "Icons/Interactions/icon_interaction_actor_castings";
constexpr const char* ExtraIcon = "Icons/Interactions/icon_interaction_actor_extra";
constexpr const char* ActionIcon = "Icons/Interactions/icon_interaction_actor_action";
constexpr const char* RenegotiateIcon = "Icons/Interactions/icon_interaction_actor_renegotiate_contract";

Ref<ActingProject> CurrentProject()
{
    const auto& career = InteractionSteps::Player()->UniqueProfessionActorData();
    return career ? career->CurrentActingProject() : Ref<ActingProject>();
}

std::string MoneyOf(int64_t amount)
{
    return engine::FormatMoney(InteractionSteps::Player()->Currency(), amount);
}

std::string NameOf(const Ref<TovrennaCharacter>& person)
{
    return person ? person->FirstName() + " " + person->LastName() : "";
}

void Ask(std::string title, std::string message, std::string icon, std::string yes, std::string no, Action onYes)
{
    ConfirmDialogUI::AskWithHaptic({.Title = std::move(title),
                                    .Message = std::move(message),
                                    .icon = std::move(icon),
                                    .PositiveButtonText = std::move(yes),
                                    .NegativeButtonText = std::move(no),
                                    .PositiveButtonClickAction = std::move(onYes),
                                    .NegativeButtonClickAction = InteractionSteps::Close});
}

// The actions on a project find none when the job has just ended under the menu, and say so, rather than act on a
// project that is gone: reading through the missing project would be an obvious fault, mended by this refusal. The
// agent's own actions refuse likewise when the agent has been let go under their screen ("No Agent").
bool RefusedWithoutProject()
{
    if (CurrentProject())
        return false;
    InteractionSteps::Refuse("No Project", "You are not working on any project at the moment.");
    return true;
}

void Replace(std::string& text, std::string_view placeholder, const std::string& value)
{
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

// ---- The agent

InteractionActorFindAgent::InteractionActorFindAgent()
{
    Pose({Body::SittingIdle, false});
    PoseNPC({Body::SittingIdle, false});
}

void InteractionActorFindAgent::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    ActorProfession& career = ActorSystem().Career();
    // An agent is shown by the screen of their person. A saved agent whose person is missing, as a damaged save can
    // hold, would open the screen of nobody and fault there, so such a record counts as no agent and the search is
    // offered: an obvious fault mended.
    if (const auto& agent = career.ActingAgentManager(); agent && agent->Character()) {
        DynamicDetailsActionsController(DetailsViewType::NPC, agent->Character()).SetupControllerAndSpawnView();
        return;
    }
    const int cost = Draw(1000, 1999);
    Ask("Hire Acting Agent", "Do you want to search for an acting agent? (Cost: " + MoneyOf(cost) + ")", AgentIcon,
        "Yes", "No", [self = Ref(this), cost] {
            if (!Pay(cost))
                return;
            const int roll = Draw(0, 9);
            engine::Log(fmt::format("Searching for an acting agent... isSuccess: {}", roll > 5));
            if (roll <= 5) {
                ChangeStats(Player(), {{Happiness, -1, -2}});
                SupportPopup::Create(PopupType::InfoPopup, AgentIcon, "No Luck",
                                     "You couldn't find anyone interested in representing you.")
                    ->Show();
            } else {
                self->CompleteAndResultInteraction();
            }
            CloseOpenViews();
        });
}

void InteractionActorFindAgent::CompleteAndResultInteraction()
{
    const Ref<TovrennaCharacter> person = RelationshipService().CreateActorAgentManager();
    const int commission = Draw(10, 20);
    const int experience = Draw(1, 29);
    const int credibility = Draw(1, 100);
    const std::string name = NameOf(person);
    auto popup = MainPopup::Create(
        {.type = PopupType::AddNewFriend,
         .scene = ActivityInteractionSceneType::AddNewFriend,
         .theme = "Acting Agent\n" + name,
         .title = "Acting Agent",
         .text = name + " actor agent wants to represent you.",
         .icon = AgentIcon,
         .scenario = StageScenarios::InteractionVisitDoctor,
         .character = person},
        {{.label = "Agree",
          .stats = {0, 0, 0, 0, 0},
          .run =
              [person, commission, experience, credibility, name] {
                  QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
                      PopupType::InfoPopup, AgentIcon, "Working Together", name + " acting agent will represent you."));
                  ActorSystem().Career().SetActingAgentManager(
                      New<ActingAgent>(person, commission, experience, credibility));
                  MainStoryDataService().AddTextToStoryline("I have hired my acting agent, " + name + ".", AgentIcon,
                                                            true);
                  Close();
                  CloseOpenViews();
                  RefreshScreen();
              }},
         {.label = "Decline", .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines({{"Name:", person->FullName()},
                         {"Gender:", std::string(engine::NameOf(person->Gender()))},
                         {"Age:", std::to_string(person->Age())},
                         {"Experience:", fmt::format("{} years", experience)},
                         {"Commission:", fmt::format("{}%", commission)}});
    popup->SetProgressBars({{.title = "Credibility", .value = static_cast<double>(credibility)}});
    QueuesDispatcher::EnqueueCharactersVisualQueue(person);
    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator(true);
    popup->Show();
}

InteractionActorActingAgentAskForAudition::InteractionActorActingAgentAskForAudition()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorActingAgentAskForAudition::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    const auto& agent = ActorSystem().Career().ActingAgentManager();
    if (!agent)
        return Refuse("No Agent", "You don't have an acting agent.", AgentIcon);
    const bool found =
        Chance().GetRandomChanceBoolOutOf100TargetHigh(agent->Credibility()) && SharedRandom().Next(0, 2) == 1;
    if (found)
        ActorActingAgentScenario().ShowPopup_FoundProjectForYou();
    else
        ActorActingAgentScenario().ShowNothingFound();
}

InteractionActorActingAgentFire::InteractionActorActingAgentFire()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorActingAgentFire::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    const auto& agent = ActorSystem().Career().ActingAgentManager();
    if (!agent)
        return Refuse("No Agent", "You don't have an acting agent.", AgentIcon);
    const std::string name = NameOf(agent->Character());
    Ask("Fire Acting Agent", "Do you want to fire your acting agent, " + name + "?", FiredIcon, "Yes", "No", [name] {
        ChangeStats(Player(), {{Happiness, -1, -2}});
        ActorSystem().Career().SetActingAgentManager({});
        SupportPopup::Create(PopupType::InfoPopup, FiredIcon, "Agent Fired",
                             "You have fired your acting agent, " + name + ".")
            ->Show();
        MainStoryDataService().AddTextToStoryline("I have fired my acting agent, " + name + ".", FiredIcon, true);
        Close();
        CloseOpenViews();
        RefreshScreen();
    });
}

// ---- Castings

InteractionActorAudition::InteractionActorAudition()
{
    Pose({Body::Meditate, false});
}

void InteractionActorAudition::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("Actor Audition");
    ActorCastingsListController().SetupControllerAndSpawnView();
}

InteractionActorCasting::InteractionActorCasting(Ref<ActingProject> project) : _actingProject(std::move(project))
{
    Pose({Body::Meditate, false});
}

void InteractionActorCasting::ExecuteInteractionWith(const Ref<TovrennaCharacter>& character)
{
    PlayCutscene({.type = UniqueProfession_Actor_Castings,
                  .title = "Castings",
                  .icon = CastingsIcon,
                  .scenario = StageScenarios::InteractionActorCasting,
                  .with = character,
                  .playerGesture = {Body::Meditate, false}});
}

void InteractionActorCasting::CompleteAndResultInteraction()
{
    const Ref<MainCharacter> player = Player();
    auto& skills = *player->CharacterSkillsData();
    engine::Log("Acting: " + engine::FormatNumber(skills.Acting()));
    const bool passed = Chance().GetRandomChanceBoolOutOf100TargetHigh(skills.Acting());
    skills.IncreaseActing(1);
    const auto& fame = player->CharacterFameData();
    const bool offered = passed || (fame && fame->IsFamous() && SharedRandom().Next(0, 3) == 1);
    using Casting = Texts::InteractionActorCasting;
    const std::string title = SharedRandom().Pick(offered ? Casting::TitlesSuccess : Casting::TitlesFail);
    const std::string raw =
        offered ? "$_You_I went to a casting. $_You_I got the offer for the role. " +
                      SharedRandom().Pick(Casting::TextsSuccess)
                : "$_You_I went to a casting. $_You_I didn't get the role. " + SharedRandom().Pick(Casting::TextsFail);
    const StatChanges changes = offered ? ChangeStats(player, {{Happiness, 10, 24},
                                                               {Courage, 1, 2},
                                                               {Craziness, 1, 2},
                                                               {Discipline, 1, 2},
                                                               {Willpower, 0, 1},
                                                               {Professionalism, 0, 1}})
                                        : ChangeStats(player, {{Happiness, -10, -14},
                                                               {Courage, 1, 2},
                                                               {Discipline, 1, 2},
                                                               {Willpower, 0, 1},
                                                               {Professionalism, 0, -1}});
    Action onClosed;
    if (offered)
        onClosed = [project = _actingProject] { ActorCastingRoleScenario(project).ShowContractOfferPopup(); };
    QueueResult({.title = title,
                 .text = raw,
                 .icon = CastingsIcon,
                 .bars = {changes.Bar(Happiness)},
                 .onClosed = std::move(onClosed)});
    RefreshScreen();
}

// ---- Extra work

InteractionActorExtra::InteractionActorExtra()
{
    Pose({Body::Meditate, false});
}

void InteractionActorExtra::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("Actor extra");
    OfferOptions(UniqueProfession_Actor_Extra);
}

void InteractionActorExtra::ContinueInteraction(const std::string& id)
{
    engine::Log("ContinueInteraction Actor Extra");
    engine::Log("id: " + id);
    const auto handed = OptionOf(id);
    if (!handed)
        return;
    const ChosenOption& option = *handed;
    _idOfContent = id;
    _indexOfContent = option.index;
    if (CharacterService::GET_MainCharacterData()->CharacterActionsDoneData()->CheckIfActionDoneFrequentlyAndShowPopup(
            UniqueProfession_Actor_Extra, InteractionOutcomeType::Success))
        return;
    if (!PayForOption())
        return;
    if (SharedRandom().Next(0, 3) == 1) {
        SupportPopup::Create(PopupType::ActivityPopup, ExtraIcon, "No Luck",
                             "There're no extra role offerings at the moment.")
            ->Show();
        return;
    }
    const bool isShow = SharedRandom().Next(0, 2) == 1;
    const std::string kind = isShow ? "TV Show" : "Movie";
    for (const Ref<ActingProject>& project :
         ActorSystem().GetListOfActingProjects(isShow ? Platform::TV : Platform::Movie, 5))
        if (project->FitForRole() > 50) {
            _actingProject = project;
            break;
        }
    // Without a fitting production the search ends there, with no word and the fee gone.
    if (!_actingProject)
        return;

    _role = SharedRandom().Pick(ProfessionActorDataTexts::GeneralExtraRoles);
    const std::string& title = _actingProject->ProjectTitle();
    const std::string& name = option.name;
    std::string offer;
    int lowest = 150, highest = 500;
    if (engine::Contains(name, "Casting Agency")) {
        offer = name + " discovered an opportunity for you to work as an extra (" + _role + ") on the set of " + kind +
                " '" + title + "'.";
        lowest = 800, highest = 2000;
    } else if (engine::Contains(name, "Online Casting Platform")) {
        offer = "While browsing " + engine::ToLower(name) + ", you have found an extra role (" + _role +
                ") on the set of " + kind + " '" + title + "'.";
        lowest = 400, highest = 1000;
    } else {
        offer = "As you traveled to set of " + kind + " '" + title + "', they have offered you an extra role (" +
                _role + ").";
    }
    _compensation = Draw(lowest, highest);
    const std::string place =
        " an opportunity to work as an extra (" + _role + ") on the set of " + kind + " '" + title + "'.";
    auto popup = MainPopup::Create({.scene = ActivityInteractionSceneType::FameBG,
                                    .theme = "Actor",
                                    .title = "Extra",
                                    .text = offer,
                                    .question = "What are you going to do?",
                                    .icon = ExtraIcon,
                                    .scenario = StageScenarios::InteractionActorCasting},
                                   {{.label = "Accept",
                                     .consequence = "I accepted" + place,
                                     .stats = {0, 0, 0, 0, 0},
                                     .run = [self = Ref(this)] { self->Accept(); }},
                                    {.label = "Deny", .consequence = "I declined" + place, .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines({{"Compensation:", MoneyOf(_compensation)},
                         {"Role Type:", _role},
                         {kind + ":", title},
                         {"Producer:", _actingProject->Producer()},
                         {"", ""}});
    popup->Show();
}

void InteractionActorExtra::Accept()
{
    engine::Log("ActionFunc Actor Extra");
    static constexpr const char* Sets[] = {StageScenarios::InteractionActorActingSet1,
                                           StageScenarios::InteractionActorActingSet2,
                                           StageScenarios::InteractionActorActingSet3};
    PlayCutscene({.type = UniqueProfession_Actor_Extra,
                  .title = "Extra",
                  .icon = ExtraIcon,
                  .scenario = Sets[SharedRandom().Next(0, 3)],
                  .playerGesture = {Body::Meditate, false}});
}

void InteractionActorExtra::CompleteAndResultInteraction()
{
    RecordAction(UniqueProfession_Actor_Extra);
    const Ref<MainCharacter> player = Player();
    auto& skills = *player->CharacterSkillsData();
    const auto& stats = *player->CharacterStatsData();
    const int actingGain = Draw(1, 3);
    const int happiness = Draw(1, 2);
    const int discipline = Draw(0, 1);
    const double performance = ActorSystem().GeneratePerformance(skills.Acting(), stats.Athleticism(), stats.Looks());
    skills.IncreaseActing(actingGain);
    player->CharacterStatsData()->IncreaseHappiness(happiness);
    player->CharacterStatsData()->IncreaseDiscipline(discipline);

    const std::string title = SharedRandom().Pick(ProfessionActorDataTexts::GeneralExtraRoleWorkOutcomesTitles);
    const std::string lower = engine::ToLower(_role);
    const std::string text = "$_You_I worked as an extra on set. $_You_I played as " +
                             std::string(TovrennaUtilities::StartsWithVowel(lower) ? "an" : "a") + " " + lower + ". " +
                             SharedRandom().Pick(ProfessionActorDataTexts::GeneralExtraRoleWorkOutcomesTexts);
    FinancesDataService().AddMoneyToCharacter(player, _compensation, true);
    Action onClosed;
    if (Chance().GetRandomChanceBoolOutOf100TargetHigh(performance))
        onClosed = [project = _actingProject] { ActorProducerScenario().ShowPopup_ProducerFoundYouAsATalent(project); };
    Finish({.title = title,
            .text = text,
            .icon = ExtraIcon,
            .bars = {{.title = "Acting", .value = skills.Acting(), .change = static_cast<double>(actingGain)},
                     {.title = "Performance", .value = performance}},
            .onClosed = std::move(onClosed)});
}

// ---- Preparation and publicity

namespace {

// Both ends of a draw can come.
struct DrawRange {
    int from;
    int to;
};

// What sets the four actions on a project apart: their words and pictures, how often a year they may be done (0 lets
// the check draw its own limit), and what they move.
struct PreparationAction {
    InteractionType type;
    const char* className;
    const char* title;
    const char* icon;
    int yearlyLimit;
    DrawRange performance;
    DrawRange acting;
    const engine::TextTable& titles;
    const engine::TextTable& texts;
};

struct PublicityAction {
    InteractionType type;
    const char* className;
    const char* title;
    const char* icon;
    int yearlyLimit;
    DrawRange performanceRise;
    DrawRange performanceFall;
    DrawRange buzzRise;
    DrawRange buzzFall;
    const engine::TextTable& titlesSuccess;
    const engine::TextTable& textsSuccess;
    const engine::TextTable& titlesFail;
    const engine::TextTable& textsFail;
    // A networking event meets a stranger, who fills the person placeholders; a buzz move names the show.
    bool meetsStranger;
};

const PreparationAction BuildCharacter{UniqueProfession_Actor_BuildCharacter,
                                       "InteractionActorBuildCharacter",
                                       "Build Character",
                                       "Icons/Interactions/icon_interaction_actor_build_character",
                                       6,
                                       {3, 7},
                                       {2, 4},
                                       Texts::InteractionActorBuildCharacter::Titles,
                                       Texts::InteractionActorBuildCharacter::Texts};

const PreparationAction Rehearse{UniqueProfession_Actor_Rehearse,
                                 "InteractionActorRehearse",
                                 "Rehearse",
                                 "Icons/Interactions/icon_interaction_actor_rehearse",
                                 6,
                                 {5, 8},
                                 {2, 3},
                                 Texts::InteractionActorRehearse::Titles,
                                 Texts::InteractionActorRehearse::Texts};

const PublicityAction BuzzMove{UniqueProfession_Actor_BuzzMove,
                               "InteractionActorBuzzMove",
                               "Buzz Move",
                               "Icons/Interactions/icon_interaction_actor_buzz_move",
                               0,
                               {4, 6},
                               {1, 3},
                               {3, 7},
                               {2, 4},
                               Texts::InteractionActorBuzzMove::TitlesSuccess,
                               Texts::InteractionActorBuzzMove::TextsSuccess,
                               Texts::InteractionActorBuzzMove::TitlesFail,
                               Texts::InteractionActorBuzzMove::TextsFail,
                               false};

const PublicityAction NetworkingEvent{UniqueProfession_Actor_NetworkingEvent,
                                      "InteractionActorNetworkingEvent",
                                      "Networking Event",
                                      "Icons/Interactions/icon_interaction_actor_networking_event",
                                      0,
                                      {3, 8},
                                      {2, 4},
                                      {4, 9},
                                      {2, 6},
                                      Texts::InteractionActorNetworkingEvent::TitlesSuccess,
                                      Texts::InteractionActorNetworkingEvent::TextsSuccess,
                                      Texts::InteractionActorNetworkingEvent::TitlesFail,
                                      Texts::InteractionActorNetworkingEvent::TextsFail,
                                      true};

int DrawIn(DrawRange range)
{
    return InteractionSteps::Draw(range.from, range.to);
}

// What the four share before their cutscene: the log names the class, and the check counts the year's tries.
template <class Action>
bool MayStartOnProject(const Action& action)
{
    engine::Log(action.className);
    if (RefusedWithoutProject())
        return false;
    return !CharacterService::GET_MainCharacterData()
                ->CharacterActionsDoneData()
                ->CheckIfActionDoneFrequentlyAndShowPopup(action.type, InteractionOutcomeType::Success, "",
                                                          action.yearlyLimit);
}

template <class Action>
Cutscene CutsceneOf(const Action& action)
{
    return {.type = action.type,
            .title = action.title,
            .icon = action.icon,
            .scenario = StageScenarios::InteractionSing,
            .playerGesture = Timed(Body::Meditate)};
}

void PrepareForRole(const PreparationAction& action)
{
    const Ref<ActingProject> project = CurrentProject();
    if (!project)
        return InteractionSteps::Close();
    const Ref<MainCharacter> player = InteractionSteps::Player();
    const int happiness = InteractionSteps::Draw(2, 4);
    const int courage = InteractionSteps::Draw(0, 1);
    const int performance = DrawIn(action.performance);
    const int acting = DrawIn(action.acting);
    player->CharacterStatsData()->IncreaseHappiness(happiness);
    player->CharacterStatsData()->IncreaseCourage(courage);
    project->IncreaseProjectRolePerformance(performance);
    player->CharacterSkillsData()->IncreaseActing(acting);
    InteractionSteps::RecordAction(action.type, InteractionOutcomeType::Success, InteractWithType::MainCharacter);

    const std::string title = SharedRandom().Pick(action.titles);
    std::string text = SharedRandom().Pick(action.texts);
    Replace(text, "$_ROLE_NAME", project->RoleName());
    InteractionSteps::Finish({.title = title,
                              .text = text,
                              .icon = action.icon,
                              .bars = {{.title = "Acting",
                                        .value = player->CharacterSkillsData()->Acting(),
                                        .change = static_cast<double>(acting)},
                                       {.title = "Performance",
                                        .value = project->ProjectRolePerformance(),
                                        .change = static_cast<double>(performance)}}});
}

void Publicize(const PublicityAction& action)
{
    const Ref<ActingProject> project = CurrentProject();
    if (!project)
        return InteractionSteps::Close();
    const Ref<MainCharacter> player = InteractionSteps::Player();
    const int happiness = InteractionSteps::Draw(2, 4);
    const int courage = InteractionSteps::Draw(0, 1);
    const int performanceRise = DrawIn(action.performanceRise);
    const int performanceFall = DrawIn(action.performanceFall);
    const int buzzRise = DrawIn(action.buzzRise);
    const int buzzFall = DrawIn(action.buzzFall);
    const bool success = InteractionSteps::Draw(0, 2) < 2;

    auto& stats = *player->CharacterStatsData();
    success ? stats.IncreaseHappiness(happiness) : stats.DecreaseHappiness(happiness);
    stats.IncreaseCourage(courage);
    if (success) {
        project->IncreaseProjectRolePerformance(performanceRise);
        project->IncreaseProjectPopularity(buzzRise);
    } else {
        project->DecreaseProjectRolePerformance(performanceFall);
        project->DecreaseProjectPopularity(buzzFall);
    }
    InteractionSteps::RecordAction(action.type,
                                   success ? InteractionOutcomeType::Success : InteractionOutcomeType::Fail,
                                   InteractWithType::MainCharacter);

    const std::string title = SharedRandom().Pick(success ? action.titlesSuccess : action.titlesFail);
    std::string text = SharedRandom().Pick(success ? action.textsSuccess : action.textsFail);
    Ref<TovrennaCharacter> stranger;
    if (!action.meetsStranger) {
        Replace(text, "$_SHOW_NAME", project->ProjectTitle());
    } else {
        const GenderType gender = InteractionSteps::Draw(0, 1) == 0 ? GenderType::Female : GenderType::Male;
        stranger = RelationshipService().CreateSimpleStranger(gender, player->CharacterCountryData()->CountryCode(),
                                                              InteractionSteps::Draw(21, 59));
    }
    const double performanceChange = success ? performanceRise : -performanceFall;
    const double buzzChange = success ? buzzRise : -buzzFall;
    InteractionSteps::Finish(
        {.title = title,
         .text = text,
         .icon = action.icon,
         .about = stranger,
         .bars = {{.title = "Performance", .value = project->ProjectRolePerformance(), .change = performanceChange},
                  {.title = "Buzz", .value = project->ProjectPopularity(), .change = buzzChange}}});
}

} // namespace

InteractionActorBuildCharacter::InteractionActorBuildCharacter()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorBuildCharacter::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (MayStartOnProject(BuildCharacter))
        PlayCutscene(CutsceneOf(BuildCharacter));
}

void InteractionActorBuildCharacter::CompleteAndResultInteraction()
{
    PrepareForRole(BuildCharacter);
}

InteractionActorRehearse::InteractionActorRehearse()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorRehearse::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (MayStartOnProject(Rehearse))
        PlayCutscene(CutsceneOf(Rehearse));
}

void InteractionActorRehearse::CompleteAndResultInteraction()
{
    PrepareForRole(Rehearse);
}

InteractionActorBuzzMove::InteractionActorBuzzMove()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorBuzzMove::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (MayStartOnProject(BuzzMove))
        PlayCutscene(CutsceneOf(BuzzMove));
}

void InteractionActorBuzzMove::CompleteAndResultInteraction()
{
    Publicize(BuzzMove);
}

InteractionActorNetworkingEvent::InteractionActorNetworkingEvent()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorNetworkingEvent::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (MayStartOnProject(NetworkingEvent))
        PlayCutscene(CutsceneOf(NetworkingEvent));
}

void InteractionActorNetworkingEvent::CompleteAndResultInteraction()
{
    Publicize(NetworkingEvent);
}

// ---- On set, the contract, and leaving

InteractionActorActingOnSet::InteractionActorActingOnSet()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorActingOnSet::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionActorAction");
    if (RefusedWithoutProject())
        return;
    static constexpr ActorActionOnSetScenarioType Kinds[] = {ActorActionOnSetScenarioType::ImprovisedReaction,
                                                             ActorActionOnSetScenarioType::EmotionResponse,
                                                             ActorActionOnSetScenarioType::RememberLines};
    const ActorActionOnSetScenarioType kind = Kinds[Draw(0, 2)];
    if (auto* manager = engine::World::Find<UniqueProfessionActorProcessorManager>())
        manager->SetActorActionOnSetScenarioType(kind);
    ActorActingSetScenario().LoadAndShowStartPopup(kind);
    CloseOpenViews();
}

InteractionActorRenegotiateContract::InteractionActorRenegotiateContract()
{
    Pose(Timed(Body::Meditate));
}

void InteractionActorRenegotiateContract::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionActorRenegotiateContract");
    if (RefusedWithoutProject())
        return;
    const Ref<ActingProject> project = CurrentProject();
    if (project->HasCompensationBeenRenegotiatedThisYear())
        return Refuse("Not Again", "You have already renegotiated your contract this year.");
    Ask("Renegotiate Contract",
        "Do you really want to renegotiate your contract for the role as " + project->RoleName() + " in the project " +
            project->ProjectTitle() + "?",
        "", "Try Renegotiate", "Cancel", [project] {
            const Ref<MainCharacter> player = Player();
            const bool success =
                Chance().GetRandomChanceBoolOutOf100TargetHigh(player->CharacterSkillsData()->Acting()) &&
                SharedRandom().Next(0, 100) > 50;
            using Talks = Texts::InteractionActorRenegotiateContract;
            std::string title, text;
            std::optional<StatChanges> changes;
            if (success) {
                project->SetHasCompensationBeenRenegotiatedThisYear(true);
                const int64_t oldPay = project->Compensation();
                const float factor = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(1.1f, 1.4f);
                const int64_t newPay = engine::ToInt64(factor * static_cast<float>(oldPay));
                project->IncreaseCompensation(newPay - oldPay);
                // The raise is paid from the next year on, as the occupation's income: the year's finances pay that
                // figure, so a raise kept on the project alone would never reach the player.
                player->CharacterOccupationData()->SetIncomeFromOccupation(
                    engine::Decimal(ActorSystem().YearlyPayOf(*project)));
                title = SharedRandom().Pick(Talks::TitlesSuccess);
                // Mended: "your contract" read "I renegotiated your contract" in the first-person story line, so
                // the possessive follows the person as the pronoun does.
                text = "$_You_I renegotiated $_your_my contract successfully. " +
                       SharedRandom().Pick(Talks::TextsSuccess) + "\n\nOld Compensation: " + MoneyOf(oldPay) +
                       "\nNew Compensation: " + MoneyOf(newPay);
                changes.emplace(player, std::vector<StatDraw>{{Happiness, 15, 29},
                                                              {Courage, 1, 2},
                                                              {Professionalism, 0, 1},
                                                              {Ambition, 0, 1},
                                                              {Responsibility, 0, 1}});
            } else {
                title = SharedRandom().Pick(Talks::TitlesFail);
                text = "$_You_I could not renegotiate $_your_my contract. " + SharedRandom().Pick(Talks::TextsFail);
                changes.emplace(player, std::vector<StatDraw>{{Happiness, -10, -14},
                                                              {Courage, -1, -2},
                                                              {Professionalism, 0, -1},
                                                              {Ambition, 0, -1},
                                                              {Responsibility, 0, -1}});
            }
            ShowResultThenWriteStory(
                {.title = title, .text = text, .icon = RenegotiateIcon, .bars = {changes->Bar(Happiness)}});
            GameManager::ClearUIViewsToShowFromReturnBtn();
            RefreshScreen();
            CloseOpenViews();
            Close();
        });
}

InteractionActorResign::InteractionActorResign()
{
    Pose({Body::Meditate, false});
}

void InteractionActorResign::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionActorResign");
    if (RefusedWithoutProject())
        return;
    const Ref<ActingProject> project = CurrentProject();
    Ask("Resign",
        "Do you really want to resign from your acting job as " + project->RoleName() + " for the project " +
            project->ProjectTitle() + "?",
        "", "Resign", "Cancel", [] {
            engine::Log("Resigned");
            ChangeStats(Player(), {{Happiness, 1, 2},
                                   {Courage, 1, 2},
                                   {Professionalism, 0, -1},
                                   {Ambition, 0, -1},
                                   {Responsibility, 0, -1}});
            OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::Quit);
            GameManager::ClearUIViewsToShowFromReturnBtn();
            RefreshScreen();
            CloseOpenViews();
            Close();
        });
}

std::string InteractionActorScript::ScriptText(const ActingProject& project)
{
    Ref<TovrennaCharacter> director;
    for (const auto& member : project.ProductionTeamCharacters())
        if (member && member->CharacterRelationshipsData()->RelationType() == RelationshipType::ActorDirector) {
            director = member;
            break;
        }
    return "Title: '" + project.ProjectTitle() + "'\n\n" +
           fmt::format("Production: {}\n\n", engine::NameOf(project.ProductionPlatformPlatformType())) +
           "Genre: " + TovrennaUtilities::SplitCamelCase(engine::NameOf(project.ProjectGenre())) +
           // Every team is formed with its director; a project that has none, as a damaged save can hold, reads
           // "None" rather than fault on the missing person: an obvious fault mended.
           "\n\nDirector: " + (director ? NameOf(director) : "None") + "\n\nProducer: " + project.Producer() +
           "\n\nBudget: " + MoneyOf(project.Budget()) + "\n\nScenario: " + project.Scenario() + "\n\n" +
           fmt::format("Role Type: {}\n\n", engine::NameOf(project.RoleType())) +
           fmt::format("Your Role: {} ({} year old {})\n\n", project.RoleName(), project.RoleCharacterAge(),
                       engine::NameOf(project.RoleCharacterGender())) +
           "Role Description: " + project.RoleDescription();
}

void InteractionActorScript::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionActorScript");
    if (RefusedWithoutProject())
        return;
    // Reading the script changes nothing: no event is raised, so the menu it was opened from is still there after.
    SupportPopup::Create(PopupType::SimplePopup, ActionIcon, "Script", ScriptText(*CurrentProject()))->Show();
}

InteractionActorProductionTeamList::InteractionActorProductionTeamList()
{
    Pose({Body::Meditate, false});
}

void InteractionActorProductionTeamList::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionActorProductionTeamList");
    RelationshipsController(RelationshipsViewType::ActorProductionTeam).SetupControllerAndSpawnView();
}

InteractionActorActingPortfolio::InteractionActorActingPortfolio()
{
    Pose({Body::Meditate, false});
}

void InteractionActorActingPortfolio::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionActorActingPortfolio");
    ActorActingPortfolioListController().SetupControllerAndSpawnView();
}

InteractionActorActingAwards::InteractionActorActingAwards()
{
    Pose({Body::Meditate, false});
}

void InteractionActorActingAwards::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionActorActingAwards");
    ActorActingAwardsListController().SetupControllerAndSpawnView();
}

// ---- The menus

namespace {

// Kept and started as every row's interaction is: the dispatcher has checked and announced the row already.
template <class List>
void OpenList(const InteractionRequest&)
{
    KeepAndStart(New<List>(), InteractionSteps::Player());
}

const std::vector<InteractionRow> Shared = {
    {UniqueProfession_Actor_ActingAgent, Start<InteractionActorFindAgent>},
    {UniqueProfession_Actor_ActingPortfolio, OpenList<InteractionActorActingPortfolio>},
    {UniqueProfession_Actor_ActingAwards, OpenList<InteractionActorActingAwards>},
};

const InteractionRows ways(InteractionMenu::Actor, [] {
    std::vector<InteractionRow> rows = Shared;
    rows.push_back({UniqueProfession_Actor_Castings, Start<InteractionActorAudition>});
    rows.push_back({UniqueProfession_Actor_Extra, Start<InteractionActorExtra>});
    return rows;
}());

const InteractionRows project(InteractionMenu::Work, [] {
    std::vector<InteractionRow> rows = Shared;
    for (const InteractionRow& row : std::vector<InteractionRow>{
             {UniqueProfession_Actor_ActingOnSet, Start<InteractionActorActingOnSet>},
             {UniqueProfession_Actor_ProductionTeam, OpenList<InteractionActorProductionTeamList>},
             {UniqueProfession_Actor_BuildCharacter, Start<InteractionActorBuildCharacter>},
             {UniqueProfession_Actor_Rehearse, Start<InteractionActorRehearse>},
             {UniqueProfession_Actor_BuzzMove, Start<InteractionActorBuzzMove>},
             {UniqueProfession_Actor_NetworkingEvent, Start<InteractionActorNetworkingEvent>},
             {UniqueProfession_Actor_RenegotiateContract, Start<InteractionActorRenegotiateContract>},
             {UniqueProfession_Actor_Script, Start<InteractionActorScript>},
             {UniqueProfession_Actor_Resign, Start<InteractionActorResign>}})
        rows.push_back(row);
    return rows;
}());

const InteractionRows
    agent(InteractionMenu::Person,
          {{UniqueProfession_Actor_ActingAgentAskForAudition, Start<InteractionActorActingAgentAskForAudition>},
           {UniqueProfession_Actor_ActingAgentFire, Start<InteractionActorActingAgentFire>}});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
