/*
 * Picks one question at random from a given set and turns it into a popup on the main queue. A
 * draw walks the set in random order and hands each position to a check, which looks the question
 * up, rejects it if it was already shown or its preconditions fail, and queues its popup
 * otherwise. The plain and the person-based draws share that walk and differ only in the check.
 * The service keeps no state of its own: what was shown is read from the save store, under keys
 * that need a main character to exist.
 */
#include "scripts/popups/questions/questions_service.h"

#include "engine/core/text.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/model/question_data_model.h"
#include "scripts/popups/questions/question_cast.h"
#include "scripts/popups/queues_dispatcher.h"

#include <numeric>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Tries every position once, in random order, and the first once more.
void Draw(int count, const std::function<bool(int position)>& check)
{
    // Positions run from 1, so three questions give 1, 2 and 3. A check that returns true ends the
    // draw, which need not mean that something was queued.
    std::vector<int> untried(count);
    std::iota(untried.begin(), untried.end(), 1);
    while (!untried.empty()) {
        const int position = SharedRandom().Pick(untried);
        if (check(position))
            return;
        // A failed position is taken out, so the loop ends after at most count checks.
        engine::RemoveFirst(untried, position);
    }
    // Reached when nothing fitted or the set is empty. With an empty set, position 1 finds no
    // question and nothing is queued. The result is ignored, as there is nothing left to try.
    check(1);
}

// A save under the bare key retires a question for every life.
bool WasShown(const std::string& qKey)
{
    // A question without a key never counts as shown, so it can be drawn again and again. The
    // empty test also comes first so that no flag key is built from an empty name.
    return !qKey.empty() &&
           (engine::SaveStore::Exists(qKey) || engine::SaveStore::Load(QuestionsService().ShownFlagKey(qKey), false));
}

// A question new to the life fits when the life meets what it asks. A question about someone asks it in the form that
// says in the log whether it passed.
bool Fits(const QuestionDataModel& question, bool isAboutSomeone = false)
{
    CharacterPreconditionService preconditions;
    // Tested before the preconditions, so a question already shown costs no precondition check.
    if (WasShown(question.qKey()))
        return false;
    const auto& required = question.preconditionsRequiredTypes();
    return isAboutSomeone ? preconditions.CheckMainCharacterPreconditionsRequired_Configured(required)
                          : preconditions.CheckMainCharacterPreconditionsRequired(required);
}

Ref<QuestionDataModel> QuestionAt(int position, const QuestionsService::Questions& questions)
{
    // Turns a position from 1 into an index from 0: of three questions, position 3 reads index 2,
    // while 0 and 4 give null instead of reading outside the vector.
    return position >= 1 && position <= engine::Count(questions) ? questions[position - 1] : nullptr;
}

} // namespace

void QuestionsService::RandomizeQuestionData(const Questions& questionsData)
{
    Draw(engine::Count(questionsData), [&](int position) { return CheckQuestion(position, questionsData); });
}

void QuestionsService::RandomizeQuestionDataAndEnqueuePopup_ConfiguredWithCharacter(const Questions& questionsData,
                                                                                    bool doesNeedRegularCheckAfter)
{
    Draw(engine::Count(questionsData),
         [&](int position) { return CheckQuestion_Configured(position, questionsData, doesNeedRegularCheckAfter); });
}

bool QuestionsService::CheckQuestion(int position, const Questions& questionsData)
{
    const Ref<QuestionDataModel> question = QuestionAt(position, questionsData);
    // A missing question counts as settled, which stops the draw without queuing a popup.
    return !question || CheckQuestionSpecific(question);
}

bool QuestionsService::CheckQuestionSpecific(const Ref<QuestionDataModel>& questionData)
{
    if (!Fits(*questionData))
        return false;
    QueuesDispatcher::EnqueueMainPopupQueue(questionData->ToPopup());
    return true;
}

bool QuestionsService::CheckQuestion_Configured(int position, const Questions& questionsData,
                                                bool doesNeedRegularCheckAfter)
{
    const Ref<QuestionDataModel> question = QuestionAt(position, questionsData);
    if (!question)
        return true;
    if (!Fits(*question, true))
        return false;
    const std::string& role = question->interactionCharacterTypeNeeded();
    // The question names no role, so it is either put plainly, after passing the plain
    // precondition check as well, or refused so that the draw goes on.
    if (role.empty())
        return doesNeedRegularCheckAfter && CheckQuestionSpecific(question);

    const Ref<TovrennaCharacter> person = QuestionCast::FindPersonFor(role);
    // The title below needs a full name, so a person lacking either part is treated like no person
    // at all and the draw tries another question.
    if (!person || person->FirstName().empty() || person->LastName().empty())
        return false;

    const Ref<MainPopup> popup = question->ToPopupAbout(person);
    const std::string courtesy =
        QuestionCast::IsAuthority(role) ? PronounService().AssignTitleSuffixToName(person) : "";
    // The theme title gets a second line with the person: topic "Work" and Anna Berg give "Work",
    // a line break, then "Anna Berg", with the courtesy text before the name for an authority
    // role.
    popup->SetThemeTitle(question->topicTitle() + "\n" + courtesy + person->FullName());
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    return true;
}

void QuestionsService::LoadSpecificTextQuestionForTesting(int index, const Questions& questionsData)
{
    // The index counts from 0 here, unlike the positions of the checks, and one outside the set
    // throws std::out_of_range.
    QueuesDispatcher::EnqueueMainPopupQueue(questionsData.at(index)->ToPopup());
}

std::string QuestionsService::ShownFlagKey(const std::string& qKey)
{
    // The identity makes the flag belong to one life: key "q7" and identity "42" give "q7_42", so
    // a new identity can meet the question again.
    return qKey + "_" + CharacterService::GET_MainCharacterData()->IdentityString();
}

std::string QuestionsService::ProcessReadyTextWithRelationshipTypeAndName(RelationshipType relationshipType,
                                                                          const Ref<TovrennaCharacter>& character,
                                                                          std::string_view textSuccess)
{
    using enum RelationshipType;
    std::string label = engine::IsOneOf(relationshipType, {Stranger, Teacher, Professor})
                            ? character->FirstName()
                            : engine::ToLower(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(
                                  character->RelationType()));
    // A text that opens with the placeholder needs a capital: "relationship calls you" gets the
    // label "Sister", while "Your relationship calls" keeps "sister". The match is case-sensitive.
    if (textSuccess.starts_with("relationship"))
        label = TovrennaUtilities::CapitalizeFirstLetter(label);
    return TovrennaUtilities::NameAfterLabel(textSuccess, "relationship", label, character->FirstName());
}

} // namespace TOVRENNA_FILES::Scripts
