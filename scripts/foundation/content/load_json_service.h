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
    static std::vector<JsonModel::NewCar> LoadJSON_Cars();
    static std::vector<JsonModel::Boat> LoadJSON_Boats();
    static std::vector<JsonModel::Aircraft> LoadJSON_Aircrafts();
    static std::vector<JsonModel::NewWeapon> LoadJSON_NewWeapons();
    static std::vector<JsonModel::Item> LoadJSON_Items();
    static std::vector<JsonModel::NewCat> LoadJSON_NewCats();
    static std::vector<JsonModel::NewDog> LoadJSON_NewDogs();
    static std::vector<JsonModel::FarmAnimal> LoadJSON_FarmAnimals();
    static std::vector<JsonModel::NewHouse> LoadJSON_NewHouses();
    static std::vector<JsonModel::ClothesOutfit> LoadJSON_Clothes(GenderType genderType,
                                                                  ClothesOutfitType clothesOutfitType);

    // Most callers want the nations from NationalityDataService::Nations, which reads them only once.
    static std::vector<Ref<JsonModel::NationalityData>> LoadJSON_NationalitiesData();
    static std::vector<JsonModel::LocationAddress> LoadJSON_LocationAddresses();
    static std::vector<JsonModel::ColorModeThemeData> LoadJSON_ColorModeThemesData();
    static JsonModel::AchievementsList LoadJSON_Achievements();

    static std::vector<Ref<JsonModel::BusinessTypeData>> LoadJSON_BusinessTypesData();
    static std::vector<JsonModel::BusinessOfficeShopPlace> LoadJSON_BusinessOfficesShops();
    static std::vector<JsonModel::BusinessItemJson> LoadJSON_BusinessItems(BusinessItemCategoryType category);

    static std::vector<JsonModel::WarlordEquipment> LoadJSON_WarlordEquipment();
    static std::vector<JsonModel::WarlordFacility> LoadJSON_WarlordBaseFacilities();
    static std::vector<JsonModel::WarlordActiveMission> LoadJSON_WarlordActiveMissions();
    static std::vector<JsonModel::WarlordPassiveContract> LoadJSON_WarlordPassiveContracts();
    static std::vector<JsonModel::WarlordLeaseContract> LoadJSON_WarlordLeaseContracts();
    static std::vector<JsonModel::WarlordPassiveContract> LoadJSON_WarlordRivalAssetAcquisitionInteraction();
    static std::vector<JsonModel::WarlordPassiveContract> LoadJSON_WarlordRivalCaptureAndDetainInteraction();
    static std::vector<JsonModel::WarlordActiveMission> LoadJSON_WarlordRivalBattleAttackInteraction();
    static std::vector<JsonModel::WarlordClient> LoadJSON_WarlordClients();

    static std::vector<JsonModel::ActorRoleJson> LoadJSON_ActorComedyRoles();
    static std::vector<JsonModel::ActorOnSetRememberLines> LoadJSON_ActorOnSetRememberLines();
    static std::vector<JsonModel::ActorOnSetEmotionResponse> LoadJSON_ActorOnSetEmotionResponse();
    static std::vector<JsonModel::ActorOnSetImprovisedReaction> LoadJSON_ActorOnSetImprovisedReaction();
    static std::vector<JsonModel::ActorRoleJsonNew> LoadJSON_ActorCastingRoles(ActorProductionPlatformType platform,
                                                                               ProductionGenreType genre);

    static std::vector<JsonModel::SportspersonTeam> LoadJSON_SportspersonTeam(SportspersonSportLeagueType league);
};

} // namespace TOVRENNA_FILES::Scripts
