/*
 * Keeps the item indicators, the player's way of fighting and the joystick in step with the item
 * held in the main character's inventory. Equipping and unequipping write the item to that record
 * and save it before the scene changes. At the start of a scene the flow runs the other way: the
 * saved item is read back, its indicator shown and its combat mode taken up after a delay. The
 * handles found at that start gate the later steps, so without a shooting component no fighting
 * mode is set.
 */
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"

#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum ItemInHandType;

void EquippedItemInHandManager::Start()
{
    // The components come first, because the setup's own timer ends in EnableCombatMode, which
    // needs the shooting component. The 1.5 s here and the 1 s there add up to 2.5 s.
    After(1.5f, [this] {
        GetComponents();
        SetupInventoryItems();
    });
}

void EquippedItemInHandManager::GetComponents()
{
    _joystickHelper = engine::World::Find<JoystickHelper>();
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>()) {
        _playerObject = player->GetPlayerObject();
        _playersShootingAIScript = _playerObject->Get<ShootingAIScript>();
    }
}

void EquippedItemInHandManager::SetupInventoryItems()
{
    const auto inventory = CharacterService::GET_MainCharacterData()->CharacterInventoryData();
    if (!inventory || !itemHand)
        return;
    ShowIndicator(inventory->ItemInHand());
    // The item is read again when the timer fires, not captured now, so a weapon equipped during
    // that second is the one taken up.
    After(1, [this, inventory] { EnableCombatMode(inventory->ItemInHand()); });
}

void EquippedItemInHandManager::EquipWeapon(ItemInHandType itemInHandType)
{
    CharacterService::GET_MainCharacterData()->CharacterInventoryData()->SetItemInHand(itemInHandType);
    CharacterService().SaveMainCharacterDataToFile();
    // Cleared separately because EnableCombatMode shows an indicator only when there is a shooting
    // component; without one, the old item's icon would stay lit.
    HideAllItemsInHandIcons();
    EnableCombatMode(itemInHandType);
}

void EquippedItemInHandManager::UnequipWeapon()
{
    CharacterService::GET_MainCharacterData()->CharacterInventoryData()->SetItemInHand(Nothing);
    CharacterService().SaveMainCharacterDataToFile();
    HideAllItemsInHandIcons();
    // Called directly, since EnableCombatMode skips its whole weapon block for Nothing.
    if (_playersShootingAIScript)
        _playersShootingAIScript->EnableNormalState();
    EnableJoystick(false);
}

void EquippedItemInHandManager::HideAllItemsInHandIcons()
{
    if (itemHand)
        ShowIndicator(Nothing);
}

void EquippedItemInHandManager::EnableCombatMode(ItemInHandType itemInHandType)
{
    ShootingAIScript* shooter = _playersShootingAIScript.Get();
    if (shooter && itemHand)
        ShowIndicator(itemInHandType);
    // In the fight club the fight decides: fists, whatever the life holds. The club arms the player with fists 2 s
    // into the scene and the saved item's mode follows at 2.5 s, so a held gun would otherwise turn the bout into a
    // shooting, which is a plainly wrong result.
    if (shooter && itemHand && itemInHandType != Nothing && !SceneHelperService().IfSceneFightClub()) {
        shooter->ArmPlayer();
        switch (itemInHandType) {
        case Hand: shooter->EnablePlayerFistFight(); break;
        case PistolGlock: shooter->ShowPlayersPistol(), shooter->EnablePlayerShooting(); break;
        case RifleAk47: shooter->ShowPlayersAk47RifleGun(), shooter->EnablePlayerShooting(); break;
        case RifleM4: shooter->ShowPlayersM4RifleGun(), shooter->EnablePlayerShooting(); break;
        default: break;
        }
    }
    // Outside the block above, so the stick follows the item even in the fight club or without a
    // shooting component.
    EnableJoystick(itemInHandType != Nothing);
}

// Only while the player drives; and in the fight club it is never hidden from here.
void EquippedItemInHandManager::EnableJoystick(bool isEnabled)
{
    if (SceneHelperService().IfSceneFightClub() && !isEnabled)
        return;
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    if (_joystickHelper && _playerObject && player && player->IsPlayerDrivingCar())
        _joystickHelper->EnableJoystick(isEnabled);
}

// Sets each indicator present on or off in one pass, so no earlier one has to be put out first.
// PistolGlock lights itemPistol and darkens the other three; Nothing matches no row and darkens
// them all.
void EquippedItemInHandManager::ShowIndicator(ItemInHandType item)
{
    const std::pair<ItemInHandType, Handle<engine::Object>> indicators[] = {
        {Hand, itemHand}, {PistolGlock, itemPistol}, {RifleAk47, itemAk47}, {RifleM4, itemM4}};
    for (const auto& [shows, indicator] : indicators)
        if (indicator)
            indicator->SetActive(shows == item);
}

} // namespace TOVRENNA_FILES::Scripts
