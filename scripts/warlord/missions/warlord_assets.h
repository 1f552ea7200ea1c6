#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The templates of one piece of the company's equipment as missions show it: whole, as a wreck, and the blast that
// makes the one the other. Each registers itself by resource path in the file that models it. The engine layer: ours
// has no class of authored data assets to derive from, as its packaged resources are code, so an asset record is a
// plain class whose instances, built where the equipment is modelled, stand in the registry under their resource path
// and are loaded by it as an authored asset would be.
class WarlordEquipmentSO {
public:
    static constexpr std::string_view Folder = "ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_";
    static constexpr const char* TankUSA =
        "ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_Equipment_Tank_USA";
    static constexpr const char* TankRussian =
        "ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_Equipment_Tank_Russian";
    static constexpr const char* HelicopterTransport =
        "ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_Equipment_Helicopter_Transport_01";

    WarlordEquipmentSO(std::string path, std::string mainPrefab, std::string destroyedPrefab,
                       std::string destroyedExplosionFX, float scaleForStudio = 1);

    // By resource path; null, and logged, when there is none.
    static const WarlordEquipmentSO* Load(std::string_view path);
    // By an item's template name, as the company's records give it.
    static const WarlordEquipmentSO* ForPrefabName(std::string_view prefabName);

    const std::string& GetMainPrefabHolder() const { return _mainPrefabHolder; }
    const std::string& GetDestroyedPrefab() const { return _destroyedPrefab; }
    const std::string& GetDestroyedExplosionFXPrefab() const { return _destroyedExplosionFXPrefab; }
    float GetScaleOfPrefabForStudio() const { return _scaleOfPrefabForStudio; }

private:
    std::string path, _mainPrefabHolder, _destroyedPrefab, _destroyedExplosionFXPrefab;
    float _scaleOfPrefabForStudio;
};

// The place where the warlord's company keeps its base, as the town shows it; a plain registered record, as above.
class WarlordSO {
public:
    static constexpr std::string_view Folder = "ScriptableObjects/UniqueProfessions/";

    WarlordSO(std::string path, std::string mainPrefab);

    static const WarlordSO* Load(std::string_view path);
    const std::string& GetMainPrefabHolder() const { return _mainPrefabHolder; }

private:
    std::string path, _mainPrefabHolder;
};

} // namespace TOVRENNA_FILES::Scripts
