#include "scripts/character/life/lines_of_life.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/records/storyline_logs_data.h"

#include <unordered_map>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Shorter runs of words could be told by chance in some other line.
constexpr size_t ShortestTelltale = 12;

// The longest run of the line, in the story's first person, that holds no placeholder left to fill.
std::string TelltaleOf(std::string_view line)
{
    const std::string told = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, line);
    std::string longest;
    size_t from = 0;
    while (from < told.size()) {
        size_t end = std::min(told.find("$_", from), told.find('{', from));
        end = std::min(end, told.size());
        if (end - from > longest.size())
            longest = told.substr(from, end - from);
        const size_t next = told.find_first_of(" ,.!?", end);
        from = next == std::string::npos ? told.size() : next + 1;
    }
    return engine::Trim(longest);
}

// Every text of the story, each after a zero byte, which no line of content holds: a table's lines are looked for in
// one text, not each in every entry.
std::string WholeStory()
{
    std::string story;
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life)
        return story;
    const auto add = [&story](const auto& self, const std::vector<Ref<StorylineLogsData>>& entries) -> void {
        for (const Ref<StorylineLogsData>& entry : entries) {
            story += '\0';
            story += entry->Text();
            self(self, entry->Logs());
        }
    };
    add(add, life->CharacterStorylineLogsData());
    return story;
}

// A line's telltale depends on its words alone, and a year's draws look over the same tables again and again. The
// tables' drawn names, such as the countries of the world's news, hold for a run, and so do the telltales kept.
const std::string& KnownTelltaleOf(std::string_view line)
{
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Telltales = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
    Telltales& known = engine::RunWide<Telltales>();
    const auto found = known.find(line);
    return found != known.end() ? found->second : known.emplace(line, TelltaleOf(line)).first->second;
}

bool IsToldIn(std::string_view story, std::string_view line)
{
    const std::string& telltale = KnownTelltaleOf(line);
    return telltale.size() >= ShortestTelltale && engine::Contains(story, telltale);
}

template <class Line>
int DrawUntold(std::span<const Line> lines)
{
    const std::string story = WholeStory();
    std::vector<int> untold;
    for (int index = 0; index < static_cast<int>(lines.size()); ++index)
        if (!IsToldIn(story, lines[index]))
            untold.push_back(index);
    return untold.empty() ? SharedRandom().Next(static_cast<int>(lines.size())) : SharedRandom().Pick(untold);
}

} // namespace

bool LinesOfLife::IsTold(std::string_view line)
{
    return IsToldIn(WholeStory(), line);
}

const std::string& LinesOfLife::Draw(const std::vector<std::string>& lines)
{
    if (lines.empty())
        throw std::out_of_range("a draw from an empty list");
    return lines[DrawUntold(std::span<const std::string>(lines))];
}

std::string_view LinesOfLife::Draw(std::span<const char* const> lines)
{
    if (lines.empty())
        throw std::out_of_range("a draw from an empty list");
    return lines[DrawUntold(lines)];
}

} // namespace TOVRENNA_FILES::Scripts
