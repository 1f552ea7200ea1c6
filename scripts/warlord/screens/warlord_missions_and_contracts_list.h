#pragma once

#include "scripts/warlord/screens/warlord_list_view.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

struct WarlordMissionsAndContractsListModel {
    WarlordMissionsAndContractsListModel()
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordMissionsAndContractsListView")
    {}

    std::string ViewPrefabPath;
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

    // The three tab buttons: a buzz, then their tab.
    void ActiveMissionsSortBtnClicked();
    void PassiveContractsSortBtnClicked();
    void LeasesContractsSortBtnClicked();

private:
    using Offers = std::vector<Ref<PMCMissionOrContract>>;

    void Awake() override;
    void Start() override;
    void InitData() override;
    // Each builds the rows of its tab once, the board's three lists, of which the switch shows one.
    void SetupCellsActiveMissions();
    void SetupCellsPassiveContracts();
    void SetupCellsLeaseContracts();
    void SetupTopSwitch(TopSwitchType type);
    // The rows of the groups in the order given, each group under its faction's heading; the running leases, when
    // given, first under "In Progress".
    std::vector<WarlordRow> RowsOf(const std::array<const Offers*, 5>& groups, const Offers* inProgress) const;
    // The tap on the offer at that place of its group.
    void CellClicked(int index, const std::string& itemUID, const Offers& contracts) const;

    // The engine layer: the three scrolling lists of a template (activeMissionsScrollView, passiveContractsScrollView,
    // leasesContractsScrollView) are the kit's one list, "Items", which makes only the rows in sight and is filled
    // with the rows of the tab on show; so no list of every cell built is kept either (_actionCellsToBeUsed), and the
    // tutorial lets go of the cell that was tapped.
    engine::Widget switchActiveMissionsBtn, switchPassiveContractsBtn, switchLeasesContractsBtn;
    engine::Widget categoryDescriptionTxt;
    engine::Widget _darkTutorialOverlayBlockObj;

    Offers _activeMissionsGovernment, _activeMissionsCorporation, _activeMissionsPrivateIndividual,
        _activeMissionsRebelGroup, _activeMissionsNGO;
    Offers _passiveContractsGovernment, _passiveContractsCorporation, _passiveContractsPrivateIndividual,
        _passiveContractsRebelGroup, _passiveContractsNGO;
    Offers _leaseContractsInProgress;
    Offers _leaseContractsGovernment, _leaseContractsCorporation, _leaseContractsPrivateIndividual,
        _leaseContractsRebelGroup, _leaseContractsNGO;
    // A running lease stands on yellow, greyed; a lease on offer keeps the kit's white surface. The engine layer: the
    // kit's row takes its normal or its grey colour set from the theme by whether it is muted, so the view copies no
    // button colours of a cell (_leaseCellNormalColors, _leaseCellGreyColors); it marks a running lease muted.
    static constexpr engine::Color _leaseCellYellowColor{0.99607843f, 0.99607843f, 0.011764706f};
    bool hasActive = false, hasPassive = false, hasLeases = false;
    std::vector<WarlordRow> activeRows, passiveRows, leaseRows;
    std::optional<TopSwitchType> selected;
    static inline std::optional<WarlordMissionsAndContractsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
