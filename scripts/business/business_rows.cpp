// The rows of the business menus: each opens a business screen or runs an owner's action.
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_office_interaction_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/business_employees_list.h"
#include "scripts/business/screens/business_money_popups.h"
#include "scripts/business/screens/business_office_locations.h"
#include "scripts/business/screens/business_shop_list.h"
#include "scripts/business/screens/create_product_popup.h"
#include "scripts/business/screens/design_logo_popup.h"
#include "scripts/business/screens/office_shop_list.h"
#include "scripts/business/screens/product_mark_up_popup.h"
#include "scripts/business/screens/product_market_research_popup.h"
#include "scripts/business/screens/product_screens.h"
#include "scripts/business/screens/purchase_product_ingredients_popup.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Menu = InteractionMenu;
using Service = InteractionBusinessService;

// Builds a row whose tap makes a Controller from the stored arguments and calls
// SetupControllerAndSpawnView on it. So
// Opens<CreateProductPopupController>(Business_CreateProduct, false) runs
// CreateProductPopupController(false).SetupControllerAndSpawnView() at the tap. The arguments are
// captured by value, because the row lives on in the table after this call has returned and a
// capture by reference would dangle. The row is marked as a Passage, while Runs, On and OnPerson
// leave the kind at its default.
template <class Controller, class... Args>
InteractionRow Opens(InteractionType type, Args... args)
{
    // The request goes unread, so the controller gets neither the tapped subject nor the person
    // from it. Rows that need one of them are built with On, OnPerson or a lambda of their own.
    return {type, [args...](const InteractionRequest&) { Controller(args...).SetupControllerAndSpawnView(); },
            InteractionRow::Kind::Passage};
}

// For actions that need nothing from the tap. Which Runs is meant follows from the pointer: a free
// function or static method comes here, a method of the business service goes to the overload
// below.
InteractionRow Runs(InteractionType type, void (*action)())
{
    return {type, [action](const InteractionRequest&) { action(); }};
}

// An owner's action: the dispatcher makes the business service for the tap, and hands it the view the request came
// from.
InteractionRow Runs(InteractionType type, void (Service::*action)(engine::Object*))
{
    // The service is a temporary that is gone when this statement ends. An action that opens a
    // dialog must therefore not keep `this` in its button callbacks; they have to capture by value
    // what they need, such as the person, the company or the cost.
    return {type, [action](const InteractionRequest& request) { (Service().*action)(request.parentView.Get()); }};
}

// The product, office or item that a row is about; a row without one does nothing.
template <class Subject>
InteractionRow On(InteractionType type, void (*action)(const Ref<Subject>&))
{
    // The action runs only if As<Subject>() gives something. That is why OpenResearch and
    // OpenStock can dereference their product without a test of their own.
    return {type, [action](const InteractionRequest& request) {
                if (const auto subject = request.subject.As<Subject>())
                    action(subject);
            }};
}

// The same for an action of a service, which is made for the tap.
template <class Subject, class Acting>
InteractionRow On(InteractionType type, void (Acting::*action)(const Ref<Subject>&))
{
    // Acting is deduced from the method pointer, so the table spells out Subject alone:
    // On<BuildingOfficeData> with a method of BusinessOfficeInteractionService makes that service.
    // Acting needs a default constructor, and its object does not outlive the call.
    return {type, [action](const InteractionRequest& request) {
                if (const auto subject = request.subject.As<Subject>())
                    (Acting().*action)(subject);
            }};
}

// Opens cannot pass a tapped product on, and On wants a plain function that takes one, so a popup
// about a product gets a small adapter like this.
void OpenMarkUp(const Ref<BusinessProduct>& product)
{
    BusinessProductMarkUpPopupController(product, false).SetupControllerAndSpawnView();
}

void OpenIngredients(const Ref<BusinessProduct>& product)
{
    BusinessPurchaseProductIngredientsPopupController(product, false).SetupControllerAndSpawnView();
}

void OpenSettings(const Ref<BusinessProduct>& product)
{
    BusinessProductSettingsPopupController(product).SetupControllerAndSpawnView();
}

// The batches that are used up go first, so the list shows only what is left.
void OpenStock(const Ref<BusinessProduct>& product)
{
    BusinessProductService().CheckIngredientsProductStockExist(*product, true);
    BusinessProductIngredientsStockPopupController(product).SetupControllerAndSpawnView();
}

// The one-button notice of a feature not yet open: "Ok" only closes it, with no haptic tap of its own. Like every
// dialog of ours it stands over the window, not under the caller's transform (engine layer).
void ComingSoon()
{
    ConfirmDialogUI::Ask({.Title = "Coming soon",
                          .Message = "This feature is coming soon.",
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = ""});
}

// On needs an action that takes the subject, so this one accepts the product and drops it. Since
// the row still goes through On, the notice appears only when the request carries a product.
void SaysComingSoon(const Ref<BusinessProduct>&)
{
    ComingSoon();
}

