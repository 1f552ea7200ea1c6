#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;

// A street gang on its corner of the free town: the boss in his suit, a quest giver like any errand's, and his crew of
// three loitering round him, passive until the boss's errand is accepted. Players from 16 meet them.
class GangTurf : public engine::Component {
public:
    static constexpr int CrewSize = 3;
    static constexpr int YoungestPlayer = 16;

    explicit GangTurf(engine::Vec3 corner) : corner(corner) {}

    NPCCharacter* Boss() const { return boss.Get(); }
    const std::vector<Handle<NPCCharacter>>& Crew() const { return crew; }

private:
    void Start() override;
    NPCCharacter& Member(std::string name, engine::Vec3 at, float yaw, int age);

    engine::Vec3 corner;
    Handle<NPCCharacter> boss;
    std::vector<Handle<NPCCharacter>> crew;
};

} // namespace TOVRENNA_FILES::Scripts
