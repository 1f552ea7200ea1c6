/*
 * Builds the menus for running a company, from starting one to handling its products, equipment,
 * offices and staff. Unlike the other menus of this class, the rows are written out here: a title,
 * an InteractionType, a number that is 18 throughout, and an icon path without a file extension.
 * The lists form levels that are joined only by the types they carry, since no method here calls
 * another or looks at a company. Choosing which list to show, and hiding rows that do not fit the
 * company's state, is therefore up to the caller.
 */
#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessMenu() const
{
    // The outer braces make the list and the inner ones its single row. Removing the inner pair
    // would leave four loose values in place of one entry.
    return {
        {"Start New Company", Business_StartBusinessMenu, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_startNewBusiness"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Business() const
{
    // The first row serves both directions with one title and one toggle type, so whoever acts on
    // it must read the door's present state. Employees, Equipment, Offices & Locations, Shares &
    // Investors and Manage Company have matching lists further down, but the match is by name
    // only: renaming or removing a row here leaves the other list as it was.
    return {
        {"Open/Close Front Door", Business_ToggleDoorOpenClose, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_toggleOpenClose"},
        {"Create Product", Business_CreateProduct, 18, "Icons/BusinessIcons/BusinessProductItems/productItem_box"},
        {"Employees", Business_EmployeesList, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_employees"},
        {"Equipment", Business_OfficeEquipment, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment"},
        {"Offices & Locations", Business_OfficesAndLocations, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officesLocations"},
        {"Shares & Investors", Business_SharesAndInvestors, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_companyShares"},
        {"Manage Company", Business_CompanySettings, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_companySettings"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessManageCompany() const
{
    // A title and its type may be worded differently: "Change Your Salary" carries
    // Business_ChangeMainCharacterSalary. Search by the type when tracing what a row leads to.
    return {
        {"Take Out Money", Business_TakeOutMoney, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_transferMoney"},
        {"Edit Logo Design", Business_EditLogoDesign, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_editLogo"},
        {"Change Your Salary", Business_ChangeMainCharacterSalary, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_salary"},
        {"Pay Tax", Business_PayTax, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_payTax"},
        {"Sell Company", Business_SellCompany, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessReports() const
{
    return {
        {"Company Finances", Business_CompanyFinances, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_companyFinances"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessProduct() const
{
    // Buying ingredients and viewing their stock are separate rows with separate types, and both
    // are returned even for a product that has no stock.
    return {
        {"Price Mark Up", Business_ProductMarkUp, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productMarkUp"},
        {"Purchase Ingredients", Business_PurchaseProductIngredients, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productIngredients"},
        {"Ingredients Stock", Business_ProductIngredientsStock, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productIngredientsStock"},
        {"Check Market Research", Business_ProductCheckMarketResearch, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productMarketResearch"},
        {"Product Settings", Business_ProductSettings, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productSettings"},
        {"Cancel Product", Business_ProductCancel, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productCancel"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessItemActions() const
{
    // Loading and removing an ingredient are both listed, as the item's contents are not known
    // here. The last two rows concern a worker's place rather than the item; they are written out
    // again in the person actions of InteractionsNPCStructureDataService, so a change to their
    // title, number or icon must be made in both places to keep them alike.
    return {
        {"Load Product Ingredient", Business_ItemEquipmentLoadProductIngredient, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_loadProductIntoItem"},
        {"Remove Product Ingredient", Business_ItemEquipmentRemoveProductIngredient, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_removeProductFromItem"},
        {"Repair Item", Business_ItemEquipmentRepair, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_repair"},
        {"Sell Item", Business_ItemEquipmentSell, 18, "Icons/QuestionIcons/027-money"},
        {"Place & Assign", Business_EmployeePlaceAndAssign, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_placeAndAssign"},
        {"Remove From Workstation", Business_NPC_RemoveFromDesk, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_removeFromDesk"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessOfficeActions() const
{
    // These rows act on one office, while GetInteractions_BusinessOffices holds the row for
    // opening another. Two of the icons come from the house menu's folder, so moving those
    // pictures affects this list as well.
    return {
        {"Visit Location", Business_OfficeVisitLocation, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_visitLocation"},
        {"Clean", Business_OfficeClean, 18, "Icons/Houses/HouseAssetMenu/property_clean"},
        {"End Rent Contract", Business_OfficeStopRenting, 18, "Icons/Houses/HouseAssetMenu/property_endRentContract"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessEmployeesList() const
{
    // These choices concern the staff as a whole. Actions on one employee, such as firing, come
    // from the employee list of InteractionsNPCStructureDataService.
    return {
        {"Hire Employee", Business_HireEmployee, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_hireEmployee"},
        {"Employee Candidates", Business_EmployeeCandidates, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_employeeCandidates"},
        {"Make Party", Business_EmployeeMakeParty, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_makeParty"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessOfficeEquipment() const
{
    // Only the purchase is offered here; repairing, loading or selling a piece already owned
    // belongs to GetInteractions_BusinessItemActions.
    return {
        {"Purchase Equipment", Business_PurchaseOfficeEquipment, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_purchaseNewOfficeEquipment"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_BusinessOffices() const
{
    // The new office is a list of one, so more rows can be added without changing the method's
    // callers.
    return {
        {"Open New Office", Business_OpenNewOffice, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_openNewOffice"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_SharesAndInvestors() const
{
    return {
        {"Make Investment", Business_MakeInvestment, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_makeInvestment"},
    };
}

} // namespace TOVRENNA_FILES::Scripts
