#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class QuestsListModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/QuestsListView";
};

class QuestsListController {
public:
    QuestsListModel Model;
    void SetupControllerAndSpawnView() const;
};

// The town's errands this life may take. A row asks first, then hands the errand to the town, where the first
// passer-by with an errand gives it to the player at once.
class QuestsListView : public BaseView {
public:
    void CellClicked(int index);
    void CloseBtnClicked();
    void ShowShare();

    struct CellView {
        std::string title;
        std::string iconPath;
        std::string description;
        bool isDone = false;
    };
    const std::vector<CellView>& Cells() const { return _cellViews; }

private:
    void Awake() override;
    void InitData();
    void SetupCells();

    std::vector<std::pair<std::string, std::string>> _quests;
    std::vector<CellView> _cellViews;
};

} // namespace TOVRENNA_FILES::Scripts
