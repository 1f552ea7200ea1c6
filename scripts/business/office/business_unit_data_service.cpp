/*
 * Keeps the business units of the office being accessed, each tying a piece of product equipment
 * to a checkout and to the people at both. One table, UnitOf, decides which equipment gets a unit
 * and whether its customers go to the piece or to the checkout first. A unit is created with its
 * two pieces' identities, and later calls find it by those identities to record staff, ingredient
 * and product. Changes are made on the shared office data in memory and reach the disk only when
 * the caller asks for a save. The merge works on an office handed to it and leaves saving to its
 * caller.
 */
#include "scripts/business/office/business_unit_data_service.h"

#include "engine/core/log.h"
#include "scripts/business/business_data_service.h"
#include "scripts/character/character_service.h"

#include <algorithm>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum BusinessItemType;
using Unit = BusinessUnitType;

// Both the yes-or-no check and UnitTypeOf read this one table, so they cannot disagree. An empty
// result means that the equipment gets no unit at all.
std::optional<Unit> UnitOf(BusinessItemType type)
{
    switch (type) {
    case CoffeeMachine:
    case PrepTable:
    case KitchenSink:
    case KitchenFriesStation:
    case KitchenDeepFryer:
    case KitchenPizzaOven:
    case KitchenGrill:
    case BakingOven: return Unit::GoToCheckoutThenEmployeeMakeProductThenPayToEmployee;
    case FoodDisplayFridge:
    case IceCreamMachine:
    case DrinksFridge:
    case DrinksMachine:
    case DisplayShelves: return Unit::PickProductThenGoToCheckoutThenPayToEmployee;
    default: return std::nullopt;
    }
}

// Returns a list of its own, so a caller may remove a unit from the office while walking it.
// Without an office the list is empty and the callers' loops simply do nothing.
std::vector<Ref<BusinessUnit>> Units()
{
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    return office ? office->BusinessUnits() : std::vector<Ref<BusinessUnit>>{};
}

// Lets a caller with several changes pass false and write the file once at the end, as
// CubePlacer::SaveItem does after creating a unit.
void SaveIf(bool isSaved)
{
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

} // namespace

bool BusinessUnitDataService::CheckIfEquipmentCanCreateBusinessUnit(BusinessItemType itemType)
{
    return UnitOf(itemType).has_value();
}

BusinessUnitType BusinessUnitDataService::UnitTypeOf(BusinessItemType itemType)
{
    return UnitOf(itemType).value_or(Unit::Other);
}

// The checkout's identity and name may be empty when no register stands in the office yet;
// SaveItem fills them in when one is placed. Without an office, or for equipment outside UnitOf's
// table, nothing is created or saved.
void BusinessUnitDataService::CreateNewBusinessUnit(BusinessItemType productEquipmentType,
                                                    const std::string& productEquipmentID,
                                                    const std::string& checkoutEquipmentID,
                                                    const std::string& productEquipmentObjectName,
                                                    const std::string& checkoutEquipmentObjectName, bool isSaved)
{
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!office || !CheckIfEquipmentCanCreateBusinessUnit(productEquipmentType))
        return;
    // A piece taken out of the office and put back keeps the one unit it had. With two, the customers' shuffle could
    // list the empty one first, and stock loaded or staff placed after that went to it while the rest stayed on the
    // other: neither unit held both its product and someone to serve it.
    if (!productEquipmentID.empty() && std::ranges::any_of(office->BusinessUnits(), [&](const Ref<BusinessUnit>& unit) {
            return unit && unit->ProductEquipment()->EquipmentID() == productEquipmentID;
        }))
        return;
    const auto unit = New<BusinessUnit>();
    // The type cannot be Other here, since equipment without an entry in the table was turned away
    // above.
    unit->SetUnitType(UnitTypeOf(productEquipmentType));
    unit->ProductEquipment()->SetEquipmentID(productEquipmentID);
    unit->ProductEquipment()->SetEquipmentObjectName(productEquipmentObjectName);
    unit->CheckoutEquipment()->SetEquipmentID(checkoutEquipmentID);
    unit->CheckoutEquipment()->SetEquipmentObjectName(checkoutEquipmentObjectName);
    office->AddToBusinessUnits(unit);
    SaveIf(isSaved);
    engine::Log("New Business Unit Created");
}

// For a DrinksFridge unit this is the fridge's object name, for a KitchenGrill unit the
// checkout's. The latter is empty while the unit has no checkout.
std::string BusinessUnitDataService::GetCustomerDestinationObjName(const BusinessUnit& unit)
{
    switch (unit.UnitType()) {
    case Unit::PickProductThenGoToCheckoutThenPayToEmployee: return unit.ProductEquipment()->EquipmentObjectName();
    case Unit::GoToCheckoutThenEmployeeMakeProductThenPayToEmployee:
        return unit.CheckoutEquipment()->EquipmentObjectName();
    case Unit::Other: break;
    }
    return {};
}

