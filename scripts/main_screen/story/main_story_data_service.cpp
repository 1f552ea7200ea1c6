/*
 * Writes lines into the current life's story log and raises OnLineAdded once the log has them. A
 * line goes in at once unless a Following begun inside an Answer is in force; then it queues in
 * run-wide state. When the outermost Answer ends, the queue is written in order, saving where
 * asked.
 */
#include "scripts/main_screen/story/main_story_data_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/main_screen/records/storyline_logs_data.h"

#include "engine/core/run_wide.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

struct HeldLines {
    // Counts nested answers: with two open, the inner one's end leaves 1 and the lines keep
    // waiting.
    int answers = 0;
    bool isFollowing = false;
    std::vector<std::pair<Ref<StorylineLogsData>, bool>> lines;
};

HeldLines& Held()
{
    return engine::RunWide<HeldLines>();
}

} // namespace

MainStoryDataService::Answer::Answer()
{
    ++Held().answers;
}

MainStoryDataService::Answer::~Answer()
{
    HeldLines& held = Held();
    if (--held.answers > 0)
        return;
    // Emptied before the loop, so a listener that queues a line cannot disturb the iteration.
    for (auto& [line, isSaved] : std::exchange(held.lines, {})) {
        MainStoryDataService().UpdateActivitiesData(line, isSaved);
        OnLineAdded.Raise(line);
    }
}

// Keeps the previous mark for the destructor to restore, so nested marks must end in reverse
// order.
MainStoryDataService::Following::Following() : wasFollowing(std::exchange(Held().isFollowing, Held().answers > 0)) {}

MainStoryDataService::Following::~Following()
{
    Held().isFollowing = wasFollowing;
}

void MainStoryDataService::AddTextToStoryline(std::string text, std::string iconPath, bool isSaved)
{
    const int age = CharacterService::GET_MainCharacterData()->Age();
    AddTextToStoryWhenSwitchLife(age, std::move(text), std::move(iconPath), isSaved);
}

void MainStoryDataService::AddTextToStoryWhenSwitchLife(int age, std::string text, std::string iconPath, bool isSaved)
{
    const auto line = New<StorylineLogsData>(std::move(text), std::move(iconPath));
    // Set before any wait, so a held line keeps the age it was written at.
    line->SetAge(age);
    if (HeldLines& held = Held(); held.isFollowing) {
        held.lines.emplace_back(line, isSaved);
        return;
    }
    UpdateActivitiesData(line, isSaved);
    OnLineAdded.Raise(line);
}

// Every line of a life hangs under the log's last top entry.
void MainStoryDataService::UpdateActivitiesData(const Ref<StorylineLogsData>& line, bool isSaved)
{
    auto& log = CharacterService::GET_MainCharacterData()->CharacterStorylineLogsData();
    // back() needs an entry.
    if (log.empty())
        log.push_back(New<StorylineLogsData>());
    log.back()->AddToLogs(line);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
