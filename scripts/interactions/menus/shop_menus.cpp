/*
 * Builds the lists for the shops, the character screen, the city and prison. Except for the city's
 * one row, each list copies entries from a catalogue, and each draws on a single catalogue. The
 * results are independent values, so a screen may cut or retitle its rows without changing what
 * the next caller gets.
 */
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/asset_entries.h"
#include "scripts/interactions/catalogue/town_entries.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;
using BusinessEntries = InteractionsConstantDataBusiness;
using CharacterAndInventoryEntries = InteractionsConstantDataCharacterAndInventory;
using PrisonEntries = InteractionsConstantDataPrison;
using ShoppingEntries = InteractionsConstantDataShopping;

MenuEntries InteractionsStructureDataService::GetInteractions_ShoppingMenu() const
{
    return {
        ShoppingEntries::InteractionShopHouses,  ShoppingEntries::InteractionShopCars,
        ShoppingEntries::InteractionShopBoats,   ShoppingEntries::InteractionShopAircrafts,
        ShoppingEntries::InteractionShopClothes, ShoppingEntries::InteractionShopWeapons,
        ShoppingEntries::InteractionShopItems,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_PetsMenu() const
{
    // Pets have a menu of their own but come from the shopping catalogue, so their entries are
    // edited beside those for houses and cars.
    return {
        ShoppingEntries::InteractionShopDogs,
        ShoppingEntries::InteractionShopCats,
        ShoppingEntries::InteractionShopFarmAnimals,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ShopClothesMenu() const
{
    return {
        ShoppingEntries::InteractionShopClothesMenuAccessories, ShoppingEntries::InteractionShopClothesMenuHats,
        ShoppingEntries::InteractionShopClothesMenuPants,       ShoppingEntries::InteractionShopClothesMenuShirts,
        ShoppingEntries::InteractionShopClothesMenuShoes,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ShopMenu_BusinessItems() const
{
    // These rows come from the business catalogue, not the shopping one, although they form a shop
    // menu.
    return {
        BusinessEntries::InteractionShopMenuBusinessItemsAppliances,
        BusinessEntries::InteractionShopMenuBusinessItemsFurniture,
        BusinessEntries::InteractionShopMenuBusinessItemsDecorations,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsCharacterInventoryView() const
{
    // The last two rows are separate entries despite their similar names, so neither is a
    // duplicate to be dropped.
    return {
        CharacterAndInventoryEntries::InteractionAssets,
        CharacterAndInventoryEntries::InteractionFinances,
        CharacterAndInventoryEntries::InteractionSkillsAndAttributes,
        CharacterAndInventoryEntries::InteractionAttributes,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_CityMenu() const
{
    // Written in place with the table order of title, type, age, icon; the subtitle takes its
    // default. The inner braces make one row and the outer ones the vector.
    return {
        {"Main Menu", CityMenu_MainMenu, 5, "Icons/Actions/icon_citymenu_mainmenu"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Prison() const
{
    // Kept as a list of one so that prison is asked for like every other menu.
    return {
        PrisonEntries::InteractionEscape,
    };
}

} // namespace TOVRENNA_FILES::Scripts
