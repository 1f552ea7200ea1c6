#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/records/question_files.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

// One question of the year, as a question file holds it. A property's name is its key in the file.
class QuestionDataModel : public engine::Record {
    RECORD(QuestionDataModel, engine::Record);
    PROPERTY(std::string, qKey);
    PROPERTY(std::string, topicTitle);
    PROPERTY(std::string, title);
    PROPERTY(std::string, question);
    PROPERTY(std::string, supportQuestion);
    PROPERTY(int, popupBtnsNeeded);
    PROPERTY(std::string, supportImage);
    PROPERTY(std::string, nameGenerated);
    PROPERTY(std::vector<std::string>, preconditionsRequired);
    // The values behind the names of conditions and actions, filled in by the loader and never read from the file.
    UNSAVED_PROPERTY(std::vector<PreconditionRequiredType>, preconditionsRequiredTypes);
    PROPERTY(std::string, isCharacterFaceNeeded);
    PROPERTY(std::string, personality);
    PROPERTY(std::string, answer_01);
    PROPERTY(std::string, answer_02);
    PROPERTY(std::string, answer_03);
    PROPERTY(std::string, answer_04);
    PROPERTY(std::string, consequence_01);
    PROPERTY(std::string, consequence_02);
    PROPERTY(std::string, consequence_03);
    PROPERTY(std::string, consequence_04);
    PROPERTY(std::vector<std::string>, happenedActivity);
    PROPERTY(std::vector<std::string>, nextActivity_01);
    PROPERTY(std::vector<std::string>, nextActivity_02);
    PROPERTY(std::vector<std::string>, nextActivity_03);
    PROPERTY(std::vector<std::string>, nextActivity_04);
    UNSAVED_PROPERTY(std::vector<ActionType>, happenedActivitiesTypes);
    UNSAVED_PROPERTY(std::vector<ActionType>, nextActivity_01Types);
    UNSAVED_PROPERTY(std::vector<ActionType>, nextActivity_02Types);
    UNSAVED_PROPERTY(std::vector<ActionType>, nextActivity_03Types);
    UNSAVED_PROPERTY(std::vector<ActionType>, nextActivity_04Types);
    PROPERTY(std::string, isSupportingPopupNeeded);
    PROPERTY(std::vector<std::string>, supportingPopupTitlesArray);
    PROPERTY(std::vector<std::string>, supportingPopupTextsArray);
    PROPERTY(std::vector<std::string>, supportingPopupImagesArray);
    PROPERTY(std::vector<int>, changeInStats_01);
    PROPERTY(std::vector<int>, changeInStats_02);
    PROPERTY(std::vector<int>, changeInStats_03);
    PROPERTY(std::vector<int>, changeInStats_04);
    PROPERTY(std::vector<std::string>, TextPlaceholderOptions);
    PROPERTY(std::vector<std::string>, textTemplates_01);
    PROPERTY(std::vector<std::string>, textTemplates_02);
    PROPERTY(std::vector<std::string>, textTemplates_03);
    PROPERTY(std::vector<std::string>, textTemplates_04);
    PROPERTY(std::string, interactionCharacterTypeNeeded);

public:
    // The question as a popup, its placeholders still unfilled.
    Ref<MainPopup> ToPopup() const;

    // The same about a person, with the name, the pronouns and a draw for each template filled in.
    Ref<MainPopup> ToPopupAbout(const Ref<TovrennaCharacter>& character) const;

private:
    PopupContent Content() const;
    std::vector<PopupAnswer> Answers() const;
    Ref<MainPopup> Build(PopupContent content, std::vector<PopupAnswer> answers) const;
};

} // namespace TOVRENNA_FILES::Scripts
