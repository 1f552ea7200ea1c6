#pragma once

namespace TOVRENNA_FILES::Scripts {

// The chain that leads a newly founded company from its welcome to its first mission: the base, the Command
// Center, a soldier, a contract. It runs to its end once; later foundings stop after the facility market.
class WarlordGuidedStart {
public:
    static void ShowBuildBasePopup();
    static void ShowOccupationDetailsView();
    static void ShowNewBasePopup();
    static void OpenBaseFacilityBuildView();
    static void ShowBuildFacilityView();
    static void ShowBuildFacilityDetailsView();

    // After a facility is built, and after a member is hired, while the tutorial is unfinished.
    static void ShowHirePersonnelPopup();
    static void OpenPersonnelView();
    static void ShowPersonnelView();
    static void ShowRecruitmentPopup();
    static void OpenOccupationDetailsView();
    static void ShowFindContractPopup();

    // Starts the first active mission on offer and ends the tutorial for every later life.
    static void OpenContractsView();
    static void ShowContractsView();

    static bool IsTutorialFinished();
};

} // namespace TOVRENNA_FILES::Scripts
