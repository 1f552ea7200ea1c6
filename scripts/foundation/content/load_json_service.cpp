/*
 * Loads the packaged catalogues and scenarios into the records of JsonModel. Most loaders only
 * pair a content path with a record type and leave the reading to ContentList, so the two have to
 * agree: the type decides which fields are taken from the file. Achievements are instead read from
 * a group inside their file, and the path for clothes is put together from the gender and the
 * kind. Results are returned by value and nothing is kept here, so a caller that needs a list for
 * longer has to hold it.
 */
#include "scripts/foundation/content/load_json_service.h"

#include "engine/core/ordered_map.h"
#include "scripts/foundation/content/content_file.h"
#include "scripts/foundation/records/clothes_outfit_type.h"
#include "scripts/foundation/records/person_types.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using ClothesOutfit = JsonModel::ClothesOutfit;
using NewWeapon = JsonModel::NewWeapon;
using Item = JsonModel::Item;
using NewCar = JsonModel::NewCar;
using Boat = JsonModel::Boat;
using Aircraft = JsonModel::Aircraft;
using NewCat = JsonModel::NewCat;
using NewDog = JsonModel::NewDog;
using FarmAnimal = JsonModel::FarmAnimal;
using NewHouse = JsonModel::NewHouse;
using LocationAddress = JsonModel::LocationAddress;
using ColorModeThemeData = JsonModel::ColorModeThemeData;
using AchievementsList = JsonModel::AchievementsList;
using BusinessOfficeShopPlace = JsonModel::BusinessOfficeShopPlace;
using WarlordEquipment = JsonModel::WarlordEquipment;
using WarlordFacility = JsonModel::WarlordFacility;
using WarlordActiveMission = JsonModel::WarlordActiveMission;
using WarlordPassiveContract = JsonModel::WarlordPassiveContract;
using WarlordLeaseContract = JsonModel::WarlordLeaseContract;
using WarlordClient = JsonModel::WarlordClient;
using ActorRoleJson = JsonModel::ActorRoleJson;
using ActorOnSetRememberLines = JsonModel::ActorOnSetRememberLines;
using ActorOnSetEmotionResponse = JsonModel::ActorOnSetEmotionResponse;
using ActorOnSetImprovisedReaction = JsonModel::ActorOnSetImprovisedReaction;
using NationalityData = JsonModel::NationalityData;
using BusinessTypeData = JsonModel::BusinessTypeData;

std::vector<NewCar> LoadJsonService::LoadJSON_Cars()
{
    return ContentList<NewCar>("CarsNew");
}

// Boat and aircraft prices are held in 64 bits, unlike those of cars: a price of 3,000,000,000
// fits here but is over the 2,147,483,647 that a 32-bit int can hold.
std::vector<Boat> LoadJsonService::LoadJSON_Boats()
{
    return ContentList<Boat>("Boats");
}

std::vector<Aircraft> LoadJsonService::LoadJSON_Aircrafts()
{
    return ContentList<Aircraft>("Aircrafts");
}

std::vector<NewWeapon> LoadJsonService::LoadJSON_NewWeapons()
{
    return ContentList<NewWeapon>("WeaponsNew");
}

std::vector<Item> LoadJsonService::LoadJSON_Items()
{
    return ContentList<Item>("ItemsNew");
}

// Cats, dogs and farm animals have equal fields but separate types, so a field added for one breed
// list has to be added to the other two records as well if they are to stay alike.
std::vector<NewCat> LoadJsonService::LoadJSON_NewCats()
{
    return ContentList<NewCat>("CatsNew");
}

std::vector<NewDog> LoadJsonService::LoadJSON_NewDogs()
{
    return ContentList<NewDog>("DogsNew");
}

std::vector<FarmAnimal> LoadJsonService::LoadJSON_FarmAnimals()
{
    return ContentList<FarmAnimal>("FarmAnimals");
}

std::vector<NewHouse> LoadJsonService::LoadJSON_NewHouses()
{
    return ContentList<NewHouse>("HousesNew");
}

// The list holds counted references, so copying it shares the nations instead of duplicating them,
// and a change made through one copy shows in the other.
std::vector<Ref<NationalityData>> LoadJsonService::LoadJSON_NationalitiesData()
{
    return ContentList<Ref<NationalityData>>("NationsData/NationalitiesData");
}

// One file covers the countries together, each record pairing a country with its addresses,
// whereas the names of people are split into a folder for each country.
std::vector<LocationAddress> LoadJsonService::LoadJSON_LocationAddresses()
{
    return ContentList<LocationAddress>("NationsData/LocationAddresses");
}

std::vector<ColorModeThemeData> LoadJsonService::LoadJSON_ColorModeThemesData()
{
    return ContentList<ColorModeThemeData>("ColorThemeModes");
}

// Held by reference like the nations: a kind of business that is still referred to elsewhere
// outlives this list.
std::vector<Ref<BusinessTypeData>> LoadJsonService::LoadJSON_BusinessTypesData()
{
    return ContentList<Ref<BusinessTypeData>>("BusinessTypesData");
}

// The records come back with their candidate images and building numbers still as lists; no draw
// is made here.
std::vector<BusinessOfficeShopPlace> LoadJsonService::LoadJSON_BusinessOfficesShops()
{
    return ContentList<BusinessOfficeShopPlace>("BusinessOfficeShopPlaces");
}

