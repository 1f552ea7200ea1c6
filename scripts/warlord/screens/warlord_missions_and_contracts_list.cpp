/*
 * Shows the company's missions and contracts in up to three tabs, each divided by the client's
 * faction and sorted by rising risk. The controller hands itself to the view class and spawns the
 * view; Awake then binds the tabs, and Start has InitData sort the offers into lists, builds the
 * rows of each kind from them and chooses the first tab that has something. Changing tabs only
 * swaps prepared rows. The rows' taps refer back to the view's faction lists by reference and
 * index, so those lists must not change while the rows are in use.
 */
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"

#include "scripts/warlord/company/warlord_ftue.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/warlord/company/warlord_ftue.h"
#include "scripts/warlord/interactions/warlord_steps.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Group {
    FactionType faction;
    const char* title;
    const char* icon;
};

// RowsOf pairs these entries with its lists by position, so the order here must match the order in
// which the three SetupCells methods pass their lists: place 3 puts the rebel lists under "Rebel
// Groups". Adding a faction means extending this table, the array size in RowsOf and those calls
// together.
constexpr Group Groups[] = {
    {FactionType::Government, "Government", "Icons/UniqueProfession/Warlord/Clients/Icon_Client_Government"},
    {FactionType::Corporation, "Corporation", "Icons/UniqueProfession/Warlord/Clients/Icon_Client_Corporation"},
    {FactionType::PrivateIndividual, "Private Individual",
     "Icons/UniqueProfession/Warlord/Clients/Icon_Client_PrivateIndividual"},
    {FactionType::RebelGroup, "Rebel Groups", "Icons/UniqueProfession/Warlord/Clients/Icon_Client_RebelGroup"},
    {FactionType::NGO, "NGOs", "Icons/UniqueProfession/Warlord/Clients/Icon_Client_NGO"}};
constexpr const char* InProgressIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_clock";
// Indexed by the numeric value of TopSwitchType, so the lines must stay in the order of that enum.
constexpr const char* Descriptions[] = {"Player-controlled with real-time decisions.",
                                        "Automated with key decision points.",
                                        "Automated with yearly updates and income."};

// An offer without a client matches no faction. It therefore lands in no faction list and gets no
// row there, though it still counts when InitData decides whether its tab is shown.
bool IsOf(const PMCMissionOrContract& offer, FactionType faction)
{
    return offer.Client() && offer.Client()->Faction() == faction;
}

// Takes its own copy, so the caller's order is untouched. Risks of 30, 10 and 30 come out as 10,
// 30, 30, with the two equal ones in the order they came in.
std::vector<Ref<PMCMissionOrContract>> ByRisk(std::vector<Ref<PMCMissionOrContract>> offers)
{
    std::ranges::stable_sort(offers, {}, &PMCMissionOrContract::RiskLevel);
    return offers;
}

std::string KindOf(const PMCMissionOrContract& offer)
{
    // The view type decides which of the offer's three type fields is read; a value outside these
    // cases falls through to an empty text.
    switch (offer.ContractViewType()) {
    case PMCContractViewType::ActiveMission: return SpacedName(offer.ActiveMissionType());
    case PMCContractViewType::PassiveContract: return SpacedName(offer.PassiveContractType());
    case PMCContractViewType::LeaseContract: return SpacedName(offer.LeaseContractType());
    }
    return {};
}

// Each offer of the board is checked against the units the company has now.
void CheckRequirements(const Ref<PrivateMilitaryCompany>& company, const std::vector<Ref<PMCMissionOrContract>>& offers)
{
    // The result is written to the offer itself, which the faction lists share through their Refs.
    // It has to be there before RowsOf reads the status to colour the dot.
    for (const auto& offer : offers)
        offer->SetStatus(WarlordSteps::HasRequiredUnits(company, *offer) ? PMCContractStatus::Active
                                                                         : PMCContractStatus::RequirementsNotMet);
}

} // namespace

void WarlordMissionsAndContractsListController::SetupControllerAndSpawnView() const
{
    // Handed over before the spawn, so the controller is already in place when the view comes up.
    WarlordMissionsAndContractsListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordMissionsAndContractsListView>(Model.ViewPrefabPath, true);
}

