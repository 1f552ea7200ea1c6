#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"

#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/player_character.h"

namespace TOVRENNA_FILES::Scripts {

using enum ItemInHandType;

void EquippedItemInHandManager::Start()
{
    After(1.5f, [this] {
        player = engine::World::Find<PlayerCharacter>();
        SetupInventoryItems();
    });
}

void EquippedItemInHandManager::SetupInventoryItems()
{
    const auto inventory = CharacterService::GET_MainCharacterData()->CharacterInventoryData();
    if (!inventory || !itemHand)
        return;
    ShowIndicator(inventory->ItemInHand());
    After(1, [this, inventory] { EnableCombatMode(inventory->ItemInHand()); });
}

void EquippedItemInHandManager::EquipWeapon(ItemInHandType itemInHandType)
{
    CharacterService::GET_MainCharacterData()->CharacterInventoryData()->SetItemInHand(itemInHandType);
    CharacterService::SaveMainCharacterDataToFile();
    ShowIndicator(Nothing);
    EnableCombatMode(itemInHandType);
}

void EquippedItemInHandManager::EnableCombatMode(ItemInHandType itemInHandType)
{
    if (player)
        ShowIndicator(itemInHandType);
    // TODO(city): the player's ShootingAIScript takes up fists or the gun, and UnequipWeapon calls EnableNormalState.
    // TODO(city): EnableJoystick for any item, through the JoystickHelper, if driving; never hide it in the fight club.
}

void EquippedItemInHandManager::ShowIndicator(ItemInHandType item)
{
    const std::pair<ItemInHandType, Handle<engine::Object>> indicators[] = {
        {Hand, itemHand}, {PistolGlock, itemPistol}, {RifleAk47, itemAk47}, {RifleM4, itemM4}};
    for (const auto& [shows, indicator] : indicators)
        if (indicator)
            indicator->SetActive(shows == item);
}

} // namespace TOVRENNA_FILES::Scripts
