// The sportsperson's actions between two years, and the way into the leagues.
#include "scripts/sports/interactions/sportsperson_interactions.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/interaction_gym_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/life_events/health_popup_data_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/sports/scenarios/sportsperson_scenarios.h"
#include "scripts/sports/texts/sportsperson_drill_texts.h"
#include "scripts/sports/ui/sportsperson_leagues_views.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;
using enum CharacterStatsDataType;
using Body = BodyGestureType;
// One icon serves the drill's cutscene, its result popup and its storyline entry, so a change here
// shows in all three.
constexpr const char* DrillIcon = "Icons/Interactions/icon_interaction_sportsperson_drill_improve";

// Filters the player's illness list by subtype, so an ordinary illness neither blocks a drill or a
// game nor counts as something to recover from. The list is read anew at each call and returned as
// a separate vector, which still names the injuries after the player's own list has changed.
std::vector<Ref<CharacterIllness>> Injuries()
{
    std::vector<Ref<CharacterIllness>> injuries;
    for (const auto& illness : InteractionSteps::Player()->CharacterMedicalData()->IllnessesList())
        if (illness->SubType() == CharacterIllnessSubType::Injury)
            injuries.push_back(illness);
    return injuries;
}

std::string BackdropOf(SportspersonSportType sport)
{
    switch (sport) {
    case SportspersonSportType::Soccer: return "AS_SO_InteractionSportspersonSoccerBG";
    case SportspersonSportType::Tennis: return "AS_SO_InteractionSportspersonTennisBG";
    case SportspersonSportType::Basketball: return "AS_SO_InteractionSportspersonBasketballBG";
    case SportspersonSportType::Baseball: return "AS_SO_InteractionSportspersonBaseballBG";
    case SportspersonSportType::Hockey: return "AS_SO_InteractionSportspersonHockeyBG";
    case SportspersonSportType::Volleyball: return "AS_SO_InteractionSportspersonVolleyballBG";
    case SportspersonSportType::Golf: return "AS_SO_InteractionSportspersonGolfBG";
    // Football has no case of its own and lands here, and so would a sport added to the enum
    // without a case.
    default: return "AS_SO_InteractionSportspersonFootballBG";
    }
}

// The draw below picks an index evenly, so an entry written twice would come up twice as often.
// The size is read from the array, so a new entry needs no other change, but it has to be an
// injury, since the popup is told that subtype for whatever is drawn.
constexpr CharacterIllnessType DrillInjuries[] = {CharacterIllnessType::SprainedAnkle,
                                                  CharacterIllnessType::MuscleStrain,
                                                  CharacterIllnessType::HamstringPull,
                                                  CharacterIllnessType::KneeLigamentTear,
                                                  CharacterIllnessType::DislocatedShoulder,
                                                  CharacterIllnessType::WristSprain,
                                                  CharacterIllnessType::BackPain,
                                                  CharacterIllnessType::Concussion,
                                                  CharacterIllnessType::BrokenArm,
                                                  CharacterIllnessType::BrokenLeg,
                                                  CharacterIllnessType::GroinInjury,
                                                  CharacterIllnessType::ShinSplints,
                                                  CharacterIllnessType::AchillesTendonRupture,
                                                  CharacterIllnessType::FracturedRib,
                                                  CharacterIllnessType::TornRotatorCuff,
                                                  CharacterIllnessType::BruisedRibs};

// A drill is hurt one time in four or so, when its result is closed.
void DrawDrillInjury()
{
    // Draws of 0 to 70 leave the player unhurt and 71 to 99 go on, which is 29 in 100.
    if (SharedRandom().Next(0, 100) < 71)
        return;
    SportspersonProfession& career = SportspersonSystem().Career();
    // Takes back 1 or 2 points from the same range the finished drill added. A drill that gave 2
    // and an injury that takes 1 leave mastery 1 higher, while 1 given and 2 taken leave it 1
    // lower.
    career.DecreaseMastery(SharedRandom().Next(1, 3));
    career.SetWasInjured(true);
    const CharacterIllnessType injury = DrillInjuries[SharedRandom().Next(0, std::size(DrillInjuries))];
    HealthPopupDataService().EnqueuePopupData_NewIllnessOrInjury(injury, CharacterIllnessSubType::Injury);
}

