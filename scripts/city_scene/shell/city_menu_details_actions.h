#pragma once

#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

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
    struct CellView {
        std::string icon, title, value_01, value_02, value_03, value_04, uid;
    };

    const std::vector<CellView>& Cells() const { return _cellViews; }
    const MenuEntries& Actions() const { return _interactionsStructureData; }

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
};

} // namespace TOVRENNA_FILES::Scripts