std::vector<WarlordEquipment> LoadJsonService::LoadJSON_WarlordEquipment()
{
    return ContentList<WarlordEquipment>("UniqueProfessionWarlord/WarlordEquipment");
}

std::vector<WarlordFacility> LoadJsonService::LoadJSON_WarlordBaseFacilities()
{
    return ContentList<WarlordFacility>("UniqueProfessionWarlord/WarlordBaseFacilities");
}

std::vector<WarlordActiveMission> LoadJsonService::LoadJSON_WarlordActiveMissions()
{
    return ContentList<WarlordActiveMission>("UniqueProfessionWarlord/WarlordActiveMissions");
}

// The record is shared with the two rival loaders below that return passive contracts, so a change
// to its fields affects three files. Copying a contract copies its texts but shares its decision
// pauses, which are held by reference.
std::vector<WarlordPassiveContract> LoadJsonService::LoadJSON_WarlordPassiveContracts()
{
    return ContentList<WarlordPassiveContract>("UniqueProfessionWarlord/WarlordPassiveContracts");
}

std::vector<WarlordLeaseContract> LoadJsonService::LoadJSON_WarlordLeaseContracts()
{
    return ContentList<WarlordLeaseContract>("UniqueProfessionWarlord/WarlordLeaseContracts");
}

std::vector<WarlordPassiveContract> LoadJsonService::LoadJSON_WarlordRivalAssetAcquisitionInteraction()
{
    return ContentList<WarlordPassiveContract>("UniqueProfessionWarlord/WarlordRivalAssetAcquisitionInteraction");
}

std::vector<WarlordPassiveContract> LoadJsonService::LoadJSON_WarlordRivalCaptureAndDetainInteraction()
{
    return ContentList<WarlordPassiveContract>("UniqueProfessionWarlord/WarlordRivalCaptureAndDetainInteraction");
}

// A battle against a rival has the same form as an active mission, with required personnel and
// equipment and no decision pauses.
std::vector<WarlordActiveMission> LoadJsonService::LoadJSON_WarlordRivalBattleAttackInteraction()
{
    return ContentList<WarlordActiveMission>("UniqueProfessionWarlord/WarlordRivalBattleAttackInteraction");
}

std::vector<WarlordClient> LoadJsonService::LoadJSON_WarlordClients()
{
    return ContentList<WarlordClient>("UniqueProfessionWarlord/WarlordClients");
}

// These productions have a single role, with its names, ages and pay in the record itself.
// ActorRoleJsonNew, which nests a list of roles, does not fit this type.
std::vector<ActorRoleJson> LoadJsonService::LoadJSON_ActorComedyRoles()
{
    return ContentList<ActorRoleJson>("UniqueProfessionActor/ActorComedyRolesData");
}

// The choices here are plain texts without a weight, unlike those of the two scenario loaders
// below.
std::vector<ActorOnSetRememberLines> LoadJsonService::LoadJSON_ActorOnSetRememberLines()
{
    return ContentList<ActorOnSetRememberLines>("UniqueProfessionActor/ActorActionOnSetRememberLinesScenarios");
}

std::vector<ActorOnSetEmotionResponse> LoadJsonService::LoadJSON_ActorOnSetEmotionResponse()
{
    return ContentList<ActorOnSetEmotionResponse>("UniqueProfessionActor/ActorActionOnSetEmotionResponseScenarios");
}

// Differs from an emotion response only in its prompt, which is npcSays instead of directorAsks;
// the weighted choices have the same type.
std::vector<ActorOnSetImprovisedReaction> LoadJsonService::LoadJSON_ActorOnSetImprovisedReaction()
{
    return ContentList<ActorOnSetImprovisedReaction>(
        "UniqueProfessionActor/ActorActionOnSetImprovisedReactionScenarios");
}

// A group that the file lacks, and every group when the file is not packaged, is an empty list rather than none: the
// achievement check and the screen, its only readers, count a group that is none as empty, so the two are never told
// apart.
AchievementsList LoadJsonService::LoadJSON_Achievements()
{
    AchievementsList achievements;
    // The groups lie one level down, under a key with the same name as the file, and together fill
    // one record, so ContentList, which gives a list, does not serve here.
    ContentFile("Achievements")["Achievements"].Into(achievements);
    return achievements;
}

// Each pairing of gender and kind has a file of its own, so a full wardrobe takes one call for
// each kind.
std::vector<ClothesOutfit> LoadJsonService::LoadJSON_Clothes(GenderType genderType, ClothesOutfitType clothesOutfitType)
{
    using enum ClothesOutfitType;
    // The file names are not uniformly plural, so they are listed here and not derived from the
    // kind: Hat becomes "Hats" but Accessory stays as it is.
    static const engine::OrderedMap<ClothesOutfitType, const char*> Files{
        {Accessory, "Accessory"}, {Hat, "Hats"}, {Pants, "Pants"}, {Shirt, "Shirts"}, {Shoes, "Shoes"}};
    // A kind without a file gives an empty list, and the check has to come before Files.at looks
    // the kind up.
    if (!Files.contains(clothesOutfitType))
        return {};
    // The gender's name goes in twice, as folder and as ending: for "Male" and Hat the path is
    // "Clothes/MaleClothes/ClothesHatsMale".
    return ContentList<ClothesOutfit>(
        fmt::format("Clothes/{0}Clothes/Clothes{1}{0}", engine::NameOf(genderType), Files.at(clothesOutfitType)));
}

} // namespace TOVRENNA_FILES::Scripts
