#pragma once

#include "engine/core/text_table.h"

#include <span>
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
    static const std::span<const std::string_view> SkipClassesTitles;
    static const std::span<const std::string_view> SkipClassesTexts;
    static const std::span<const std::string_view> NeedBreakTitles;
    static const std::span<const std::string_view> NeedBreakTexts;
};

} // namespace TOVRENNA_FILES::Scripts
