#include "scripts/business/screens/start_business_popup.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/screens/choose_business_type_popup.h"
#include "scripts/business/screens/design_logo_popup.h"
#include "scripts/business/screens/office_shop_list.h"
#include "scripts/business/software/business_logic.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

void Refuse(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
}

} // namespace

void StartBusinessPopupController::SetupControllerAndSpawnView() const
{
    StartBusinessPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<StartBusinessPopupView>(Model.ViewPrefabPath, true);
}

StartBusinessPopupView* StartBusinessPopupView::Open()
{
    return engine::World::Find<StartBusinessPopupView>();
}

bool& StartBusinessPopupView::isCompanySettings()
{
    static bool isSettings = false;
    return isSettings;
}

void StartBusinessPopupView::ShowCompanySettings()
{
    if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData()) {
        businessNameField.SetText(business->CompanyName());
        for (const char* row :
             {"BusinessTypeHeader", "BusinessType", "LocationHeader", "RentOffice", "OfficeRentAmount", "DepositHeader",
              "DepositRow", "OwnershipHeader", "OwnershipRow", "FindPartners"})
            Find(row).SetVisible(false);
    }
    Root().Set("title", "Company Settings").Set("caption", "Edit your company");
    mainBtn.SetText("Edit Company");
}

void StartBusinessPopupView::Awake()
{
    BaseInitialize(0.1f);
    businessNameField = Find("BusinessName");
    businessTypeObj = Find("BusinessType");
    designLogoObj = Find("Logo");
    rentOfficeObj = Find("RentOffice");
    officeRentAmount = Find("OfficeRentAmount");
    depositMoneyField = Find("Deposit");
    depositMoneyOverflowBtn = Find("DepositLock");
    shareOwnershipField = Find("Shares");
    chooseSalaryField = Find("Salary");
    mainBtn = Find("Start");
    findPartnersBtn = Find("FindPartners");
    SetupLogoDesign(false);
    shareOwnershipField.SetText("You own 100%");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    businessTypeObj.OnTap([this] { ChooseBusinessTypeBtnClicked(); });
    Find("DesignLogo").OnTap([this] { ChooseDesignLogoBtnClicked(); });
    findPartnersBtn.OnTap([this] { FindPartnersBtnClicked(); });
    rentOfficeObj.OnTap([this] { ChooseOfficeBtnClicked(); });
    depositMoneyOverflowBtn.OnTap([this] { DepositMoneyBtnClicked(); });
    mainBtn.OnTap([this] { StartBusinessBtnClicked(); });
    isCompanySettingsShown = isCompanySettings();
    if (isCompanySettingsShown)
        ShowCompanySettings();
}

void StartBusinessPopupView::ChooseBusinessTypeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ChooseBusinessTypePopupController().SetupControllerAndSpawnView();
}

void StartBusinessPopupView::ChooseDesignLogoBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    DesignLogoPopupController(businessNameField.TypedText(), true).SetupControllerAndSpawnView();
}

void StartBusinessPopupView::FindPartnersBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Refuse("Coming soon", "This feature is coming soon.");
}

// The pending type, logo and office stay in their static fields.
void StartBusinessPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

// The picture goes into the screen's own holder once it is written, and then to the share sheet.
void StartBusinessPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(Find("SharePicture"));
}

void StartBusinessPopupView::RefreshUI()
{
    const auto& chosen = Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY;
    if (!chosen)
        return;
    shownTypeName = chosen->typeName;
    businessTypeObj.SetText(chosen->typeName).SetImage(chosen->icon);
}

void StartBusinessPopupView::SetupOfficeField(int deductedOfficeMoney)
{
    const auto& office = OfficeShopListView::TempBuildingOfficeData();
    if (!office)
        return;
    _isOfficeShopChosenAlready = true;
    _deductedOfficeValue = deductedOfficeMoney;
    depositMoneyOverflowBtn.SetVisible(true);
    officeRentAmount.SetText(
        fmt::format("Rent: {} ({} p/y)", office->Title(), BusinessDataService().Money(deductedOfficeMoney)));
}

void StartBusinessPopupView::SetupSharesField()
{
    const auto& partner = Globals().TEMP_PARTNER_INVESTOR;
    if (!partner)
        return;
    const int ownShare = BusinessLogicService().RecalculateShareInBusiness(100, partner->SharePercent());
    shareOwnershipField.SetText(fmt::format("{}% You & {}% {}", ownShare, partner->SharePercent(), partner->Name()));
}

void StartBusinessPopupView::SetupLogoDesign(bool isToUpdate)
{
    const Widget logo = designLogoObj;
    if (!isToUpdate) {
        Globals().TEMP_BUSINESS_LOGO_DESIGN = nullptr;
        // Before a logo is designed the tile stands blank and white, with no icon.
        shownLogoText.clear();
        logo.Set("background", engine::Color{1, 1, 1, 1}).Set("title", "").Set("iconShown", false);
        return;
    }
    const auto& design = Globals().TEMP_BUSINESS_LOGO_DESIGN;
    if (!design)
        return;
    shownLogoText = design->TitleText().empty() ? "Company Name" : design->TitleText();
    logo.Set("iconShown", true)
        .Set("title", shownLogoText)
        .Set("icon", design->IconImgPath())
        .Set("iconTint", design->IconColor())
        .Set("titleColor", design->TitleColor())
        .Set("background", design->BackgroundColor());
}

