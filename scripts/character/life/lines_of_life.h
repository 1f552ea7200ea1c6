#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// Draws lines from the game's tables of texts so that a life's story does not tell a line twice while the table
// holds lines that it has not told yet: the news of the year, the outcome of a night out, the words of a kiss. The
// story itself is the memory, so a restart, a year taken back or a load changes nothing.
class LinesOfLife {
public:
    // One of the lines whose words the current story does not hold, or any line once it holds them all. Without a
    // current life, any line.
    static const std::string& Draw(const std::vector<std::string>& lines);
    static std::string_view Draw(std::span<const char* const> lines);

    // Whether the current life's story already holds the words of this line of content, placeholders aside.
    static bool IsTold(std::string_view line);
};

} // namespace TOVRENNA_FILES::Scripts
