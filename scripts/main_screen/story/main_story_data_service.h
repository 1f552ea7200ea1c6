#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class StorylineLogsData;

// Writes the story log of the current life. Texts come in the first person already.
class MainStoryDataService {
public:
    static constexpr const char* NoIcon = "clear";

    // Stores a line at the character's age, or at a given one, saves the life if asked, and has the line shown.
    void AddTextToStoryline(std::string text, std::string iconPath, bool isSaved);
    void AddTextToStoryWhenSwitchLife(int age, std::string text, std::string iconPath, bool isSaved);

    // The story panel listens while it exists; without one a line waits in the log for the next. The panel is reached
    // through this event rather than through a static Story::Instance that a second panel would destroy itself to
    // keep: the engine's events end a subscription with its owner, so the main scene's one panel hears the lines while
    // it is enabled and a panel that has gone hears none.
    static inline Event<Ref<StorylineLogsData>> OnLineAdded;

    // While an answer is carried out, the lines that its actions write wait for the answer's own line and follow it:
    // an inheritance reads after the death that brought it. Written as they come, the story would tell of the
    // inheritance before the death, a plainly wrong order that this mends. An answer holds its actions' lines from its
    // start to its end; an action marks the lines it writes as ones that follow. Outside an answer nothing waits.
    class Answer {
    public:
        Answer();
        ~Answer();
        Answer(const Answer&) = delete;
        Answer& operator=(const Answer&) = delete;
    };
    class Following {
    public:
        Following();
        ~Following();
        Following(const Following&) = delete;
        Following& operator=(const Following&) = delete;

    private:
        bool wasFollowing;
    };

private:
    void UpdateActivitiesData(const Ref<StorylineLogsData>& line, bool isSaved);
};

} // namespace TOVRENNA_FILES::Scripts
