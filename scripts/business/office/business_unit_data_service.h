#pragma once

#include "scripts/business/records/building_office_data.h"

namespace TOVRENNA_FILES::Scripts {

// The units of the office in play: a piece that makes or holds a product, paired with the checkout where its
// customers pay and the people who work them.
class BusinessUnitDataService {
public:
    bool CheckIfEquipmentCanCreateBusinessUnit(BusinessItemType itemType);
    BusinessUnitType UnitTypeOf(BusinessItemType itemType);
    void CreateNewBusinessUnit(BusinessItemType productEquipmentType, const std::string& productEquipmentID,
                               const std::string& checkoutEquipmentID, const std::string& productEquipmentObjectName,
                               const std::string& checkoutEquipmentObjectName, bool isSaved);

    // The object a customer walks to first; empty for a unit of no kind.
    std::string GetCustomerDestinationObjName(const BusinessUnit& unit);
    bool CheckIfPreparingEmployeeNeededPerProduct(BusinessProductType productType);

    // A cashier is recorded on the checkout, anyone else on the product's equipment, of the first unit that uses it.
    void AssignToBusinessUnit_Employee(const std::string& employeeID, const std::string& equipmentID,
                                       BusinessEmployeeType employeeType, bool isSaved);
    void AssignToBusinessUnit_ProductIngredientAndProduct(const std::string& productIngredientID,
                                                          BusinessProductType productType,
                                                          const std::string& itemEquipmentID, bool isSaved);
    // Folds the units that name one piece of product equipment into the first of them; true when any were folded.
    bool MergeUnitsOfOneEquipment(BuildingOfficeData& office);
    bool CheckIfBusinessUnitExists(const std::string& uidCheck);
    void DeleteBusinessUnit(const std::string& unitUID, bool isSaved);
    void SetUnitActive(BusinessUnit& unit) { unit.SetIsUnitActive(true); }
    // No unit is ever reckoned complete this way, and the list is walked without a word.
    bool CheckIfBusinessUnitCompleteAndActive(const BusinessUnit&) { return false; }
    // Reads the current office's units; the listing writes nothing.
    void PrintBusinessUnits();
};

} // namespace TOVRENNA_FILES::Scripts
