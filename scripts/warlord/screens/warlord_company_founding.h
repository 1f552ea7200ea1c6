#pragma once

#include "scripts/popups/view/base_popup_view.h"
#include "scripts/warlord/screens/warlord_list_view.h"

namespace TOVRENNA_FILES::Scripts {

struct StartPrivateMilitaryCompanyPopupModel {
    StartPrivateMilitaryCompanyPopupModel()
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/StartPrivateMilitaryCompanyPopup")
    {}

    std::string ViewPrefabPath;
};

class StartPrivateMilitaryCompanyPopupController {
public:
    void SetupControllerAndSpawnView() const;

    StartPrivateMilitaryCompanyPopupModel Model;
};

// A name and a motto, offered at random, a logo, a deposit of at least 500,000 and the warlord's salary. Every
// entry is checked in turn before the company is founded; a refusal leaves the entries as typed. In the engine layer's
// place, the template's parts (the name, motto, deposit and salary fields, the logo, the buttons) are found by their
// object names as they are needed rather than kept as fields set in the template.
class StartPrivateMilitaryCompanyPopupView : public BasePopupView {
public:
    static void SetViewController(const StartPrivateMilitaryCompanyPopupController& viewController)
    {
        _viewController = viewController;
    }

    static constexpr int64_t MinimumDeposit = 500'000;
    static constexpr int LongestName = 35;

    void UpdateIconLogo(std::string iconPath);
    // The picture the share button took, shown small in the popup; a capture that failed leaves it as it was.
    void ScreenshotCaptured(const std::string& picture);
    // Leaves for the named scene: half a second, then the cover, and the scene behind it a second later. Nothing on
    // the popup starts it.
    Routine LoadScene(std::string scene);

private:
    // The popup sets itself up as it starts rather than as it is made, so it takes the sort order of that moment.
    void Start() override;
    void StartPMCBtnClicked();
    void ShowShare();
    int64_t TypedAmount(std::string_view field) const;

    std::string _logoIconPathChosen = "Icons/UniqueProfession/Warlord/PMCLogos/pmc_logo_Chevron_04_Silver_tovrenna";
    static inline std::optional<StartPrivateMilitaryCompanyPopupController> _viewController;
};

struct PurchasePrivateMilitaryCompanyModel {
    PurchasePrivateMilitaryCompanyModel()
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/PurchasePrivateMilitaryCompanyView")
    {}

    std::string ViewPrefabPath;
};

class PurchasePrivateMilitaryCompanyController {
public:
    void SetupControllerAndSpawnView() const;

    PurchasePrivateMilitaryCompanyModel Model;
};

// Ten companies for sale, cheapest first, drawn anew at every opening; a tap shows one and offers to buy it.
class PurchasePrivateMilitaryCompanyView : public WarlordListView {
public:
    static void SetViewController(const PurchasePrivateMilitaryCompanyController& viewController)
    {
        _viewController = viewController;
    }

    const std::vector<Ref<PrivateMilitaryCompany>>& ForSale() const { return _privateMilitaryCompaniesForSale; }

private:
    void Start() override;
    void InitData() override;
    void SetupCells() override;
    void CellClicked(int index, const std::string& uid);

    std::vector<Ref<PrivateMilitaryCompany>> _privateMilitaryCompaniesForSale;
    static inline std::optional<PurchasePrivateMilitaryCompanyController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