bool BusinessUnitDataService::CheckIfPreparingEmployeeNeededPerProduct(BusinessProductType productType)
{
    using enum BusinessProductType;
    // This list goes by product and is separate from UnitOf's list of equipment: a product missing
    // here counts as needing nobody to prepare it.
    return engine::IsOneOf(productType, {BeefSteak, Soup, ChickenBreast, Burger, FrenchFries, Taco, Burrito, Pizza,
                                         Bread, Pastry, Coffee});
}

void BusinessUnitDataService::AssignToBusinessUnit_Employee(const std::string& employeeID,
                                                            const std::string& equipmentID,
                                                            BusinessEmployeeType employeeType, bool isSaved)
{
    const bool isCashier = employeeType == BusinessEmployeeType::Cashier;
    for (const auto& unit : Units()) {
        // The role picks which side of the unit is compared, so a cashier's equipmentID must be a
        // checkout's and anyone else's a product piece's. With no match nothing is changed or
        // saved.
        const auto& equipment = isCashier ? unit->CheckoutEquipment() : unit->ProductEquipment();
        if (equipment->EquipmentID() != equipmentID)
            continue;
        equipment->SetEquipmentEmployeeID(employeeID);
        unit->SetIsUnitActive(true);
        return SaveIf(isSaved);
    }
}

void BusinessUnitDataService::AssignToBusinessUnit_ProductIngredientAndProduct(const std::string& productIngredientID,
                                                                               BusinessProductType productType,
                                                                               const std::string& itemEquipmentID,
                                                                               bool isSaved)
{
    for (const auto& unit : Units()) {
        if (unit->ProductEquipment()->EquipmentID() != itemEquipmentID)
            continue;
        // Ingredient and product are set together, and MergeUnitsOfOneEquipment relies on their
        // belonging together when it carries them over.
        unit->SetProductIngredientTakenID(productIngredientID);
        unit->SetProductProducedType(productType);
        unit->SetIsUnitActive(true);
        return SaveIf(isSaved);
    }
}

void BusinessUnitDataService::PrintBusinessUnits()
{
    [[maybe_unused]] const auto units = Units();
}

bool BusinessUnitDataService::CheckIfBusinessUnitExists(const std::string& uidCheck)
{
    return std::ranges::any_of(Units(), [&](const auto& unit) { return unit->UID() == uidCheck; });
}

void BusinessUnitDataService::DeleteBusinessUnit(const std::string& unitUID, bool isSaved)
{
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    for (const auto& unit : Units())
        if (unit->UID() == unitUID) {
            // The office is not null here: without one Units() is empty and the loop body never
            // runs.
            office->RemoveFromBusinessUnits(unit);
            SaveIf(isSaved);
            return engine::Log("Delete: Business Unit Deleted");
        }
    engine::Log("Delete: No Business Unit Found");
}

// Lives saved before a piece kept its one unit may hold several for it. They become the first of them, which takes
// what only a later one holds: the ingredient and its product, the checkout and the people at either piece.
bool BusinessUnitDataService::MergeUnitsOfOneEquipment(BuildingOfficeData& office)
{
    const auto fill = [](BusinessUnitEquipment& kept, const BusinessUnitEquipment& other) {
        // Identity and object name move as a pair, so the kept side never names one piece and
        // identifies another.
        if (kept.EquipmentID().empty() && !other.EquipmentID().empty()) {
            kept.SetEquipmentID(other.EquipmentID());
            kept.SetEquipmentObjectName(other.EquipmentObjectName());
        }
        if (kept.EquipmentEmployeeID().empty())
            kept.SetEquipmentEmployeeID(other.EquipmentEmployeeID());
    };
    // Units with identities 7, none and 7 leave two here: the first 7, changed in place, and the
    // one without.
    std::vector<Ref<BusinessUnit>> kept;
    for (const auto& unit : office.BusinessUnits()) {
        if (!unit)
            continue;
        const std::string& id = unit->ProductEquipment()->EquipmentID();
        const auto first = std::ranges::find_if(kept, [&](const Ref<BusinessUnit>& earlier) {
            // Units with no product identity never match each other, so they are all kept apart.
            return !id.empty() && earlier->ProductEquipment()->EquipmentID() == id;
        });
        if (first == kept.end()) {
            kept.push_back(unit);
            continue;
        }
        BusinessUnit& into = **first;
        // The first unit's own product wins; a later one's is taken only while the first has none,
        // and its ingredient comes with it.
        if (into.ProductProducedType() == BusinessProductType::Other &&
            unit->ProductProducedType() != BusinessProductType::Other) {
            into.SetProductProducedType(unit->ProductProducedType());
            into.SetProductIngredientTakenID(unit->ProductIngredientTakenID());
        }
        fill(*into.ProductEquipment(), *unit->ProductEquipment());
        fill(*into.CheckoutEquipment(), *unit->CheckoutEquipment());
        // One active unit among those folded is enough to keep the result active.
        into.SetIsUnitActive(into.IsUnitActive() || unit->IsUnitActive());
    }
    // Equal sizes mean that nothing was folded and the office's list stays untouched. A null entry
    // dropped above also makes them differ, so the cleaned list is stored and true tells the
    // caller to save.
    if (kept.size() == office.BusinessUnits().size())
        return false;
    office.SetBusinessUnits(kept);
    engine::Log("Business units of one piece merged");
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