// Rest and an operation ask alike and heal alike; only their words differ.
void AskToHeal(std::string title, std::string message, std::vector<Ref<CharacterIllness>> injuries)
{
    // The dialog is answered after this function has returned, so the action owns its copy of the
    // injuries instead of referring to the caller's list. That copy serves only the news: the cure
    // takes no list and heals whatever injuries there are when the player agrees. Declining just
    // closes.
    ConfirmDialogUI::AskWithHaptic({.Title = std::move(title),
                                    .Message = std::move(message),
                                    .PositiveButtonClickAction =
                                        [injuries = std::move(injuries)] {
                                            // Healed before the news is made: the "Recovered" popup's health bar
                                            // is read as it is made, and showed the health from before the cure
                                            // (an obvious fault mended).
                                            HealthDataService().CureAllInjuries();
                                            // Uses the list gathered before the question, because
                                            // a fresh reading after the cure would no longer tell
                                            // what had been healed.
                                            HealthPopupDataService().EnqueuePopupCuredIllnessesOrInjuries(injuries);
                                            // The news has to be in the queue before the popup
                                            // controller is set up to show it.
                                            MainPopupController().SetupControllerAndSpawnView();
                                            // Refreshed after the cure, so that the screen is
                                            // drawn from the healed state.
                                            InteractionSteps::RefreshScreen();
                                            InteractionSteps::CloseOpenViews();
                                        },
                                    .NegativeButtonClickAction = InteractionSteps::Close});
}

} // namespace

InteractionSportspersonDrillAndImprove::InteractionSportspersonDrillAndImprove()
{
    // The same gesture is handed to the cutscene in ContinueInteraction, so the figure does not
    // change its exercise between the two.
    Pose({Body::WorkoutBiceps, false});
}

void InteractionSportspersonDrillAndImprove::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // The injury check comes before the choice, so an injured player does not pick a skill only to
    // be turned away. The character passed in is ignored, since the drill concerns the player
    // alone.
    if (!Injuries().empty())
        return Refuse("Injured", "You are currently injured. You can't perform this action.");
    // The popup is handed this very object, because the choice carries on in ContinueInteraction
    // and the fields set there are needed again when the result is made. The sport set below
    // decides whose skills are offered.
    MainChoicePopupController popup(Ref(this), UniqueProfession_Sportsperson_DrillAndImprove);
    popup.SetSportspersonSportType(SportspersonSystem().Career().SportType());
    popup.SetupControllerAndSpawnView();
}

// Second step of the drill: turns the chosen id into a row, checks how often drills were done and
// starts the cutscene. No stat or skill changes here; the gains wait for
// CompleteAndResultInteraction.
void InteractionSportspersonDrillAndImprove::ContinueInteraction(const std::string& id)
{
    SportspersonSystem sports;
    const auto handed = OptionOf(id);
    // An id that matches no row ends the drill here, before any field is touched or any cutscene
    // starts.
    if (!handed)
        return;
    _idOfContent = id;
    _indexOfContent = handed->index;
    // A true answer means the player has already been told by a popup, so the drill just stops.
    // The check asks about the same interaction type that CompleteAndResultInteraction records; if
    // the two differed, finished drills would not count here.
    if (InteractionSteps::Player()->CharacterActionsDoneData()->CheckIfActionDoneFrequentlyAndShowPopup(
            UniqueProfession_Sportsperson_DrillAndImprove, InteractionOutcomeType::Success, "", 7))
        return;
    // Only the address is kept, so DrillOptionsOf must hand out a table that outlives the
    // cutscene, not one built for the call.
    _contentDicInUse = &DrillOptionsOf(sports.Career().SportType());
    PlayCutscene({.type = UniqueProfession_Sportsperson_DrillAndImprove,
                  .title = "Drill & Improve",
                  .icon = DrillIcon,
                  .scenario = BackdropOf(sports.Career().SportType()),
                  .playerGesture = {Body::WorkoutBiceps, false}});
}

