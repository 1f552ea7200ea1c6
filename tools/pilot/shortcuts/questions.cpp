#include "scripts/character/records/medical_types.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/popups/life_events/health_popup_data_service.h"
#include "scripts/popups/life_events/new_relationship_popup_data_service.h"
#include "scripts/popups/model/question_data_model.h"
#include "scripts/popups/questions/json_questions_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/questions/questions_service.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open question FILE TITLE: puts that question of an age period's file, as the year would, if it fits the life.
const pilot::Shortcut Question("question", [](pilot::Words words) {
    const auto file = engine::ParseEnum<QuestionsServiceType>(words.Text(0));
    if (!file)
        throw std::runtime_error("no question file " + words.Text(0));
    for (const auto& question : JsonQuestionsService().LoadQuestionsDataFromJSON(*file, QuestionsJSONType::AgePeriods))
        if (question->title() == words.Text(1)) {
            if (QuestionsService().CheckQuestionSpecific(question))
                PopupQuestionService().ShowPopupFromQueue();
            return;
        }
    throw std::runtime_error("no question " + words.Text(1));
});

// given queued illness TYPE | friend-offer | graduation: waits in the queue, as the year's events do, for the main
// screen to open it.
const pilot::Shortcut Queued("queued", [](pilot::Words words) {
    if (words.Text(0) == "illness")
        HealthPopupDataService().EnqueuePopupData_NewIllnessOrInjury(
            TovrennaUtilities::ParseEnum<CharacterIllnessType>(words.Text(1)), CharacterIllnessSubType::Illness);
    else if (words.Text(0) == "friend-offer")
        NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
    else if (words.Text(0) == "graduation")
        EducationStartEducationApplyCollege().LoadPopupData_StartEducationApplyCollege();
    else
        throw std::runtime_error("no queued event " + words.Text(0));
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
