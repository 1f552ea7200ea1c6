/*
 * Holds the records that describe a business's premises and what stands in them. An office keeps
 * its logo, placed items, staff and business units through Ref, and a unit in turn holds one piece
 * of equipment for making the product and one for the checkout. Equipment names its employee by an
 * ID string rather than by a Ref to the character. The methods here only store, add or remove:
 * none of them checks a range, looks for duplicates or updates a related list, so callers keep
 * those in step.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/decimal.h"
#include "engine/core/geometry.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/property/records/property_types.h"

namespace engine {
// Only named here, inside Handle and Ref, so declaring these two classes is enough and their full
// headers stay out of this one.
class Object;
}

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// A company's logo, as the player designed it. An empty one has neither title nor icon until they are written.
class BusinessLogoDesign : public engine::Record {
    RECORD(BusinessLogoDesign, engine::Record);
    TEXT_OR_ABSENT_PROPERTY(TitleText);
    TEXT_OR_ABSENT_PROPERTY(IconImgPath);
    // All three colours start with an alpha of 0, so a logo made without arguments is fully
    // transparent until colours are written. The five-argument constructor replaces all three.
    PROPERTY(engine::Color, BackgroundColor, engine::Color().WithAlpha(0));
    PROPERTY(engine::Color, TitleColor, engine::Color().WithAlpha(0));
    PROPERTY(engine::Color, IconColor, engine::Color().WithAlpha(0));

public:
    // Written out because the constructor below would otherwise suppress it, and an empty logo
    // could not be made.
    BusinessLogoDesign() = default;
    BusinessLogoDesign(std::string titleText, std::string iconPath, engine::Color backgroundColor,
                       engine::Color titleColor, engine::Color iconColor);
};

// Where a piece of furniture stands. A static one is part of the scene and is found by name; the others are spawned.
class SavedItemModel : public engine::Record {
    RECORD(SavedItemModel, engine::Record);
    // These six are guarded, so each has a setter written by hand below. The setters assign the
    // value as given and check nothing.
    GUARDED_PROPERTY(std::string, itemName);
    GUARDED_PROPERTY(std::string, itemID);
    GUARDED_PROPERTY(bool, isStatic);
    GUARDED_PROPERTY(engine::Vec3, position);
    // Starts as an explicit rotation that turns nothing, so a piece whose rotation is never set
    // stands unturned.
    GUARDED_PROPERTY(engine::Quat, rotation, engine::NoRotation);
    GUARDED_PROPERTY(engine::Vec3, scale);

public:
    void SetItemName(std::string value) { itemName_ = std::move(value); }
    void SetItemID(std::string value) { itemID_ = std::move(value); }
    void SetIsStatic(bool value) { isStatic_ = value; }
    void SetPosition(engine::Vec3 value) { position_ = value; }
    void SetRotation(engine::Quat value) { rotation_ = value; }
    void SetScale(engine::Vec3 value) { scale_ = value; }
};

// How a customer is served.
NAMED_ENUM(BusinessUnitType, Other, PickProductThenGoToCheckoutThenPayToEmployee,
           GoToCheckoutThenEmployeeMakeProductThenPayToEmployee);

// A placed piece of equipment, and the identity of whoever works it.
class BusinessUnitEquipment : public engine::Record {
    RECORD(BusinessUnitEquipment, engine::Record);
    // The piece is referred to by strings alone, so whoever reads them has to look up the
    // equipment and the employee.
    PROPERTY(std::string, EquipmentID);
    PROPERTY(std::string, EquipmentObjectName);
    PROPERTY(std::string, EquipmentEmployeeID);
    PROPERTY(bool, IsReady);
};

// All that one sale needs: the equipment that makes the product, the stock loaded into it, and a checkout.
class BusinessUnit : public engine::Record {
    RECORD(BusinessUnit, engine::Record);
    // A unit gets a fresh identity when it is made. The office below has no such default and takes
    // its UID from the constructor or the writer.
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(BusinessUnitType, UnitType);
    // Both pieces begin as empty records of their own, so a new unit can be filled in through them
    // at once. This holds as long as nobody writes a null Ref over them.
    PROPERTY(Ref<BusinessUnitEquipment>, ProductEquipment, New<BusinessUnitEquipment>());
    PROPERTY(Ref<BusinessUnitEquipment>, CheckoutEquipment, New<BusinessUnitEquipment>());
    PROPERTY(std::string, ProductIngredientTakenID);
    PROPERTY(BusinessProductType, ProductProducedType);
    PROPERTY(bool, IsUnitActive, true);
};

// An office or shop in the city: one that a company rents, or a competitor's.
class BuildingOfficeData : public engine::Record {
    RECORD(BuildingOfficeData, engine::Record);
    PROPERTY(std::string, UID);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, Type);
    PROPERTY(int, BuildingNumber);
    // The property has the same name as its type, so the enum keyword is needed to say that the
    // type is meant. The same goes for the exterior, the owner and, with class, the logo.
    PROPERTY(enum BusinessOfficeInteriorType, BusinessOfficeInteriorType);
    PROPERTY(enum BusinessOfficeExteriorType, BusinessOfficeExteriorType);
    PROPERTY(std::string, InteriorIcon);
    PROPERTY(std::string, ExteriorIcon);
    PROPERTY(std::string, TemplateName);
    PROPERTY(int, Age);
    PROPERTY(int, Area);
    PROPERTY(int, CustomerCapacity);
    PROPERTY(int, CustomerTrafficIndex);
    PROPERTY(int, Condition);
    PROPERTY(int, RentBusinessRates);
    PROPERTY(int, RentElectricalAppliances);
    PROPERTY(int, RentDepositValue);
    PROPERTY(int, RentPerMonthValue);
    PROPERTY(int, ValuePrice);
    PROPERTY(enum PropertyOwnerType, PropertyOwnerType);
    // Unlike the equipment of a unit, this has no New default and the long constructor does not
    // fill it, so a logo has to be set before one is read.
    PROPERTY(Ref<class BusinessLogoDesign>, BusinessLogoDesign);
    PROPERTY(std::vector<Ref<SavedItemModel>>, PlacedItemsInOffice);
    PROPERTY(std::vector<Ref<TovrennaCharacter>>, PlacedEmployeesInOffice);
    // Not among the constructor's arguments, so an office has no country until one is written.
    PROPERTY(CountryCodeType, CountryLocation, CountryCodeType::None);
    // Separate from ValuePrice: the constructor fills only ValuePrice, and nothing here copies one
    // to the other.
    PROPERTY(int, OriginalPurchasePrice);
    PROPERTY(bool, IsTimeToKickOutForNotPaidDues);
    PROPERTY(bool, HasPaidAllMortgageValue);
    PROPERTY(int, YearsAtProperty);
    PROPERTY(bool, IsFrontDoorOpenForCustomers);
    // A Decimal, while the rents and prices above are whole numbers, so sales can carry fractions
    // of a unit of money.
    PROPERTY(engine::Decimal, LocationSales);
    PROPERTY(std::vector<Ref<BusinessUnit>>, BusinessUnits);

public:
    BuildingOfficeData() = default;
    BuildingOfficeData(std::string uid, std::string title, std::string type, int buildingNumber,
                       enum BusinessOfficeInteriorType businessOfficeInteriorType,
                       enum BusinessOfficeExteriorType businessOfficeExteriorType, std::string interiorIcon,
                       std::string exteriorIcon, std::string templateName, int age, int area, int customerCapacity,
                       int customerTrafficIndex, int condition, int rentBusinessRates, int rentElectricalAppliances,
                       int rentDepositValue, int rentPerMonthValue, int valuePrice,
                       enum PropertyOwnerType propertyOwnerType);

    // Where customers come and go. It is not saved: the city sets it whenever it finds it empty.
    const Handle<engine::Object>& BuildingEntranceExitSpawn() const { return entranceExitSpawn; }
    void SetBuildingEntranceExitSpawn(const Handle<engine::Object>& point) { entranceExitSpawn = point; }

    // Adds to the running total and never resets it: 20 with 7.5 added becomes 27.5.
    void IncreaseLocationSales(engine::Decimal amount) { LocationSales_ += amount; }
    // Adds without any limit, so 95 raised by 10 is stored as 105, and a negative amount lowers
    // it. A caller that wants a range has to keep it.
    void IncreaseCondition(int amount) { Condition_ += amount; }

    // What is inside.
    void AddToPlacedItemsInOffice(const Ref<SavedItemModel>& entry) { PlacedItemsInOffice_.push_back(entry); }
    // The adder above does not look for duplicates, so a piece added twice has two entries, and
    // each call here asks for the removal of one.
    void RemoveFromPlacedItemsInOffice(const Ref<SavedItemModel>& entry)
    {
        engine::RemoveFirst(PlacedItemsInOffice_, entry);
    }
    // Changes this office's list alone. The equipment of a unit names its employee separately, by
    // ID, and is not touched when someone is added or removed here.
    void AddToPlacedEmployeesInOffice(const Ref<TovrennaCharacter>& entry)
    {
        PlacedEmployeesInOffice_.push_back(entry);
    }
    void RemoveFromPlacedEmployeesInOffice(const Ref<TovrennaCharacter>& entry)
    {
        engine::RemoveFirst(PlacedEmployeesInOffice_, entry);
    }
    void AddToBusinessUnits(const Ref<BusinessUnit>& entry) { BusinessUnits_.push_back(entry); }
    // Drops the unit only. Its equipment stays among the placed items, and its employees stay in
    // the staff list, until they are removed by their own methods.
    void RemoveFromBusinessUnits(const Ref<BusinessUnit>& entry) { engine::RemoveFirst(BusinessUnits_, entry); }

private:
    // A plain member outside the property declarations, in keeping with its not being saved. It
    // has to be set again after a load.
    Handle<engine::Object> entranceExitSpawn;
};

} // namespace TOVRENNA_FILES::Scripts