void WarlordMissionsAndContractsListView::Awake()
{
    // The base goes first: it sets up the view and binds close and share. The widgets found after
    // it are kept as members because Start, SetupTopSwitch and CellClicked use them later.
    WarlordListView::Awake();
    switchActiveMissionsBtn = Find("ActiveMissions");
    switchPassiveContractsBtn = Find("PassiveContracts");
    switchLeasesContractsBtn = Find("LeaseContracts");
    categoryDescriptionTxt = Find("CategoryDescription");
    _darkTutorialOverlayBlockObj = Find("TutorialOverlay");
    switchActiveMissionsBtn.OnTap([this] { ActiveMissionsSortBtnClicked(); });
    switchPassiveContractsBtn.OnTap([this] { PassiveContractsSortBtnClicked(); });
    switchLeasesContractsBtn.OnTap([this] { LeasesContractsSortBtnClicked(); });
}

// The tab handlers call the haptic directly instead of Tapped(), so changing tabs plays no tap
// sound.
void WarlordMissionsAndContractsListView::ActiveMissionsSortBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    SetupTopSwitch(TopSwitchType::ActiveMission);
}

void WarlordMissionsAndContractsListView::PassiveContractsSortBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    SetupTopSwitch(TopSwitchType::PassiveContract);
}

void WarlordMissionsAndContractsListView::LeasesContractsSortBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    SetupTopSwitch(TopSwitchType::LeaseContract);
}

// The engine layer: choosing a tab fills the kit's one list with that tab's rows, so the first tab is chosen once its
// rows are built, after the cells, where the template's three lists let InitData choose it before they were filled.
void WarlordMissionsAndContractsListView::Start()
{
    const auto company = Company();
    if (company) {
        // Must precede the SetupCells calls, since it sets the flags tested below and fills the
        // lists from which the rows are built.
        InitData();
        engine::Log("ActiveMissionsAvailable.Count: " + std::to_string(company->ActiveMissionsAvailable().size()));
        engine::Log("PassiveContractsAvailable.Count: " + std::to_string(company->PassiveContractsAvailable().size()));
        engine::Log("LeaseContractsAvailable.Count: " + std::to_string(company->LeaseContractsAvailable().size()));
        if (hasActive)
            SetupCellsActiveMissions();
        if (hasPassive)
            SetupCellsPassiveContracts();
        if (hasLeases)
            SetupCellsLeaseContracts();
    }
    // A kind with nothing to list has its tab button hidden, not merely disabled.
    switchActiveMissionsBtn.SetVisible(hasActive);
    switchPassiveContractsBtn.SetVisible(hasPassive);
    switchLeasesContractsBtn.SetVisible(hasLeases);
    // The order of these tests is the order of preference: with no active missions but both
    // passive contracts and leases, the board opens on the passive contracts.
    if (hasActive)
        SetupTopSwitch(TopSwitchType::ActiveMission);
    else if (hasPassive)
        SetupTopSwitch(TopSwitchType::PassiveContract);
    else if (hasLeases) {
        // Only leases: no tab is chosen; the board shows the leases and their line as it stands before a choice.
        categoryDescriptionTxt.SetText(Descriptions[static_cast<int>(TopSwitchType::LeaseContract)]);
        ShowRows(leaseRows);
    }
    // Reached on every path, so the screen is recorded for the Return button even without a
    // company or any offers.
    RecordForReturn();
}

namespace {

// The offers of one faction, the safest first; equal risks keep the company's order.
std::vector<Ref<PMCMissionOrContract>> OfFaction(const std::vector<Ref<PMCMissionOrContract>>& offers,
                                                 FactionType faction, bool leavesRunning = false)
{
    // A new list of Refs to the same offers; the company's own list is neither reordered nor
    // shortened.
    std::vector<Ref<PMCMissionOrContract>> group;
    for (const auto& offer : offers)
        if (IsOf(*offer, faction) && !(leavesRunning && offer->Status() == PMCContractStatus::InProgress))
            group.push_back(offer);
    return ByRisk(std::move(group));
}

} // namespace

