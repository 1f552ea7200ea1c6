#pragma once

#include "engine/core/named_enum.h"
#include "scripts/foundation/common.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

NAMED_ENUM(AssetsOrOccupationDetailsActionsViewType, AssetsCar, AssetsBoat, AssetsAircraft, AssetsHouse,
           EducationSchool, EducationCollege, PartTimeJob, FullTimeJob, Business, Prison, AssetsItem, SocialMedia, NPC,
           PetNPC, WarlordBase, WarlordMarket, WarlordMarketBuildFacility, WarlordClients, WarlordContracts,
           WarlordRivals, WarlordFacilities, WarlordEquipment);
using DetailsViewType = AssetsOrOccupationDetailsActionsViewType;

// Which one thing a details screen is about.
struct DynamicDetailsActionsModel {
    // Set first by every constructor, and always the same.
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/DynamicDetailsActionsView";

    DynamicDetailsActionsModel() = default;
    DynamicDetailsActionsModel(DetailsViewType type, std::string occupationTitle, int assetIndex, std::string uid);
    DynamicDetailsActionsModel(DetailsViewType type, Ref<TovrennaCharacter> person);
    DynamicDetailsActionsModel(DetailsViewType type, Ref<PetCharacter> pet);

    DetailsViewType DetailsActionsViewType = DetailsViewType::AssetsCar;
    std::string OccupationTitle;

    // An asset is known by its UID or, lacking one, by its position in the list of its own kind.
    int AssetIndex = 0;
    std::string UIDInUse;

    Ref<TovrennaCharacter> CharacterInUse;
    Ref<PetCharacter> PetCharacterInUse;
    // Made for a person rather than a pet or a thing.
    bool IsCharacterView = false;
};

// Opens the details of one thing, above the actions that it offers.
class DynamicDetailsActionsController {
public:
    explicit DynamicDetailsActionsController(DetailsViewType type, std::string occupationTitle = {}, int assetIndex = 0,
                                             std::string uid = {});
    DynamicDetailsActionsController(DetailsViewType type, Ref<TovrennaCharacter> person);
    DynamicDetailsActionsController(DetailsViewType type, Ref<PetCharacter> pet);

    // Opens nothing when the thing is gone: a car that was sold, a job that has ended.
    void SetupControllerAndSpawnView() const;

    DynamicDetailsActionsModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