// Last step of the drill: records it, raises stats, fitness, the chosen skill and mastery, then
// tells of it in a popup and in the storyline. The row comes from the fields ContinueInteraction
// filled.
void InteractionSportspersonDrillAndImprove::CompleteAndResultInteraction()
{
    SportspersonProfession& career = SportspersonSystem().Career();
    const SportspersonSportType sport = career.SportType();
    // Falls back to the table of the career's sport when ContinueInteraction has not set one.
    const OptionTable& table = _contentDicInUse ? *_contentDicInUse : DrillOptionsOf(sport);
    // The index is checked against both ends before the table is read, and a row outside it gives
    // an empty name instead of a failed lookup.
    const std::string skillName =
        _indexOfContent >= 0 && _indexOfContent < engine::Count(table) ? table.at(_indexOfContent).name : "";
    RecordAction(UniqueProfession_Sportsperson_DrillAndImprove);
    // These gains are the same whichever skill was drilled; the choice matters only to the sport
    // record and the texts below.
    ChangeStats(Player(), {{Athleticism, 2, 4},
                           {Looks, 1, 2},
                           {Health, 1, 2},
                           {Discipline, 1, 2},
                           {Willpower, 1, 2},
                           {Ambition, 1, 2},
                           {Happiness, 1, 4}});
    Player()->CharacterSkillsData()->IncreaseFitness(SharedRandom().Next(3, 5));
    InteractionGymService().ReduceFatAndIncreaseMuscles(5, 5);
    // Drawn once, from 7 to 12, and used both for the record and for the change shown in the
    // popup, so the two agree.
    const int gain = SharedRandom().Next(7, 13);

    // The row's name is written for reading, while the enumerator has no spaces: a row called
    // "Ball Control" would be looked up as "BallControl". The spaced name is kept for the texts.
    std::string name = skillName;
    std::erase(name, ' ');
    int newValue = 0;
    // Starts with one empty line, so that the pick below has something to choose from even when no
    // skill was matched.
    std::vector<std::string> lines{""};
    // The sport records have skill enums of their own, so the visitor is generic and takes the
    // enum from the key type of the record it is given. One body thus serves them all, as long as
    // a record offers GetSkillsDic and IncreaseSkill.
    VisitSportRecord(career, sport, true, [&](auto& record) {
        using Skill = typename std::remove_cvref_t<decltype(record.GetSkillsDic())>::key_type;
        const auto skill = engine::ParseEnum<Skill>(name);
        // Leaves only the visitor, not the method: mastery, popup and storyline still follow.
        if (!skill)
            return;
        record.IncreaseSkill(*skill, gain);
        // Read back after the increase instead of being added up here, so the popup shows what the
        // record really holds.
        newValue = record.GetSkillsDic()[*skill];
        // The skill goes on as a plain number, because the texts are found by sport and number and
        // not by each sport's enum type.
        lines = SportspersonDrillTexts::LinesOf(sport, static_cast<int>(*skill));
    });
    career.IncreaseMastery(SharedRandom().Next(1, 3));

    const std::string title = SharedRandom().Pick(SportspersonDrillTexts::Titles());
    // The line is picked once and kept raw, so popup and storyline tell the same event. The marker
    // at its start has to pass through the converter before the text is shown, which is done twice
    // below, once for each place.
    const std::string raw = "$_You_I practiced " + engine::ToLower(skillName) + ". " + SharedRandom().Pick(lines);
    const std::string text = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, raw);
    const std::string story = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw);
    auto popup = SupportPopup::Create(
        PopupContent{.type = PopupType::SimplePopup, .title = title, .text = text, .icon = DrillIcon},
        {{.title = skillName,
          .value = static_cast<double>(newValue),
          .change = static_cast<double>(gain),
          .icon = career.SubIconPath()}});
    // The injury is left to the popup's consequence so that the good news is read first. It is set
    // before the popup is queued, and by then mastery has already risen.
    popup->SetExecutableActionConsequence(DrawDrillInjury);
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    // The event name is built from the enumerator, so Soccer gives "sport_soccer_drill"; renaming
    // an enumerator would rename its event.
    AnalyticsWrapperService::LogAnalyticsEvent("sport_" + engine::ToLower(engine::NameOf(sport)) + "_drill");
    MainStoryDataService().AddTextToStoryline(story, DrillIcon, true);
    // The screen is refreshed and achievements are checked only after all gains are in, so both
    // see the new values.
    RefreshScreen();
    CheckAchievements();
    Close();
}

