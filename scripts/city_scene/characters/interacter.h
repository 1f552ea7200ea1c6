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
    void ResetSetup();
    engine::Object* GetInteractingObject() const { return interactingObject.Get(); }

    // The objects whose triggers the player stands in, in the order entered. Of several, the closest is chosen.
    bool CheckIfThereIsActiveInteractionObjectInRadius() const { return !activeObjectsInRadius.empty(); }
    void AddToActiveInteractionObjectsInRadius(engine::Object& object);
    void RemoveFromActiveInteractionObjectsInRadius(const engine::Object& object);
    engine::Object* GetClosestInteractable(const std::vector<Handle<engine::Object>>& objects) const;
    const std::vector<Handle<engine::Object>>& ActiveObjectsInRadius() const { return activeObjectsInRadius; }

    bool isInsideInteractionRadius = false;
    Handle<engine::Object> interactionAnchorPosition;
    ObjectInteractionType interactionType = ObjectInteractionType::None;
    Handle<engine::Object> interactingObject;

private:
    void OnEnable() override;
    void Update() override;

    std::vector<Handle<engine::Object>> activeObjectsInRadius;
};

} // namespace TOVRENNA_FILES::Scripts
