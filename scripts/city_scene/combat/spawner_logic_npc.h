#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <array>

namespace TOVRENNA_FILES::Scripts::CriminalMissions {

// A street gang in suits against a SWAT team. The scene's spawners hand each member they make to this component,
// which dresses it, gives it a ragdoll and, some seconds later, sets it on a random member of the other side.
class SpawnerLogicNPC : public engine::Component {
public:
    static constexpr float SwatWait = 10, GangWait = 15;

    Handle<engine::Object> spawnerGang1;
    // Where the gang's spawner stands; the scene may note it, and no rule here reads it.
    engine::Vec3 _spawnerGang1Position{0};
    std::array<Handle<engine::Object>, 10> _gangChars;
    std::array<Handle<engine::Object>, 5> _policeChars;

    void CreateAndBakeCharacterSwat(engine::Object& character) const;
    void CreateAndBakeCharacterGang(engine::Object& character) const;

    // Each runs once: after its wait, a member drawn from the other side that is alive becomes the target.
    void SetTargetForSwat(engine::Object& character);
    void SetTargetForGang(engine::Object& character);

private:
    template <size_t N>
    Routine TargetAfter(Handle<engine::Object> character, float seconds,
                        const std::array<Handle<engine::Object>, N>* side);
};

} // namespace TOVRENNA_FILES::Scripts::CriminalMissions
