/*
 * Defines four lists of titles and body texts for two occupation events and publishes them as
 * static members of OccupationInteractionTexts. Each list is a constexpr array hidden in this
 * source file, and the public member is made from it. ReserveTables then registers the four
 * members as separate plain lists.
 */
#include "scripts/occupation/texts/occupation_interaction_texts.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Six titles stand against ten texts in the next array, so row numbers do not pair them: text row
// 7 has no title row 7.
constexpr std::string_view SkipClassesTitleRows[] = {
    "Skipping Class",  "Sod Class!",        "I Don’t Want To Go",
    "No Class Today!", "I Hate My Teacher", "Skipping Class Today",
};

constexpr std::string_view SkipClassesTextRows[] = {
    "You have skipped class for the day to get drunk!",
    "The teacher isn’t impressed you skipped class, but who cares?",
    "Skipping class to get some good food isn’t the worst idea…",
    "You feel guilty for missing class to smoke in the park.",
    "You skipped class to have a lie in. After all, you work hard enough!",
    "You couldn’t face getting out of bed, so you skipped class.",
    "You hate your teacher so much, you decide not to go to class today.",
    "You study hard, so skipping class once shouldn’t be a big deal!",
    "Being so smart, skipping class shouldn’t make too much difference.",
    "Thankfully, your teacher doesn’t care about you skipping class.",
};

// The curly apostrophe and the ellipsis are not ASCII. In UTF-8 each takes three bytes, so "So
// Tired…" shows 9 characters but has a size of 11; cutting a row by byte count can split a
// character.
constexpr std::string_view NeedBreakTitleRows[] = {
    "Need a Break", "So Tired…", "I Can’t Keep This Up", "I Need A Break", "Nap Time", "Exhausted Now",
};

constexpr std::string_view NeedBreakTextRows[] = {
    "You are exhausted after working so hard.",
    "You could really do with a rest… or a beer.",
    "Exhaustion takes you as you collapse to the floor in a ball.",
    "You feel like having the longest sleep known to man.",
    "You really need a break after all this effort.",
    "Having worked all day, bed looks really good right now.",
    "All you want to do is go to bed and sleep forever.",
    "You decide its time for a breather and a recharge.",
    "You need to take a break and want to get some food.",
    "With so much work done, you take a well deserved rest.",
};

} // namespace

// Titles and texts share one type, so swapping two arrays in these definitions would still
// compile.
const engine::TextRows OccupationInteractionTexts::SkipClassesTitles = engine::PackedTextRows<SkipClassesTitleRows>;
const engine::TextRows OccupationInteractionTexts::SkipClassesTexts = engine::PackedTextRows<SkipClassesTextRows>;
const engine::TextRows OccupationInteractionTexts::NeedBreakTitles = engine::PackedTextRows<NeedBreakTitleRows>;
const engine::TextRows OccupationInteractionTexts::NeedBreakTexts = engine::PackedTextRows<NeedBreakTextRows>;

} // namespace TOVRENNA_FILES::Scripts
