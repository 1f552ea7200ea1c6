#include "scripts/property/vehicles/interaction_driving_school_service.h"

#include "engine/core/log.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/vehicles/driving_exam.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Service = InteractionDrivingSchoolService;

constexpr const char* Icon = "Icons/Interactions/icon_interaction_driving_school";

const InteractionRow exam{InteractionType::DrivingSchool_DrivingExam,
                          [](const InteractionRequest&) { Service().ExecuteInteraction_DrivingExam(); }};
const InteractionRow practice{InteractionType::DrivingSchool_DrivingPractice,
                              [](const InteractionRequest&) { Service().ExecuteInteraction_DrivingPractice(); }};
const InteractionRows schoolRows(InteractionMenu::DrivingSchool, {exam, practice});
const InteractionRows legalRows(InteractionMenu::LegalAndGovernment, {exam});

} // namespace

void InteractionDrivingSchoolService::ExecuteInteraction_DrivingExam() const
{
    engine::Log("Executing Interaction_DrivingExam");
    if (InteractionSteps::Player()->CharacterPersonalData()->HasDrivingLicense())
        return SupportPopup().LoadAndShowSupportPopupInfo("Driving License",
                                                          "You've already got a car driving license.");
    // The box goes with its "Yes", as every box of Confirm does, where it was left for the town's load to take away
    // with the main scene: a box that destroys itself once answered, in place of the engine that destroyed it with its
    // scene (the engine layer).
    InteractionSteps::Confirm("Driving Exam", "Do you want to take your driving exam?", Icon,
                              [] { DrivingTestManager::LoadExam(true); });
}

void InteractionDrivingSchoolService::ExecuteInteraction_DrivingPractice() const
{
    InteractionSteps::Confirm("Driving Practice", "Do you want to practice driving a car?", Icon,
                              [] { DrivingTestManager::LoadExam(false); });
}

} // namespace TOVRENNA_FILES::Scripts
