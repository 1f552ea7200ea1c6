// The menu entries of what the player owns, buys and keeps. Those without an icon are in no menu of actions.
#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// clang-format off
struct InteractionsConstantDataVehicle : Catalogue {
    // The braces fill CatalogueEntry by position: title, type, icon, age. Here 18 lands in
    // AgeRequired and SubTitle keeps its default. Title and icon are both const char*, so swapping
    // them would still compile and put an image path where the menu text belongs.
    static constexpr Entry InteractionUseCarAsTaxi{
        "Use Car As Taxi", InteractionType::VehicleAsset_UseCarAsTaxi, "", 18};
    static constexpr Entry InteractionListenToMusicInCar{
        "Listen To Music In Car", InteractionType::VehicleAsset_ListenToMusicInCar, "", 18};
    static constexpr Entry InteractionDriveCar{"Drive Car", InteractionType::VehicleAsset_DriveCar, "", 18};
    // "Sell" is also the title of the boat, aircraft and item entries, so a title does not
    // identify an action. The type does: ContentDic() hands it to OptionsOf, and
    // VehicleAsset_SellCar alone decides which option table comes back.
    static constexpr Entry InteractionSellCar{
        "Sell", InteractionType::VehicleAsset_SellCar, "Icons/QuestionIcons/027-money", 18};
    // This image path is written out again in InteractionsConstantDataItem. The paths are plain
    // literals with no shared constant, so renaming the image means changing both structs.
    static constexpr Entry InteractionRepairCar{
        "Repair", InteractionType::VehicleAsset_RepairCar, "Icons/JobIcons/job_96_carmech", 18};
    static constexpr Entry InteractionScrapCar{"Scrap Car", InteractionType::VehicleAsset_ScrapCar, "", 18};
    static constexpr Entry InteractionCarService{"Car Service", InteractionType::VehicleAsset_CarService, "", 18};
    static constexpr Entry InteractionGetFuel{"Get Fuel", InteractionType::VehicleAsset_GetFuel, "", 18};
};