InteractionSportspersonGameSimulation::InteractionSportspersonGameSimulation()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonGameSimulation::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Injury is checked first, so a player who is both injured and has played too often hears
    // about the injury.
    if (!Injuries().empty())
        return Refuse("Injured", "You are currently injured. You can't play games.");
    if (DoneTooOften(UniqueProfession_Sportsperson_GameSimulation))
        return;
    // The scenario only queues its start popup; the controller set up on the next line is what
    // brings it to the screen.
    SportspersonGameSimulationScenario().LoadAndEnqueueShowStartPopup(false);
    MainPopupController().SetupControllerAndSpawnView();
}

// Without a sport the career's own is read here, once, so a later change of career does not alter
// an interaction already made.
InteractionSportspersonSkills::InteractionSportspersonSkills(std::optional<SportspersonSportType> sport)
    : _sportspersonSportType(sport ? *sport : SportspersonSystem().Career().SportType())
{}

void InteractionSportspersonSkills::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Opens the same kind of choice popup as the drill, but under the skills type and with no step
    // to continue from.
    MainChoicePopupController popup(Ref(this), UniqueProfession_Sportsperson_Skills);
    popup.SetSportspersonSportType(_sportspersonSportType);
    popup.SetupControllerAndSpawnView();
}

InteractionSportspersonChampionship::InteractionSportspersonChampionship()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonChampionship::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Title, sport and league all come from the career. The title is the enumerator's name split
    // at its capitals, so one written FirstDivision would read "First Division".
    const SportspersonProfession& career = SportspersonSystem().Career();
    SportspersonLeaguesDetailsListController(TovrennaUtilities::SplitCamelCase(engine::NameOf(career.LeagueType())),
                                             career.SportType(), career.LeagueType())
        .SetupControllerAndSpawnView();
}

InteractionSportspersonRecovery::InteractionSportspersonRecovery()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonRecovery::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Gathered again on each call, so an injury healed or suffered since the last one is counted
    // rightly.
    _injuries = Injuries();
    if (_injuries.empty())
        return Refuse("No Injuries", "You don't have any injuries.");
    // Handed over by value: the dialog's action keeps its own copy and does not depend on this
    // object's field.
    AskToHeal("Recovery", "Do you want to recover from your injury?", _injuries);
}

InteractionSportspersonMedOperation::InteractionSportspersonMedOperation()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonMedOperation::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Same steps as in the recovery, and the same AskToHeal, so a change to the healing there
    // reaches both.
    _injuries = Injuries();
    if (_injuries.empty())
        return Refuse("No Injuries", "You don't have any injuries.");
    AskToHeal("Med Operation", "Do you want to undergo medical operation to recover from your injury?", _injuries);
}

InteractionSportspersonRetire::InteractionSportspersonRetire()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonRetire::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Read before the question, while the career is still there to name its sport.
    const std::string sport(engine::NameOf(SportspersonSystem().Career().SportType()));
    // Captures nothing, so it does not matter whether this object still exists when the player
    // answers.
    const auto retire = [] {
        ChangeStats(
            Player(),
            {{Happiness, 1, 2}, {Courage, 1, 2}, {Professionalism, 0, -1}, {Ambition, 0, -1}, {Responsibility, 0, -1}});
        // The job is removed by its work type, without asking whether it is the sports career.
        OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::Quit);
        // Drops the views the return button would show, so that it does not lead back into the
        // career just left. The refresh comes after the removal, so the screen is drawn without
        // the job.
        GameManager::ClearUIViewsToShowFromReturnBtn();
        RefreshScreen();
        CloseOpenViews();
        Close();
    };
    ConfirmDialogUI::AskWithHaptic({.Title = "Resign",
                                    .Message = "Do you really want to resign from your " + sport + " career?",
                                    .PositiveButtonText = "Retire",
                                    .NegativeButtonText = "Cancel",
                                    .PositiveButtonClickAction = retire,
                                    .NegativeButtonClickAction = Close});
}

InteractionSportspersonLeague::InteractionSportspersonLeague(SportspersonSportType sport)
    : _sportspersonSportType(sport)
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonLeague::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // The sport comes from the constructor and not from the career, so the leagues can be opened
    // by a player who has none yet.
    SportspersonLeaguesListController(_sportspersonSportType).SetupControllerAndSpawnView();
}

