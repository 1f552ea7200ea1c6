/*
 * Keeps one map per record type, from resource path to record: each constructor enters its object
 * and the Load functions look it up. A record must be constructed before it is asked for,
 * otherwise the lookup logs the path and gives null.
 */
#include "scripts/warlord/missions/warlord_assets.h"

#include "engine/core/log.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {

namespace {

template <class Asset>
std::map<std::string, const Asset*, std::less<>>& Registry()
{
    // Built on first use, so a record constructed during static initialisation finds the map ready
    // whatever the order of the files.
    static std::map<std::string, const Asset*, std::less<>> assets;
    return assets;
}

template <class Asset>
const Asset* Find(std::string_view path)
{
    const auto& assets = Registry<Asset>();
    const auto found = assets.find(path);
    if (found != assets.end())
        return found->second;
    engine::Log("Warlord: there is no asset at \"" + std::string(path) + "\".");
    return nullptr;
}

} // namespace

WarlordEquipmentSO::WarlordEquipmentSO(std::string path, std::string mainPrefab, std::string destroyedPrefab,
                                       std::string destroyedExplosionFX, float scaleForStudio)
    : path(std::move(path)), _mainPrefabHolder(std::move(mainPrefab)), _destroyedPrefab(std::move(destroyedPrefab)),
      _destroyedExplosionFXPrefab(std::move(destroyedExplosionFX)), _scaleOfPrefabForStudio(scaleForStudio)
{
    // The map holds a bare pointer: the record must stay alive and in place. A second record under
    // the same path replaces the first.
    Registry<WarlordEquipmentSO>()[this->path] = this;
}

const WarlordEquipmentSO* WarlordEquipmentSO::Load(std::string_view path)
{
    return Find<WarlordEquipmentSO>(path);
}

const WarlordEquipmentSO* WarlordEquipmentSO::ForPrefabName(std::string_view prefabName)
{
    // "Equipment_Tank_USA" gives the path in TankUSA.
    return Load(std::string(Folder) + std::string(prefabName));
}

WarlordSO::WarlordSO(std::string path, std::string mainPrefab)
    : path(std::move(path)), _mainPrefabHolder(std::move(mainPrefab))
{
    Registry<WarlordSO>()[this->path] = this;
}

const WarlordSO* WarlordSO::Load(std::string_view path)
{
    return Find<WarlordSO>(path);
}

} // namespace TOVRENNA_FILES::Scripts