int64_t StartBusinessPopupView::TypedAmount(Widget field)
{
    return engine::ParseInteger(field.TypedText()).value_or(0);
}

void StartBusinessPopupView::ChooseOfficeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (shownTypeName.empty())
        return Refuse("Choose Business Type", "Please choose a business type for your location first.");
    OfficeShopListController(true, TypedAmount(depositMoneyField)).SetupControllerAndSpawnView();
}

void StartBusinessPopupView::DepositMoneyBtnClicked()
{
    if (!_isOfficeShopChosenAlready)
        return;
    _isOfficeShopChosenAlready = false;
    depositMoneyField.SetText("");
    officeRentAmount.SetText("");
    OfficeShopListView::TempBuildingOfficeData() = nullptr;
    depositMoneyOverflowBtn.SetVisible(false);
    Refuse("Notice", "Changing deposit value resets office data. Please choose value to deposit into your new company "
                     "bank account and choose your new business location again.");
}

void StartBusinessPopupView::StartBusinessBtnClicked()
{
    BusinessDataService businessDataService;
    VibrationService::Instance().VibrateHaptic();
    if (isCompanySettingsShown)
        return;
    const std::string name = businessNameField.TypedText();
    const auto player = CharacterService::GET_MainCharacterData();
    const int64_t deposit = TypedAmount(depositMoneyField);
    const int64_t balance = player->CharacterFinancesData()->BankBalance();
    const auto& office = OfficeShopListView::TempBuildingOfficeData();

    // A name of blanks or of marks that draw nothing is refused as an empty one, an obvious fault mended: the company
    // would be founded under a name that shows nowhere.
    if (!engine::ShowsALetter(name) || name == "....")
        return Refuse("Choose Business Name", "Choose your new business name.");
    if (shownTypeName.empty() || !Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY)
        return Refuse("Choose Business Type", "You need to choose your new business type.");
    if (shownLogoText.empty() || !Globals().TEMP_BUSINESS_LOGO_DESIGN)
        return Refuse("Choose Design Logo", "Please design your new company logo.");
    if (deposit > 0 && deposit > balance)
        return Refuse("Not Enough Money For Deposit",
                      "You don't have that amount to deposit in your business. \n \n You can always take a loan in the "
                      "bank. \nYour bank balance: " +
                          businessDataService.Money(balance));
    if (depositMoneyField.TypedText().empty())
        return Refuse("Deposit Money", "Please deposit money into your new business bank account.");
    if (chooseSalaryField.TypedText().empty())
        return Refuse("Choose Salary", "Please choose your yearly salary.");
    // A negative salary is refused, an obvious fault mended: typed as it stands it would be paid backwards, the
    // owner's yearly pay taken out of the player's money and put into the company.
    const int64_t salary = TypedAmount(chooseSalaryField);
    if (salary < 0)
        return Refuse("Choose Salary", "A salary cannot be negative.");
    // A deposit of nought or less ends here at "Choose Location", as the office list, which rents nothing for it,
    // would end it; checking it here as well is an obvious fault mended: a negative deposit would otherwise move money
    // the wrong way, out of the new company into the player's balance.
    if (!office || !_isOfficeShopChosenAlready || deposit <= 0)
        return Refuse("Choose Location", "You need to choose your new business office or shop location.");

    OccupationDataService().MakeCharacterOccupation_Jobless(player, false);
    player->CharacterFinancesData()->DecreaseBankBalance(deposit);
    CityBuildingsManager::currentlyAccessedCityBuildingData() = office;
    // The office scene enters the premises in play, which the founding names here: the business service makes the new
    // company the one in play but leaves its premises to the caller, and without them the first visit found no office,
    // an obvious fault mended.
    businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(office);
    InteractionBusinessService().ExecuteInteraction_StartBusiness(name, Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY,
                                                                  deposit - _deductedOfficeValue, salary, 100, office,
                                                                  Globals().TEMP_BUSINESS_LOGO_DESIGN);
    Globals().IS_BUSINESS_ACTIVE = true;
    ActiveSceneMode() = SceneMode::Business;
    // The main screen is told at once, an obvious fault mended: under the cover, and for good where there is no 3D
    // office, it went on showing the bank balance from before the deposit was taken and the job the player has left.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    CitySceneManager::isComingToBusiness = true;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
    MainSceneTransitionManager::LoadCity();
    MainSceneTransitionManager::ShowBusinessTip();
}

Routine StartBusinessPopupView::LoadScene(std::string scene)
{
    co_await engine::Seconds(0.5f);
    MainSceneTransitionManager::LoadScene(std::move(scene), 1);
}

} // namespace TOVRENNA_FILES::Scripts
