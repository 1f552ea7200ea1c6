#pragma once

#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

struct WantsAndFearsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/WantsAndFearsListView";
};

// Opens the frame of the list of wants and fears, which has no entries to show.
class WantsAndFearsListController {
public:
    void SetupControllerAndSpawnView() const;

    WantsAndFearsListModel Model;
};

// The frame of the list: a close button and a share button, which shares only over the main screen. It lists no wants
// or fears, so no cell is there to be tapped.
class WantsAndFearsListView : public BaseView {
public:
    enum class SectionType { Assigned = 0, Unassigned = 1 };

    // The controller that opened the list last, kept by value.
    static void SetViewController(const WantsAndFearsListController& controller);

    // A tap on a cell is only told to the log.
    void CellClicked(int index, SectionType sectionType) const;

private:
    void Awake() override;
    void Start() override;
    // The list's set-up steps, which have no wants or fears to fill in: the cells are left as none, and showing them
    // waits a moment and ends.
    void InitData() {}
    void SetupCells() {}
    Routine CoroutineToShowCells();
    void CloseBtnClicked();
    void ShowShare();

    // The frame's body, where the cells would stand, and the screen's root, whose canvas the spawn sorts above the
    // screens opened before it.
    engine::Widget panel, canvas;
    Handle<MainScreenView> _mainScreenView;
    static inline std::optional<WantsAndFearsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
