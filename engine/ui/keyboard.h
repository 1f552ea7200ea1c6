#pragma once

#include "engine/core/event.h"

namespace engine {

// The keys of a desktop, as far as no text field takes them.
struct Keyboard {
    // A capital from A to Z, once for each press.
    static inline Event<char> LetterPressed;

    // The two shift keys, told apart, as KeyHeld names them.
    static constexpr char LeftShift = '\x0E';
    static constexpr char RightShift = '\x0F';
    // A key held down (true) or let go (false), once for each change and never for a held key's repeats: a capital
    // from A to Z, a digit, ' ' for the space bar, or one of the shift keys above. Every key held is let go when the
    // window loses the focus.
    static inline Event<char, bool> KeyHeld;
};

// The buttons of a desktop's mouse, whatever lies under the pointer: 0 the primary, 1 the secondary, 2 the middle.
struct Mouse {
    static constexpr int Primary = 0;
    static constexpr int Secondary = 1;
    static constexpr int Middle = 2;

    // Once for each press, before the screens hear of it.
    static inline Event<int> ButtonPressed;
};

} // namespace engine
