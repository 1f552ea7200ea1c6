#pragma once

#include "scripts/foundation/content/json_model.h"

namespace TOVRENNA_FILES::Scripts {

enum class ActorProductionPlatformType;
enum class BusinessItemCategoryType;
enum class ClothesOutfitType;
enum class GenderType;
enum class ProductionGenreType;
enum class SportspersonSportLeagueType;

// Reads the packaged catalogues. Every call reads its file anew, and a file that is not packaged gives an empty list.
// The three readers whose file is chosen by a kind of the business, the actor or the sportsperson are written beside
// those kinds, in business/records, acting/records and sports/records, since the foundation includes no other area.
class LoadJsonService {
public:
    std::vector<JsonModel::NewCar> LoadJSON_Cars();
    std::vector<JsonModel::Boat> LoadJSON_Boats();
    std::vector<JsonModel::Aircraft> LoadJSON_Aircrafts();
    std::vector<JsonModel::NewWeapon> LoadJSON_NewWeapons();
    std::vector<JsonModel::Item> LoadJSON_Items();
    std::vector<JsonModel::NewCat> LoadJSON_NewCats();
    std::vector<JsonModel::NewDog> LoadJSON_NewDogs();
    std::vector<JsonModel::FarmAnimal> LoadJSON_FarmAnimals();
    std::vector<JsonModel::NewHouse> LoadJSON_NewHouses();
    std::vector<JsonModel::ClothesOutfit> LoadJSON_Clothes(GenderType genderType, ClothesOutfitType clothesOutfitType);

    // Most callers want the nations from NationalityDataService::Nations, which reads them only once.
    std::vector<Ref<JsonModel::NationalityData>> LoadJSON_NationalitiesData();
    std::vector<JsonModel::LocationAddress> LoadJSON_LocationAddresses();
    std::vector<JsonModel::ColorModeThemeData> LoadJSON_ColorModeThemesData();
    JsonModel::AchievementsList LoadJSON_Achievements();

    std::vector<Ref<JsonModel::BusinessTypeData>> LoadJSON_BusinessTypesData();
    std::vector<JsonModel::BusinessOfficeShopPlace> LoadJSON_BusinessOfficesShops();
    std::vector<JsonModel::BusinessItemJson> LoadJSON_BusinessItems(BusinessItemCategoryType category);

    std::vector<JsonModel::WarlordEquipment> LoadJSON_WarlordEquipment();
    std::vector<JsonModel::WarlordFacility> LoadJSON_WarlordBaseFacilities();
    std::vector<JsonModel::WarlordActiveMission> LoadJSON_WarlordActiveMissions();
    std::vector<JsonModel::WarlordPassiveContract> LoadJSON_WarlordPassiveContracts();
    std::vector<JsonModel::WarlordLeaseContract> LoadJSON_WarlordLeaseContracts();
    std::vector<JsonModel::WarlordPassiveContract> LoadJSON_WarlordRivalAssetAcquisitionInteraction();
    std::vector<JsonModel::WarlordPassiveContract> LoadJSON_WarlordRivalCaptureAndDetainInteraction();
    std::vector<JsonModel::WarlordActiveMission> LoadJSON_WarlordRivalBattleAttackInteraction();
    std::vector<JsonModel::WarlordClient> LoadJSON_WarlordClients();

    std::vector<JsonModel::ActorRoleJson> LoadJSON_ActorComedyRoles();
    std::vector<JsonModel::ActorOnSetRememberLines> LoadJSON_ActorOnSetRememberLines();
    std::vector<JsonModel::ActorOnSetEmotionResponse> LoadJSON_ActorOnSetEmotionResponse();
    std::vector<JsonModel::ActorOnSetImprovisedReaction> LoadJSON_ActorOnSetImprovisedReaction();
    std::vector<JsonModel::ActorRoleJsonNew> LoadJSON_ActorCastingRoles(ActorProductionPlatformType platform,
                                                                        ProductionGenreType genre);

    std::vector<JsonModel::SportspersonTeam> LoadJSON_SportspersonTeam(SportspersonSportLeagueType league);
};

} // namespace TOVRENNA_FILES::Scripts
