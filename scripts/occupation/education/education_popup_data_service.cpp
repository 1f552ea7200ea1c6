/*
 * Builds the popups that take the player, or the player's child, through school and college, and
 * holds the steps their answers run. For the three school stages the enrolment and the new class
 * are made as soon as the popup is queued; graduation, leaving high school and the child's
 * schooling wait for an action attached to the popup or to one of its answers. Those steps fetch
 * the player's record again when they run, since the popup may be answered well after it was
 * built. The choice at 18 offers four ways on, and each first leaves the player jobless or on a
 * part-time job.
 */
#include "scripts/occupation/education/education_popup_data_service.h"

#include "engine/core/text.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/education/interaction_education_service.h"
#include "scripts/occupation/jobs/job_list.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_popups.h"
#include "scripts/occupation/occupation_steps.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

using Scene = ActivityInteractionSceneType;

// A plain function without arguments, so that it can be handed to a popup as its action as well as
// called directly.
void RedrawOccupation()
{
    TovrennaEventsDispatcher::MainView_OnSetupOccupationView.Raise();
}

// The caption is the caller's because school and college share these four lines. For the level
// "High School" the first line reads "<city> High School" and the third repeats "High School".
std::vector<PopupLine> SchoolLines(const char* caption, const std::string& level, const std::string& years)
{
    return {{caption, Player()->CharacterCountryData()->City() + " " + level},
            {"Type:", "Public"},
            {"Level:", level},
            {"Years:", years}};
}

// The answer "Ok" enrols nobody: it carries only the story line and the cheer. The enrolment at
// the end of this method has already happened by the time the popup is answered, and the popup's
// own action just redraws the occupation.
void StartSchool(EducationType stage, Scene scene)
{
    // One service gives the years, the name and the enrolment, so the popup and the record name
    // the school alike.
    EducationDataService education;
    // "Years:" is how long this stage lasts, from its start to the next one's (6, 5 and 2). The fixed 6, 6 and 3 told
    // an eleven-year-old of six years at a school that ends five birthdays later: a plainly wrong line, put right.
    const std::string years = std::to_string(education.YearsOfSchoolStage(stage));
    const std::string level = education.StageName(stage);
    // The stage's name where the player lives: "You start primary school." and "I have started secondary school.", or
    // in the United States "You start elementary school." and "I have started middle school."
    const std::string school = engine::ToLower(level);
    const auto popup =
        QueueUrgent({.type = PopupType::StartEducation,
                     .scene = scene,
                     .theme = "School",
                     .title = level,
                     .text = "You start " + school + ".",
                     .icon = OccupationIcons::Education,
                     .scenario = StageScenarios::InteractionStartSchool},
                    {{.label = "Ok", .consequence = "I have started " + school + ".", .stats = Cheer(10)}});
    // The text lines and the action are set on the popup that is already in the queue, through the
    // reference QueueUrgent returns.
    popup->SetTextLines(SchoolLines("School:", level, years));
    popup->SetExecutableActionHappened(RedrawOccupation);

    // Enrolled first, so that the new teachers work at the new school. Made before the enrolment, they took the
    // player's previous school as their workplace, the head teacher of a new school working at the last one: an obvious
    // fault mended.
    education.MakeCharacterStartEducation(stage, Player(), false);
    // MeetNewClass works on the player's current record and does not save. The enrolment was told
    // not to save either, so the one save below takes in both the new school and the new class.
    EducationPopupDataService().MeetNewClass(stage);
    CharacterService().SaveMainCharacterDataToFile();
}

// Picks what the player does once nothing else fills the record: the part-time job last in the
// list, or joblessness when there is none. The empty test also guards back(), which may not be
// called on an empty list.
void FallBackOnPartTimeWork()
{
    OccupationDataService occupations;
    CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    if (occupation.PartTimeJobs().empty())
        occupations.MakeCharacterOccupation_Jobless(Player(), true);
    else
        occupations.ShowPartTimeJobAsOccupation(occupation, *occupation.PartTimeJobs().back());
}

