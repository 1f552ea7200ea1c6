#pragma once

#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class MainScreenView;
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

// Each controller hands itself to its view's class-wide slot, then spawns the view over what is open.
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

// What the three lists share: the close and share buttons, which sound and share only over the main screen found when
// the list opened, and forget the Return history only over the game manager found then; the cells are read from the
// record once, on the first frame. A tap on a cell does nothing.
class MusicianListView : public BaseView {
public:
    void CloseBtnClicked();
    void ShowShare() const;
    // Fades out and goes, with no sound and no change to the Return history.
    void CloseAndDestroyWithDelay();
    static void CellClicked(int index, const std::string& itemUID);

protected:
    void Awake() override;
    void Start() override;
    virtual void InitData() = 0;
    virtual void SetupCells() = 0;
    // The ring of a cell shows the buzz and takes its colour.
    void SetupProgressBar(Widget progressBar, double progress);

    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
};

class MusicianMusicCatalogListView : public MusicianListView {
public:
    static void SetViewController(const MusicianMusicCatalogListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void InitData() override;
    void SetupCells() override;

    std::vector<Ref<MusicRecording>> _releasedMusicRecordings;
    static inline std::optional<MusicianMusicCatalogListController> _viewController;
};

class MusicianMusicAwardsListView : public MusicianListView {
public:
    static void SetViewController(const MusicianMusicAwardsListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void InitData() override;
    void SetupCells() override;

    std::vector<Ref<MusicAward>> _receivedMusicAwards;
    static inline std::optional<MusicianMusicAwardsListController> _viewController;
};

class MusicianChartsListView : public MusicianListView {
public:
    static void SetViewController(const MusicianChartsListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void InitData() override;
    void SetupCells() override;

    std::vector<Ref<MusicChart>> _musicCharts;
    static inline std::optional<MusicianChartsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
