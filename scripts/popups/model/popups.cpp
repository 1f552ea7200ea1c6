#include "scripts/popups/model/popups.h"

#include "scripts/character/person.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {

// A popup given nobody is about a blank person and a blank pet of its own, made with it; one given an empty reference
// is about nobody.
BasePopup::BasePopup(PopupContent content) : content(std::move(content))
{
    if (!this->content.character)
        this->content.character = New<TovrennaCharacter>();
    if (!this->content.pet)
        this->content.pet = New<PetCharacter>();
}

BasePopup::~BasePopup() = default;

const Ref<TovrennaCharacter>& BasePopup::CharacterForPopup() const
{
    return *content.character;
}

const Ref<PetCharacter>& BasePopup::PetCharacterForPopup() const
{
    return *content.pet;
}

bool BasePopup::IsAboutSomeone() const
{
    return content.character && *content.character && !(*content.character)->FirstName().empty();
}

void BasePopup::Execute(Action callback)
{
    if (callback)
        callback();
}

MainPopup::MainPopup(PopupContent content) : BasePopup(std::move(content))
{
    // Create stands in for every constructor of a main popup, and nearly every producer gives its popup the high
    // priority, as the two short forms do; the base's low one is for follow-up and cutscene records. Nothing reads it.
    SetPriorityLevelType(PopupPriorityLevelType::High);
    SetSupportPopupData(false, {}, {}, {});
}

Ref<MainPopup> MainPopup::Create(PopupContent content, std::vector<PopupAnswer> answers)
{
    const Ref<MainPopup> popup = new MainPopup(std::move(content));
    popup->SetAnswers(std::move(answers));
    return popup;
}

void MainPopup::SetAnswers(std::vector<PopupAnswer> value)
{
    if (value.size() > answers.size())
        throw std::length_error("a popup has room for four answers");
    btnsNeeded = static_cast<int>(value.size());
    value.resize(answers.size());
    for (size_t index = 0; index < answers.size(); ++index) {
        PopupAnswer& given = value[index];
        answers[index] = {.label = std::move(given.label),
                          .consequence = std::move(given.consequence),
                          .stats = std::move(given.stats),
                          .actions = std::move(given.actions)};
        executableActionButtons[index] = std::move(given.run);
    }
}

const Ref<Money>& MainPopup::MoneyValue() const
{
    if (!money)
        money = New<Money>(0, "$");
    return money;
}

void MainPopup::SetSupportPopupData(bool isNeeded, std::vector<std::string> titles, std::vector<std::string> texts,
                                    std::vector<std::string> icons)
{
    isSupportPopupNeeded = isNeeded;
    supportTitles = std::move(titles);
    supportTexts = std::move(texts);
    supportIcons = std::move(icons);
    // A mend of an obvious fault: a shorter list handed in would leave the follow-up of a later answer unreadable,
    // where every answer's follow-up is read by its index without a check; the lists are padded with empty entries,
    // which mean no follow-up.
    for (auto* list : {&supportTitles, &supportTexts, &supportIcons})
        list->resize(std::max(list->size(), answers.size()));
}

Ref<SupportPopup> SupportPopup::Create(PopupContent content, std::vector<PopupBar> bars)
{
    const Ref<SupportPopup> popup = new SupportPopup(std::move(content));
    popup->SetProgressBars(std::move(bars));
    return popup;
}

Ref<SupportPopup> SupportPopup::Create(PopupType type, std::string icon, std::string title, std::string text)
{
    return Create({.type = type, .title = std::move(title), .text = std::move(text), .icon = std::move(icon)});
}

Ref<CutscenePopup> CutscenePopup::Create(PopupContent content, Ref<class BaseInteraction> interaction, Action result)
{
    const Ref<CutscenePopup> popup = new CutscenePopup(std::move(content));
    popup->baseInteraction = std::move(interaction);
    popup->result = std::move(result);
    return popup;
}

} // namespace TOVRENNA_FILES::Scripts
