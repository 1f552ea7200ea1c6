#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// One line of the story log. A life has a single top entry, whose children are its lines in the order written.
class StorylineLogsData : public engine::Record {
    RECORD(StorylineLogsData, engine::Record);
    PROPERTY(std::string, Text);
    PROPERTY(int, Age);
    PROPERTY(std::string, IconImgPath, "clear");
    PROPERTY(std::vector<Ref<StorylineLogsData>>, Logs);

public:
    StorylineLogsData() = default;
    StorylineLogsData(std::string text, std::string iconImgPath);

    void AddToLogs(const Ref<StorylineLogsData>& entry) { Logs_.push_back(entry); }
};

} // namespace TOVRENNA_FILES::Scripts
