#pragma once

#include "scripts/warlord/screens/warlord_list_view.h"

namespace TOVRENNA_FILES::Scripts {

struct WarlordMissionsAndContractsListModel {
    static constexpr const char* ViewPrefabPath =
        "Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordMissionsAndContractsListView";
};

class WarlordMissionsAndContractsListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordMissionsAndContractsListModel Model;
};

// The company's offer board: missions, passive contracts and leases in three tabs, each grouped by the client's
// faction and sorted by risk, with a dot that says whether the company has the units asked for. The lease tab
// lists the running leases first. An offer opens only while the base's Command Center works.
class WarlordMissionsAndContractsListView : public WarlordListView {
public:
    enum class TopSwitchType { ActiveMission, PassiveContract, LeaseContract };

    static void SetViewController(const WarlordMissionsAndContractsListController& viewController)
    {
        _viewController = viewController;
    }

    // The tab on show, or none when only leases are on the board.
    std::optional<TopSwitchType> Selected() const { return selected; }

private:
    using Offers = std::vector<Ref<PMCMissionOrContract>>;

    void Start() override;
    void InitData() override;
    void SetupTopSwitch(TopSwitchType type);
    std::vector<WarlordRow> RowsOf(TopSwitchType type) const;
    void CellClicked(int index, const Ref<PMCMissionOrContract>& offer) const;

    Offers active, passive, leases, leasesInProgress;
    std::optional<TopSwitchType> selected;
    static inline std::optional<WarlordMissionsAndContractsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
