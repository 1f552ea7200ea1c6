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
    // Finds the scene's joystick helper, the player's object and that object's shooting component; each that the scene
    // lacks stays empty, as does one whose object goes later.
    void GetComponents();
    void ShowIndicator(ItemInHandType item);

    Handle<engine::Object> _playerObject;
    Handle<class ShootingAIScript> _playersShootingAIScript;
    Handle<class JoystickHelper> _joystickHelper;
};

} // namespace TOVRENNA_FILES::Scripts
