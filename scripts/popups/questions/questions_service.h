#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/relationship_type.h"

namespace TOVRENNA_FILES::Scripts {

class QuestionDataModel;
class TovrennaCharacter;

// Draws from a set of questions one that fits the player and is new to them, and queues it as a popup.
class QuestionsService {
public:
    using Questions = std::vector<Ref<QuestionDataModel>>;

    // A plain question is put as it is written. A configured one is about a person of the player's life, and does not
    // fit when there is no such person; one that names no person is put plainly only if the caller allows it.
    void RandomizeQuestionData(const Questions& questionsData);
    void RandomizeQuestionDataAndEnqueuePopup_ConfiguredWithCharacter(const Questions& questionsData,
                                                                      bool doesNeedRegularCheckAfter);

    // Each queues the question if it fits, and is false if it does not. Positions count from 1.
    bool CheckQuestion(int position, const Questions& questionsData);
    bool CheckQuestionSpecific(const Ref<QuestionDataModel>& questionData);
    bool CheckQuestion_Configured(int position, const Questions& questionsData, bool doesNeedRegularCheckAfter);

    // Queues a question whether it fits or not.
    void LoadSpecificTextQuestionForTesting(int index, const Questions& questionsData);

    // The key of the saved flag which says that the player has been shown a question.
    std::string ShownFlagKey(const std::string& qKey);

    // Puts "sister, Anna" in for the word "relationship".
    std::string ProcessReadyTextWithRelationshipTypeAndName(RelationshipType relationshipType,
                                                            const Ref<TovrennaCharacter>& character,
                                                            std::string_view textSuccess);
};

} // namespace TOVRENNA_FILES::Scripts
