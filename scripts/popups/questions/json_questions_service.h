#pragma once

#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/records/action_type.h"
#include "scripts/foundation/records/question_files.h"

namespace TOVRENNA_FILES::Scripts {

class QuestionDataModel;

// Reads the question files. Every call reads its file anew; the question engine keeps the lists in CachedData.
class JsonQuestionsService {
public:
    // The questions with their conditions and actions as values, but for those that "?" marks as unfinished.
    std::vector<Ref<QuestionDataModel>> LoadQuestionsDataFromJSON(QuestionsServiceType serviceType,
                                                                  QuestionsJSONType questionsJsonType);
    std::vector<Ref<QuestionDataModel>> LoadQuestionsDataFromJSON_OtherCharacters(std::string_view filePath);

    std::vector<JsonModel::JobInterviewQuestion> LoadJobInterviewQuestionsDataFromJSON();

    // Appends the action that a text names, if any. Its first letter may be small.
    void ParseEnum(std::string_view act, std::vector<ActionType>& nextActivities);
};

} // namespace TOVRENNA_FILES::Scripts
