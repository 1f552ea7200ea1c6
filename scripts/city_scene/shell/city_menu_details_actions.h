#pragma once

#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

#include <optional>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

struct CityMenuDetailsActionsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/CityMenuDetailsActionsView";
};

class CityMenuDetailsActionsController {
public:
    void SetupControllerAndSpawnView() const;

    CityMenuDetailsActionsModel Model;
};

// The town's menu: the player's companies, each with four figures and a way into its own menu, above the town's
// actions. It reads the life once, as it opens.
class CityMenuDetailsActionsView : public BaseView {
public:
    // One company's cell; its identity is set after the figures.
    struct CellView {
        CellView(std::string icon, std::string title, std::string value_01, std::string value_02, std::string value_03,
                 std::string value_04)
            : icon(std::move(icon)), title(std::move(title)), value_01(std::move(value_01)),
              value_02(std::move(value_02)), value_03(std::move(value_03)), value_04(std::move(value_04))
        {}

        std::string icon, title, value_01, value_02, value_03, value_04;
        std::string uid;
    };

    static void SetViewController(const CityMenuDetailsActionsController& controller);

    const std::vector<CellView>& Cells() const { return _cellViews; }
    const MenuEntries& Actions() const { return _interactionsStructureData; }

    void InitDataAndSetupView();
    void CellClicked(int index);
    void CellClickedActions(int index);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void InitData();
    void SetupBusinessCells();
    void SetupActionCells();
    void CloseBtnClicked();
    void CloseAndDestroy();

    MenuEntries _interactionsStructureData;
    std::vector<CellView> _cellViews;
    // The controller that spawned the screen.
    static std::optional<CityMenuDetailsActionsController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