// The popup gets the product's market research record, not the product itself, unlike the other
// popups opened by these adapters.
void OpenResearch(const Ref<BusinessProduct>& product)
{
    BusinessProductMarketResearchPopupController(product->ProductMarketResearch()).SetupControllerAndSpawnView();
}

using ListType = BusinessEmployeesListModel::EmployeesListViewType;

// An action on one person of the staff.
// An action on one person of the staff, given the view the request came from as the parent of its dialog.
InteractionRow OnPerson(InteractionType type, void (*action)(const Ref<TovrennaCharacter>&, engine::Object*))
{
    // The person comes from request.character, not from request.subject as in On. Without a person
    // the tap does nothing, so an action may dereference its argument at once, as
    // RemoveFromDeskIfPlaced does.
    return {type, [action](const InteractionRequest& request) {
                if (request.character)
                    action(request.character, request.parentView.Get());
            }};
}

// The overload for methods of the business service, under the same rule that a person must be
// present. The parent view is handed over in all cases, though some methods, such as
// ExecuteInteraction_FixBugsEmployee, leave it unused.
InteractionRow OnPerson(InteractionType type, void (Service::*action)(const Ref<TovrennaCharacter>&, engine::Object*))
{
    return {type, [action](const InteractionRequest& request) {
                if (request.character)
                    (Service().*action)(request.character, request.parentView.Get());
            }};
}

// Only a person seated at a desk can be taken off it.
void RemoveFromDeskIfPlaced(const Ref<TovrennaCharacter>& person, engine::Object* parent)
{
    // The employee data is tested before IsPlaced() is asked of it. A person without such data
    // thus gets the notice below, just like one who has data but no desk.
    if (person->BusinessEmployeeData() && person->BusinessEmployeeData()->IsPlaced())
        return Service().ExecuteInteraction_RemoveFromDeskEmployee(person, parent);
    ConfirmDialogUI::Ask({.Title = "Employee Not Assigned",
                          .Message = "This employee is not assigned to any workstation.",
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = ""});
}

