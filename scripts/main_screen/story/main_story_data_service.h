#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class StorylineLogsData;

// Writes the story log of the current life. Texts come in the first person already.
class MainStoryDataService {
public:
    static constexpr const char* NoIcon = "clear";

    // Stores a line at the character's age, or at a given one, saves the life if asked, and has the line shown.
    static void AddTextToStoryline(std::string text, std::string iconPath, bool isSaved);
    static void AddTextToStoryWhenSwitchLife(int age, std::string text, std::string iconPath, bool isSaved);

    // The story panel listens while it exists; without one a line waits in the log for the next.
    static inline Event<Ref<StorylineLogsData>> OnLineAdded;

private:
    static void UpdateActivitiesData(const Ref<StorylineLogsData>& line, bool isSaved);
};

} // namespace TOVRENNA_FILES::Scripts
