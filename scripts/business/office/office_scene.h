#pragma once

#include "scripts/foundation/common.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;
class BusinessItemData;
class BusinessProduct;

// What the business actions ask of the office on show. Each does nothing while no office is in the scene.
namespace OfficeScene {
void RemoveEmployeeFigure(const TovrennaCharacter& person);
// The figure that bears the person's name and title ("EmployeeObj" + names + "(title)"), whatever it shows.
void RemoveEmployeeObjectNamed(const TovrennaCharacter& person);
// The door's new state: an opening gives the stats panel's viral boost, then the customers follow the door.
void DoorChanged(bool isOpen);
// The stats panel's viral boost of an opened door.
void BoostOnOpening();
// Customers come in, or those inside leave at once, and the HUD's sign turns.
void CustomersFollowDoor(bool isOpen);
void ShowItemEmpty(const BusinessItemData& item);
void ShowPriceOnTags(const BusinessProduct& product);
// The workstation's computer goes dark and the figure seated there stops working.
void StopWorkAtWorkStation(int number);
} // namespace OfficeScene

} // namespace TOVRENNA_FILES::Scripts
