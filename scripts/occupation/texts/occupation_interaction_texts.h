#pragma once

#include "engine/core/text_rows.h"
#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// Putting in extra effort. Voice placeholders ($_You_I, $_your_my...) turn into "you" or "I" when a text is told.
struct OccupationInteractionTexts {
    // Titles for studying harder.
    static const engine::TextTable StudyMoreTitles;
    // What came of studying harder. Placeholders: voice.
    static const engine::TextTable StudyMoreTexts;
    // Titles for working harder.
    static const engine::TextTable WorkMoreTitles;
    // What came of working harder. Placeholders: voice.
    static const engine::TextTable WorkMoreTexts;
    // The same for a CEO or VP, who has no boss to impress. Placeholders: voice.
    static const engine::TextTable WorkMoreBossTexts;
    // Kept in reserve, unread: titles and texts for skipping class and for needing a break, in the second person.
    static const engine::TextRows SkipClassesTitles;
    static const engine::TextRows SkipClassesTexts;
    static const engine::TextRows NeedBreakTitles;
    static const engine::TextRows NeedBreakTexts;
};

} // namespace TOVRENNA_FILES::Scripts
