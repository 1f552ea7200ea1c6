#pragma once

#include "engine/core/event.h"

namespace engine {

// The keys of a desktop, as far as no text field takes them.
struct Keyboard {
    // A capital from A to Z, once for each press.
    static inline Event<char> LetterPressed;
};

} // namespace engine
