#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

#include <functional>
#include <string>

namespace TOVRENNA_FILES::Scripts {

class PlayerCharacter;

// The set-up of a warlord's base: the location's template. Its root's first child holds the spawn points' holders,
// and each holder's first child marks where the player stands.
struct WarlordSO {
    std::string name;
    std::function<engine::Object&(engine::Object& parent)> mainPrefab;
};

// The packaged set-ups of the unique professions, by name; none for an unknown name.
const WarlordSO* LoadWarlordSO(std::string_view name);

// In a scene that holds a warlord's base: when the life is a warlord's, places the base at its spawn point and stands
// the player's walking character at one of the base's spawn points, drawn at random. For anyone else it does nothing.
class UniqueProfessionsManager : public engine::Component {
public:
    Handle<engine::Object> _warlordBaseSpawnPoint;
    std::string _warlordSO = "WarlordSetupSO";

    const WarlordSO* _warlordSOToUse = nullptr;
    Handle<engine::Object> RootObject;
    Handle<engine::Object> SpawnerHolderInUse;
    int ChosenSpawnerNum = -1;

private:
    void OnEnable() override;
    void Start() override;

    Handle<PlayerCharacter> _playerCharacter;
};

} // namespace TOVRENNA_FILES::Scripts
