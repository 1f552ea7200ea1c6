/*
 * Opens the lists of classmates, teachers, coworkers and managers, and runs two choosers: one for
 * the player's college degree, one for a child's school. Each chooser shows its lines in a
 * shuffled dialog, and the picked line comes back through a callback to a Process method, which
 * changes the data and then announces the result. The services keep no state of their own, so
 * callbacks can make a new one; what must last between steps sits in the player's occupation data
 * or in the callback's captures.
 */
#include "scripts/occupation/education/interaction_education_service.h"

#include "scripts/occupation/education/education_popup_data_service.h"

#include "engine/core/log.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/occupation/jobs/job_application.h"
#include "scripts/occupation/occupation_steps.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/relationships/relationships_view.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

// A fresh order each time: every line draws a key and the lines follow their keys. Lines named in `leftOut` are
// dropped once the order is drawn.
void Choose(const char* title, std::string message, const std::vector<std::string>& lines,
            std::function<void(const std::string&)> chosen, const std::vector<std::string>& leftOut = {})
{
    // Lines in `leftOut` draw a key too, so the number of random draws depends on the length of
    // `lines` alone and not on what the player already holds.
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& line : lines)
        keyed.emplace_back(SharedRandom().Next(), line);
    // Sorts by the key alone: keys 70, 12 and 45 for lines A, B and C give B, C, A. Equal keys
    // keep the order of the list.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> choices;
    for (auto& [key, line] : keyed)
        if (!engine::Has(leftOut, line))
            choices.push_back(std::move(line));
    // `onChosen` holds its own copy of `chosen`, because the answer can come after this function
    // has returned. The row's index is ignored; callers work with the text of the line.
    ConfirmDialogUI::AskWithHaptic(
        {.Title = title,
         .Message = std::move(message),
         .icon = OccupationIcons::Education,
         .PositiveButtonText = "Confirm",
         .NegativeButtonText = "Cancel",
         .PositiveButtonClickAction = [] { TovrennaEventsDispatcher::CloseAllOpenViews.Raise(); },
         .ScrollViewCellStrings = std::move(choices),
         .onChosen = [chosen](int, const std::string& choice) { chosen(choice); }});
}

// The result is queued, the line written, the screen updated, and then the head of the queue shown.
void Announce(const char* title, const std::string& text, const std::string& storyLine)
{
    // The popup goes to the back of the queue, so one that was already waiting is shown before it.
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, OccupationIcons::Education, title, text));
    MainStoryDataService().AddTextToStoryline(storyLine, OccupationIcons::Education, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

} // namespace

void InteractionEducationService::ShowEducationFeesPopup()
{
    EducationPopupDataService().LoadPopupData_StartPayingCollegeFees();
}

// This and the next three methods differ just in the view type they hand to the shared
// relationships controller.
void InteractionEducationService::ExecuteInteraction_MyClass()
{
    RelationshipsController(RelationshipsViewType::Classmates).SetupControllerAndSpawnView();
}

void InteractionEducationService::ExecuteInteraction_Faculty()
{
    RelationshipsController(RelationshipsViewType::Teachers).SetupControllerAndSpawnView();
}

void InteractionWorkService::ExecuteInteraction_CoWorkers() const
{
    RelationshipsController(RelationshipsViewType::Coworkers).SetupControllerAndSpawnView();
}

void InteractionWorkService::ExecuteInteraction_Management() const
{
    RelationshipsController(RelationshipsViewType::Management).SetupControllerAndSpawnView();
}

void InteractionEducationService::ExecuteInteraction_ChooseCollegeDegree()
{
    // Degrees are matched by exact name, so a diploma hides its line only if both are spelled
    // alike.
    std::vector<std::string> held;
    for (const auto& diploma : Player()->CharacterOccupationData()->EducationsHistory())
        held.push_back(diploma->DegreeName());
    Choose(
        "College Degree", "Choose your college degree to apply.", GeneralModelData::Data::CollegeAndUniversityDegrees,
        [](const std::string& degree) { InteractionEducationService().ProcessChosenCollegeDegree(degree); }, held);
}

// An empty degree changes nothing. Otherwise the degree name is stored first, then the new class
// is made, and enrolment comes last, since the class has to be replaced before the player is
// enrolled.
void InteractionEducationService::ProcessChosenCollegeDegree(const std::string& degree)
{
    if (degree.empty())
        return;
    Player()->CharacterOccupationData()->SetCurrentDegreeName(degree);
    EducationPopupDataService().MeetNewClass(EducationType::College);
    EducationDataService().MakeCharacterStartEducation(EducationType::College, Player(), false);

    // "enrolled", where the line had "enroled" beside the school's "enrolled": a slip in a shown text put right.
    const std::string enrolled = " have enrolled in college and chosen " + degree + " degree.";
    Announce("Chosen Degree", "You" + enrolled, "I" + enrolled);
    engine::Log("Routine (InteractionEducationServiceObj) finished");
}

void InteractionEducationService::StartPickedDegree()
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    // A copy, because the call below writes the same field that this name is read from.
    const std::string degree = occupation.CurrentDegreeName();
    // Both tests are needed: a pupil still in high school has active education, yet college is not
    // under way and may start.
    const bool isUnderWay = occupation.IsEducationActive() && occupation.EducationType() == EducationType::College;
    if (!isUnderWay && !JobApplication::HoldsDegree(degree))
        ProcessChosenCollegeDegree(degree);
}

// The callback keeps its own reference to the child until the dialog is answered. Without a child
// no dialog opens.
void InteractionEducationService::ExecuteInteraction_Child_SendToSchool_ChooseSchool(
    const Ref<TovrennaCharacter>& child)
{
    if (!child)
        return;
    Choose("Choose School", "Pick school for your child " + child->FirstName() + " to apply.",
           GeneralModelData::Data::SchoolTypes, [child](const std::string& school) {
               InteractionEducationService().ProcessChosenChildSchool(child, school);
           });
}

// Someone who is not the player's child is neither enrolled nor said to be: "I have enrolled my child" over nothing
// enrolled would report a failure as a success, an obvious fault mended.
void InteractionEducationService::ProcessChosenChildSchool(const Ref<TovrennaCharacter>& child,
                                                           const std::string& school)
{
    // The null test must stand before the relation test, which reads through `child`.
    if (school.empty() || !child || !ParseCharacterRelationshipTypeService().IsCharacter_MyChild(child->RelationType()))
        return;
    // The chosen line has to match a SchoolType name; text that cannot be parsed enrols the child
    // in a public school.
    EducationDataService().MakeYourChildCharacterStartEducation(
        engine::ParseEnum<SchoolType>(school).value_or(SchoolType::Public), child, false);

    // "You have enrolled your child Mia into Private school." and "I have enrolled my child ...".
    const std::string enrolment = " child " + child->FirstName() + " into " + school + " school.";
    Announce("Chosen School", "You have enrolled your" + enrolment, "I have enrolled my" + enrolment);
    engine::Log("Routine (InteractionEducationServiceObj) finished");
}

} // namespace TOVRENNA_FILES::Scripts
