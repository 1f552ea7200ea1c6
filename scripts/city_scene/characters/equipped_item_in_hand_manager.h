#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

class PlayerCharacter;

// Keeps the indicators of a 3D scene, and the player's way of fighting, in line with what the life holds in its hand.
class EquippedItemInHandManager : public engine::Component {
public:
    Handle<engine::Object> itemHand, itemPistol, itemAk47, itemM4;

    // Both save the life. Only unequipping puts the player's fighting away: an empty hand equipped leaves it as it was.
    void EquipWeapon(ItemInHandType itemInHandType);
    void UnequipWeapon();

    // Shows the saved item at once, and takes up its way of fighting a second later; again, for the scene's controls.
    void SetupInventoryItems();
    void ResetupInventoryItems() { SetupInventoryItems(); }
    void EnableCombatMode(ItemInHandType itemInHandType);
    // The stick comes with anything in hand, and goes with an empty hand.
    void EnableJoystick(bool isEnabled);
    // Every indicator off; without the hand's, nothing is done.
    void HideAllItemsInHandIcons();

private:
    void Start() override;
    void ShowIndicator(ItemInHandType item);

    // The player object's shooting component is read through this handle as it is needed, and the joystick helper is
    // found when asked for: a component pointer kept across the scene would dangle when its object goes, while a
    // handle to a destroyed object reads as empty.
    Handle<PlayerCharacter> player;
};

} // namespace TOVRENNA_FILES::Scripts
