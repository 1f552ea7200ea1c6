#pragma once

#include "scripts/foundation/content/json_model.h"
#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

struct AchievementsModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/AchievementsView";
    // Left empty: the screen loads the lists afresh each time it opens, so that it shows what is earned by then.
    JsonModel::AchievementsList Achievements;
};

class AchievementsController {
public:
    // Hands itself to the view, then spawns it over what is open.
    void SetupControllerAndSpawnView() const;

    AchievementsModel Model;
};

// Every achievement under the heading of its list, as it stood when the screen opened.
class AchievementsView : public BaseView {
public:
    ~AchievementsView() override { _viewController.reset(); }

    static void SetViewController(const AchievementsController& viewController) { _viewController = viewController; }

private:
    // One row, copied from its definition.
    struct CellView {
        std::string achievement;
        std::string description;
        std::string howtoAchieve;
        std::string chanceBased;
        std::string difficulty;
        std::string icons;
    };

    // A line of the list as it shows: a heading, or the row of a section with its flag as read when the screen was
    // built.
    struct Line {
        std::string heading;
        const CellView* cell = nullptr;
        bool isAchieved = false;
        int section = 0;
        int index = 0;
    };

    void Awake() override;
    void Start() override;
    void Fill(Widget row, const Line& line) const;
    static void CellClicked(int index, int section);
    void CloseBtnClicked();
    void ShowShare() const;

    Handle<MainScreenView> _mainScreenView;
    std::vector<CellView> longevityAchievements;
    std::vector<CellView> wealthAchievements;
    std::vector<CellView> careerAchievements;
    std::vector<CellView> crimeAchievements;
    std::vector<CellView> actionschievements;
    std::vector<CellView> familyAchievements;
    std::vector<CellView> vehiclesAchievements;
    std::vector<CellView> schoolAchievements;
    std::vector<Line> lines;

    static inline std::optional<AchievementsController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
