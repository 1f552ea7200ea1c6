/*
 * Gives each record of the header its name string through DEFINE_RECORD and builds the logo and
 * the office from a full set of values. Strings arrive by value and are moved into their fields,
 * while colours, numbers and enum values are copied. Neither constructor checks what it is given,
 * and a property that an initialiser list does not name keeps the default it has in the header.
 */
#include "scripts/business/records/building_office_data.h"

namespace TOVRENNA_FILES::Scripts {

// The name strings do not follow the C++ namespace: they add Business, and the office alone adds
// Model after it, so a name cannot be worked out from where its class stands.
DEFINE_RECORD(BusinessLogoDesign, "TOVRENNA_FILES.Scripts.Business.BusinessLogoDesign");
DEFINE_RECORD(SavedItemModel, "TOVRENNA_FILES.Scripts.Business.SavedItemModel");
DEFINE_RECORD(BusinessUnitEquipment, "TOVRENNA_FILES.Scripts.Business.BusinessUnitEquipment");
DEFINE_RECORD(BusinessUnit, "TOVRENNA_FILES.Scripts.Business.BusinessUnit");
DEFINE_RECORD(BuildingOfficeData, "TOVRENNA_FILES.Scripts.Business.Model.BuildingOfficeData");

BusinessLogoDesign::BusinessLogoDesign(std::string titleText, std::string iconPath, engine::Color backgroundColor,
                                       engine::Color titleColor, engine::Color iconColor)
    : TitleText_(std::move(titleText)), IconImgPath_(std::move(iconPath)), BackgroundColor_(backgroundColor),
      TitleColor_(titleColor), IconColor_(iconColor)
{}

// Ten whole numbers stand in a row from age to valuePrice, and the compiler accepts them in any
// order, so a call must be matched to this list by hand. The logo, country, lists and sales are
// set afterwards.
BuildingOfficeData::BuildingOfficeData(std::string uid, std::string title, std::string type, int buildingNumber,
                                       enum BusinessOfficeInteriorType businessOfficeInteriorType,
                                       enum BusinessOfficeExteriorType businessOfficeExteriorType,
                                       std::string interiorIcon, std::string exteriorIcon, std::string templateName,
                                       int age, int area, int customerCapacity, int customerTrafficIndex, int condition,
                                       int rentBusinessRates, int rentElectricalAppliances, int rentDepositValue,
                                       int rentPerMonthValue, int valuePrice, enum PropertyOwnerType propertyOwnerType)
    : UID_(std::move(uid)), Title_(std::move(title)), Type_(std::move(type)), BuildingNumber_(buildingNumber),
      BusinessOfficeInteriorType_(businessOfficeInteriorType), BusinessOfficeExteriorType_(businessOfficeExteriorType),
      InteriorIcon_(std::move(interiorIcon)), ExteriorIcon_(std::move(exteriorIcon)),
      TemplateName_(std::move(templateName)), Age_(age), Area_(area), CustomerCapacity_(customerCapacity),
      CustomerTrafficIndex_(customerTrafficIndex), Condition_(condition), RentBusinessRates_(rentBusinessRates),
      RentElectricalAppliances_(rentElectricalAppliances), RentDepositValue_(rentDepositValue),
      RentPerMonthValue_(rentPerMonthValue), ValuePrice_(valuePrice), PropertyOwnerType_(propertyOwnerType)
{}

} // namespace TOVRENNA_FILES::Scripts
