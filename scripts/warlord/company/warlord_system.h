#pragma once

#include "engine/core/ordered_map.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

// The warlord's career: founding or buying the company, its yearly step, money put into it, the actions that its
// base allows and the targets of a nuclear strike.
class WarlordSystem {
public:
    static constexpr const char* OccupationIcon = "Icons/OccupationIcons/occupationIcon_private_military";

    WarlordSystem() = default;
    explicit WarlordSystem(Ref<PrivateMilitaryCompany> company) : _pmc(std::move(company)) {}

    // The player's company, or none.
    Ref<PrivateMilitaryCompany> PlayersCompany() const;

    // A save that lost part of the company's graph: offers without a client and units whose member or item is gone
    // are dropped, each with a log line, and the rest is kept. Run when a life is loaded.
    void DropOrphansOfLoadedCompany(PrivateMilitaryCompany& company);

    // Founding takes the deposit from the player's account; the founding popup has checked the entries.
    void StartNewPrivateMilitaryCompany(std::string name, std::string motto, std::string logo, int64_t deposit,
                                        int64_t salary);
    // Ten companies, each with its price as its net worth.
    std::vector<Ref<PrivateMilitaryCompany>> GeneratePrivateMilitaryCompaniesForSale();
    void ProcessPurchaseTransactionOfPMC(const Ref<PrivateMilitaryCompany>& company, int64_t price);

    // Run by every Live tap of a warlord.
    void ProcessYearlyAlgorithms_UniqueProfessionWarlord();
    void MakeInvestment(const Ref<PrivateMilitaryCompany>& company, int64_t amount);

    void ShowOccupationView();
    void ShowSupportingMainPopup();

    // ---- The guided start: the chain that leads a newly founded company from its welcome to its first mission, the
    // base, the Command Center, a soldier, a contract. It runs to its end once; later foundings stop after the
    // facility market.
    void ShowBuildBasePopup();
    void ShowOccupationDetailsView();
    void ShowNewBasePopup();
    void OpenBaseFacilityBuildView();
    void ShowBuildFacilityView();
    void ShowBuildFacilityDetailsView();
    // After a facility is built, and after a member is hired, while the tutorial is unfinished.
    void ShowHirePersonnelPopup();
    void OpenPersonnelView();
    void ShowPersonnelView();
    void ShowRecruitmentPopup();
    void OpenOccupationDetailsView();
    void ShowFindContractPopup();
    // Starts the first active mission on offer and ends the tutorial for every later life.
    void OpenContractsView();
    void ShowContractsView();
    bool IsTutorialFinished();

    // ---- What the base allows: each is true when the action must be greyed out.
    bool CheckIfNeedToGrayOutClients() const;
    bool CheckIfNeedToGrayOutMissionsAndContracts() const;
    bool CheckIfNeedToGrayOutRivalCollectIntelligence() const;
    bool CheckIfNeedToGrayOutRivalAssetAcquisition() const;
    bool CheckIfNeedToGrayOutRivalCaptureAndDetain() const;
    bool CheckIfNeedToGrayOutRivalSabotage() const;
    bool CheckIfNeedToGrayOutPersonnelHeal() const;
    bool CheckIfNeedToGrayOutPersonnelBoostMorale() const;
    bool CheckIfNeedToGrayOutPersonnelTraining() const;
    bool CheckIfNeedToGrayOutEquipmentRepair() const;
    bool CheckIfNeedToGrayOutEquipmentRefuel() const;
    bool CheckIfNeedToGrayOutMarketPurchase(const std::string& uid) const;
    bool CheckIfNeedToGrayOutFacilityMaintain(const std::string& uid) const;

    // ---- A nuclear strike: up to five foreign countries and the rivals still standing, shuffled. An entry is
    // "Name (Country) IDENTITY:guid" or "Name (Rival) IDENTITY:uid".
    std::vector<std::string> GenerateNukeTargets();
    void ProcessNukeTarget(const std::string& identity);

    static inline std::string NukedTargetName;
    static inline std::string NukedTargetUID;
    static inline std::string NukedTargetType;

private:
    bool Lacks(FacilityType type) const;

    Ref<PrivateMilitaryCompany> _pmc;
    engine::OrderedMap<std::string, std::string> _countriesToNukeDic;
};

} // namespace TOVRENNA_FILES::Scripts
