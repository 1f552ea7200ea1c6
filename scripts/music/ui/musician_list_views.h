#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class MusicRecording;
class MusicAward;
class MusicChart;

// The three lists of what a musician has achieved: the releases, the awards and the charts. They only show, and open
// on a life without a musician record by giving it an empty one.
struct MusicianMusicCatalogListModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/UniqueProfessionMusicianUI/MusicianMusicCatalogListView";
};

struct MusicianMusicAwardsListModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/UniqueProfessionMusicianUI/MusicianMusicAwardsListView";
};

struct MusicianChartsListModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/UniqueProfessionMusicianUI/MusicianChartsListView";
};

class MusicianMusicCatalogListController {
public:
    void SetupControllerAndSpawnView() const;
    MusicianMusicCatalogListModel Model;
};

class MusicianMusicAwardsListController {
public:
    void SetupControllerAndSpawnView() const;
    MusicianMusicAwardsListModel Model;
};

class MusicianChartsListController {
public:
    void SetupControllerAndSpawnView() const;
    MusicianChartsListModel Model;
};

// The colour of a buzz bar: green from 40, orange from 20, red below; none outside 0 to 100.
std::optional<engine::Color> BuzzColor(double buzz);

class MusicianMusicCatalogListView : public BaseView {
private:
    void Awake() override;
    std::vector<Ref<MusicRecording>> releasedMusicRecordings;
};

class MusicianMusicAwardsListView : public BaseView {
private:
    void Awake() override;
    std::vector<Ref<MusicAward>> receivedMusicAwards;
};

class MusicianChartsListView : public BaseView {
private:
    void Awake() override;
    std::vector<Ref<MusicChart>> musicCharts;
};

} // namespace TOVRENNA_FILES::Scripts
