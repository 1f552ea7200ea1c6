#pragma once

#include "scripts/foundation/content/json_model.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

struct AchievementsModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/AchievementsView";
    // Left empty: the screen loads the lists afresh each time it opens, so that it shows what is earned by then.
    JsonModel::AchievementsList Achievements;
};

class AchievementsController {
public:
    void SetupControllerAndSpawnView() const;

    AchievementsModel Model;
};

// Every achievement under the heading of its list, as it stood when the screen opened.
class AchievementsView : public BaseView {
private:
    // A heading, or else an achievement.
    struct CellView {
        std::string heading;
        JsonModel::Achievement definition;
        bool isAchieved = false;

        // Where it stands: its list, and its place in the list.
        int section = 0;
        int index = 0;
    };

    void Awake() override;
    void AddSection(std::string heading, const std::vector<JsonModel::Achievement>& definitions);
    static void CellClicked(int index, int section);
    static void Fill(Widget row, const CellView& cell);
    void CloseBtnClicked();

    std::vector<CellView> cells;
};

} // namespace TOVRENNA_FILES::Scripts