// clang-format off
const InteractionRows tables[] = {
    {Menu::Business, {
        Opens<StartBusinessPopupController>(Business_StartBusinessMenu),
        Opens<CreateProductPopupController>(Business_CreateProduct, false),
        Opens<BusinessEmployeesListController>(Business_EmployeesList, ListType::EmployeesList),
        Opens<BusinessEmployeesListController>(Business_HireEmployee, ListType::HireEmployeesList),
        {Business_EmployeeMakeParty, [](const InteractionRequest& request) {
             // With no company or an empty staff the service answers with a notice itself, so the
             // row needs no test here.
             Service().ExecuteInteraction_MakePartyForEmployees(request.parentView.Get());
         }},
        {Business_ToggleDoorOpenClose, [](const InteractionRequest& request) {
             Service().ExecuteInteraction_ToggleOpenCloseDoorForCustomers(request.parentView.Get());
         }},
        Runs(Business_PayTax, &Service::ExecuteInteraction_PayTax),
        Runs(Business_SellCompany, &Service::ExecuteInteraction_SellCompany),
        ActionsListController::RowOpening(Business_CompanySettings, ActionsViewType::BusinessMenuManageCompany),
        Opens<BusinessOfficeEquipmentController>(Business_OfficeEquipment),
        Opens<TakeOutMoneyPopupController>(Business_TakeOutMoney),
        Opens<BusinessOfficeLocationsController>(Business_OfficesAndLocations),
        Opens<BusinessMakeInvestmentPopupController>(Business_MakeInvestment),
        {Business_EditLogoDesign, [](const InteractionRequest&) {
             // Opens would fix the company name once, while the table is being built. The lambda
             // looks it up at the tap, so the designer gets the name as it is at that moment.
             const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
             // A mend of an obvious fault: with no business being run the name would be read through an empty
             // reference, which throws, and the tap would be lost; the logo designer opens with an empty name.
             DesignLogoPopupController(business ? business->CompanyName() : "", false).SetupControllerAndSpawnView();
         }, InteractionRow::Kind::Passage},
        {Business_ChangeMainCharacterSalary, [](const InteractionRequest&) {
             // The main character, too, must be looked up at the tap and not when the table is
             // built. The second argument is true for the owner's own salary; the row for an
             // employee in the Person menu passes false and the tapped person.
             BusinessChangeEmployeeSalaryPopupController(CharacterService::GET_MainCharacterData(), true,
                                                         BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::Business)
                 .SetupControllerAndSpawnView();
         }, InteractionRow::Kind::Passage},
        ActionsListController::RowOpening(Business_PurchaseOfficeEquipment, ActionsViewType::ShopMenu_BusinessItems),
        Opens<BusinessProductRequirementsPopupController>(Business_ProductDevelopment),
        Opens<BusinessProductReviewsController>(Business_ProductReviews),
        Opens<BusinessPromoteProductPopupController>(Business_ProductPromote),
        Runs(Business_SharesAndInvestors, UIViewService::InstantiateView_BusinessSharesAndInvestors),
        Runs(Business_PurchaseBusinessMenu, [] {
            // The lambda captures nothing, which is what lets it convert to the function pointer
            // that Runs takes. This notice is a SupportPopup, where Business_CompanyReports below
            // uses the dialog of ComingSoon.
            SupportPopup().LoadAndShowSupportPopupInfo("Coming Soon", "This feature is coming soon.");
        }),
        Runs(Business_CompanyReports, ComingSoon),
    }},
    {Menu::BusinessItemEquipment, {
        ActionsListController::RowOpening(Business_PurchaseOfficeEquipment, ActionsViewType::ShopMenu_BusinessItems),
    }},
    {Menu::ShopBusinessItems, {
        Opens<BusinessShopListController>(ShopBusinessMenu_Appliances, ShopBusinessMenu_Appliances),
        Opens<BusinessShopListController>(ShopBusinessMenu_Furniture, ShopBusinessMenu_Furniture),
        Opens<BusinessShopListController>(ShopBusinessMenu_Workstations, ShopBusinessMenu_Workstations),
        Opens<BusinessShopListController>(ShopBusinessMenu_Decorations, ShopBusinessMenu_Decorations),
    }},
    {Menu::BusinessOffices, {
        Opens<OfficeShopListController>(Business_OpenNewOffice, false, int64_t{0}),
    }},
    {Menu::BusinessSharesAndInvestors, {
        Opens<BusinessMakeInvestmentPopupController>(Business_MakeInvestment),
        Runs(Business_FindInvestor, ComingSoon),
    }},
    {Menu::BusinessEmployees, {
        Opens<HireNewEmployeePopupController>(Business_HireEmployee),
        Opens<BusinessEmployeeCandidatesListController>(Business_EmployeeCandidates),
        {Business_EmployeeMakeParty, [](const InteractionRequest& request) {
             // Rows are grouped by menu, so one type may stand in several menus and act
             // differently there. Business_HireEmployee opens the hiring list from the Business
             // menu but HireNewEmployeePopupController from this one, while the party row does the
             // same in both.
             Service().ExecuteInteraction_MakePartyForEmployees(request.parentView.Get());
         }},
    }},
    {Menu::Person, {
        OnPerson(Business_NPC_Appreciate, &Service::ExecuteInteraction_AppreciateEmployee),
        OnPerson(Business_NPC_FireEmployee, &Service::ExecuteInteraction_FireEmployee),
        OnPerson(Business_NPC_RemoveFromDesk, RemoveFromDeskIfPlaced),
        OnPerson(Business_NPC_GiveRaise, &Service::ExecuteInteraction_GiveRaiseEmployee),
        OnPerson(Business_NPC_AskFixBugs, &Service::ExecuteInteraction_FixBugsEmployee),
        OnPerson(Business_NPC_AskWorkOnFeature, &Service::ExecuteInteraction_WorkOnFeatureEmployee),
        OnPerson(Business_EmployeeTraining, &Service::ExecuteInteraction_TrainingEmployee),
        {Business_ChangeEmployeeSalary, [](const InteractionRequest& request) {
             BusinessChangeEmployeeSalaryPopupController(request.character, false,
                                                         BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::Business)
                 .SetupControllerAndSpawnView();
         }, InteractionRow::Kind::Passage},
    }},
    {Menu::BusinessProduct, {
        {Business_ProductCancel, [](const InteractionRequest& request) {
             // Written out because On hands over the subject alone, and cancelling wants the
             // parent view as well. The product is tested just as On does it.
             if (const auto product = request.subject.As<BusinessProduct>())
                 Service().ExecuteInteractionBusiness_ProductCancel(product, request.parentView.Get());
         }},
        On<BusinessProduct>(Business_ProductMarkUp, OpenMarkUp),
        On<BusinessProduct>(Business_PurchaseProductIngredients, OpenIngredients),
        On<BusinessProduct>(Business_ProductCheckMarketResearch, OpenResearch),
        {Business_ProductDevelopment, [](const InteractionRequest&) {
             // The tapped product is not passed on: the popup is built without arguments, as in
             // the Business menu's row of this type. The tap therefore works even when the request
             // carries no product.
             BusinessProductRequirementsPopupController().SetupControllerAndSpawnView();
         }, InteractionRow::Kind::Passage},
        On<BusinessProduct>(Business_ProductSettings, OpenSettings),
        On<BusinessProduct>(Business_ProductReviews, SaysComingSoon),
        On<BusinessProduct>(Business_ProductPromote, SaysComingSoon),
        On<BusinessProduct>(Business_ProductIngredientsStock, OpenStock),
    }},
    {Menu::BusinessOfficeAction, {
        On<BuildingOfficeData>(Business_OfficeClean, &BusinessOfficeInteractionService::ExecuteInteraction_OfficeClean),
        On<BuildingOfficeData>(Business_OfficeStopRenting, &BusinessOfficeInteractionService::ExecuteInteraction_OfficeStopRenting),
        On<BuildingOfficeData>(Business_OfficeVisitLocation, &BusinessOfficeInteractionService::ExecuteInteraction_OfficeVisitLocation),
    }},
};
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