// Member names such as InteractionSell and InteractionRepair recur in the aircraft and item
// structs. They are separate constants, so a caller has to qualify them with the right struct; the
// wrong one still compiles.
struct InteractionsConstantDataBoat : Catalogue {
    static constexpr Entry InteractionSail{
        "Set Sail", InteractionType::BoatAsset_Sail, "Icons/Interactions/icon_interaction_sail", 18};
    // This agrees with the aircraft's Repair in title, icon and age and differs in type alone.
    // Using one for the other would look right in a menu but look up the other's options.
    static constexpr Entry InteractionRepair{
        "Repair", InteractionType::BoatAsset_Repair, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_repair", 18};
    static constexpr Entry InteractionSell{
        "Sell", InteractionType::BoatAsset_Sell, "Icons/QuestionIcons/027-money", 18};
};

// The rows run parallel to the boat's: setting off, repair, sale. Nothing in the code ties the two
// structs together, so a change of age or icon in one must be repeated by hand if they are to keep
// matching.
struct InteractionsConstantDataAircraft : Catalogue {
    // The player reads "Airborne" while the member and the type say Fly, so a search for the text
    // seen on screen finds this title and not the code that handles the type.
    static constexpr Entry InteractionFly{
        "Airborne", InteractionType::AircraftAsset_Fly, "Icons/Interactions/icon_interaction_airborne", 18};
    static constexpr Entry InteractionRepair{
        "Repair", InteractionType::AircraftAsset_Repair, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_repair", 18};
    static constexpr Entry InteractionSell{
        "Sell", InteractionType::AircraftAsset_Sell, "Icons/QuestionIcons/027-money", 18};
};

// Throwing an item away has a type of its own, so its options are looked up apart from those of a
// sale, much as scrapping a car is kept apart from selling it.
struct InteractionsConstantDataItem : Catalogue {
    static constexpr Entry InteractionSell{
        "Sell", InteractionType::ItemAsset_Sell, "Icons/QuestionIcons/027-money", 18};
    static constexpr Entry InteractionRepair{
        "Repair", InteractionType::ItemAsset_Repair, "Icons/JobIcons/job_96_carmech", 18};
    static constexpr Entry InteractionThrowAway{
        "Throw Away", InteractionType::ItemAsset_ThrowAway, "Icons/JobIcons/job_96_carmech", 18};
};

// The ages differ within this family: 15 to clean, 4 to visit, 18 for the rest. A character of 16
// therefore meets two of the numbers, one of 10 just the visit. The entry merely carries the
// number; comparing it is left to the code that reads AgeRequired.
struct InteractionsConstantDataProperty : Catalogue {
    static constexpr Entry InteractionCleanProperty{
        "Clean Property", InteractionType::HouseAsset_CleanProperty, "Icons/Houses/HouseAssetMenu/property_clean", 15};
    static constexpr Entry InteractionSellProperty{
        "Sell Property", InteractionType::HouseAsset_SellProperty, "Icons/Houses/HouseAssetMenu/property_sale", 18};
    static constexpr Entry InteractionChangeOwnershipProperty{
        "Change Ownership", InteractionType::HouseAsset_ChangeOwnershipProperty, "Icons/Houses/HouseAssetMenu/property_change_ownership", 18};
    static constexpr Entry InteractionRepairProperty{
        "Repair Home", InteractionType::HouseAsset_RepairProperty, "Icons/Houses/HouseAssetMenu/property_repair", 18};
    static constexpr Entry InteractionRentOutProperty{
        "Rent It Out", InteractionType::HouseAsset_RentOutProperty, "Icons/Houses/HouseAssetMenu/property_rentout", 18};
    // Letting and ending a contract are two constants and not one that changes its text. A
    // constexpr entry cannot know the state of a particular property, so the code that lists them
    // has to choose between them.
    static constexpr Entry InteractionEndRentContract{
        "End Rent Contract", InteractionType::HouseAsset_EndRentContractProperty, "Icons/Houses/HouseAssetMenu/property_endRentContract", 18};
    // The enumerator ends in Property although the member does not, as with the rent contract
    // above. The type cannot be derived from the member name and must be looked up in the enum.
    static constexpr Entry InteractionPayOffMortgage{
        "Pay Off Mortgage", InteractionType::HouseAsset_PayOffMortgageProperty, "Icons/Houses/HouseAssetMenu/property_payOffMortgage", 18};
    static constexpr Entry InteractionSelectDefaultHome{
        "Choose This House To Live In", InteractionType::HouseAsset_SelectDefaultHome, "Icons/Houses/HouseAssetMenu/property_chooseDefault", 18};
    // The title says "View Garage" where the member and type speak of managing the cars. Rewording
    // the title leaves the lookup of options untouched, because that goes by type.
    static constexpr Entry InteractionManageGarageCars{
        "View Garage", InteractionType::HouseAsset_ManageGarageCars, "Icons/Houses/HouseAssetMenu/property_manageGarage", 18};
    static constexpr Entry InteractionManageTenants{
        "Manage Tenants", InteractionType::HouseAsset_ManageTenants, "", 18};
    // A new row copied from a neighbour would bring 18 along. This 4 is deliberate data of its
    // own: raising it to 18 would change the rule for characters aged 4 to 17.
    static constexpr Entry InteractionVisitProperty{
        "Visit Property", InteractionType::HouseAsset_VisitProperty, "Icons/Houses/HouseAssetMenu/property_visit_property", 4};
    static constexpr Entry InteractionRename{
        "Rename Property", InteractionType::HouseAsset_RenameProperty, "Icons/Houses/HouseAssetMenu/icon_rename", 18};
};

// Items, clothes and the clothes categories carry 13, the other kinds of shopping 18. A character
// of 15 thus meets the number for "Shop Items" but not the one for "Shop Weapons".
struct InteractionsConstantDataShopping : Catalogue {
    static constexpr Entry InteractionShopCars{
        "Shop Cars", InteractionType::Shopping_Cars, "Icons/Interactions/icon_interaction_shopping_cars", 18};
    static constexpr Entry InteractionShopBoats{
        "Shop Boats", InteractionType::Shopping_Boats, "Icons/Interactions/icon_interaction_shopping_boats", 18};
    // "Aircraft" is its own plural, so not "Shop Aircrafts".
    static constexpr Entry InteractionShopAircrafts{
        "Shop Aircraft", InteractionType::Shopping_Aircrafts, "Icons/Interactions/icon_interaction_shopping_aircrafts", 18};
    static constexpr Entry InteractionShopWeapons{
        "Shop Weapons", InteractionType::Shopping_Weapons, "Icons/Interactions/icon_interaction_shopping_weapons", 18};
    static constexpr Entry InteractionShopItems{
        "Shop Items", InteractionType::Shopping_Items, "Icons/Interactions/icon_interaction_shopping_items", 13};
    static constexpr Entry InteractionShopClothes{
        "Shop Clothes", InteractionType::Shopping_Clothes, "Icons/Interactions/icon_interaction_shopping_clothes", 13};
    // The five ShopClothesMenu entries carry the same 13 as "Shop Clothes". Raise one without the
    // other and a character old enough for the shop would fall short of a category in it. The
    // picture is a fixed path in the Male folder, so the entry names the same one for any
    // character.
    static constexpr Entry InteractionShopClothesMenuAccessories{
        "Accessories", InteractionType::ShopClothesMenu_Accessories, "Icons/CharacterVisualIcons/Male/Accessory/AccesoryPack_08_M_TOVR", 13};
    static constexpr Entry InteractionShopClothesMenuHats{
        "Hats", InteractionType::ShopClothesMenu_Hats, "Icons/CharacterVisualIcons/Male/Hats/Hat_01_M_TOVR", 13};
    static constexpr Entry InteractionShopClothesMenuPants{
        "Pants", InteractionType::ShopClothesMenu_Pants, "Icons/CharacterVisualIcons/Male/Pants/Pants_02_M_TOVR", 13};
    static constexpr Entry InteractionShopClothesMenuShirts{
        "Shirts", InteractionType::ShopClothesMenu_Shirts, "Icons/CharacterVisualIcons/Male/Shirts/Shirt_01_M_TOVR", 13};
    static constexpr Entry InteractionShopClothesMenuShoes{
        "Shoes", InteractionType::ShopClothesMenu_Shoes, "Icons/CharacterVisualIcons/Male/Shoes/Shoes_03_M_TOVR", 13};
    static constexpr Entry InteractionShopBusinessItems{
        "Shop Business Items", InteractionType::Shopping_BusinessItems, "", 18};
    static constexpr Entry InteractionShopCats{
        "Shop Pet Cats", InteractionType::Shopping_Cats, "Icons/Interactions/icon_interaction_shopping_cats", 18};
    static constexpr Entry InteractionShopFarmAnimals{
        "Shop Farm Animals", InteractionType::Shopping_FarmAnimals, "Icons/Other/icon_shopFarmAnimals", 18};
    static constexpr Entry InteractionShopDogs{
        "Shop Pet Dogs", InteractionType::Shopping_Dogs, "Icons/Interactions/icon_interaction_shopping_dogs", 18};
    // Member and type say Houses, the title and the icon say property. Code should go by
    // Shopping_Houses, which stays the same when the wording changes.
    static constexpr Entry InteractionShopHouses{
        "Shop Property", InteractionType::Shopping_Houses, "Icons/Interactions/icon_interaction_shopping_property", 18};
};

// The business categories have a struct to themselves, while the clothes categories sit beside
// "Shop Clothes". Their types begin with ShopBusinessMenu, and their 18 matches that of "Shop
// Business Items", so the two levels ask for the same age.
struct InteractionsConstantDataBusiness : Catalogue {
    static constexpr Entry InteractionShopMenuBusinessItemsAppliances{
        "Business Appliances", InteractionType::ShopBusinessMenu_Appliances, "Icons/BusinessIcons/BusinessItems/Appliances/businessItem_cashRegister", 18};
    static constexpr Entry InteractionShopMenuBusinessItemsFurniture{
        "Business Furniture", InteractionType::ShopBusinessMenu_Furniture, "Icons/BusinessIcons/BusinessItems/Furniture/businessItem_tableCounter", 18};
    static constexpr Entry InteractionShopMenuBusinessItemsWorkstations{
        "Workstations", InteractionType::ShopBusinessMenu_Workstations, "", 18};
    static constexpr Entry InteractionShopMenuBusinessItemsDecorations{
        "Business Decorations", InteractionType::ShopBusinessMenu_Decorations, "Icons/BusinessIcons/BusinessItems/Decorations/businessItem_Flowers_01", 18};
};

// The ages rise in steps: 5 to play, feed, clean and cuddle, 12 to walk, 15 to let go, 18 to
// rename. A character of 13 meets five of the seven numbers.
struct InteractionsConstantDataPet : Catalogue {
    static constexpr Entry InteractionPetPlay{
        "Play", InteractionType::Pet_Play, "Icons/PetInteractions/icon_pet_play", 5};
    // The social media entries have a "Feed" too. Anything keyed by title, such as a table of
    // texts, would mix the two up; Pet_Feed and SocialMedia_Feed keep them apart.
    static constexpr Entry InteractionPetFeed{
        "Feed", InteractionType::Pet_Feed, "Icons/PetInteractions/icon_pet_feed", 5};
    static constexpr Entry InteractionPetClean{
        "Clean", InteractionType::Pet_Clean, "Icons/PetInteractions/icon_pet_clean", 5};
    static constexpr Entry InteractionPetLetGo{
        "Let It Go", InteractionType::Pet_LetGo, "Icons/PetInteractions/icon_pet_letitgo", 15};
    static constexpr Entry InteractionPetWalk{
        "Walk", InteractionType::Pet_Walk, "Icons/PetInteractions/icon_pet_walk", 12};
    // This icon and the one for renaming come from the QuestionIcons folder, not from
    // PetInteractions, so replacing the pet images as a set leaves these two as they were.
    static constexpr Entry InteractionPetCuddle{
        "Cuddle", InteractionType::Pet_Cuddle, "Icons/QuestionIcons/170-happy-2", 5};
    static constexpr Entry InteractionPetRename{
        "Rename", InteractionType::Pet_Rename, "Icons/QuestionIcons/002-clipboard", 18};
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
