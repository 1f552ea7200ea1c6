#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(ObjectInteractionType, PickUpItem, Dialogue, ItemBookShelf, ItemBed, ItemGuitar, ItemSofa, ItemToiletSeat,
           ItemComputerDesk, ItemArmChair, ItemFridge, ItemTV, ItemBath, ItemBusinessEquipment, ItemBankLaptop,
           ItemBankAtm, ItemBankCardScanner, ItemBankIDCard, None);

// What the player is about to use or fight. It is forgotten once it has been picked up or knocked out.
class Interacter : public engine::Component {
public:
    // The anchor is where to stand; there need be none.
    void Setup(bool isInRadius, engine::Object* anchor, ObjectInteractionType type, engine::Object* object);
    void ResetSetup() { Setup(false, nullptr, ObjectInteractionType::None, nullptr); }

    // TODO(city): the list of objects whose triggers the player is inside, of which the closest is chosen.

    bool isInsideInteractionRadius = false;
    Handle<engine::Object> interactionAnchorPosition;
    ObjectInteractionType interactionType = ObjectInteractionType::None;
    Handle<engine::Object> interactingObject;

private:
    void OnEnable() override;
};

} // namespace TOVRENNA_FILES::Scripts
