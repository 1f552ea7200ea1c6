#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

class PlayerCharacter;
class WarlordSO;

// In a scene that holds a warlord's base: when the life is a warlord's, places the base at its spawn point and stands
// the player's walking character at one of the base's spawn points, drawn at random. For anyone else it does nothing.
// The base is the main template of the set-up asset named by _warlordSO in the unique professions' folder.
class UniqueProfessionsManager : public engine::Component {
public:
    Handle<engine::Object> _warlordBaseSpawnPoint;
    std::string _warlordSO = "WarlordSetupSO";

    const WarlordSO* _warlordSOToUse = nullptr;
    Handle<engine::Object> RootObject;
    Handle<engine::Object> SpawnerHolderInUse;
    int ChosenSpawnerNum = 0;

private:
    void OnEnable() override;
    void Start() override;

    Handle<PlayerCharacter> _playerCharacter;
};

} // namespace TOVRENNA_FILES::Scripts
