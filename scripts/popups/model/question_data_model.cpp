#include "scripts/popups/model/question_data_model.h"

#include "engine/core/text.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(QuestionDataModel, "TOVRENNA_FILES.Scripts.Popups.Model.QuestionDataModel");

namespace {

// A mend of an obvious fault: the name goes in after the pronouns, not before them. A name is kept as the player typed
// it, and one typed with a placeholder in it ("Kit $_HEORSHE") would otherwise have that part rewritten as a pronoun
// and be shown as a name the player never gave; every text without such a name reads the same either way.
std::string FillPerson(std::string text, const TovrennaCharacter& character)
{
    PronounService pronouns;
    text = engine::Replace(text, "$_HIMORHER", pronouns.GetPronoun_HimOrHer(character.Gender()));
    text = engine::Replace(text, "$_HISORHER", pronouns.GetPronoun_HisOrHer(character.Gender()));
    text = engine::Replace(text, "$_HEORSHE", pronouns.GetPronoun_HeOrShe(character.Gender()));
    text = engine::Replace(text, "$_BOYORGIRL", pronouns.GetPronoun_BoyOrGirl(character.Gender()));
    return engine::Replace(text, "$_NAME", character.FirstName());
}

// The placeholders "$_TEMPLATE_01" to "$_TEMPLATE_04", one for each list of templates.
std::string FillTemplate(const std::string& text, int index, const std::vector<std::string>& choices)
{
    const std::string placeholder = "$_TEMPLATE_0" + std::to_string(index + 1);
    if (choices.empty() || !engine::Contains(text, placeholder))
        return text;
    return engine::Replace(text, placeholder, SharedRandom().Pick(choices));
}

} // namespace

Ref<MainPopup> QuestionDataModel::ToPopup() const
{
    return Build(Content(), Answers());
}

Ref<MainPopup> QuestionDataModel::ToPopupAbout(const Ref<TovrennaCharacter>& character) const
{
    PopupContent content = Content();
    content.type = PopupType::WithOtherCharacter;
    content.character = character;
    content.text = FillPerson(content.text, *character);

    const std::array templates = {&textTemplates_01_, &textTemplates_02_, &textTemplates_03_, &textTemplates_04_};
    // The question's templates are drawn first, then each consequence's own; a template put into a consequence has
    // the person's words in it filled too, one put into the question keeps them.
    for (int index = 0; index < MainPopup::MaxAnswers; ++index)
        content.text = FillTemplate(content.text, index, *templates[index]);
    std::vector<PopupAnswer> answers = Answers();
    for (int index = 0; index < MainPopup::MaxAnswers; ++index) {
        PopupAnswer& answer = answers[index];
        answer.label = FillPerson(answer.label, *character);
        answer.consequence = FillPerson(FillTemplate(answer.consequence, index, *templates[index]), *character);
    }
    return Build(std::move(content), std::move(answers));
}

PopupContent QuestionDataModel::Content() const
{
    return {
        .theme = topicTitle_, .title = title_, .text = question_, .question = supportQuestion_, .icon = supportImage_};
}

std::vector<PopupAnswer> QuestionDataModel::Answers() const
{
    return {{answer_01_, consequence_01_, changeInStats_01_, nextActivity_01Types_},
            {answer_02_, consequence_02_, changeInStats_02_, nextActivity_02Types_},
            {answer_03_, consequence_03_, changeInStats_03_, nextActivity_03Types_},
            {answer_04_, consequence_04_, changeInStats_04_, nextActivity_04Types_}};
}

Ref<MainPopup> QuestionDataModel::Build(PopupContent content, std::vector<PopupAnswer> answers) const
{
    const auto popup = MainPopup::Create(std::move(content), std::move(answers));
    popup->SetBtnsNeeded(popupBtnsNeeded_);
    popup->SetHappenedActivities(happenedActivitiesTypes_);
    popup->SetQKey(qKey_);
    popup->SetNameGeneratedForQuestion(nameGenerated_);
    popup->SetPreconditionsRequired(preconditionsRequiredTypes_);
    popup->SetSupportPopupData(engine::ToLower(isSupportingPopupNeeded_) == "true", supportingPopupTitlesArray_,
                               supportingPopupTextsArray_, supportingPopupImagesArray_);
    return popup;
}

} // namespace TOVRENNA_FILES::Scripts
