#pragma once

#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

class QuestsListModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/QuestsListView";
};

class QuestsListController {
public:
    QuestsListController();

    QuestsListModel Model;
    // Hands itself to the view it opens, then opens it one place higher in the stack.
    void SetupControllerAndSpawnView() const;
};

// The town's errands this life may take. A row asks first, then hands the errand to the town, where the first
// passer-by with an errand gives it to the player at once.
class QuestsListView : public BaseView {
public:
    // The errands are read as the view is made, and not again while it is open.
    QuestsListView();

    // The controller that opened the view last.
    static void SetViewController(const QuestsListController& controller);

    void CellClicked(int index);
    void CloseBtnClicked();
    void ShowShare();

    struct CellView {
        CellView() = default;
        CellView(std::string title, std::string iconPath, std::string description, bool isDone)
            : title(std::move(title)), iconPath(std::move(iconPath)), description(std::move(description)),
              isDone(isDone)
        {}

        std::string title;
        std::string iconPath;
        std::string description;
        bool isDone = false;
    };
    const std::vector<CellView>& Cells() const { return _cellViews; }

private:
    void Awake() override;
    void Start() override;
    void InitData();
    void SetupCells();

    // The main screen under the list, when there is one: its close sound and its share picture.
    Handle<MainScreenView> _mainScreenView;
    std::vector<std::pair<std::string, std::string>> _quests;
    std::vector<CellView> _cellViews;
    static inline std::optional<QuestsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
