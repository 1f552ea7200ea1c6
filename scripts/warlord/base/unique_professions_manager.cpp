#include "scripts/warlord/base/unique_professions_manager.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/warlord/missions/warlord_assets.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// In the town's scene, the mode of the unique professions has the base stand at its own place beyond the town.
void PlaceBaseManager(CityGeneralSceneManager&, engine::Object& spawnPoint)
{
    if (spawnPoint.FindDescendant("UniqueProfessionsManager"))
        return;
    engine::Object::Create("UniqueProfessionsManager", &spawnPoint)
        .Add<UniqueProfessionsManager>()
        ._warlordBaseSpawnPoint = spawnPoint;
}

const CityGeneralSceneManager::Registration Base(CityActiveSceneMode::UniqueProfession, PlaceBaseManager);

} // namespace

void UniqueProfessionsManager::OnEnable()
{
    if (!_playerCharacter)
        _playerCharacter = engine::World::Find<PlayerCharacter>();
}

void UniqueProfessionsManager::Start()
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life || life->CharacterOccupationData()->ProfessionType() != ProfessionType::Warlord)
        return;
    _warlordSOToUse = WarlordSO::Load(std::string(WarlordSO::Folder) + _warlordSO);
    // An obvious fault mended: a set-up asset that is not packaged, or a scene without the base's spawn point, would be
    // read through an empty reference and end the scene's start; the base is left out and the log says why. The same
    // holds below for a template without its holder of spawn points, or a holder without a marker.
    if (!_warlordSOToUse || !_warlordBaseSpawnPoint) {
        engine::Log("The warlord's base has no set-up or no place to stand; the scene stays as it is.");
        return;
    }
    engine::Object* placed =
        engine::Prefab::Spawn(_warlordSOToUse->GetMainPrefabHolder(), _warlordBaseSpawnPoint.Get());
    if (!placed)
        return;
    engine::Object& root = *placed;
    root.SetPosition(_warlordBaseSpawnPoint->Position());
    root.SetRotation(engine::NoRotation);
    RootObject = root;

    engine::Object* holders = root.Children().empty() ? nullptr : root.Children().front();
    if (!holders || holders->Children().empty())
        return;
    const auto& spawners = holders->Children();
    ChosenSpawnerNum = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, static_cast<int>(spawners.size()));
    SpawnerHolderInUse = spawners.at(ChosenSpawnerNum);
    if (_playerCharacter && !SpawnerHolderInUse->Children().empty())
        _playerCharacter->MoveCharacterToTransformCoords(*SpawnerHolderInUse->Children().front());
}

} // namespace TOVRENNA_FILES::Scripts
