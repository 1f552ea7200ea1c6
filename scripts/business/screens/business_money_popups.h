#pragma once

#include <optional>

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class PrivateMilitaryCompany;

struct TakeOutMoneyPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/TakeOutMoneyPopup";
};

class TakeOutMoneyPopupController {
public:
    void SetupControllerAndSpawnView() const;

    TakeOutMoneyPopupModel Model;
};

struct BusinessMakeInvestmentPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/MakeInvestmentPopup";

    // The warlord's military company takes the money in place of the business in play.
    bool IntoWarlordCompany = false;
};

class BusinessMakeInvestmentPopupController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessMakeInvestmentPopupModel Model;
};

// Money from the owner into a company: the form of the investment popup below. A negative amount moves nothing.
class BusinessMoneyTransferPopupView : public BasePopupView {
public:
    explicit BusinessMoneyTransferPopupView(bool isInvestment, bool intoWarlordCompany = false)
        : isInvestment(isInvestment), intoWarlordCompany(intoWarlordCompany)
    {}

    // The close button: a haptic tap, and the popup goes; nothing is transferred.
    void CloseBtnClicked();

protected:
    // The transfer button's answer, the same for both directions.
    void Transfer();
    // The transfer button, under each popup's own name.
    virtual void MainButtonTapped() = 0;

private:
    void Awake() override;

    bool isInvestment;
    bool intoWarlordCompany;

protected:
    // The business being viewed, in business mode.
    Ref<BusinessData> _businessData;
};

// Money taken out of the company in play into the owner's account, untaxed. It keeps a form of its own, apart from the
// investment popup's, since it knows only the business in play.
class TakeOutMoneyPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const TakeOutMoneyPopupController& controller);

    // Takes the amount out, or refuses it when the company holds less; an unreadable amount or no business in play
    // only closes the popup.
    void TransferMoneyBtnClicked();
    void CloseBtnClicked();
    void ShowShare();

private:
    void Awake() override;

    // The controls, bound by their object names when the view wakes: no editor sets a template's controls as fields.
    // The root that goes on closing is the view's own object.
    Widget personalAccountMoney, businessAccountMoney, moneyTransferAmountField, sharePictureHolder;
    // The business open when the popup started; may be absent.
    Ref<BusinessData> _businessData;
};

// The owner's money put into the company in play, or into the warlord's military company.
// The engine layer: the two balances ("PersonalAccount", "BusinessAccount"), the amount field ("Amount") and the share
// picture are found by their object names where they are used, since no editor sets a template's controls as fields.
// The share button is the sharing service's (ShowShare), which, as the engine writes a capture over later frames, puts
// the picture in the holder once it is written (ScreenshotCaptured).
class BusinessMakeInvestmentPopupView : public BusinessMoneyTransferPopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const BusinessMakeInvestmentPopupController& controller)
    {
        _viewController = controller;
    }

    explicit BusinessMakeInvestmentPopupView(bool intoWarlordCompany)
        : BusinessMoneyTransferPopupView(true, intoWarlordCompany)
    {}

    void MainBtnClicked() { Transfer(); }

private:
    void MainButtonTapped() override { MainBtnClicked(); }

    static inline std::optional<BusinessMakeInvestmentPopupController> _viewController;
};

struct BusinessChangeEmployeeSalaryPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ChangeEmployeeSalaryPopup";
    enum class ChangeSalaryViewType { Business, WarlordPMC };

    Ref<TovrennaCharacter> EmployeeCharacter;
    bool IsMainCharacterSalary = true;
    ChangeSalaryViewType ViewType = ChangeSalaryViewType::Business;
};

class BusinessChangeEmployeeSalaryPopupController {
public:
    BusinessChangeEmployeeSalaryPopupController(Ref<TovrennaCharacter> person, bool isMainCharacterSalary,
                                                BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType type)
        : Model{std::move(person), isMainCharacterSalary, type}
    {}

    void SetupControllerAndSpawnView() const;

    BusinessChangeEmployeeSalaryPopupModel Model;
};

// A yearly salary: the owner's own from the company in play, the warlord's own from the company, or an employee's.
class BusinessChangeEmployeeSalaryPopupView : public BasePopupView {
public:
    // The controller that opened this screen last. The view is made with that controller's model and keeps its
    // own copy: read from here at each use, the first of two such screens would act on the second one's subject,
    // a plainly wrong result mended.
    static void SetViewController(const BusinessChangeEmployeeSalaryPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~BusinessChangeEmployeeSalaryPopupView() override { _viewController.reset(); }

private:
    static inline std::optional<BusinessChangeEmployeeSalaryPopupController> _viewController;

public:
    explicit BusinessChangeEmployeeSalaryPopupView(BusinessChangeEmployeeSalaryPopupModel model)
        : model(std::move(model))
    {}

private:
    void Start() override;
    void EditSalaryBtnClicked();
    void CloseBtnClicked();
    void ShowShare();

    BusinessChangeEmployeeSalaryPopupModel model;
    // The company whose salary is set: the one in play for a business, the warlord's own for the military company.
    Ref<BusinessData> _businessData;
    Ref<PrivateMilitaryCompany> _pmc;
};

} // namespace TOVRENNA_FILES::Scripts
