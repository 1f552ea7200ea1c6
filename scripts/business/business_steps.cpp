/*
 * Thin wrappers that turn an owner's action into dialog, popup, story and event calls, so that an
 * action hands over little more than its texts and callbacks. They keep no state between calls,
 * and the texts passed by value are moved on rather than copied again.
 */
#include "scripts/business/business_steps.h"

#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts::BusinessSteps {
void Ask(Dialog dialog, engine::Object* parent)
{
    ConfirmDialogUI::AskWithHaptic(std::move(dialog), parent);
}

// The "Ok" of a one-button notice only closes it: no haptic, unlike a question's answers.
void Notice(std::string title, std::string message, engine::Object* parent)
{
    ConfirmDialogUI::Ask({.Title = std::move(title),
                          .Message = std::move(message),
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = ""},
                         parent);
}

void Result(std::string icon, std::string title, std::string text, PopupType type)
{
    SupportPopup::Create(type, std::move(icon), std::move(title), std::move(text))->Show();
}

void Story(std::string text, std::string icon)
{
    // The true asks for the save along with the line; the year's step passes false for its own
    // lines.
    MainStoryDataService().AddTextToStoryline(std::move(text), std::move(icon), true);
}

void Raise(std::initializer_list<Event<>*> events)
{
    // The pointers are used unchecked, so a null must not be in the list.
    for (Event<>* event : events)
        event->Raise();
}

} // namespace TOVRENNA_FILES::Scripts::BusinessSteps
