#pragma once

namespace TOVRENNA_FILES::Scripts {

// Opens the frame of the list of wants and fears, which has no entries to show.
class WantsAndFearsListController {
public:
    void SetupControllerAndSpawnView() const;
};

} // namespace TOVRENNA_FILES::Scripts
