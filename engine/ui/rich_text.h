#pragma once

#include <string>
#include <string_view>

namespace engine {

// Makes what a player typed safe to put into any text. It is cut to `maxLength` characters, control characters
// become blanks, and an invisible word joiner (U+2060) follows each "<" and "{" and splits each "$_". It looks the
// same, but no search for a tag, "{0}" or "$_" finds it: whatever such a search finds on screen is a real one.
std::string Neutralized(std::string_view typed, int maxLength);
std::string WithoutJoiners(std::string_view text);
// The letters of such a text as the player typed them: a limit on what was typed counts these, never the joiners.
int TypedLength(std::string_view text);
// Whether a typed name holds at least one letter that the game's own type draws: format and control characters,
// spaces, marks with nothing to sit on, and letters that neither the text face nor the emoji face has never count.
bool ShowsALetter(std::string_view text);

// The game's tags in the form that a label draws, and the bare words of such a text. Unknown tags are shown.
std::string ToLabelMarkup(std::string_view text);
std::string WordsOfLabelMarkup(std::string_view markup);

} // namespace engine