void WarlordMissionsAndContractsListView::InitData()
{
    const auto company = Company();
    if (!company)
        return;
    using enum FactionType;
    if (const auto& offers = company->ActiveMissionsAvailable(); !offers.empty()) {
        hasActive = true;
        // The check covers the whole list before it is split, so offers that end up in no faction
        // list get a status too.
        CheckRequirements(company, offers);
        _activeMissionsGovernment = OfFaction(offers, Government);
        _activeMissionsCorporation = OfFaction(offers, Corporation);
        _activeMissionsPrivateIndividual = OfFaction(offers, PrivateIndividual);
        _activeMissionsRebelGroup = OfFaction(offers, RebelGroup);
        _activeMissionsNGO = OfFaction(offers, NGO);
    }
    if (const auto& offers = company->PassiveContractsAvailable(); !offers.empty()) {
        hasPassive = true;
        CheckRequirements(company, offers);
        _passiveContractsGovernment = OfFaction(offers, Government);
        _passiveContractsCorporation = OfFaction(offers, Corporation);
        _passiveContractsPrivateIndividual = OfFaction(offers, PrivateIndividual);
        _passiveContractsRebelGroup = OfFaction(offers, RebelGroup);
        _passiveContractsNGO = OfFaction(offers, NGO);
    }
    // Leases come from two lists, and either one is enough for the tab: with none on offer and one
    // running, it still appears.
    const auto& leases = company->LeaseContractsAvailable();
    const auto& running = company->LeaseContractsInProgress();
    if (!leases.empty() || !running.empty()) {
        hasLeases = true;
        CheckRequirements(company, leases);
        // The running leases are appended to the member, while the faction lists are assigned
        // afresh. This counts on InitData running once per view, as Start does it; a second run
        // would list them twice.
        for (const auto& lease : running)
            if (lease->Status() == PMCContractStatus::InProgress)
                _leaseContractsInProgress.push_back(lease);
        // Moved into ByRisk's parameter and assigned back, which sorts the list without copying
        // it.
        _leaseContractsInProgress = ByRisk(std::move(_leaseContractsInProgress));
        _leaseContractsGovernment = OfFaction(leases, Government, true);
        _leaseContractsCorporation = OfFaction(leases, Corporation, true);
        _leaseContractsPrivateIndividual = OfFaction(leases, PrivateIndividual, true);
        _leaseContractsRebelGroup = OfFaction(leases, RebelGroup, true);
        _leaseContractsNGO = OfFaction(leases, NGO, true);
    }
    // Logged after the checks, so the lines show the status just set. They walk the company's
    // lists, and so include offers without a client.
    for (const auto* list : {&company->ActiveMissionsAvailable(), &company->PassiveContractsAvailable(),
                             &company->LeaseContractsAvailable()})
        for (const auto& offer : *list)
            engine::Log("Status: " + std::string(engine::NameOf(offer->Status())) + ", Contract: " + offer->Name());
}

void WarlordMissionsAndContractsListView::SetupCellsActiveMissions()
{
    // The null second argument tells RowsOf that these are not leases: no years in the facts and
    // no section for running ones.
    activeRows = RowsOf({&_activeMissionsGovernment, &_activeMissionsCorporation, &_activeMissionsPrivateIndividual,
                         &_activeMissionsRebelGroup, &_activeMissionsNGO},
                        nullptr);
}

void WarlordMissionsAndContractsListView::SetupCellsPassiveContracts()
{
    passiveRows = RowsOf({&_passiveContractsGovernment, &_passiveContractsCorporation,
                          &_passiveContractsPrivateIndividual, &_passiveContractsRebelGroup, &_passiveContractsNGO},
                         nullptr);
}

void WarlordMissionsAndContractsListView::SetupCellsLeaseContracts()
{
    // The running list is passed even when empty, because its mere presence makes RowsOf treat the
    // offers as leases and state their years.
    leaseRows = RowsOf({&_leaseContractsGovernment, &_leaseContractsCorporation, &_leaseContractsPrivateIndividual,
                        &_leaseContractsRebelGroup, &_leaseContractsNGO},
                       &_leaseContractsInProgress);
}

// Sets the line of text, the three buttons and the rows in one place so that they cannot disagree.
// Comparing each button with the type also deselects the previous tab.
void WarlordMissionsAndContractsListView::SetupTopSwitch(TopSwitchType type)
{
    selected = type;
    categoryDescriptionTxt.SetText(Descriptions[static_cast<int>(type)]);
    switchActiveMissionsBtn.SetSelected(type == TopSwitchType::ActiveMission);
    switchPassiveContractsBtn.SetSelected(type == TopSwitchType::PassiveContract);
    switchLeasesContractsBtn.SetSelected(type == TopSwitchType::LeaseContract);
    // ShowRows takes its rows by value, so the chosen tab's rows are copied and remain here for
    // when the player comes back to it.
    ShowRows(type == TopSwitchType::ActiveMission     ? activeRows
             : type == TopSwitchType::PassiveContract ? passiveRows
                                                      : leaseRows);
}

