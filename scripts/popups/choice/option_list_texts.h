#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// What the option list says for a kind of interaction. "{0}" in a prompt is the other person's first name.
struct OptionListTexts {
    InteractionType kind;
    const char* title = "";
    const char* button = "";
    const char* prompt = "";
    const char* icon = "";
    // The catalogue's entry whose ContentDic the kind lists; none for a kind that lists the caller's table or one
    // made by the popup.
    const CatalogueEntry* entry = nullptr;

    // All empty for a kind that has no list.
    static OptionListTexts Of(InteractionType kind);
};

} // namespace TOVRENNA_FILES::Scripts
