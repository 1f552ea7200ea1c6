#pragma once

#include "scripts/warlord/screens/warlord_list_view.h"

namespace TOVRENNA_FILES::Scripts {

struct FameCelebsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/FameCelebsListView";
};

class FameCelebsListController {
public:
    void SetupControllerAndSpawnView() const;

    FameCelebsListModel Model;
};

// The people of the player's warlord company by role, the fallen last, above the four personnel actions. Without a
// company the list is empty, and every action answers that there is no one. The rows are the company lists' own
// (RowsOfPeople), but for a member who is away, who shows no health ring; the mark of the fallen is a row's field, and
// the actions' row greys and dispatches each entry through ShowActions, so this view has no cell handlers of its own.
class FameCelebsListView : public WarlordListView {
private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