// The degree comes as an argument, fixed when the popup was queued, so the diploma names the same
// degree as the popup's text.
void GraduateFromCollege(const std::string& degree)
{
    CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    const auto diploma = New<HistoryEducationData>();
    diploma->SetDegreeName(degree);
    occupation.AddToEducationsHistory(diploma);
    // This is what ends college for the yearly checks: with the flag cleared, IsInCollege is false
    // and the player cannot graduate or be expelled a second time. It is cleared before the
    // fallback, which may set up another occupation on the same record.
    occupation.SetIsEducationActive(false);
    FallBackOnPartTimeWork();
    CharacterPreconditionService().RemovePreconditionOfCharacter(Player(), Cond_beInCollege, true);
    RedrawOccupation();
}

void KeepChildFromSchool(const Ref<TovrennaCharacter>& child)
{
    // For a character who is not the player's child nothing is changed and no story line is
    // written.
    if (!ParseCharacterRelationshipTypeService().IsCharacter_MyChild(child->RelationType()))
        return;
    OccupationDataService().MakeCharacterOccupation_Jobless(child, false);
    // "enrolled ... in", spelt and said as the rest of the story is.
    MainStoryDataService().AddTextToStoryline("I have not enrolled my child in any school.", OccupationIcons::Education,
                                              true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// The popup's own action, run whichever of the four answers is picked. It lists every school
// condition, not just the high school one, so that none left from an earlier stage remains.
void LeaveHighSchool()
{
    ChangeConditions(Player(), {},
                     {Cond_beInPrimarySchool, Cond_beInSecondarySchool, Cond_beInHighSchool, Cond_beInSchool});
    CharacterService().SaveMainCharacterDataToFile();
}

// Shared by the three answers that do not lead to college. The player is made jobless first, and a
// part-time job, if there is one, is then shown over that; in the other order joblessness would
// overwrite the job. With several part-time jobs the first is shown here, whereas
// FallBackOnPartTimeWork takes the last.
void SkipStartCollege()
{
    OccupationDataService occupations;
    ChangeConditions(Player(), {}, {Cond_beInSchool});
    occupations.MakeCharacterOccupation_Jobless(Player(), true);
    CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    if (!occupation.PartTimeJobs().empty())
        occupations.ShowPartTimeJobAsOccupation(occupation, *occupation.PartTimeJobs().front());
    RedrawOccupation();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

} // namespace

void EducationStartEducationApplyCollege::ExecuteNextAction01()
{
    // The record is settled before the degree list opens, so while the player is still choosing,
    // the occupation shown is a part-time job or none rather than high school.
    FallBackOnPartTimeWork();
    RedrawOccupation();
    // The degree list opens as a popup over the whole screen, which the engine layer places, so it is handed no
    // transform of the main screen's view and that view is not looked up for one.
    InteractionEducationService().ExecuteInteraction_ChooseCollegeDegree();
}

void EducationStartEducationApplyCollege::ExecuteNextAction02()
{
    // Done before the view is spawned, so that the occupation view opens on the changed record and
    // not on the high school one.
    SkipStartCollege();
    AssetsOrOccupationController(AssetsOrOccupationViewType::OccupationView).SetupControllerAndSpawnView();
}

void EducationStartEducationApplyCollege::ExecuteNextAction03()
{
    StartBusinessPopupController().SetupControllerAndSpawnView();
    SkipStartCollege();
}

void EducationStartEducationApplyCollege::ExecuteNextAction04()
{
    // Nothing opens after this answer; the redraw events raised in SkipStartCollege are enough to
    // refresh the main screen.
    SkipStartCollege();
}

void EducationPopupDataService::LoadPopupData_StartEducationPrimarySchool()
{
    StartSchool(EducationType::PrimarySchool, Scene::StartElementarySchool);
}

void EducationPopupDataService::LoadPopupData_StartEducationSecondarySchool()
{
    // Secondary school and high school share one scene; the popup tells them apart by its title,
    // text and years.
    StartSchool(EducationType::SecondarySchool, Scene::StartMiddleHighSchool);
}

void EducationPopupDataService::LoadPopupData_StartEducationHighSchool()
{
    StartSchool(EducationType::HighSchool, Scene::StartMiddleHighSchool);
}

// Queues the graduation popup without changing the education record. The player stays in college
// until the popup's action runs GraduateFromCollege, so CheckEducationTimeToGraduateCollege goes
// on answering true until then.
void EducationPopupDataService::EnqueuePopupData_GraduateCollege()
{
    // A copy, not a reference: the lambda below keeps it until the popup is done, when the record
    // may hold another degree.
    const std::string degree = Player()->CharacterOccupationData()->CurrentDegreeName();
    const std::string graduated = "graduated from college with a degree of " + degree;
    const auto popup = QueueUrgent({.type = PopupType::GraduateSchoolCollegeUniversity,
                                    .scene = Scene::GraduateSchoolCollegeUniversity,
                                    .theme = "College",
                                    .title = "Graduated",
                                    .text = "You " + graduated + ".",
                                    .icon = OccupationIcons::Education,
                                    .scenario = StageScenarios::InteractionGraduation},
                                   {{.label = "Ok", .consequence = "I have " + graduated + ".", .stats = Cheer(15)},
                                    {.label = "Search for a job",
                                     .consequence = "I have " + graduated + " and started searching for a job.",
                                     .stats = Cheer(15),
                                     .run = [] {
                                         // Set before the spawn, so that the list can already read
                                         // it while it is being opened.
                                         JobListView::isShownAfterMainPopupView = true;
                                         JobListController(WorkType::FullTimeJob).SetupControllerAndSpawnView();
                                     }}});
    // Attached to the popup and not to an answer, so that "Ok" and "Search for a job" both
    // graduate the player.
    popup->SetExecutableActionHappened([degree] { GraduateFromCollege(degree); });
    AchievementsService().CheckIfCompletedAnyAchievements();
}

void EducationPopupDataService::EnqueuePopupData_KickOutCollege()
{
    // Its one answer has no story line of its own and runs nothing; it only takes 15 off through
    // Cheer.
    const auto popup = QueueUrgent({.type = PopupType::JobFired,
                                    .scene = Scene::JobFired,
                                    .theme = "College",
                                    .title = "You're Kicked Out",
                                    .text = "You have been kicked out from college. \n Reason: low grades",
                                    .icon = OccupationIcons::Trouble},
                                   {{.label = "Ok", .stats = Cheer(-15)}});
    // Leaving college is handed to the popup as an activity. Nothing here touches the occupation
    // record or the conditions.
    popup->SetHappenedActivities({ActionType::Act_dropoutCollege});
}

// The stage is left unnamed because it is not used: the popup speaks of primary school whatever is
// passed. Unlike the player's own popups it enrols nobody in advance, and the child's record waits
// for the answer.
void EducationPopupDataService::EnqueuePopupData_SendChildToSchool(const Ref<TovrennaCharacter>& character,
                                                                   EducationType)
{
    QueueUrgent({.type = PopupType::StartEducation,
                 .scene = Scene::StartEducation,
                 .theme = "School",
                 .title = "Primary School",
                 .text = "Your child " + character->FirstName() + " starts primary school.",
                 .icon = OccupationIcons::Education,
                 .character = character},
                {{.label = "Choose School",
                  .stats = Cheer(5),
                  // The list of schools opens as a popup over the whole screen, so the engine places it and it needs
                  // no position of the main screen's view.
                  .run =
                      [character] {
                          // The lambda keeps its own copy of the reference to the child, since the
                          // parameter is gone when the answer comes.
                          InteractionEducationService().ExecuteInteraction_Child_SendToSchool_ChooseSchool(character);
                      }},
                 {.label = "Don't Send " + PronounService().GetPronoun_HimOrHer(character->Gender()) + " To School",
                  .stats = Cheer(0),
                  .run = [character] { KeepChildFromSchool(character); }}});
}

void EducationPopupDataService::LoadPopupData_StartPayingCollegeFees()
{
    // Drawn once and used for both figures below, so the yearly and the total cost agree: a
    // tuition of 12000 shows a total of 48000.
    const int tuition = SharedRandom().Next(10'000, 15'000);
    const std::string parents =
        TovrennaUtilities::Instance.ReturnCharParentsString(CharacterService::GET_MainCharacterData());
    const auto applyFor = [](const std::string& aid) {
        return PopupAnswer{.label = "Apply for a " + aid,
                           .consequence =
                               "I have successfully applied for a " + aid + " to pay for my university fees.",
                           .stats = Cheer(10)};
    };
    // The three answers differ in wording alone. Each gives the same cheer and none has a step to
    // run, so the choice itself takes no money here.
    const auto popup = QueueUrgent({.type = PopupType::StartEducation,
                                    .scene = Scene::StartApplyCollegeUniversity,
                                    .theme = "University",
                                    .title = "University",
                                    .text = "How will you pay for your university program?",
                                    .icon = OccupationIcons::Education},
                                   {applyFor("student loan"),
                                    applyFor("scholarship"),
                                    {.label = "Ask my " + parents + " to pay",
                                     .consequence = "My " + parents + " agreed to pay my university fees",
                                     .stats = Cheer(10)}});

    // The record asks for one button; the view shows one for each of the three labels.
    popup->SetBtnsNeeded(1);

    const std::string& currency = Player()->Currency();
    popup->SetTextLines({{"Annual Tuition:", currency + std::to_string(tuition)},
                         {"Years:", "4"},
                         {"Total Cost:", currency + std::to_string(4 * tuition)}});
    // Opened at once: the follow-up controller finds a main popup at the head of the queue and opens it.
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

// Queues the choice offered at 18. Leaving high school is not done here but in the popup's action,
// so the school conditions last until the player has answered.
void EducationStartEducationApplyCollege::LoadPopupData_StartEducationApplyCollege()
{
    // Gives the four answers the same cheer of 10, so that they differ in label, story line and
    // the step they run.
    const auto answer = [](const char* label, const char* consequence, Action run) {
        return PopupAnswer{.label = label, .consequence = consequence, .stats = Cheer(10), .run = std::move(run)};
    };
    // Each answer's lambda makes a new EducationStartEducationApplyCollege instead of capturing
    // this one. The caller may use a temporary, as CheckAgeForEducationPopups does, and it would
    // be gone long before the player answers.
    const auto popup =
        QueueUrgent({.type = PopupType::StartEducation,
                     .scene = Scene::StartApplyCollegeUniversity,
                     .theme = "College",
                     .title = "High School Graduation",
                     .text = "You have graduated high school and you can apply to college.",
                     .icon = OccupationIcons::Education,
                     .scenario = StageScenarios::InteractionApplyToCollege},
                    {answer("Pick Degree & Enroll", "I have graduated high school.",
                            [] { EducationStartEducationApplyCollege().ExecuteNextAction01(); }),
                     answer("Explore Occupations", "I have graduated high school and started searching for a job.",
                            [] { EducationStartEducationApplyCollege().ExecuteNextAction02(); }),
                     answer("Start Business", "I have graduated high school and decided to start a business.",
                            [] { EducationStartEducationApplyCollege().ExecuteNextAction03(); }),
                     answer("Skip", "I have graduated high school and decided to not enrol in college.",
                            [] { EducationStartEducationApplyCollege().ExecuteNextAction04(); })});
    popup->SetTextLines(SchoolLines("College:", "College", "4"));
    // Runs for all four answers, which is why none of the ExecuteNextAction steps has to clear the
    // stage conditions itself.
    popup->SetExecutableActionHappened(LeaveHighSchool);
}

void EducationStartEducationApplyCollege::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::SittingIdle, false);
}

// Replaces everyone around the player with a new staff and new classmates. It expects the player
// to be enrolled already, and it leaves saving to the caller.
void EducationPopupDataService::MeetNewClass(EducationType stage)
{
    RelationshipService relationships;
    CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    // The old colleagues are dismissed while the record still lists them; the setters below put
    // new people in their place.
    DismissColleagues(occupation);

    const bool isCollege = stage == EducationType::College;
    const auto teacher = isCollege ? RelationshipType::Professor : RelationshipType::Teacher;
    // The staff list is set first and its head added afterwards. Setting it after the addition
    // would drop the principal or head teacher again.
    occupation.SetFacultyOrManagementCharacters(relationships.CreateCharactersByType(teacher, 3, 5));
    occupation.SetClassmateOrCoworkerCharacters(
        relationships.CreateCharactersByType(RelationshipType::Classmate, 7, 10));
    occupation.AddToFacultyOrManagementCharacters(isCollege ? relationships.CreatePrincipal()
                                                            : relationships.CreateHeadTeacher());
    // Comes last, when all the new people exist, so that pictures are made for the head of the
    // school too.
    CharacterVisualManager::Instance().GenerateOccupationCharactersVisualsAvatars(OccupationType::Education,
                                                                                  stage == EducationType::College, "");
}

} // namespace TOVRENNA_FILES::Scripts
