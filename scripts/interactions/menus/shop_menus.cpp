#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

MenuEntries InteractionsStructureDataService::GetInteractions_ShoppingMenu()
{
    return {
        {"Shop Property", Shopping_Houses, 18, "Icons/Interactions/icon_interaction_shopping_property"},
        {"Shop Cars", Shopping_Cars, 18, "Icons/Interactions/icon_interaction_shopping_cars"},
        {"Shop Boats", Shopping_Boats, 18, "Icons/Interactions/icon_interaction_shopping_boats"},
        {"Shop Aircrafts", Shopping_Aircrafts, 18, "Icons/Interactions/icon_interaction_shopping_aircrafts"},
        {"Shop Clothes", Shopping_Clothes, 13, "Icons/Interactions/icon_interaction_shopping_clothes"},
        {"Shop Weapons", Shopping_Weapons, 18, "Icons/Interactions/icon_interaction_shopping_weapons"},
        {"Shop Items", Shopping_Items, 13, "Icons/Interactions/icon_interaction_shopping_items"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_PetsMenu()
{
    return {
        {"Shop Pet Dogs", Shopping_Dogs, 18, "Icons/Interactions/icon_interaction_shopping_dogs"},
        {"Shop Pet Cats", Shopping_Cats, 18, "Icons/Interactions/icon_interaction_shopping_cats"},
        {"Shop Farm Animals", Shopping_FarmAnimals, 18, "Icons/Other/icon_shopFarmAnimals"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ShopClothesMenu()
{
    return {
        {"Accessories", ShopClothesMenu_Accessories, 13,
         "Icons/CharacterVisualIcons/Male/Accessory/AccesoryPack_08_M_TOVR"},
        {"Hats", ShopClothesMenu_Hats, 13, "Icons/CharacterVisualIcons/Male/Hats/Hat_01_M_TOVR"},
        {"Pants", ShopClothesMenu_Pants, 13, "Icons/CharacterVisualIcons/Male/Pants/Pants_02_M_TOVR"},
        {"Shirts", ShopClothesMenu_Shirts, 13, "Icons/CharacterVisualIcons/Male/Shirts/Shirt_01_M_TOVR"},
        {"Shoes", ShopClothesMenu_Shoes, 13, "Icons/CharacterVisualIcons/Male/Shoes/Shoes_03_M_TOVR"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ShopMenu_BusinessItems()
{
    return {
        {"Business Appliances", ShopBusinessMenu_Appliances, 18,
         "Icons/BusinessIcons/BusinessItems/Appliances/businessItem_cashRegister"},
        {"Business Furniture", ShopBusinessMenu_Furniture, 18,
         "Icons/BusinessIcons/BusinessItems/Furniture/businessItem_tableCounter"},
        {"Business Decorations", ShopBusinessMenu_Decorations, 18,
         "Icons/BusinessIcons/BusinessItems/Decorations/businessItem_Flowers_01"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsCharacterInventoryView()
{
    return {
        {"Assets", CharacterAndInventory_Assets, 5, "Icons/Interactions/icon_interaction_assets"},
        {"Finances", CharacterAndInventory_Finances, 5, "Icons/Interactions/icon_interaction_finances"},
        {"Skills", CharacterAndInventory_Skills, 5, "Icons/Interactions/icon_interaction_skills"},
        {"Attributes", CharacterAndInventory_Attributes, 5,
         "Icons/Interactions/icon_interaction_skills_and_attributes"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_CityMenu()
{
    return {
        {"Main Menu", CityMenu_MainMenu, 5, "Icons/Actions/icon_citymenu_mainmenu"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Prison()
{
    return {
        {"Escape", Prison_Escape, 15, "Icons/PrisonIcons/prisonIcon_Escape"},
    };
}

} // namespace TOVRENNA_FILES::Scripts
