#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

struct WantsAndFearsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/WantsAndFearsListView";
};

// Opens the frame of the list of wants and fears, which has no entries to show.
class WantsAndFearsListController {
public:
    void SetupControllerAndSpawnView() const;

    WantsAndFearsListModel Model;
};

// The frame of the list: a close button and, over the main screen, a share button. It lists no wants or fears, so
// no cell is there to be tapped.
class WantsAndFearsListView : public BaseView {
public:
    enum class SectionType { Assigned = 0, Unassigned = 1 };

    // A tap on a cell is only told to the log.
    void CellClicked(int index, SectionType sectionType) const;

private:
    void Awake() override;
    void CloseBtnClicked();
};

} // namespace TOVRENNA_FILES::Scripts
