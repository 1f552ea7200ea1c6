#pragma once

#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/records/popup_type.h"

#include <initializer_list>

namespace TOVRENNA_FILES::Scripts {

// What every owner's action does the same way: ask, report, write the story, close the screens that led here.
namespace BusinessSteps {

// A two-button question; each answer gives the haptic tap first. Under a parent it also goes when that does.
void Ask(Dialog dialog, engine::Object* parent = nullptr);

// A one-button notice with "Ok", under the parent given (none shows it at the top level).
void Notice(std::string title, std::string message, engine::Object* parent = nullptr);

// A result popup, queued and shown at once.
void Result(std::string icon, std::string title, std::string text, PopupType type = PopupType::BusinessDefaultPopup);

// A line of the story log, which saves the life. Texts are written as they stand.
void Story(std::string text, std::string icon);

// Raises each in turn.
void Raise(std::initializer_list<Event<>*> events);

} // namespace BusinessSteps

} // namespace TOVRENNA_FILES::Scripts
