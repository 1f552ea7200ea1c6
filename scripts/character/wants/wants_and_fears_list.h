#pragma once

namespace TOVRENNA_FILES::Scripts {

struct WantsAndFearsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/WantsAndFearsListView";
};

// Opens the frame of the list of wants and fears, which has no entries to show.
class WantsAndFearsListController {
public:
    void SetupControllerAndSpawnView() const;

    WantsAndFearsListModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
