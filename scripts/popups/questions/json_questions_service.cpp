/*
 * Loads question files and turns the names written in them into the enum values that popups work
 * with. LoadQuestions does the work for both question loaders: it builds a path from folder and
 * file, fills the records from the JSON, converts their lists of names, then drops the records
 * marked "?". A missing content gives an empty list. ParseEnum offers the same conversion for a
 * single action, so a name is read alike in a file and in code.
 */
#include "scripts/popups/questions/json_questions_service.h"

#include "engine/core/log.h"
#include "scripts/foundation/content/content_file.h"
#include "scripts/popups/model/question_data_model.h"

#include <cctype>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

template <class Enum>
void AppendNamed(std::string name, std::vector<Enum>& values)
{
    // Only the first letter is raised: "cond_haveCar" becomes "Cond_haveCar", and the rest goes on
    // as written. The cast to unsigned char is needed because toupper is undefined for the
    // negative values a plain char may hold.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // A name that matches no value adds nothing, so the values can be fewer than the names and
    // their indexes need not agree.
    if (const auto value = engine::ParseEnum<Enum>(name))
        values.push_back(*value);
}

// Appends without clearing, so running it twice over one record would double its values. Order and
// duplicates are kept.
template <class Enum>
void Convert(const std::vector<std::string>& names, std::vector<Enum>& values)
{
    for (const std::string& name : names)
        AppendNamed(name, values);
}

std::string_view FolderOf(QuestionsJSONType type)
{
    switch (type) {
    case QuestionsJSONType::AgePeriods: return "AgePeriodsData";
    case QuestionsJSONType::LifeSituations: return "LifeSituationsData";
    case QuestionsJSONType::BusinessSituations: return "Business";
    case QuestionsJSONType::ProfessionSituations: return "UniqueProfessions";
    }
    return "";
}

std::vector<Ref<QuestionDataModel>> LoadQuestions(QuestionsJSONType folder, std::string_view file,
                                                  bool isAboutOthers = false)
{
    const engine::Json content = ContentFile(fmt::format("QuestionsDataJSON/{}/{}", FolderOf(folder), file));
    if (content.IsNull())
        return {};
    std::vector<Ref<QuestionDataModel>> questions;
    content.Into(questions);
    // This pass must come before the records are handed out: QuestionDataModel builds its popups
    // from the lists of values, not from the names.
    for (const auto& question : questions) {
        Convert(question->preconditionsRequired(), question->preconditionsRequiredTypes());
        Convert(question->happenedActivity(), question->happenedActivitiesTypes());
        Convert(question->nextActivity_01(), question->nextActivity_01Types());
        Convert(question->nextActivity_02(), question->nextActivity_02Types());
        Convert(question->nextActivity_03(), question->nextActivity_03Types());
        Convert(question->nextActivity_04(), question->nextActivity_04Types());
    }
    if (isAboutOthers)
        engine::Log("Here 0");
    // Only a supportQuestion that is exactly "?" drops the record; "Really?" or an empty one
    // stays.
    std::erase_if(questions, [](const auto& question) { return question->supportQuestion() == "?"; });
    return questions;
}

} // namespace

std::vector<Ref<QuestionDataModel>> JsonQuestionsService::LoadQuestionsDataFromJSON(QuestionsServiceType serviceType,
                                                                                    QuestionsJSONType questionsJsonType)
{
    // The enumerator's own name serves as the file name, so renaming one means renaming its file.
    return LoadQuestions(questionsJsonType, engine::NameOf(serviceType));
}

std::vector<Ref<QuestionDataModel>>
JsonQuestionsService::LoadQuestionsDataFromJSON_OtherCharacters(std::string_view filePath)
{
    return LoadQuestions(QuestionsJSONType::LifeSituations, filePath, true);
}

std::vector<JsonModel::JobInterviewQuestion> JsonQuestionsService::LoadJobInterviewQuestionsDataFromJSON()
{
    return ContentList<JsonModel::JobInterviewQuestion>("JobInterviewQuestions");
}

void JsonQuestionsService::ParseEnum(std::string_view act, std::vector<ActionType>& nextActivities)
{
    AppendNamed(std::string(act), nextActivities);
}

} // namespace TOVRENNA_FILES::Scripts