std::vector<WarlordRow> WarlordMissionsAndContractsListView::RowsOf(const std::array<const Offers*, 5>& groups,
                                                                    const Offers* inProgress) const
{
    using namespace SharedConstants::Colors;
    // Tests the pointer, not the list's length, so a board without running leases still counts as
    // leases.
    const bool isLease = inProgress != nullptr;
    // The index is the offer's place in its own group, not among all rows: after three government
    // offers, the first corporate one is the fourth row but has index 0. The tap keeps a reference
    // to the group, which holds because the group is one of the view's member lists and not a
    // local.
    const auto rowOf = [&](const Offers& group, int index, bool running) {
        const Ref<PMCMissionOrContract>& offer = group[index];
        // The named fields must follow their order in WarlordRow, and those left out keep their
        // defaults. A lease with reputation 5 and 3 years reads "Reputation: +5%   Years: 3", with
        // the description on the next line.
        WarlordRow row{.title = offer->Name(),
                       .subtitle = KindOf(*offer) + (offer->Client() ? " · " + offer->Client()->Name() : ""),
                       .detail = Money(offer->RewardValue()),
                       .icon = offer->ImagePath(),
                       .facts = "Reputation: +" + std::to_string(offer->ReputationValue()) + "%" +
                                (isLease ? "   Years: " + std::to_string(offer->YearsDurationTotal()) : "") + "\n" +
                                offer->Description(),
                       .bands = RingBands::Risk,
                       .onTap = [this, index, uid = offer->UID(), &group] { CellClicked(index, uid, group); }};
        // A lease in its second year of five is marked "Years 2/5" and gets neither ring nor dot.
        // Muting only greys it: the tap set above still opens it.
        if (running) {
            row.marker = "Years " + std::to_string(offer->CurrentYearDuration()) + "/" +
                         std::to_string(offer->YearsDurationTotal());
            row.markerTint = ColorGold;
            row.muted = true;
            row.background = _leaseCellYellowColor;
        } else {
            // Coloured by the risk bands chosen above, so a risk of 60 gives an orange ring.
            row.ring = offer->RiskLevel();
            row.ringCaption = "Risk";
            // Green stands for Active alone; any other status gives red.
            row.dot = offer->Status() == PMCContractStatus::Active ? engine::Color{0, 1, 0} : engine::Color{1, 0, 0};
        }
        return row;
    };

    std::vector<WarlordRow> rows;
    // Running leases go in first and so stand above every faction.
    if (inProgress)
        for (int index = 0; index < engine::Count(*inProgress); ++index) {
            rows.push_back(rowOf(*inProgress, index, true));
            if (index == 0) {
                rows.back().heading = "In Progress";
                rows.back().headingIcon = InProgressIcon;
            }
        }
    // Only a group's first row carries the heading, so an empty group leaves no trace. Two
    // government offers and one NGO offer give three rows, with headings on the first and the
    // third.
    for (int place = 0; place < engine::Count(Groups); ++place) {
        const Offers& group = *groups[place];
        for (int index = 0; index < engine::Count(group); ++index) {
            rows.push_back(rowOf(group, index, false));
            if (index == 0) {
                rows.back().heading = Groups[place].title;
                rows.back().headingIcon = Groups[place].icon;
            }
        }
    }
    return rows;
}

// Runs inside a row's tap, after ShowRows has stored the tapped cell, which is what makes
// TappedCell() usable here. The index must belong to the group passed with it, since at() throws
// when it is out of range.
void WarlordMissionsAndContractsListView::CellClicked(int index, const std::string& itemUID,
                                                      const Offers& contracts) const
{
    // The tapped offer's own kind decides, whichever tab it is listed in. The tutorial lets go of the tapped cell
    // itself: the offer's place in its group says nothing of where its cell stands among all the cells built, so
    // looking the cell up by that place would free another offer's cell, an obvious fault mended.
    if (contracts.at(index)->ActiveMissionType() == PMCActiveMissionType::HostageRescue)
        if (WarlordFTUE* tutorial = WarlordFTUE::Instance())
            tutorial->CleanupTutorialModeHighlight(TappedCell(), _darkTutorialOverlayBlockObj, true);
    // Comes after the tutorial step, so the highlight is cleared even when the gate refuses and no
    // details open.
    if (!WarlordSteps::PassesFacilityGate(FacilityType::CommandCenter))
        return;
    DynamicDetailsActionsController(DetailsViewType::WarlordContracts, "", index, itemUID)
        .SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
