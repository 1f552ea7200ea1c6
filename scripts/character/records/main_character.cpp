/*
 * Gives the player's record its reserved houses and alerts on top of the parts that every person
 * has, and guards two of its collections: the story log against bad positions, and the building
 * cache against overwriting.
 */
#include "scripts/character/records/main_character.h"

#include "scripts/main_screen/records/main_screen_alerts_model.h"
#include "scripts/property/records/houses_reserved_data.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(MainCharacter, "TOVRENNA_FILES.Scripts.Character.Model.MainCharacter");
DEFINE_RECORD(AllMainCharacters, "AllMainCharacters");

MainCharacter::MainCharacter()
    : HousesReservedData_(New<class HousesReservedData>()), MainScreenAlerts_(New<MainScreenAlertsModel>())
{}

void MainCharacter::RemoveAtCharacterStorylineLogsData(int position)
{
    // With three entries, positions 0 to 2 pass, and -1 and 3 throw. The check must come before
    // the erase, where a position outside the log would be undefined behaviour. std::ssize is
    // signed, so it compares correctly with an int.
    if (position < 0 || position >= std::ssize(CharacterStorylineLogsData_))
        throw std::out_of_range("no such entry in the story log");
    CharacterStorylineLogsData_.erase(CharacterStorylineLogsData_.begin() + position);
}

void MainCharacter::AddToDictionaryCachedActiveBusinessCityBuildings(int buildingNumber,
                                                                     const Ref<BuildingOfficeData>& building)
{
    // If number 7 is already cached, a second add for 7 changes nothing;
    // ReplaceCachedActiveBusinessCityBuilding is the writer that overwrites.
    if (!CachedActiveBusinessCityBuildings_.contains(buildingNumber))
        CachedActiveBusinessCityBuildings_[buildingNumber] = building;
}

} // namespace TOVRENNA_FILES::Scripts
