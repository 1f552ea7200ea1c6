#pragma once

#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

// What the option list says for a kind of interaction. "{0}" in a prompt is the other person's first name.
struct OptionListTexts {
    InteractionType kind;
    const char* title = "";
    const char* button = "";
    const char* prompt = "";
    const char* icon = "";

    // All empty for a kind that has no list.
    static OptionListTexts Of(InteractionType kind);
};

} // namespace TOVRENNA_FILES::Scripts