InteractionSportspersonTransfer::InteractionSportspersonTransfer()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonTransfer::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Hands straight over to the team owner's scenario, which makes the offer; nothing is checked
    // or kept here.
    SportspersonTeamOwnerScenario().ShowTransferNewTeamContractOffer();
}

InteractionSportspersonBooster::InteractionSportspersonBooster()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonBooster::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionSportspersonBooster");
}

InteractionSportspersonMetrics::InteractionSportspersonMetrics()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonMetrics::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionSportspersonMetrics");
}

InteractionSportspersonTrain::InteractionSportspersonTrain()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonTrain::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionSportspersonTrain");
}

InteractionSportspersonFitnessDevelopment::InteractionSportspersonFitnessDevelopment()
{
    Pose({Body::Meditate, false});
}

void InteractionSportspersonFitnessDevelopment::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionSportspersonFitnessDevelopment");
}

namespace {

// Kept and started as every row's interaction is: the dispatcher has checked and announced the row already.
template <SportspersonSportType Sport>
void OpenLeagues(const InteractionRequest&)
{
    // The request does not say which sport is meant, so the sport is a template argument and each
    // row gets a function of its own. The leagues are opened for the player, whatever character
    // the request names.
    KeepAndStart(New<InteractionSportspersonLeague>(Sport), InteractionSteps::Player());
}

// A namespace-scope object, built during static initialisation; it does its work by being
// constructed, though nothing names it afterwards. The interaction type and the template argument
// must name the same sport, and American football goes with the enumerator Football.
const InteractionRows
    leagues(InteractionMenu::Sportsperson,
            {{UniqueProfession_Sportsperson_LeaguesListSoccer, OpenLeagues<SportspersonSportType::Soccer>},
             {UniqueProfession_Sportsperson_LeaguesListAmericanFootball, OpenLeagues<SportspersonSportType::Football>},
             {UniqueProfession_Sportsperson_LeaguesListBasketball, OpenLeagues<SportspersonSportType::Basketball>},
             {UniqueProfession_Sportsperson_LeaguesListBaseball, OpenLeagues<SportspersonSportType::Baseball>},
             {UniqueProfession_Sportsperson_LeaguesListGolf, OpenLeagues<SportspersonSportType::Golf>},
             {UniqueProfession_Sportsperson_LeaguesListVolleyball, OpenLeagues<SportspersonSportType::Volleyball>},
             {UniqueProfession_Sportsperson_LeaguesListHockey, OpenLeagues<SportspersonSportType::Hockey>},
             {UniqueProfession_Sportsperson_LeaguesListTennis, OpenLeagues<SportspersonSportType::Tennis>}});

// Made without a sport, so that it shows the player's own.
void Skills(const InteractionRequest& request)
{
    // The skills interaction has no default constructor, so it cannot use Start as its neighbours
    // below do and is made here with an empty sport.
    KeepAndStart(New<InteractionSportspersonSkills>(std::nullopt), request.character);
}

// The actions of the working sportsperson, kept under the work menu, apart from the league rows
// that lead into the career.
const InteractionRows
    actions(InteractionMenu::Work,
            {{UniqueProfession_Sportsperson_GameSimulation, Start<InteractionSportspersonGameSimulation>},
             {UniqueProfession_Sportsperson_DrillAndImprove, Start<InteractionSportspersonDrillAndImprove>},
             {UniqueProfession_Sportsperson_Skills, Skills},
             {UniqueProfession_Sportsperson_Championship, Start<InteractionSportspersonChampionship>},
             {UniqueProfession_Sportsperson_Recovery, Start<InteractionSportspersonRecovery>},
             {UniqueProfession_Sportsperson_MedOperation, Start<InteractionSportspersonMedOperation>},
             {UniqueProfession_Sportsperson_Resign, Start<InteractionSportspersonRetire>},
             {UniqueProfession_Sportsperson_Transfer, Start<InteractionSportspersonTransfer>},
             {UniqueProfession_Sportsperson_Booster, Start<InteractionSportspersonBooster>},
             {UniqueProfession_Sportsperson_Metrics, Start<InteractionSportspersonMetrics>},
             {UniqueProfession_Sportsperson_FitnessDevelopment, Start<InteractionSportspersonTrain>}});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
