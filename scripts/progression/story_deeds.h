#pragma once

#include "scripts/foundation/common.h"
#include "scripts/progression/achievement_type.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;
class StorylineLogsData;

// The deeds that a life's story log tells of. It keeps its place in the log, so that each line is read only once.
class StoryDeeds {
public:
    // Reads the lines written since the last call. Another life, or a year undone, is read from its beginning.
    void CatchUp(const MainCharacter& life);

    bool Has(AchievementType deed) const { return deeds.contains(deed); }

private:
    bool IsPlaceIn(const std::vector<Ref<StorylineLogsData>>& log) const;
    void Read(std::string_view text);

    std::set<AchievementType> deeds;
    Ref<StorylineLogsData> lastRead;
    size_t lastEntry = 0;
    size_t linesRead = 0;
};

} // namespace TOVRENNA_FILES::Scripts
