#pragma once

#include <optional>

#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct StartBusinessPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/StartBusinessPopup";
};

// Opens the founding of a company.
class StartBusinessPopupController {
public:
    void SetupControllerAndSpawnView() const;

    StartBusinessPopupModel Model;
};

// A name, a type, a logo, a deposit, premises and a salary; Start founds the company once all are given.
class StartBusinessPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const StartBusinessPopupController& controller) { _viewController = controller; }

    // What the type chooser, the logo designer and the premises list report back.
    void RefreshUI();
    void SetupOfficeField(int deductedOfficeMoney);
    void SetupSharesField();
    void SetupLogoDesign(bool isToUpdate);

    static StartBusinessPopupView* Open();

    // Leaves for another scene half a second on, behind the cover. Nothing in the game asks for it.
    Routine LoadScene(std::string scene);

    // Opens the screen over the open company's settings instead of a founding. Nothing in the game sets it; in that
    // mode the main button does nothing.
    static bool& isCompanySettings();

private:
    void ShowCompanySettings();
    void Awake() override;
    void ChooseBusinessTypeBtnClicked();
    void ChooseDesignLogoBtnClicked();
    void FindPartnersBtnClicked();
    void ChooseOfficeBtnClicked();
    void DepositMoneyBtnClicked();
    void StartBusinessBtnClicked();
    void CloseBtnClicked();
    void ShowShare();
    static int64_t TypedAmount(Widget field);

    static inline std::optional<StartBusinessPopupController> _viewController;
    // The template's fields, found as the screen wakes. The engine layer: a kit row is its own label and picture, so
    // the type row, the office row and the logo tile stand for their texts and images too (businessTypeText,
    // businessTypeIconImg, rentOfficeText, designLogoText, designLogoIconImg, designLogoBackgroundImg).
    Widget businessNameField, businessTypeObj, designLogoObj, rentOfficeObj, officeRentAmount, depositMoneyField,
        depositMoneyOverflowBtn, shareOwnershipField, chooseSalaryField, mainBtn, findPartnersBtn;

    int _deductedOfficeValue = 0;
    bool _isOfficeShopChosenAlready = false;
    // Whether the screen opened over the company's settings; the mode is fixed when it opens.
    bool isCompanySettingsShown = false;
    std::string shownTypeName;
    std::string shownLogoText;
};

} // namespace TOVRENNA_FILES::Scripts
