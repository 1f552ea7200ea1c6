#include "scripts/property/vehicles/interaction_driving_school_service.h"

#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/coming_soon.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Service = InteractionDrivingSchoolService;

constexpr const char* Icon = "Icons/Interactions/icon_interaction_driving_school";

const InteractionRow exam{InteractionType::DrivingSchool_DrivingExam,
                          [](const InteractionRequest&) { Service::ExecuteInteraction_DrivingExam(); }};
const InteractionRow practice{InteractionType::DrivingSchool_DrivingPractice,
                              [](const InteractionRequest&) { Service::ExecuteInteraction_DrivingPractice(); }};
const InteractionRows schoolRows(InteractionMenu::DrivingSchool, {exam, practice});
const InteractionRows legalRows(InteractionMenu::LegalAndGovernment, {exam});

} // namespace

void InteractionDrivingSchoolService::ExecuteInteraction_DrivingExam()
{
    if (InteractionSteps::Player()->CharacterPersonalData()->HasDrivingLicense())
        return SupportPopup::LoadAndShowSupportPopupInfo("Driving License",
                                                         "You've already got a car driving license.");
    // TODO(city): on Yes, set DrivingTestManager's isDrivingExam and load the city in its DrivingTest mode.
    InteractionSteps::Confirm("Driving Exam", "Do you want to take your driving exam?", Icon, ShowComingSoon);
}

void InteractionDrivingSchoolService::ExecuteInteraction_DrivingPractice()
{
    // TODO(city): on Yes, load the city in its DrivingTest mode, without the exam.
    InteractionSteps::Confirm("Driving Practice", "Do you want to practice driving a car?", Icon, ShowComingSoon);
}

} // namespace TOVRENNA_FILES::Scripts
