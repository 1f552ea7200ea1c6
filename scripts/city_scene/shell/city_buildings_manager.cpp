#include "scripts/city_scene/shell/city_buildings_manager.h"

#include "scripts/city_scene/town/city_place.h"

namespace TOVRENNA_FILES::Scripts {

void CityBuildingsManager::ToggleBuildingsMapPointerAndOutline(bool isShown)
{
    for (CityPlace* place : Owner().GetAllInChildren<CityPlace>())
        if (engine::Object* pointer = place->Owner().FindDescendant("MapLocationPointer"))
            pointer->SetActive(isShown);
}

} // namespace TOVRENNA_FILES::Scripts
