#include "scripts/business/screens/business_money_popups.h"

#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <algorithm>
#include <climits>

#include <optional>

namespace TOVRENNA_FILES::Scripts {

namespace {
std::optional<TakeOutMoneyPopupController>& TakeOutMoneyPopupViewController()
{
    static std::optional<TakeOutMoneyPopupController> controller;
    return controller;
}
} // namespace

void TakeOutMoneyPopupView::SetViewController(const TakeOutMoneyPopupController& controller)
{
    TakeOutMoneyPopupViewController() = controller;
}

void TakeOutMoneyPopupController::SetupControllerAndSpawnView() const
{
    TakeOutMoneyPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<TakeOutMoneyPopupView>(Model.ViewPrefabPath, true);
}

void BusinessMakeInvestmentPopupController::SetupControllerAndSpawnView() const
{
    BusinessMakeInvestmentPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessMakeInvestmentPopupView>(Model.ViewPrefabPath, true, Model.IntoWarlordCompany);
}

void BusinessMoneyTransferPopupView::Awake()
{
    BusinessDataService businessDataService;
    BaseInitialize(0.1f);
    // A mend of an obvious fault: whichever company's menu opened the popup is the one the money goes to or comes from.
    // Were the popup to choose by the profession, a warlord who invests from a shop's own menu would pay into the
    // military company, and never into the shop that asked: a plainly wrong result, so the opener says which company
    // it is.
    _businessData = businessDataService.GetCurrentAccessingBusinessData();
    Find("PersonalAccount")
        .SetText(businessDataService.Money(
            CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance()));
    if (intoWarlordCompany) {
        if (const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData())
            Find("BusinessAccount").SetText(businessDataService.Money(company->Finances()->BankAccountBusiness()));
    } else if (_businessData) {
        Find("BusinessAccount")
            .SetText(businessDataService.Money(_businessData->BusinessFinances()->BankAccountBusiness()));
    }
    Find("Transfer").OnTap([this] { MainButtonTapped(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
}

void BusinessMoneyTransferPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

void BusinessMoneyTransferPopupView::Transfer()
{
    InteractionBusinessService owner;
    VibrationService::Instance().VibrateHaptic();
    const auto amount = engine::ParseInteger(Find("Amount").TypedText());
    if (intoWarlordCompany) {
        const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
        if (!company || !amount)
            return Owner().Destroy();
        if (*amount < 0)
            return SupportPopup().LoadAndShowSupportPopupInfo("Not Enough",
                                                              "An amount to transfer cannot be negative.");
        if (CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance() < *amount)
            return SupportPopup().LoadAndShowSupportPopupInfo("Not Enough", "Not enough money to make a transfer.");
        WarlordSystem().MakeInvestment(company, *amount);
        return Owner().Destroy();
    }
    if (!_businessData || !amount)
        return Owner().Destroy();
    // A mend of an obvious fault: a negative amount would move money the other way, out of the account it is meant to
    // fill; it is refused in words, in the military company's branch above as here.
    if (*amount < 0)
        return SupportPopup().LoadAndShowSupportPopupInfo("Not Enough", "An amount to transfer cannot be negative.");
    const int64_t available = isInvestment
                                  ? CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance()
                                  : _businessData->BusinessFinances()->BankAccountBusiness();
    if (available < *amount)
        return SupportPopup().LoadAndShowSupportPopupInfo("Not Enough", "Not enough money to make a transfer.");
    // An amount of 0 moves nothing, and is reported and written down like any other transfer.
    if (isInvestment)
        owner.ExecuteInteraction_MakeInvestment(_businessData, *amount);
    else
        owner.ExecuteInteraction_TakeOutMoney(_businessData, *amount);
    Owner().Destroy();
}

void TakeOutMoneyPopupView::Awake()
{
    BusinessDataService businessDataService;
    BaseInitialize(0.1f);
    personalAccountMoney = Find("personalAccountMoney");
    businessAccountMoney = Find("businessAccountMoney");
    moneyTransferAmountField = Find("moneyTransferAmountField");
    sharePictureHolder = Find("sharePictureHolder");
    _businessData = businessDataService.GetCurrentAccessingBusinessData();
    personalAccountMoney.SetText(
        businessDataService.Money(CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance()));
    if (_businessData)
        businessAccountMoney.SetText(
            businessDataService.Money(_businessData->BusinessFinances()->BankAccountBusiness()));
    Find("Transfer").OnTap([this] { TransferMoneyBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void TakeOutMoneyPopupView::TransferMoneyBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    const auto amount = engine::ParseInteger(moneyTransferAmountField.TypedText());
    if (!_businessData || !amount)
        return Owner().Destroy();
    // A mend of an obvious fault: a negative amount would move money the other way, out of the owner's account into
    // the company's; it is refused in words, as the investment popup refuses it.
    if (*amount < 0)
        return SupportPopup().LoadAndShowSupportPopupInfo("Not Enough", "An amount to transfer cannot be negative.");
    if (_businessData->BusinessFinances()->BankAccountBusiness() < *amount)
        return SupportPopup().LoadAndShowSupportPopupInfo("Not Enough", "Not enough money to make a transfer.");
    // An amount of 0 moves nothing, and is reported and written down like any other transfer.
    InteractionBusinessService().ExecuteInteraction_TakeOutMoney(_businessData, *amount);
    Owner().Destroy();
}

void TakeOutMoneyPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

// The picture goes into the popup's own holder once it is written (ScreenshotCaptured), then to the share sheet.
void TakeOutMoneyPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(sharePictureHolder);
}

void BusinessChangeEmployeeSalaryPopupController::SetupControllerAndSpawnView() const
{
    BusinessChangeEmployeeSalaryPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessChangeEmployeeSalaryPopupView>(Model.ViewPrefabPath, true, Model);
}

void BusinessChangeEmployeeSalaryPopupView::Start()
{
    BusinessDataService businessDataService;
    BaseInitialize(0.1f);
    // An employee's line keeps the template's own text, and so does the warlord's without a company.
    if (model.ViewType == BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::WarlordPMC) {
        _pmc = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
        if (_pmc)
            Find("CurrentSalary").SetText(businessDataService.Money(_pmc->Finances()->PlayerYearlySalary()) + " p/y");
    } else {
        _businessData = businessDataService.GetCurrentAccessingBusinessData();
        if (_businessData && model.IsMainCharacterSalary)
            Find("CurrentSalary")
                .SetText(businessDataService.Money(_businessData->BusinessFinances()->OwnerSalaryCost()) + " p/y");
    }
    Find("EditSalary").OnTap([this] { EditSalaryBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// The picture goes into the popup's own holder once it is written (ScreenshotCaptured), then to the share sheet.
void BusinessChangeEmployeeSalaryPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(Find("SharePicture"));
}

void BusinessChangeEmployeeSalaryPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

namespace {

// The player's company that employs the person, if any.
Ref<BusinessData> EmployerOf(const Ref<TovrennaCharacter>& person)
{
    for (const auto& business : BusinessDataService().PlayerBusinesses())
        if (std::ranges::find(business->HiredEmployees(), person) != business->HiredEmployees().end())
            return business;
    return nullptr;
}

// The employee's yearly pay, with the company's staff costs following it so that they stay the sum of its people's
// salaries. Someone no longer employed keeps their record unchanged.
bool SetEmployeeSalary(const Ref<TovrennaCharacter>& person, int64_t salary)
{
    const auto business = person ? EmployerOf(person) : nullptr;
    const auto& job = person ? person->BusinessEmployeeData() : nullptr;
    if (!business || !job)
        return false;
    const int64_t before = job->Salary();
    job->SetSalary(salary);
    if (salary > before)
        business->BusinessFinances()->IncreaseStaffSalariesCost(salary - before);
    else
        business->BusinessFinances()->DecreaseStaffSalariesCost(before - salary);
    return true;
}

} // namespace

void BusinessChangeEmployeeSalaryPopupView::EditSalaryBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    const auto value = engine::ParseInteger(Find("Salary").TypedText());
    if (!value || *value > INT_MAX || *value < INT_MIN)
        return Owner().Destroy();
    // The owner's and the warlord's own salary are taken as typed, nothing and below nothing included.
    const std::string shown = BusinessDataService().Money(*value) + " p/y";
    if (model.ViewType == BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::Business &&
        !model.IsMainCharacterSalary) {
        // What an employee's salary may be is the game's own choice: never below nothing, since the employee would
        // then pay to work, so the popup stays open for another figure.
        if (*value < 0)
            return SupportPopup().LoadAndShowSupportPopupInfo("Choose Salary", "A salary cannot be negative.");
        if (!SetEmployeeSalary(model.EmployeeCharacter, *value))
            return Owner().Destroy();
        CharacterService().SaveMainCharacterDataToFile();
        SupportPopup().LoadAndShowSupportPopupInfo("Salary Changed",
                                                   model.EmployeeCharacter->CharacterPersonalData()->FirstName() +
                                                       "'s new salary is now: \n\n" + shown);
        return Owner().Destroy();
    }
    if (model.ViewType == BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::Business && _businessData)
        _businessData->BusinessFinances()->SetOwnerSalaryCost(*value);
    if (model.ViewType == BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::WarlordPMC && _pmc)
        _pmc->Finances()->SetPlayerYearlySalary(*value);
    CharacterService().SaveMainCharacterDataToFile();
    SupportPopup().LoadAndShowSupportPopupInfo("Salary Changed", "Your new salary is now: \n\n" + shown);
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
