#pragma once

#include "engine/core/lists.h"
#include "engine/core/ordered_map.h"
#include "engine/storage/record.h"
#include "scripts/business/records/business_type.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class ActorProfession;
class BuildingOfficeData;
class CharacterBusinessData;
class CharacterFame;
class CustomActionData;
class Happening;
class HousesReservedData;
class MainScreenAlertsModel;
class MusicianProfession;
class PrivateMilitaryCompany;
class SocialMediaData;
class SportspersonProfession;
class StorylineLogsData;

using FiguresByBusinessType = engine::OrderedMap<BusinessType, int>;
using OfficesByBuildingNumber = engine::OrderedMap<int, Ref<BuildingOfficeData>>;

// The player's life: a person, and all that only the player has. Businesses, quick actions, careers, social media and
// fame are absent until first needed.
class MainCharacter : public TovrennaCharacter {
    RECORD(MainCharacter, TovrennaCharacter);
    PROPERTY(int, Generations);
    PROPERTY(bool, IsLiveInProgress);
    GUARDED_PROPERTY(Ref<class HousesReservedData>, HousesReservedData);
    PROPERTY(Ref<CharacterBusinessData>, MainCharacterBusinessData);
    GUARDED_PROPERTY(std::vector<Ref<StorylineLogsData>>, CharacterStorylineLogsData);
    PROPERTY(Ref<class CustomActionData>, CustomActionData);
    PROPERTY(FiguresByBusinessType, CachedStateBusinessDemandPercentage);
    PROPERTY(FiguresByBusinessType, CachedStateBusinessCompetitorsNum);
    GUARDED_PROPERTY(OfficesByBuildingNumber, CachedActiveBusinessCityBuildings);
    PROPERTY(Ref<MainScreenAlertsModel>, MainScreenAlerts);
    PROPERTY(std::vector<Ref<Happening>>, EventHappenings);
    PROPERTY(Ref<PrivateMilitaryCompany>, UniqueProfessionWarlordData);
    PROPERTY(Ref<ActorProfession>, UniqueProfessionActorData);
    PROPERTY(Ref<MusicianProfession>, UniqueProfessionMusicianData);
    PROPERTY(Ref<SportspersonProfession>, UniqueProfessionSportspersonData);
    PROPERTY(Ref<SocialMediaData>, CharacterSocialMediaData);
    PROPERTY(Ref<CharacterFame>, CharacterFameData);
    PROPERTY(bool, HasOfferToStartBusinessBeenShownByParents);
    PROPERTY(bool, HasSignedUpToSportClubSoccer);
    PROPERTY(bool, HasSignedUpToSportClubFootball);
    PROPERTY(bool, HasSignedUpToSportClubBasketball);
    PROPERTY(bool, HasSignedUpToSportClubBaseball);
    PROPERTY(bool, HasSignedUpToSportClubHockey);

public:
    MainCharacter();

    void IncrementGenerations() { ++Generations_; }

    void AddToCharacterStorylineLogsData(const Ref<StorylineLogsData>& entry)
    {
        CharacterStorylineLogsData_.push_back(entry);
    }
    void ClearCharacterStorylineLogsData() { CharacterStorylineLogsData_.clear(); }
    void RemoveAtCharacterStorylineLogsData(int position);

    // A building number that is already listed keeps its first building.
    void AddToDictionaryCachedActiveBusinessCityBuildings(int buildingNumber, const Ref<BuildingOfficeData>& building);
    // A writer beside the one that adds, an obvious fault mended: a building that one of the player's businesses took
    // after the town's buildings were cached still held its stand-in office in the cache, so the saved town forgot
    // whose office the building was. The city's office set-up puts the business's own office in its place.
    void ReplaceCachedActiveBusinessCityBuilding(int buildingNumber, const Ref<BuildingOfficeData>& building)
    {
        CachedActiveBusinessCityBuildings_[buildingNumber] = building;
    }
};

// The lives in progress. Each entry is a full copy, and never the same object as a life loaded from its own file.
class AllMainCharacters : public engine::Record {
    RECORD(AllMainCharacters, engine::Record);
    GUARDED_PROPERTY(std::vector<Ref<MainCharacter>>, MainCharacters);

public:
    void AddToMainCharacters(const Ref<MainCharacter>& entry) { MainCharacters_.push_back(entry); }
    void RemoveFromMainCharacters(const Ref<MainCharacter>& entry) { engine::RemoveFirst(MainCharacters_, entry); }
};

} // namespace TOVRENNA_FILES::Scripts
