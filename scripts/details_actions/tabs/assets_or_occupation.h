#pragma once

#include "engine/core/named_enum.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(AssetsOrOccupationViewType, AssetsView, OccupationView, FinancesView);

struct AssetsOrOccupationModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/AssetsOrOccupationView";

    AssetsOrOccupationViewType ViewType;
};

// Opens one of the tabs about the player's own life: what they do, what they own, or their money.
class AssetsOrOccupationController {
public:
    explicit AssetsOrOccupationController(AssetsOrOccupationViewType viewType) : Model{viewType} {}

    void SetupControllerAndSpawnView() const;

    AssetsOrOccupationModel Model;
};

// Shows a TabSheet. It stays open under whatever a tap opens. Each tab keeps the controller that opened it rather than
// reading one slot shared by every open tab: with the slot, opening a second tab would make the first take its taps
// for the second's kind, a plain fault, mended.
class AssetsOrOccupationView : public BaseView {
public:
    explicit AssetsOrOccupationView(AssetsOrOccupationController controller) : controller(controller) {}

    // Covers the screen with the scene transition, and loads the scene a second later. No tap of a tab starts it.
    Routine LoadScene(std::string sceneName);

private:
    void Awake() override;
    TabSheet Describe();
    void SetupCells(Widget widget, const TabSection& section, int sectionIndex);
    std::string TapLine(int section, int index) const;
    void SetupCell(Widget card, const CellView& cell, int index, int section);
    void CellClicked(int index, int section);

    AssetsOrOccupationController controller;
    TabSheet sheet;
};

} // namespace TOVRENNA_FILES::Scripts
