#include "scripts/popups/main_popup/answers_panel.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Choice {
    int index;
    std::string label;
    std::string icon;
};

std::vector<Choice> ChoicesOf(const MainPopup& popup)
{
    std::vector<Choice> choices;
    for (int index = 0; index < MainPopup::MaxAnswers; ++index)
        if (const std::string& label = popup.Answer(index).label; !label.empty())
            choices.push_back({index, label, ""});

    const ActivityInteractionSceneType scene = popup.ActivityInteractionType();
    // An obvious fault mended: a popup without answers and with no scenario, timer or mission to end it would hold
    // the player with no way out, so it gets an "Ok" that answers its first.
    if (choices.empty() && !std::string_view(engine::NameOf(scene)).starts_with("InteractiveScenario"))
        choices.push_back({0, "Ok", ""});
    // A happening's marker (the template's child 2) would reach only buttons made later on the same popup; a
    // happening's answers carry none, which is the template's to choose, and the fight's badge is not given there.
    if (scene == ActivityInteractionSceneType::Fight && popup.Type() != PopupType::HappeningEvent && choices.size() > 1)
        choices[1].icon = "Icons/IAPs/icon_iap_topfighter";
    return choices;
}

} // namespace

// A button is named "Answer" and the index of its answer, and clearing drops the rows it knows, so nothing finds the
// buttons by the name of their copies ("MainButton(Clone)").
void AnswersPanel::Show(const MainPopup& popup) const
{
    const std::vector<Choice> choices = ChoicesOf(popup);
    _mainPopupBtnsArray->clear();
    for (const Choice& choice : choices)
        _mainPopupBtnsArray->push_back("Answer" + std::to_string(choice.index));
    rows.SetRows(engine::Count(choices), [choices, pressed = pressed](engine::Widget button, int row) {
        const Choice& choice = choices.at(row);
        button.SetName("Answer" + std::to_string(choice.index)).SetText(choice.label).SetImage(choice.icon);
        button.OnTap([pressed, index = choice.index] { pressed(index); });
    });
}

void AnswersPanel::Clear() const
{
    for (const std::string& name : *_mainPopupBtnsArray)
        engine::Log("Found buttonToDelete: " + name);
    _mainPopupBtnsArray->clear();
    rows.SetRows(0, [](engine::Widget, int) {});
}

} // namespace TOVRENNA_FILES::Scripts
