#include "scripts/city/happenings/city_happening_manager.h"

#include "engine/core/run_wide.h"

namespace TOVRENNA_FILES::Scripts {

Ref<Happening>& CityHappeningManager::HappeningToExecute()
{
    return engine::RunWide<Ref<Happening>>();
}

// The happening belongs to the visit that played it.
void CityHappeningManager::OnDestroy()
{
    HappeningToExecute() = nullptr;
}

} // namespace TOVRENNA_FILES::Scripts
